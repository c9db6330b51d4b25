#pragma once

#include <QHash>
#include <QPointer>
#include <QTreeWidget>

namespace ui {

class ImageList;
class TreeView;

// A node of a tree view, found again by the tree each time it is used: a node that has been
// removed reads as null, and so do the nodes under it.
class TreeNode {
public:
    TreeNode() = default;

    bool isNull() const { return item() == nullptr; }
    explicit operator bool() const { return !isNull(); }
    bool operator==(const TreeNode &other) const { return item() == other.item(); }

    QString Key() const;
    QString Text() const;
    void setText(const QString &text);
    // What kind of node it is, as the window files it.
    QString Tag() const;
    void setTag(const QString &tag);
    bool Bold() const;
    void setBold(bool bold);
    // Keys of the tree's image list: the picture, and the one shown while the node is selected.
    void setImage(const QString &imageKey);
    void setSelectedImage(const QString &imageKey);
    bool Expanded() const;
    void setExpanded(bool expanded);
    TreeNode Parent() const;
    int Children() const;
    TreeNode Child(int index) const;

private:
    friend class TreeView;
    TreeNode(const TreeView *tree, quint64 id);
    QTreeWidgetItem *item() const;

    QPointer<TreeView> m_tree;
    quint64 m_id = 0;
};

// The tree view: nodes with a key unique in the tree, text, tag, bold text and pictures from
// an image list; labels cannot be edited in place. NodeClick comes when the operator clicks a
// node (also the one already selected) or moves to another with the keyboard.
class TreeView : public QTreeWidget {
    Q_OBJECT
public:
    explicit TreeView(QWidget *parent = nullptr);

    // The pictures of the nodes; the list is not owned and must outlive the tree.
    void setImageList(const ImageList *images);
    // Top-level nodes stand in the order of their texts; nodes under them as they were added.
    void setSorted(bool sorted) { m_sorted = sorted; }

    // Adds a node under `parent`, or at the top for a null parent. A non-empty key that is in
    // the tree already raises 35602 and adds nothing.
    TreeNode Add(const TreeNode &parent, const QString &key, const QString &text, const QString &image = {});
    // The node with that key, or a null node.
    TreeNode Node(const QString &key) const;
    // Removes a node with the nodes under it.
    void Remove(const TreeNode &node);
    void RemoveChildren(const TreeNode &node);
    void Clear();
    int Count() const { return int(m_byId.size()); }
    TreeNode SelectedItem() const;
    void setSelectedItem(const TreeNode &node);

signals:
    void NodeClick(const TreeNode &node);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    friend class TreeNode;
    TreeNode nodeOf(QTreeWidgetItem *item) const;
    QTreeWidgetItem *itemOf(quint64 id) const { return m_byId.value(id); }
    void forget(QTreeWidgetItem *item);
    void updateIcon(QTreeWidgetItem *item) const;

    const ImageList *m_images = nullptr;
    QHash<QString, QTreeWidgetItem *> m_byKey;
    QHash<quint64, QTreeWidgetItem *> m_byId;
    quint64 m_lastId = 0;
    bool m_sorted = false;
};

} // namespace ui
