#pragma once

#include "customer.h"
#include "employee.h"
#include "manufacturer.h"
#include "productdes.h"
#include "stockproduct.h"
#include "supplier.h"

#include <memory>

class QLineEdit;

namespace ui {
class DataGrid;
class Form;
}

// The quick-code pickers: each change of a quick-code box looks the typed code up in a new
// collection, which replaces the window's, and shows the matches in the box's drop-down grid
// with the first one marked, or hides the grid when nothing matches. Taking a match is the
// window's business; the chosen entity passed in is never touched.
//
// The pickers call members of the window by name, so a window declares them invokable,
// exactly so:
//   Q_INVOKABLE void ResizeDBGrid();
//   Q_INVOKABLE void ResizeSelectDBGrid(ui::DataGrid *grid);
//   Q_INVOKABLE void RePlaceVisYes();   // the stock-lot picker: after the grid is shown,
//   Q_INVOKABLE void RePlaceVisNo();    // and after a shown grid is hidden
// A window without a member its picker may call raises 438 before anything is looked up.
// Database errors of the lookup reach the caller.
namespace shell {

void ShowManufacturersBySuo(ui::Form &form, QLineEdit &box, ui::DataGrid &grid,
                            std::shared_ptr<biz::Manufacturers> &list,
                            const std::shared_ptr<biz::manufacturer> &chosen);
void ShowSuppliersBySuo(ui::Form &form, QLineEdit &box, ui::DataGrid &grid, std::shared_ptr<biz::Suppliers> &list,
                        const std::shared_ptr<biz::Supplier> &chosen);
void ShowProductDessBySuo(ui::Form &form, QLineEdit &box, ui::DataGrid &grid, std::shared_ptr<biz::ProductDess> &list,
                          const std::shared_ptr<biz::productDes> &chosen);
void ShowCustomersBySuo(ui::Form &form, QLineEdit &box, ui::DataGrid &grid, std::shared_ptr<biz::Customers> &list,
                        const std::shared_ptr<biz::Customer> &chosen);
void ShowEmployeesBySuo(ui::Form &form, QLineEdit &box, ui::DataGrid &grid, std::shared_ptr<biz::Employees> &list,
                        const std::shared_ptr<biz::employee> &chosen);
// The lots of the products whose quick code matches.
void ShowStockProductsBySuo(ui::Form &form, QLineEdit &box, ui::DataGrid &grid,
                            std::shared_ptr<biz::StockProducts> &list, const std::shared_ptr<biz::StockProduct> &chosen);

} // namespace shell
