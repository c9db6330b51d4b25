/*
 * Wraps QTreeWidget as a keyed tree whose nodes are handles rather than item pointers. Add gives
 * each item a fresh id and stores it, with its key, tag and image keys, in the item's data roles.
 * The tree maps ids and keys to items. A TreeNode holds the tree and the id and looks the item up
 * on every call, so after Remove or Clear the lookup fails and the node reads as null. Icons are
 * rebuilt from the image list whenever an item's image keys or the list change, and NodeClick
 * comes from clicks and keyboard moves.
 */
#include "treeview.h"

#include "apperror.h"
#include "imagelist.h"

#include <QKeyEvent>
#include <QPixmap>

namespace ui {

namespace {
// These are data roles of column 0 from Qt::UserRole upward: the id, the key, the tag and the two
// image keys.
enum Role { IdRole = Qt::UserRole, KeyRole, TagRole, ImageRole, SelectedImageRole };
}

// ---- TreeNode -------------------------------------------------------------------------

TreeNode::TreeNode(const TreeView *tree, quint64 id)
    : m_tree(const_cast<TreeView *>(tree)), m_id(id)
{
}

QTreeWidgetItem *TreeNode::item() const
{
    // A default node has no tree, and a destroyed tree clears the QPointer, so both give a null
    // item, as does an id no longer in m_byId.
    return m_tree ? m_tree->itemOf(m_id) : nullptr;
}

QString TreeNode::Key() const { return item() ? item()->data(0, KeyRole).toString() : QString(); }
QString TreeNode::Text() const { return item() ? item()->text(0) : QString(); }
QString TreeNode::Tag() const { return item() ? item()->data(0, TagRole).toString() : QString(); }
bool TreeNode::Bold() const { return item() && item()->font(0).bold(); }
bool TreeNode::Expanded() const { return item() && item()->isExpanded(); }
int TreeNode::Children() const { return item() ? item()->childCount() : 0; }

void TreeNode::setText(const QString &text)
{
    if (auto *i = item())
        i->setText(0, text);
}

void TreeNode::setTag(const QString &tag)
{
    if (auto *i = item())
        i->setData(0, TagRole, tag);
}

void TreeNode::setBold(bool bold)
{
    if (auto *i = item()) {
        QFont f = i->font(0);
        f.setBold(bold);
        i->setFont(0, f);
    }
}

void TreeNode::setImage(const QString &imageKey)
{
    if (auto *i = item()) {
        i->setData(0, ImageRole, imageKey);
        // The icon holds pixmaps rather than the key, so it must be rebuilt after either image key
        // changes.
        m_tree->updateIcon(i);
    }
}

void TreeNode::setSelectedImage(const QString &imageKey)
{
    if (auto *i = item()) {
        i->setData(0, SelectedImageRole, imageKey);
        m_tree->updateIcon(i);
    }
}

void TreeNode::setExpanded(bool expanded)
{
    if (auto *i = item())
        i->setExpanded(expanded);
}

TreeNode TreeNode::Parent() const
{
    return item() ? m_tree->nodeOf(item()->parent()) : TreeNode();
}

TreeNode TreeNode::Child(int index) const
{
    // QTreeWidgetItem::child gives null for an index out of range, which becomes a null node.
    return item() ? m_tree->nodeOf(item()->child(index)) : TreeNode();
}

// ---- TreeView -------------------------------------------------------------------------

TreeView::TreeView(QWidget *parent)
    : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // itemClicked also fires for the item already selected, so clicking it again still raises
    // NodeClick.
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) { emit NodeClick(nodeOf(item)); });
}

void TreeView::setImageList(const ImageList *images)
{
    m_images = images;
    // m_byId holds nested items as well as top-level ones, so every item in the tree gets its icon
    // refreshed.
    for (QTreeWidgetItem *item : std::as_const(m_byId))
        updateIcon(item);
}

TreeNode TreeView::nodeOf(QTreeWidgetItem *item) const
{
    return item ? TreeNode(this, item->data(0, IdRole).toULongLong()) : TreeNode();
}

