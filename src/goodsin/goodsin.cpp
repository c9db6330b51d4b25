#include "goodsin.h"

#include "frmproenter.h"
#include "frmqryenterrecord.h"
#include "frmqryproenterinfo.h"
#include "windowregistry.h"

namespace goodsin {

void registerWindows()
{
    shell::registerWindow(QStringLiteral("frmProEnter"),
                          {[](QWidget *owner) -> ui::Form * { return new frmProEnter(owner); }, shell::OpenMode::Modal});
    shell::registerWindow(QStringLiteral("frmQryEnterRecord"),
                          {[](QWidget *owner) -> ui::Form * { return new frmQryEnterRecord(owner); }, shell::OpenMode::Modal});
    shell::registerWindow(QStringLiteral("frmQryProEnterInfo"),
                          {[](QWidget *owner) -> ui::Form * { return new frmQryProEnterInfo(owner); }, shell::OpenMode::Modal});
}

} // namespace goodsin
