#include "pickers.h"

#include "apperror.h"
#include "datagrid.h"
#include "dbvalues.h"
#include "form.h"

#include <QLineEdit>
#include <QMetaMethod>
#include <functional>

namespace shell {

namespace {

// A member of the window that a picker calls by name: without arguments, or with the grid.
struct WindowCall {
    const char *member;
    bool withGrid = false;

    QByteArray signature() const
    {
        return QByteArray(member) + (withGrid ? "(ui::DataGrid*)" : "()");
    }
};

// What tells one picker from another.
struct Kind {
    QString dataMember;
    QList<WindowCall> shown;  // after the grid is bound, shown and marked
    QList<WindowCall> hidden; // after a shown grid is hidden (the stock-lot picker's RePlaceVisNo)
};

const WindowCall ResizeDBGrid{"ResizeDBGrid"};
const WindowCall ResizeSupsDBGrid{"ResizeSupsDBGrid"};
const WindowCall ResizeSelectDBGrid{"ResizeSelectDBGrid", true};
const WindowCall RePlaceVisYes{"RePlaceVisYes"};
const WindowCall RePlaceVisNo{"RePlaceVisNo"};

const Kind kManufacturers{QStringLiteral("Qry_ManuBySuo"), {ResizeDBGrid}, {}};
const Kind kSuppliers{QStringLiteral("Qry_SupBySuo"), {ResizeSupsDBGrid}, {}};
const Kind kProductDess{QStringLiteral("Qry_ProDesBySuo"), {ResizeDBGrid}, {}};
const Kind kCustomers{QStringLiteral("Qry_CusBySuo"), {ResizeSelectDBGrid}, {}};
const Kind kEmployees{QStringLiteral("Qry_EmpBySuo"), {ResizeSelectDBGrid}, {}};
const Kind kStockProducts{QStringLiteral("Qry_StoProBySuo"), {RePlaceVisYes, ResizeDBGrid}, {RePlaceVisNo}};

QMetaMethod methodOf(const ui::Form &form, const WindowCall &call)
{
    const QMetaObject *meta = form.metaObject();
    const int index = meta->indexOfMethod(call.signature().constData());
    if (index < 0)
        db::raiseObjectDoesntSupport(QLatin1String(call.member));
    return meta->method(index);
}

void callAll(ui::Form &form, ui::DataGrid &grid, const QList<WindowCall> &calls)
{
    for (const WindowCall &call : calls) {
        const QMetaMethod method = methodOf(form, call);
        if (call.withGrid)
            method.invoke(&form, Qt::DirectConnection, Q_ARG(ui::DataGrid *, &grid));
        else
            method.invoke(&form, Qt::DirectConnection);
    }
}

// The steps every picker runs; lookup is the collection's quick-code member.
template <class List, class Lookup>
void pick(const Kind &kind, Lookup lookup, ui::Form &form, QLineEdit &box, ui::DataGrid &grid,
          std::shared_ptr<List> &list)
{
    // A window that lacks a member fails on its first keystroke, whatever the code finds.
    for (const QList<WindowCall> *calls : {&kind.shown, &kind.hidden})
        for (const WindowCall &call : *calls)
            methodOf(form, call);

    // The grid shares its rows but only points at its collection: once the window's
    // variable lets that collection go, the grid must not point at it any more.
    if (list && grid.dataSource() == list.get())
        grid.setRecordset(grid.recordset());

    // The window holds the new collection before the lookup, whatever follows.
    list = std::make_shared<List>();
    std::invoke(lookup, *list, db::trimBlanks(box.text()));

    if (list->Count() == 0) {
        if (!grid.isHidden()) {
            grid.setVisible(false);
            callAll(form, grid, kind.hidden);
        }
        return;
    }
    grid.bind(list.get(), kind.dataMember);
    grid.setVisible(true);
    grid.markCurrentRow();
    callAll(form, grid, kind.shown);
}

} // namespace

void ShowManufacturersBySuo(ui::Form &form, QLineEdit &box, ui::DataGrid &grid,
                            std::shared_ptr<biz::Manufacturers> &list, const std::shared_ptr<biz::manufacturer> &)
{
    pick(kManufacturers, &biz::Manufacturers::GetBySuo, form, box, grid, list);
}

void ShowSuppliersBySuo(ui::Form &form, QLineEdit &box, ui::DataGrid &grid, std::shared_ptr<biz::Suppliers> &list,
                        const std::shared_ptr<biz::Supplier> &)
{
    pick(kSuppliers, &biz::Suppliers::GetBySuo, form, box, grid, list);
}

void ShowProductDessBySuo(ui::Form &form, QLineEdit &box, ui::DataGrid &grid, std::shared_ptr<biz::ProductDess> &list,
                          const std::shared_ptr<biz::productDes> &)
{
    pick(kProductDess, &biz::ProductDess::GetBySuo, form, box, grid, list);
}

void ShowCustomersBySuo(ui::Form &form, QLineEdit &box, ui::DataGrid &grid, std::shared_ptr<biz::Customers> &list,
                        const std::shared_ptr<biz::Customer> &)
{
    pick(kCustomers, &biz::Customers::GetBySuo, form, box, grid, list);
}

void ShowEmployeesBySuo(ui::Form &form, QLineEdit &box, ui::DataGrid &grid, std::shared_ptr<biz::Employees> &list,
                        const std::shared_ptr<biz::employee> &)
{
    pick(kEmployees, &biz::Employees::GetBySuo, form, box, grid, list);
}

void ShowStockProductsBySuo(ui::Form &form, QLineEdit &box, ui::DataGrid &grid,
                            std::shared_ptr<biz::StockProducts> &list, const std::shared_ptr<biz::StockProduct> &)
{
    pick(kStockProducts, &biz::StockProducts::GetByProductDesSuo, form, box, grid, list);
}

} // namespace shell
