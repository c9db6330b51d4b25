/*
 * Holds the business layer's error numbers and the texts that go with them. Each struct scopes one
 * enumeration of full numbers, so equal member names in different structs, such as ekSuoEmpty,
 * still carry different numbers. Each entity takes its own block of a thousand offsets, for
 * example customer 1001 to 1011 and employee 2001 to 2012, while general codes use the 100s and
 * 200s. The namespaces of QString constants supply the message for codes whose text depends on the
 * situation. raise throws a code with either its fixed message or a text passed by the caller.
 */
#pragma once

#include "apperror.h"

#include <QString>

// Error numbers of the business objects: the interface-error base plus each code's offset.
// Members hold the full number. Fixed messages are looked up by number (errorMessage).
namespace biz {

using db::errNumber;

// General codes in the 100s. SaveErr goes with a SaveText string that names what failed. UnkownErr
// goes with an UnknownText string or wraps a lower error, as the line lists' merge does when a
// scratch-table write fails.
struct AppErr {
    // An unnamed enumeration with a fixed int base. Its members convert to int implicitly, so they
    // pass straight to raise(int) and errorMessage. Each initializer must be a constant
    // expression, so errNumber has to be usable at compile time.
    enum : int {
        UnkownErr = errNumber(100),
        SaveErr = errNumber(101),
        RemarkOver = errNumber(102),
        MakeDBReplicableErr = errNumber(103),
        SynchronizeErr = errNumber(104),
        FixDatabaseErr = errNumber(105),
        DBisOpen = errNumber(106),
        ConnectionSQLIsErr = errNumber(107),
        ConnotFindFile = errNumber(108),
        FileNot = errNumber(109),
    };
};

// Start-up codes, in the 200s.
struct InitErr {
    enum : int {
        InitDatabaseErr = errNumber(200),
        InitCompanyErr = errNumber(201),
    };
};

// Database tool codes sit in the 22000s, away from the per-entity blocks.
struct DBToolErr {
    enum : int {
        ekDBFileNotFound = errNumber(22001),
        ekDBLoginFailed = errNumber(22002),
        ekDBConnectFailed = errNumber(22003),
    };
};

struct CustomerErr {
    enum : int {
        ekSuoEmpty = errNumber(1001),
        ekSuoOver = errNumber(1002),
        ekNameEmpty = errNumber(1003),
        ekNameOver = errNumber(1004),
        ekAddressOver = errNumber(1005),
        ekJuridicalPersonOver = errNumber(1006),
        ekLinkmanOver = errNumber(1007),
        ekTelOver = errNumber(1008),
        ekPermitCodeOver = errNumber(1009),
        ekCustomerNotFound = errNumber(1010),
        ekOrderNotFound = errNumber(1011),
    };
};

struct EmployeeErr {
    enum : int {
        ekSuoEmpty = errNumber(2001),
        ekSuoOver = errNumber(2002),
        ekNameEmpty = errNumber(2003),
        ekNameOver = errNumber(2004),
        ekBirthdayOver = errNumber(2005),
        ekEmployDateOver = errNumber(2006),
        ekJobOver = errNumber(2007),
        ekDiplomaOver = errNumber(2008),
        ekTelOver = errNumber(2009),
        ekEmailOver = errNumber(2010),
        ekAddressOver = errNumber(2011),
        ekEmployeeNoftFound = errNumber(2012),
    };
};

// FundState's table hands ekItemNotFound over as its not-found code.
struct FundStateErr {
    enum : int {
        ekItemNotFound = errNumber(3001),
    };
};

// licenceRuleFor looks up ekProduceLicenseCodeOver by name, so that spelling must stay here and in
// SupplierErr. The rule pairs the code with a limit of 20.
struct ManufacturerErr {
    enum : int {
        ekSuoEmpty = errNumber(4001),
        ekSuoOver = errNumber(4002),
        ekNameEmpty = errNumber(4003),
        ekNameOver = errNumber(4004),
        ekAddressOver = errNumber(4005),
        ekJuridicalPersonOver = errNumber(4006),
        ekLinkmanOver = errNumber(4007),
        ekTelOver = errNumber(4008),
        ekProduceLicenseCodeOver = errNumber(4009),
        ekPermitCodeOver = errNumber(4010),
        ekManufacturerNotFound = errNumber(4011),
    };
};

// Operator's name rule pairs ekNameOver and ekNameEmpty with a limit of 5, and the password rule
// pairs its two codes with 6. ekRoleEmpty is raised for a null role or one whose ID is 0.
struct OperatorErr {
    enum : int {
        ekIdRepeat = errNumber(5001), // reserved
        ekNameEmpty = errNumber(5002),
        ekNameOver = errNumber(5003),
        ekPasswordEmpty = errNumber(5004),
        ekPasswordOver = errNumber(5005),
        ekRoleEmpty = errNumber(5006),
        ekOperatorNotFound = errNumber(5007),
    };
};

struct OrderErr {
    enum : int {
        ekStockerOver = errNumber(6001),
        ekQualitierOver = errNumber(6002),
        ekNoOrderDets = errNumber(6003),
        ekOrderNotFound = errNumber(6004),
        ekIncomeRecordNotFound = errNumber(6005), // reserved
    };
};

struct OrderDetErr {
    enum : int {
        ekPriceZero = errNumber(7001),
        ekQuantityZero = errNumber(7002),
        ekQuntityOverStockQuantuty = errNumber(7003),
        ekStockProductNo = errNumber(7004), // text depends on the situation: OrderDetText
        ekLotOver = errNumber(7005),
    };
};

struct ProductDesErr {
    enum : int {
        ekNameEmpty = errNumber(8001),
        ekNameOver = errNumber(8002),
        ekSuoEmpty = errNumber(8003),
        ekSuoOver = errNumber(8004),
        ekStandsOver = errNumber(8005),
        ekProduceLicenseCodeOver = errNumber(8006),
        ekRegisterCodeOver = errNumber(8007),
        ekManufacturerNotFound = errNumber(8008),
        ekProductDesNotFound = errNumber(8009),
        ekUnitOver = errNumber(8010),
    };
};

struct ProductEnterRecordErr {
    enum : int {
        ekCheckerOver = errNumber(9001),
        ekQualitierOver = errNumber(9002),
        ekInvoiceCodeOver = errNumber(9003),
        ekProductEnterRecordDetNo = errNumber(9004),
        ekSupplierNo = errNumber(9005),
        ekProductEnterRecordNotFound = errNumber(9006),
    };
};

struct ProductEnterRecordDetErr {
    enum : int {
        ekQuantityZero = errNumber(10001),
        ekPriceZero = errNumber(10002),
        ekLotOver = errNumber(10003),
    };
};

struct RoleErr {
    enum : int {
        ekNotDefine = errNumber(11001), // reserved
        ekRoleNotFound = errNumber(11002),
    };
};

struct StockProductErr {
    enum : int {
        ekPriceZero = errNumber(12001),
        ekStockQuantityZero = errNumber(12002),
        // Detected inside Out, which reports every failure as UnkownErr.
        ekStockProductNotFound = errNumber(12003),
        ekOutQuantityOver = errNumber(12004),
        ekLotOver = errNumber(12005),
    };
};

struct SupplierErr {
    enum : int {
        ekSuoEmpty = errNumber(13001),
        ekSuoOver = errNumber(13002),
        ekNameEmpty = errNumber(13003),
        ekNameOver = errNumber(13004),
        ekAddressOver = errNumber(13005),
        ekJuridicalPersonOver = errNumber(13006),
        ekLinkmanOver = errNumber(13007),
        ekTelOver = errNumber(13008),
        ekProduceLicenseCodeOver = errNumber(13009),
        ekPermitCodeOver = errNumber(13010),
        ekSupplierNotFound = errNumber(13011),
        ekProductEnterRecordNoFound = errNumber(13012),
    };
};

struct OrdersErr {
    enum : int {
        ekOrdersnotfound = errNumber(15001),
    };
};

struct ProductEnterRecordsErr {
    enum : int {
        ekProductEnterReocrdsNotFoud = errNumber(16001),
    };
};

// IncomeRecord hands ekProcesserOver to its MoneyRow base when it is constructed.
struct IncomeRecordErr {
    enum : int {
        ekProcesserOver = errNumber(17001),
        ekIncomeAmountOverArrearage = errNumber(17002), // texts: AmountText
    };
};

struct PaymentRecordErr {
    enum : int {
        ekProcesserOver = errNumber(18001),
        ekPaymentAmountOverArrearage = errNumber(18002), // texts: AmountText
    };
};

// 19002 and 19004 are unused, so numbers within a block need not be contiguous.
struct CompanyErr {
    enum : int {
        ekNoIncomeAndPayment = errNumber(19001),
        ekNameOver = errNumber(19003),
        ekTelOver = errNumber(19005),
        ekFaxOver = errNumber(19006),
        ekAddressOver = errNumber(19007),
        ekEmailOver = errNumber(19008),
    };
};

// A conversion code in the 21000s.
struct CurrencyToCHAErr {
    enum : int {
        CurrencyConvertCHAErr = errNumber(21001),
    };
};

// MaxID's two codes belong to no enumeration.
constexpr int kMaxIDClassNameEmpty = errNumber(14001);
// Raised when MAX_ID has no row for ClassName, or when TakeNext's update changes a count of rows
// other than one.
constexpr int kMaxIDNoRow = errNumber(14002);

// The values are written out, so reordering or inserting members leaves every existing number as
// it is.
enum FundStateID : int { PayOver = 1, PayNo = 2, PayPart = 3, GetOver = 4, GetNo = 5, GetPart = 6 };
enum ProType : int { isExp = 0, isNoExp = 1, isBoth = 2 };

// Texts of SaveErr, one per saving operation.
namespace SaveText {
// These are inline variables, so each name is one object across the program rather than one per
// including unit.
inline const QString Customer = QStringLiteral("客户存盘出错");
inline const QString Employee = QStringLiteral("员工存盘出错");
inline const QString Manufacturer = QStringLiteral("生产商存盘出错");
inline const QString Supplier = QStringLiteral("供应商存盘出错");
inline const QString ProductDes = QStringLiteral("产品描述存盘出错");
inline const QString Operator = QStringLiteral("操作员存盘出错");
inline const QString Company = QStringLiteral("公司基本信息存盘出错！");
// Both the order and each of its lines.
inline const QString Order = QStringLiteral("订单存盘出错");
inline const QString IncomeRecord = QStringLiteral("销售单收款记录存盘出错");
inline const QString ProductEnterRecord = QStringLiteral("入库记录存盘出错");
inline const QString ProductEnterRecordDet = QStringLiteral("入库明细记录存盘出错");
inline const QString StockProduct = QStringLiteral("库存产品操作出错");
inline const QString PaymentRecord = QStringLiteral("进货单付款记录存盘出错");
// A customer's last price of a product names the product.
inline QString CustomerOrderedProduct(const QString &productName)
{
    // An empty productName yields only the two fixed parts joined together.
    return QStringLiteral("客户的") + productName + QStringLiteral("历史订购信息操作出错");
}
} // namespace SaveText

// Fixed texts of UnkownErr.
namespace UnknownText {
inline const QString DataMemberNotFound = QStringLiteral("请求的数据成员没有找到");
// The two line collections word it differently.
inline const QString DataSourceNotFound = QStringLiteral("指定的数据源没有找到");
inline const QString OrderDetsRead = QStringLiteral("在类Order.Get OrderDets中有错误");
inline const QString ProductEnterRecordNoLines = QStringLiteral("当前的进货单的产品为零");
inline const QString LineNotFound = QStringLiteral("未知错误");
inline const QString OrderDetSaveTemp = QStringLiteral("订单的产品录入存入临时表出错");
inline const QString ProductEnterRecordDetSaveTemp = QStringLiteral("进货的产品录入存入临时表出错");
inline const QString ProductEnterRecordDetNoProduct = QStringLiteral("每条入库明细记录必须与一条产品描述相关");
inline const QString StockProductNotFound = QStringLiteral("该ID号的库存产品不存在");
inline const QString StockProductOut = QStringLiteral("出库操作发生错误");
inline const QString ChartFill = QStringLiteral("出现错误");
} // namespace UnknownText

// The three texts of OrderDetErr::ekStockProductNo.
namespace OrderDetText {
inline const QString QuantityWithoutLot = QStringLiteral("请输入产品");
inline const QString NoLot = QStringLiteral("库存产品 IS NULL");
inline const QString LotWithoutID = QStringLiteral("没有一项关联的库存产品");
} // namespace OrderDetText

// A receipt or payment must bring in more than nothing and no more than is still owed
// (IncomeRecordErr::ekIncomeAmountOverArrearage, PaymentRecordErr::ekPaymentAmountOverArrearage).
namespace AmountText {
inline const QString IncomeNotPositive = QStringLiteral("收款金额必须大于零");
inline const QString IncomeOver = QStringLiteral("你当前的已收金额和计大于销售单的货款");
inline const QString PaymentNotPositive = QStringLiteral("付款金额必须大于零");
inline const QString PaymentOver = QStringLiteral("你当前的已支付金额和计大于进货单的货款");
} // namespace AmountText

// A line's quantity below zero is refused under the code of a zero one (OrderDetErr and
// ProductEnterRecordDetErr::ekQuantityZero), saying what is wrong with it.
namespace QuantityText {
inline const QString SaleNotPositive = QStringLiteral("数量必须大于零");
inline const QString EnterNotPositive = QStringLiteral("进货数量必须大于零");
} // namespace QuantityText

// The fixed message of a code; empty for codes whose text varies or that are never raised.
QString errorMessage(int number);

// Raises a code with its fixed message, or with the given text.
[[noreturn]] void raise(int number);
// The function is marked [[noreturn]], so a call after a failed check needs no return or else
// branch, as in MaxID, because control never continues past it.
[[noreturn]] void raise(int number, const QString &description);

} // namespace biz
