/*
 * Tears the running program down in a fixed order: the shared database tool closes its connection
 * and is dropped, the report side shuts down, operator and company are released, and then the
 * windows unload.
 */
#include "shutdown.h"

#include "dbtool.h"
#include "dereport.h"
#include "globals.h"
#include "mdimainform.h"
#include "startup.h"

namespace shell {

void ShutDown()
{
    // A second call finds the tool already reset and skips the close.
    if (biz::SharedDBTool()) {
        biz::SharedDBTool()->CloseDBConnection();
        biz::SharedDBTool().reset();
    }
    biz::deReport().ShutDown();
    CurrentOperator().reset();
    CurrentCompany().reset();
    UnloadAllForms();
}

void UnloadAllForms()
{
    MDIMainForm *main = mainWindow();
    const QList<ui::Form *> forms = ui::Forms();
    // The copy is walked backwards. A window that has left the live list since the copy was taken
    // is skipped.
    for (int i = int(forms.size()) - 1; i >= 0; --i)
        if (forms[i] != main && ui::Forms().contains(forms[i]))
            forms[i]->Unload();
    if (main && main->isLoaded())
        main->Unload();
}

} // namespace shell
