#pragma once

#include "form.h"
#include "layout.h"

#include <QHash>

#include <map>
#include <memory>

class QAction;
class QLabel;
class QStatusBar;
class QToolBar;

// The main window: menus and tool bar open the other windows and run backup and
// compact-and-repair; its background shows the product title and the company's name; its
// status bar the logged-in operator. Unloading it shuts the program down.
class MDIMainForm : public ui::Form {
    Q_OBJECT
public:
    explicit MDIMainForm(QWidget *owner = nullptr);

    // The menu array of the system-maintenance menu: its one element has index 1.
    QMenu *mnuSystem(int index) const { return index == 1 ? m_mnuSystem1 : nullptr; }
    QStatusBar *staBu() const { return m_staBu; }
    void setPanelText(int panel, const QString &text);
    QString panelText(int panel) const;

    void BackupData();
    void CompactAndRepair();
    // Runs the action of a menu item or tool-bar button by its name.
    void runAction(const QString &name);
    // Called once the program has ended its run (tests leave it empty).
    static void setOnProgramEnd(std::function<void()> callback);

protected:
    void formLoad() override;
    void formResize() override;
    void formUnload() override;

private:
    void buildMenus();
    void buildToolBar();
    void buildBackground();
    QAction *item(QMenu *menu, const QString &name, const QString &caption, const QKeySequence &shortcut = {});
    void openWindow(const QString &windowName);
    void openShellWindow(ui::Form *window);
    bool mayMaintain() const;

    ui::ControlRatios ControlRatios;
    QMenu *m_mnuSystem1 = nullptr;
    QToolBar *m_toolBar = nullptr;
    QStatusBar *m_staBu = nullptr;
    QLabel *m_panels[2] = {nullptr, nullptr};
    QLabel *m_lblName = nullptr;
    QHash<QString, QAction *> m_items;            // item name -> action
    QHash<QString, QString> m_itemWindow;         // item name -> window it opens
    std::map<QString, std::unique_ptr<ui::Form>> m_modeless; // modeless windows by name
};
