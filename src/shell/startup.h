#pragma once

#include "form.h"

class MDIMainForm;
class QLabel;

namespace shell {

// How start-up ended: an operator works in the main window, nobody logged in, or a failure
// was reported and the program ends.
enum class StartResult { Working, NoLogin, Failed };

// Opens the shared connection and points the report connection at the same database.
// A failure is shown (its description, "系统警告"), ShutDown runs, and false comes back.
bool ConnectDatabase();
// On the first start only: makes the database replicable and copies it as the backup
// replica, behind the busy window. Failures are reported and start-up goes on.
void PrepareFirstRun();
// Loads the company record into CurrentCompany.
void LoadCompany();
// The whole road in: connection, first-start preparation, company, main window and login.
StartResult StartUp();

// The main window while the program runs.
MDIMainForm *mainWindow();
// Deletes the main window; only once it has unloaded and none of its handlers runs.
void ReleaseMainWindow();

} // namespace shell

// The splash window; its load runs the start-up.
class frmStart : public ui::Form {
    Q_OBJECT
public:
    explicit frmStart(QWidget *owner = nullptr);
    shell::StartResult result() const { return m_result; }

protected:
    void formLoad() override;

private:
    QLabel *m_picture;
    QLabel *Label1;
    shell::StartResult m_result = shell::StartResult::Failed;
};
