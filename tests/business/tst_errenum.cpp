/*
 * Qt Test checks of the error numbers and texts in errenum.h. The rows built in codes_data pair
 * each enumerator with its expected number, formed as kBase plus an offset, and with the fixed
 * text that errorMessage returns for it. codes then checks, for each row, that the enumerator, the
 * table text and the error thrown by raise all agree. The remaining slots compare a few numbers
 * written out in full, raise with a caller-supplied text, and the SaveText, UnknownText and
 * OrderDetText constants against their literal strings.
 */
#include "errenum.h"

#include <QtTest>

using namespace biz;

namespace {
// Written out rather than taken from the library, so a wrong base is caught too.
constexpr int kBase = -2147221504;
} // namespace

// member, offset, fixed message ("" where the text varies or the code is never raised)
#define CODE(member, offset, text) \
    QTest::newRow(#member) << int(member) << (kBase + (offset)) << QStringLiteral(text)

// Each private slot is run as a test function; a slot named with the _data suffix fills the table
// that the slot of the same name reads one row at a time.
class TstErrEnum : public QObject {
    Q_OBJECT
private slots:
    // Each CODE row is tagged with the enumerator's own spelling, so a failing row names the
    // member. For example, the AppErr::UnkownErr row expects kBase + 100 = -2147221404.
    void codes_data()
    {
        // The number column holds the enumerator cast to int and the expected column holds the
        // computed value, so codes can compare the two directly.
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("text");

        // An empty text in a row means errorMessage must return an empty string for that number,
        // and raise must throw an error with an empty description.
        CODE(AppErr::UnkownErr, 100, "");
        CODE(AppErr::SaveErr, 101, "");
        CODE(AppErr::RemarkOver, 102, "备注不能多于25个字");
        CODE(AppErr::MakeDBReplicableErr, 103, "");
        CODE(AppErr::SynchronizeErr, 104, "");
        CODE(AppErr::FixDatabaseErr, 105, "");
        CODE(AppErr::DBisOpen, 106, "数据修复和压缩失败！请关闭已打开的数据库,再进行数据修复。");
        CODE(AppErr::ConnectionSQLIsErr, 107, "ADODB.Connection的连接字符串没指定");
        CODE(AppErr::ConnotFindFile, 108, "");
        CODE(AppErr::FileNot, 109, "");

        // Offsets are grouped by the error family: 100s for the application, 200s for start-up,
        // 1000s upward for each business type, and 22001–22003 for the database tool.
        CODE(InitErr::InitDatabaseErr, 200, "");
        CODE(InitErr::InitCompanyErr, 201, "");

        CODE(DBToolErr::ekDBFileNotFound, 22001, "指定数据库不存在！系统无法启动");
        CODE(DBToolErr::ekDBLoginFailed, 22002, "指定的数据库用户不存在或口令错误！系统无法启动！");
        CODE(DBToolErr::ekDBConnectFailed, 22003, "数据环连接失败！系统无法启动！");

        CODE(CustomerErr::ekSuoEmpty, 1001, "客户快捷码不能为空");
        CODE(CustomerErr::ekSuoOver, 1002, "客户快捷码不能多余6个字");
        CODE(CustomerErr::ekNameEmpty, 1003, "单位名称不能为空");
        CODE(CustomerErr::ekNameOver, 1004, "单位名称不能多余20个字");
        CODE(CustomerErr::ekAddressOver, 1005, "地址不能多余20个字");
        CODE(CustomerErr::ekJuridicalPersonOver, 1006, "法人代表不能多余5个字");
        CODE(CustomerErr::ekLinkmanOver, 1007, "联系人不能多余5个字");
        CODE(CustomerErr::ekTelOver, 1008, "联系电话不能多余20个字");
        CODE(CustomerErr::ekPermitCodeOver, 1009, "工商执照号不能多余20个字");
        CODE(CustomerErr::ekCustomerNotFound, 1010, "该客户不存在");
        CODE(CustomerErr::ekOrderNotFound, 1011, "客户在这段时间没有购货");

        CODE(EmployeeErr::ekSuoEmpty, 2001, "员工快捷码不能为空");
        CODE(EmployeeErr::ekSuoOver, 2002, "员工快捷码不能多余6个字");
        CODE(EmployeeErr::ekNameEmpty, 2003, "员工姓名不能为空");
        CODE(EmployeeErr::ekNameOver, 2004, "员工姓名不能多余5个字");
        CODE(EmployeeErr::ekBirthdayOver, 2005, "出生日期错误");
        CODE(EmployeeErr::ekEmployDateOver, 2006, "雇佣日期错误");
        CODE(EmployeeErr::ekJobOver, 2007, "职位不能多余6个字");
        CODE(EmployeeErr::ekDiplomaOver, 2008, "文凭不能多余5个字");
        CODE(EmployeeErr::ekTelOver, 2009, "联系电话不能多余20个字");
        CODE(EmployeeErr::ekEmailOver, 2010, "E_mail不能多余20个字");
        CODE(EmployeeErr::ekAddressOver, 2011, "住址不能多余20个字");
        CODE(EmployeeErr::ekEmployeeNoftFound, 2012, "该员工不存在");

        CODE(FundStateErr::ekItemNotFound, 3001, "该选项不存在");

        CODE(ManufacturerErr::ekSuoEmpty, 4001, "生产商快捷码不能为空");
        CODE(ManufacturerErr::ekSuoOver, 4002, "生产商快捷码不能多余6个字");
        CODE(ManufacturerErr::ekNameEmpty, 4003, "单位名称不能为空");
        CODE(ManufacturerErr::ekNameOver, 4004, "单位名称不能多余20个字");
        CODE(ManufacturerErr::ekAddressOver, 4005, "地址不能多余20个字");
        CODE(ManufacturerErr::ekJuridicalPersonOver, 4006, "法人代表不能多余5个字");
        CODE(ManufacturerErr::ekLinkmanOver, 4007, "联系人不能多余5个字");
        CODE(ManufacturerErr::ekTelOver, 4008, "联系电话不能多余20个字");
        CODE(ManufacturerErr::ekProduceLicenseCodeOver, 4009, "生产许可证号不能多余20个字");
        CODE(ManufacturerErr::ekPermitCodeOver, 4010, "工商执照号不能多余20个字");
        CODE(ManufacturerErr::ekManufacturerNotFound, 4011, "该生产商不存在");

        CODE(OperatorErr::ekIdRepeat, 5001, "");
        CODE(OperatorErr::ekNameEmpty, 5002, "姓名不能为空");
        CODE(OperatorErr::ekNameOver, 5003, "姓名不能多余5个字");
        CODE(OperatorErr::ekPasswordEmpty, 5004, "密码不能为空");
        CODE(OperatorErr::ekPasswordOver, 5005, "密码不能多余6个字");
        CODE(OperatorErr::ekRoleEmpty, 5006, "没有指定操作员的级别");
        CODE(OperatorErr::ekOperatorNotFound, 5007, "该操作员不存在");

        CODE(OrderErr::ekStockerOver, 6001, "库管员不能多余5个字");
        CODE(OrderErr::ekQualitierOver, 6002, "质量负责人人不能多余5个字");
        CODE(OrderErr::ekNoOrderDets, 6003, "订单中没有产品");
        CODE(OrderErr::ekOrderNotFound, 6004, "该订单不存在");
        CODE(OrderErr::ekIncomeRecordNotFound, 6005, "");

        CODE(OrderDetErr::ekPriceZero, 7001, "单价不能为零");
        CODE(OrderDetErr::ekQuantityZero, 7002, "数量不能为零");
        CODE(OrderDetErr::ekQuntityOverStockQuantuty, 7003, "输入数量超过库存量");
        CODE(OrderDetErr::ekStockProductNo, 7004, "");
        CODE(OrderDetErr::ekLotOver, 7005, "批号不能大于20各字符");

        CODE(ProductDesErr::ekNameEmpty, 8001, "产品名称不能为空");
        CODE(ProductDesErr::ekNameOver, 8002, "产品名称不能多余15个字");
        CODE(ProductDesErr::ekSuoEmpty, 8003, "产品快捷码不能为空");
        CODE(ProductDesErr::ekSuoOver, 8004, "产品快捷码不能多余6个字");
        CODE(ProductDesErr::ekStandsOver, 8005, "产品规格不能多余10个字");
        CODE(ProductDesErr::ekProduceLicenseCodeOver, 8006, "生产许可证号不能多余20个字");
        CODE(ProductDesErr::ekRegisterCodeOver, 8007, "注册证号不能多余20个字");
        CODE(ProductDesErr::ekManufacturerNotFound, 8008, "没有指定产品的生产商");
        CODE(ProductDesErr::ekProductDesNotFound, 8009, "该产品不存在");
        CODE(ProductDesErr::ekUnitOver, 8010, "单位不能多于5个字符");

        CODE(ProductEnterRecordErr::ekCheckerOver, 9001, "验收人不能多余5个字");
        CODE(ProductEnterRecordErr::ekQualitierOver, 9002, "质量负责人不能多余5个字");
        CODE(ProductEnterRecordErr::ekInvoiceCodeOver, 9003, "发票号不能多余20个字");
        CODE(ProductEnterRecordErr::ekProductEnterRecordDetNo, 9004, "产品不能为空");
        CODE(ProductEnterRecordErr::ekSupplierNo, 9005, "请输入供应商");
        CODE(ProductEnterRecordErr::ekProductEnterRecordNotFound, 9006, "该进货记录不存在");

        CODE(ProductEnterRecordDetErr::ekQuantityZero, 10001, "进货数量不能为零");
        CODE(ProductEnterRecordDetErr::ekPriceZero, 10002, "单价不能为零");
        CODE(ProductEnterRecordDetErr::ekLotOver, 10003, "批号不能大于20各字符");

        CODE(RoleErr::ekNotDefine, 11001, "");
        CODE(RoleErr::ekRoleNotFound, 11002, "该操作员级别不存在");

        CODE(StockProductErr::ekPriceZero, 12001, "单价不能为零");
        CODE(StockProductErr::ekStockQuantityZero, 12002, "此次的入库数量不能为零");
        CODE(StockProductErr::ekStockProductNotFound, 12003, "没有所操作的库存产品");
        CODE(StockProductErr::ekOutQuantityOver, 12004, "出库数量大于库存数量");
        CODE(StockProductErr::ekLotOver, 12005, "批号不能大于20各字符");

        CODE(SupplierErr::ekSuoEmpty, 13001, "供应商快捷码不能为空");
        CODE(SupplierErr::ekSuoOver, 13002, "供应商快捷码不能多余6个字");
        CODE(SupplierErr::ekNameEmpty, 13003, "单位名称不能为空");
        CODE(SupplierErr::ekNameOver, 13004, "单位名称不能多余20个字");
        CODE(SupplierErr::ekAddressOver, 13005, "地址不能多余20个字");
        CODE(SupplierErr::ekJuridicalPersonOver, 13006, "法人代表不能多余5个字");
        CODE(SupplierErr::ekLinkmanOver, 13007, "联系人不能多余5个字");
        CODE(SupplierErr::ekTelOver, 13008, "联系电话不能多余20个字");
        CODE(SupplierErr::ekProduceLicenseCodeOver, 13009, "生产许可证号不能多余20个字");
        CODE(SupplierErr::ekPermitCodeOver, 13010, "工商执照号不能多余20个字");
        CODE(SupplierErr::ekSupplierNotFound, 13011, "该供应商不存在");
        CODE(SupplierErr::ekProductEnterRecordNoFound, 13012, "在这段时间没有从该供应商购货");

        CODE(OrdersErr::ekOrdersnotfound, 15001, "在这段时间没有订单");

        CODE(ProductEnterRecordsErr::ekProductEnterReocrdsNotFoud, 16001, "在这段时间没有进货单");

        CODE(IncomeRecordErr::ekProcesserOver, 17001, "收款经办人不能大于6个字符");
        CODE(IncomeRecordErr::ekIncomeAmountOverArrearage, 17002, "");

        CODE(PaymentRecordErr::ekProcesserOver, 18001, "付款经办人不能大于6个字符");
        CODE(PaymentRecordErr::ekPaymentAmountOverArrearage, 18002, "");

        // The CompanyErr rows list offsets 19001, 19003 and 19005–19008; no row here checks 19002
        // or 19004.
        CODE(CompanyErr::ekNoIncomeAndPayment, 19001, "在这段时间收入支出项");
        CODE(CompanyErr::ekNameOver, 19003, "公司名称不能多余20个字");
        CODE(CompanyErr::ekTelOver, 19005, "联系电话不能多余20个字");
        CODE(CompanyErr::ekFaxOver, 19006, "传真号码不能多余20个字");
        CODE(CompanyErr::ekAddressOver, 19007, "地址不能多余20个字");
        CODE(CompanyErr::ekEmailOver, 19008, "E_mail不能多余30个字");

        // The currency-conversion family sits at 21001, between the company codes and the
        // database-tool codes.
        CODE(CurrencyToCHAErr::CurrencyConvertCHAErr, 21001, "将阿拉伯数字式的货币转换为中文的大写格式时发生错误");

        // kMaxIDClassNameEmpty and kMaxIDNoRow are not scoped in an enum class. Their offsets,
        // 14001 and 14002, fill the gap between the supplier codes (13000s) and the orders codes
        // (15000s).
        CODE(kMaxIDClassNameEmpty, 14001, "请先给出类名");

        CODE(kMaxIDNoRow, 14002, "找不到与给定的类名匹配的记录");
    }
    // A row passes only if three checks pass in order: the enumerator equals the computed number,
    // errorMessage gives the row text, and raise throws a db::AppError that carries the same
    // number and text. If raise ever returns normally, QFAIL ends the row.
    void codes()
    {
        QFETCH(int, number);
        QFETCH(int, expected);
        QFETCH(QString, text);
        QCOMPARE(number, expected);
        QCOMPARE(errorMessage(number), text);
        try {
            // raise is expected never to return, so the QFAIL on the next line runs only if no
            // exception was thrown.
            raise(number);
            QFAIL("raise returned");
        } catch (const db::AppError &e) {
            // The thrown error's number is compared with the computed value rather than with the
            // number passed in. The check therefore also fails if raise rewrites the code.
            QCOMPARE(e.number(), expected);
            QCOMPARE(e.description(), text);
        }
    }

    // These literals do not depend on kBase, so a wrong base cannot make both sides of the
    // comparison wrong in the same way. UnkownErr is offset 100, one below SaveErr at 101.
    void generalNumbers()
    {
        QCOMPARE(int(AppErr::SaveErr), -2147221403);
        QCOMPARE(int(AppErr::RemarkOver), -2147221402);
        QCOMPARE(int(AppErr::UnkownErr), -2147221404);
    }

    // The table text for SaveErr is empty; passing SaveText::Customer supplies the description,
    // while the number stays that of SaveErr.
    void raiseWithText()
    {
        try {
            raise(AppErr::SaveErr, SaveText::Customer);
            QFAIL("raise returned");
        } catch (const db::AppError &e) {
            QCOMPARE(e.number(), -2147221403);
            QCOMPARE(e.description(), QStringLiteral("客户存盘出错"));
        }
    }

    // The texts that vary with the raising operation are kept beside the table.
    void namedTexts_data()
    {
        // The actual column holds the library constant and the expected column the literal, so a
        // changed constant shows up as a one-row failure under its tag.
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        // The row name doubles as the row tag. expected is converted from UTF-8 because the source
        // literals are UTF-8 byte strings.
        const auto row = [](const char *name, const QString &actual, const char *expected) {
            QTest::newRow(name) << actual << QString::fromUtf8(expected);
        };
        row("Save.Customer", SaveText::Customer, "客户存盘出错");
        row("Save.Employee", SaveText::Employee, "员工存盘出错");
        row("Save.Manufacturer", SaveText::Manufacturer, "生产商存盘出错");
        row("Save.Supplier", SaveText::Supplier, "供应商存盘出错");
        row("Save.ProductDes", SaveText::ProductDes, "产品描述存盘出错");
        row("Save.Operator", SaveText::Operator, "操作员存盘出错");
        row("Save.Company", SaveText::Company, "公司基本信息存盘出错！");
        row("Save.Order", SaveText::Order, "订单存盘出错");
        // CustomerOrderedProduct is a function of the product name; the expected string shows the
        // name set into the middle of the text.
        row("Save.CustomerOrderedProduct", SaveText::CustomerOrderedProduct(QStringLiteral("血压计")),
            "客户的血压计历史订购信息操作出错");
        row("Save.IncomeRecord", SaveText::IncomeRecord, "销售单收款记录存盘出错");
        row("Save.ProductEnterRecord", SaveText::ProductEnterRecord, "入库记录存盘出错");
        row("Save.ProductEnterRecordDet", SaveText::ProductEnterRecordDet, "入库明细记录存盘出错");
        row("Save.StockProduct", SaveText::StockProduct, "库存产品操作出错");
        row("Save.PaymentRecord", SaveText::PaymentRecord, "进货单付款记录存盘出错");

        // The UnknownText constants are descriptions used together with AppErr::UnkownErr, whose
        // own table text is empty.
        row("Unknown.DataMemberNotFound", UnknownText::DataMemberNotFound, "请求的数据成员没有找到");
        row("Unknown.DataSourceNotFound", UnknownText::DataSourceNotFound, "指定的数据源没有找到");
        row("Unknown.OrderDetsRead", UnknownText::OrderDetsRead, "在类Order.Get OrderDets中有错误");
        row("Unknown.ProductEnterRecordNoLines", UnknownText::ProductEnterRecordNoLines, "当前的进货单的产品为零");
        row("Unknown.LineNotFound", UnknownText::LineNotFound, "未知错误");
        row("Unknown.OrderDetSaveTemp", UnknownText::OrderDetSaveTemp, "订单的产品录入存入临时表出错");
        row("Unknown.ProductEnterRecordDetSaveTemp", UnknownText::ProductEnterRecordDetSaveTemp, "进货的产品录入存入临时表出错");
        row("Unknown.ProductEnterRecordDetNoProduct", UnknownText::ProductEnterRecordDetNoProduct,
            "每条入库明细记录必须与一条产品描述相关");
        row("Unknown.StockProductNotFound", UnknownText::StockProductNotFound, "该ID号的库存产品不存在");
        row("Unknown.StockProductOut", UnknownText::StockProductOut, "出库操作发生错误");
        row("Unknown.ChartFill", UnknownText::ChartFill, "出现错误");

        // These three texts belong to order-line checks that have no fixed table text of their
        // own.
        row("OrderDet.QuantityWithoutLot", OrderDetText::QuantityWithoutLot, "请输入产品");
        row("OrderDet.NoLot", OrderDetText::NoLot, "库存产品 IS NULL");
        row("OrderDet.LotWithoutID", OrderDetText::LotWithoutID, "没有一项关联的库存产品");
    }
    // Compares one constant with its literal for the row fetched from namedTexts_data.
    void namedTexts()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }
};

// QTEST_GUILESS_MAIN creates a QCoreApplication, so the tests run with no GUI.
QTEST_GUILESS_MAIN(TstErrEnum)
#include "tst_errenum.moc"
