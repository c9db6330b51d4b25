// Brenmark's class table and its four entry points.

#include "objects.h"

#include "errenum.h"
#include "librarybuild.h"

namespace brenmark {

namespace {

// The business objects in this library behave as the library build does from its loading on.
[[maybe_unused]] const bool kLibraryBuild = (biz::setLibraryBuild(), true);

// Builds the library's table once: name, version, meta-object, and the classes of six groups
// joined in the order listed.
const component::server::LibraryEntry &library()
{
    // A function-local static, so the lambda runs on the first call only and later calls return
    // the same entry.
    static const component::server::LibraryEntry entry = [] {
        component::server::LibraryEntry e{"Brenmark", "1.0", &Brenmark::staticMetaObject, {}};
        for (const auto &part : {masterDataClasses(), operatorClasses(), stockClasses(), orderClasses(), goodsInClasses(),
                                 dataAccessClasses()})
            e.classes += part;
        return e;
    }();
    return entry;
}

// The published enumerations hold the numbers the classes raise.
#define SAME(E, M) static_assert(qint32(Brenmark::E::M) == qint32(biz::E::M));
// Each pair is checked at compile time, so a published value that differs from the business one
// stops the build.
SAME(AppErr, UnkownErr) SAME(AppErr, SaveErr) SAME(AppErr, RemarkOver) SAME(AppErr, MakeDBReplicableErr)
SAME(AppErr, SynchronizeErr) SAME(AppErr, FixDatabaseErr) SAME(AppErr, DBisOpen) SAME(AppErr, ConnectionSQLIsErr)
SAME(AppErr, ConnotFindFile) SAME(AppErr, FileNot)
SAME(InitErr, InitDatabaseErr) SAME(InitErr, InitCompanyErr)
SAME(CompanyErr, ekNoIncomeAndPayment)
SAME(CustomerErr, ekSuoEmpty) SAME(CustomerErr, ekSuoOver) SAME(CustomerErr, ekNameEmpty) SAME(CustomerErr, ekNameOver)
SAME(CustomerErr, ekAddressOver) SAME(CustomerErr, ekJuridicalPersonOver) SAME(CustomerErr, ekLinkmanOver)
SAME(CustomerErr, ekTelOver) SAME(CustomerErr, ekPermitCodeOver) SAME(CustomerErr, ekCustomerNotFound)
SAME(CustomerErr, ekOrderNotFound)
SAME(EmployeeErr, ekSuoEmpty) SAME(EmployeeErr, ekSuoOver) SAME(EmployeeErr, ekNameEmpty) SAME(EmployeeErr, ekNameOver)
SAME(EmployeeErr, ekBirthdayOver) SAME(EmployeeErr, ekEmployDateOver) SAME(EmployeeErr, ekJobOver)
SAME(EmployeeErr, ekDiplomaOver) SAME(EmployeeErr, ekTelOver) SAME(EmployeeErr, ekEmailOver)
SAME(EmployeeErr, ekAddressOver) SAME(EmployeeErr, ekEmployeeNoftFound)
SAME(FundStateErr, ekItemNotFound)
SAME(IncomeRecordErr, ekProcesserOver) SAME(IncomeRecordErr, ekIncomeAmountOverArrearage)
SAME(ManufacturerErr, ekSuoEmpty) SAME(ManufacturerErr, ekSuoOver) SAME(ManufacturerErr, ekNameEmpty)
SAME(ManufacturerErr, ekNameOver) SAME(ManufacturerErr, ekAddressOver) SAME(ManufacturerErr, ekJuridicalPersonOver)
SAME(ManufacturerErr, ekLinkmanOver) SAME(ManufacturerErr, ekTelOver) SAME(ManufacturerErr, ekProduceLicenseCodeOver)
SAME(ManufacturerErr, ekPermitCodeOver) SAME(ManufacturerErr, ekManufacturerNotFound)
SAME(OperatorErr, ekIdRepeat) SAME(OperatorErr, ekNameEmpty) SAME(OperatorErr, ekNameOver)
SAME(OperatorErr, ekPasswordEmpty) SAME(OperatorErr, ekPasswordOver) SAME(OperatorErr, ekRoleEmpty)
SAME(OperatorErr, ekOperatorNotFound)
SAME(OrderErr, ekStockerOver) SAME(OrderErr, ekQualitierOver) SAME(OrderErr, ekNoOrderDets) SAME(OrderErr, ekOrderNotFound)
SAME(OrderErr, ekIncomeRecordNotFound)
SAME(OrderDetErr, ekPriceZero) SAME(OrderDetErr, ekQuantityZero) SAME(OrderDetErr, ekQuntityOverStockQuantuty)
SAME(OrderDetErr, ekStockProductNo) SAME(OrderDetErr, ekLotOver)
SAME(OrdersErr, ekOrdersnotfound)
SAME(PaymentRecordErr, ekProcesserOver) SAME(PaymentRecordErr, ekPaymentAmountOverArrearage)
SAME(ProductDesErr, ekNameEmpty) SAME(ProductDesErr, ekNameOver) SAME(ProductDesErr, ekSuoEmpty) SAME(ProductDesErr, ekSuoOver)
SAME(ProductDesErr, ekStandsOver) SAME(ProductDesErr, ekProduceLicenseCodeOver) SAME(ProductDesErr, ekRegisterCodeOver)
SAME(ProductDesErr, ekManufacturerNotFound) SAME(ProductDesErr, ekProductDesNotFound) SAME(ProductDesErr, ekUnitOver)
SAME(ProductEnterRecordErr, ekCheckerOver) SAME(ProductEnterRecordErr, ekQualitierOver)
SAME(ProductEnterRecordErr, ekInvoiceCodeOver) SAME(ProductEnterRecordErr, ekProductEnterRecordDetNo)
SAME(ProductEnterRecordErr, ekSupplierNo) SAME(ProductEnterRecordErr, ekProductEnterRecordNotFound)
SAME(ProductEnterRecordDetErr, ekQuantityZero) SAME(ProductEnterRecordDetErr, ekPriceZero)
SAME(ProductEnterRecordDetErr, ekLotOver)
SAME(ProductEnterRecordsErr, ekProductEnterReocrdsNotFoud)
SAME(RoleErr, ekNotDefine) SAME(RoleErr, ekRoleNotFound)
SAME(StockProductErr, ekPriceZero) SAME(StockProductErr, ekStockQuantityZero) SAME(StockProductErr, ekStockProductNotFound)
SAME(StockProductErr, ekOutQuantityOver) SAME(StockProductErr, ekLotOver)
SAME(SupplierErr, ekSuoEmpty) SAME(SupplierErr, ekSuoOver) SAME(SupplierErr, ekNameEmpty) SAME(SupplierErr, ekNameOver)
SAME(SupplierErr, ekAddressOver) SAME(SupplierErr, ekJuridicalPersonOver) SAME(SupplierErr, ekLinkmanOver)
SAME(SupplierErr, ekTelOver) SAME(SupplierErr, ekProduceLicenseCodeOver) SAME(SupplierErr, ekPermitCodeOver)
SAME(SupplierErr, ekSupplierNotFound) SAME(SupplierErr, ekProductEnterRecordNoFound)
SAME(FundStateID, PayOver) SAME(FundStateID, PayNo) SAME(FundStateID, PayPart) SAME(FundStateID, GetOver)
SAME(FundStateID, GetNo) SAME(FundStateID, GetPart)
SAME(ProType, isExp) SAME(ProType, isNoExp) SAME(ProType, isBoth)
#undef SAME

} // namespace

} // namespace brenmark

// The entry points are generated around the single table from library().
COMPONENT_SERVER_ENTRY_POINTS(brenmark::library())
