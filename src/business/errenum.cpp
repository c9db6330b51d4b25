/*
 * Maps each application error code to its fixed message text and throws db::AppError carrying the
 * code and the text. The table is built on the first call to messages() as a function-local
 * static, which the language initializes once, even when several threads reach it. errorMessage
 * looks a code up. raise(int) throws with the text from the table, while raise(int, QString)
 * throws with the caller's own text. A code with no entry gives an empty message rather than an
 * error.
 */
#include "errenum.h"

#include <QHash>

namespace biz {

namespace {
// The keys come from several enums and constants that share one int space. The initializer inserts
// the entries in order, so if two codes had the same value, the later entry would replace the
// earlier one. The limit written in an over-length message is separate from the limit of the
// TextRule that raises it: RemarkOver's text states 25, and kRemarkRule in entity.cpp also holds
// 25, so changing one needs the other changed too.
const QHash<int, QString> &messages()
{
    // The table is built once and never modified, and it is returned by reference, so a lookup
    // copies no table.
    static const QHash<int, QString> table = {
        {AppErr::RemarkOver, QStringLiteral("备注不能多于25个字")},
        {AppErr::DBisOpen, QStringLiteral("数据修复和压缩失败！请关闭已打开的数据库,再进行数据修复。")},
        {AppErr::ConnectionSQLIsErr, QStringLiteral("ADODB.Connection的连接字符串没指定")},
        {DBToolErr::ekDBFileNotFound, QStringLiteral("指定数据库不存在！系统无法启动")},
        {DBToolErr::ekDBLoginFailed, QStringLiteral("指定的数据库用户不存在或口令错误！系统无法启动！")},
        {DBToolErr::ekDBConnectFailed, QStringLiteral("数据环连接失败！系统无法启动！")},
        {kMaxIDClassNameEmpty, QStringLiteral("请先给出类名")},
        {kMaxIDNoRow, QStringLiteral("找不到与给定的类名匹配的记录")},

        {CustomerErr::ekSuoEmpty, QStringLiteral("客户快捷码不能为空")},
        {CustomerErr::ekSuoOver, QStringLiteral("客户快捷码不能多余6个字")},
        {CustomerErr::ekNameEmpty, QStringLiteral("单位名称不能为空")},
        {CustomerErr::ekNameOver, QStringLiteral("单位名称不能多余20个字")},
        {CustomerErr::ekAddressOver, QStringLiteral("地址不能多余20个字")},
        {CustomerErr::ekJuridicalPersonOver, QStringLiteral("法人代表不能多余5个字")},
        {CustomerErr::ekLinkmanOver, QStringLiteral("联系人不能多余5个字")},
        {CustomerErr::ekTelOver, QStringLiteral("联系电话不能多余20个字")},
        {CustomerErr::ekPermitCodeOver, QStringLiteral("工商执照号不能多余20个字")},
        {CustomerErr::ekCustomerNotFound, QStringLiteral("该客户不存在")},
        {CustomerErr::ekOrderNotFound, QStringLiteral("客户在这段时间没有购货")},

        {EmployeeErr::ekSuoEmpty, QStringLiteral("员工快捷码不能为空")},
        {EmployeeErr::ekSuoOver, QStringLiteral("员工快捷码不能多余6个字")},
        {EmployeeErr::ekNameEmpty, QStringLiteral("员工姓名不能为空")},
        {EmployeeErr::ekNameOver, QStringLiteral("员工姓名不能多余5个字")},
        {EmployeeErr::ekBirthdayOver, QStringLiteral("出生日期错误")},
        {EmployeeErr::ekEmployDateOver, QStringLiteral("雇佣日期错误")},
        {EmployeeErr::ekJobOver, QStringLiteral("职位不能多余6个字")},
        {EmployeeErr::ekDiplomaOver, QStringLiteral("文凭不能多余5个字")},
        {EmployeeErr::ekTelOver, QStringLiteral("联系电话不能多余20个字")},
        {EmployeeErr::ekEmailOver, QStringLiteral("E_mail不能多余20个字")},
        {EmployeeErr::ekAddressOver, QStringLiteral("住址不能多余20个字")},
        {EmployeeErr::ekEmployeeNoftFound, QStringLiteral("该员工不存在")},

        {FundStateErr::ekItemNotFound, QStringLiteral("该选项不存在")},

        {ManufacturerErr::ekSuoEmpty, QStringLiteral("生产商快捷码不能为空")},
        {ManufacturerErr::ekSuoOver, QStringLiteral("生产商快捷码不能多余6个字")},
        {ManufacturerErr::ekNameEmpty, QStringLiteral("单位名称不能为空")},
        {ManufacturerErr::ekNameOver, QStringLiteral("单位名称不能多余20个字")},
        {ManufacturerErr::ekAddressOver, QStringLiteral("地址不能多余20个字")},
        {ManufacturerErr::ekJuridicalPersonOver, QStringLiteral("法人代表不能多余5个字")},
        {ManufacturerErr::ekLinkmanOver, QStringLiteral("联系人不能多余5个字")},
        {ManufacturerErr::ekTelOver, QStringLiteral("联系电话不能多余20个字")},
        {ManufacturerErr::ekProduceLicenseCodeOver, QStringLiteral("生产许可证号不能多余20个字")},
        {ManufacturerErr::ekPermitCodeOver, QStringLiteral("工商执照号不能多余20个字")},
        {ManufacturerErr::ekManufacturerNotFound, QStringLiteral("该生产商不存在")},

        {OperatorErr::ekNameEmpty, QStringLiteral("姓名不能为空")},
        {OperatorErr::ekNameOver, QStringLiteral("姓名不能多余5个字")},
        {OperatorErr::ekPasswordEmpty, QStringLiteral("密码不能为空")},
        {OperatorErr::ekPasswordOver, QStringLiteral("密码不能多余6个字")},
        {OperatorErr::ekRoleEmpty, QStringLiteral("没有指定操作员的级别")},
        {OperatorErr::ekOperatorNotFound, QStringLiteral("该操作员不存在")},

        {OrderErr::ekStockerOver, QStringLiteral("库管员不能多余5个字")},
        {OrderErr::ekQualitierOver, QStringLiteral("质量负责人人不能多余5个字")},
        {OrderErr::ekNoOrderDets, QStringLiteral("订单中没有产品")},
        {OrderErr::ekOrderNotFound, QStringLiteral("该订单不存在")},

        {OrderDetErr::ekPriceZero, QStringLiteral("单价不能为零")},
        {OrderDetErr::ekQuantityZero, QStringLiteral("数量不能为零")},
        {OrderDetErr::ekQuntityOverStockQuantuty, QStringLiteral("输入数量超过库存量")},
        {OrderDetErr::ekLotOver, QStringLiteral("批号不能大于20各字符")},

        {ProductDesErr::ekNameEmpty, QStringLiteral("产品名称不能为空")},
        {ProductDesErr::ekNameOver, QStringLiteral("产品名称不能多余15个字")},
        {ProductDesErr::ekSuoEmpty, QStringLiteral("产品快捷码不能为空")},
        {ProductDesErr::ekSuoOver, QStringLiteral("产品快捷码不能多余6个字")},
        {ProductDesErr::ekStandsOver, QStringLiteral("产品规格不能多余10个字")},
        {ProductDesErr::ekProduceLicenseCodeOver, QStringLiteral("生产许可证号不能多余20个字")},
        {ProductDesErr::ekRegisterCodeOver, QStringLiteral("注册证号不能多余20个字")},
        {ProductDesErr::ekManufacturerNotFound, QStringLiteral("没有指定产品的生产商")},
        {ProductDesErr::ekProductDesNotFound, QStringLiteral("该产品不存在")},
        {ProductDesErr::ekUnitOver, QStringLiteral("单位不能多于5个字符")},

        {ProductEnterRecordErr::ekCheckerOver, QStringLiteral("验收人不能多余5个字")},
        {ProductEnterRecordErr::ekQualitierOver, QStringLiteral("质量负责人不能多余5个字")},
        {ProductEnterRecordErr::ekInvoiceCodeOver, QStringLiteral("发票号不能多余20个字")},
        {ProductEnterRecordErr::ekProductEnterRecordDetNo, QStringLiteral("产品不能为空")},
        {ProductEnterRecordErr::ekSupplierNo, QStringLiteral("请输入供应商")},
        {ProductEnterRecordErr::ekProductEnterRecordNotFound, QStringLiteral("该进货记录不存在")},

        {ProductEnterRecordDetErr::ekQuantityZero, QStringLiteral("进货数量不能为零")},
        {ProductEnterRecordDetErr::ekPriceZero, QStringLiteral("单价不能为零")},
        {ProductEnterRecordDetErr::ekLotOver, QStringLiteral("批号不能大于20各字符")},

        {RoleErr::ekRoleNotFound, QStringLiteral("该操作员级别不存在")},

        {StockProductErr::ekPriceZero, QStringLiteral("单价不能为零")},
        {StockProductErr::ekStockQuantityZero, QStringLiteral("此次的入库数量不能为零")},
        {StockProductErr::ekStockProductNotFound, QStringLiteral("没有所操作的库存产品")},
        {StockProductErr::ekOutQuantityOver, QStringLiteral("出库数量大于库存数量")},
        {StockProductErr::ekLotOver, QStringLiteral("批号不能大于20各字符")},

        {SupplierErr::ekSuoEmpty, QStringLiteral("供应商快捷码不能为空")},
        {SupplierErr::ekSuoOver, QStringLiteral("供应商快捷码不能多余6个字")},
        {SupplierErr::ekNameEmpty, QStringLiteral("单位名称不能为空")},
        {SupplierErr::ekNameOver, QStringLiteral("单位名称不能多余20个字")},
        {SupplierErr::ekAddressOver, QStringLiteral("地址不能多余20个字")},
        {SupplierErr::ekJuridicalPersonOver, QStringLiteral("法人代表不能多余5个字")},
        {SupplierErr::ekLinkmanOver, QStringLiteral("联系人不能多余5个字")},
        {SupplierErr::ekTelOver, QStringLiteral("联系电话不能多余20个字")},
        {SupplierErr::ekProduceLicenseCodeOver, QStringLiteral("生产许可证号不能多余20个字")},
        {SupplierErr::ekPermitCodeOver, QStringLiteral("工商执照号不能多余20个字")},
        {SupplierErr::ekSupplierNotFound, QStringLiteral("该供应商不存在")},
        {SupplierErr::ekProductEnterRecordNoFound, QStringLiteral("在这段时间没有从该供应商购货")},

        {OrdersErr::ekOrdersnotfound, QStringLiteral("在这段时间没有订单")},
        {ProductEnterRecordsErr::ekProductEnterReocrdsNotFoud, QStringLiteral("在这段时间没有进货单")},
        {IncomeRecordErr::ekProcesserOver, QStringLiteral("收款经办人不能大于6个字符")},
        {PaymentRecordErr::ekProcesserOver, QStringLiteral("付款经办人不能大于6个字符")},

        {CompanyErr::ekNoIncomeAndPayment, QStringLiteral("在这段时间收入支出项")},
        {CompanyErr::ekNameOver, QStringLiteral("公司名称不能多余20个字")},
        {CompanyErr::ekTelOver, QStringLiteral("联系电话不能多余20个字")},
        {CompanyErr::ekFaxOver, QStringLiteral("传真号码不能多余20个字")},
        {CompanyErr::ekAddressOver, QStringLiteral("地址不能多余20个字")},
        {CompanyErr::ekEmailOver, QStringLiteral("E_mail不能多余30个字")},

        {CurrencyToCHAErr::CurrencyConvertCHAErr, QStringLiteral("将阿拉伯数字式的货币转换为中文的大写格式时发生错误")},
    };
    return table;
}
} // namespace

// QHash::value returns a default-constructed QString for a missing key. A number with no entry
// therefore yields empty text, with no exception.
QString errorMessage(int number)
{
    return messages().value(number);
}

// Never returns, which callers such as checkedText rely on: their code after a failed test is not
// reached. An unknown code still throws, only with an empty description.
void raise(int number)
{
    throw db::AppError(number, errorMessage(number));
}

// The number is kept for callers that test codes, while the text comes from the caller and skips
// the table.
void raise(int number, const QString &description)
{
    throw db::AppError(number, description);
}

} // namespace biz