TreeNode TreeView::Add(const TreeNode &parent, const QString &key, const QString &text, const QString &image)
{
    // The check runs before any item is made, so a duplicate key leaves the tree unchanged. Empty
    // keys are never indexed, so any number of nodes may have one.
    if (!key.isEmpty() && m_byKey.contains(key))
        db::raiseKeyNotUnique();
    auto *item = new QTreeWidgetItem(QStringList{text});
    // Ids only grow and are never reused, so a node kept after its item was removed never finds a
    // newer item.
    const quint64 id = ++m_lastId;
    item->setData(0, IdRole, id);
    item->setData(0, KeyRole, key);
    item->setData(0, ImageRole, image);
    if (QTreeWidgetItem *above = parent.item()) {
        above->addChild(item);
    } else {
        int at = topLevelItemCount();
        // A sorted tree inserts before the first top-level item whose text compares greater, so
        // equal texts keep the order they were added in; "B" added to "A", "C" lands at 1. Only
        // Add reads m_sorted, so switching sorting on does not reorder existing items.
        if (m_sorted)
            for (int i = 0; i < topLevelItemCount(); ++i)
                if (QString::localeAwareCompare(text, topLevelItem(i)->text(0)) < 0) {
                    at = i;
                    break;
                }
        insertTopLevelItem(at, item);
    }
    m_byId.insert(id, item);
    if (!key.isEmpty())
        m_byKey.insert(key, item);
    updateIcon(item);
    return TreeNode(this, id);
}

TreeNode TreeView::Node(const QString &key) const
{
    return nodeOf(m_byKey.value(key));
}

void TreeView::forget(QTreeWidgetItem *item)
{
    // Children are forgotten first because deleting an item also deletes its children. Every id
    // and key of the subtree must leave the maps, or they would point at freed items.
    for (int i = 0; i < item->childCount(); ++i)
        forget(item->child(i));
    m_byId.remove(item->data(0, IdRole).toULongLong());
    const QString key = item->data(0, KeyRole).toString();
    if (!key.isEmpty())
        m_byKey.remove(key);
}

void TreeView::Remove(const TreeNode &node)
{
    if (QTreeWidgetItem *item = node.item()) {
        forget(item);
        delete item;
    }
}

void TreeView::RemoveChildren(const TreeNode &node)
{
    // Child(0) is taken each time because removing it shifts the rest down. A null node has no
    // children, so the loop then does nothing.
    while (node.Children() > 0)
        Remove(node.Child(0));
}

void TreeView::Clear()
{
    // The maps are emptied along with the items, but m_lastId is not reset, so new ids never match
    // old nodes.
    m_byId.clear();
    m_byKey.clear();
    clear();
}

TreeNode TreeView::SelectedItem() const
{
    return nodeOf(currentItem());
}

void TreeView::setSelectedItem(const TreeNode &node)
{
    setCurrentItem(node.item());
}

void TreeView::updateIcon(QTreeWidgetItem *item) const
{
    const QString image = item->data(0, ImageRole).toString();
    const QString selected = item->data(0, SelectedImageRole).toString();
    if (!m_images || (image.isEmpty() && selected.isEmpty())) {
        item->setIcon(0, QIcon());
        return;
    }
    // Both pixmaps are the style's small icon size. A key missing from the list gives a
    // transparent pixmap of that size, so the two states match.
    const int side = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    auto picture = [&](const QString &key) {
        const QIcon icon = m_images->icon(key);
        if (!icon.isNull())
            return icon.pixmap(side, side);
        QPixmap none(side, side);
        none.fill(Qt::transparent);
        return none;
    };
    QIcon icon;
    icon.addPixmap(picture(image), QIcon::Normal);
    icon.addPixmap(picture(selected.isEmpty() ? image : selected), QIcon::Selected);
    item->setIcon(0, icon);
}

void TreeView::keyPressEvent(QKeyEvent *event)
{
    QTreeWidgetItem *before = currentItem();
    QTreeWidget::keyPressEvent(event);
    // NodeClick is raised only when the key moved to another item; a key that leaves the current
    // item in place raises nothing.
    if (currentItem() && currentItem() != before)
        emit NodeClick(nodeOf(currentItem()));
}

} // namespace ui
