/*
 * Registers each window subsystem's windows in turn: master data, sales, goods-in, finance, then
 * stock.
 */
#include "allwindows.h"

#include "finance.h"
#include "goodsin.h"
#include "masterdata.h"
#include "sales.h"
#include "stock.h"

namespace program {

void registerAllWindows()
{
    masterdata::registerWindows();
    sales::registerWindows();
    goodsin::registerWindows();
    finance::registerWindows();
    stock::registerWindows();
}

} // namespace program
