/*
 * Defines the application's error exception and one helper per runtime error number. An AppError
 * carries a number, a description and, optionally, a copied cause. Its display text, "[number]
 * description", is built once at construction and kept as UTF-8, so what() can return a pointer
 * that lives as long as the error. The helpers named raise... throw a new AppError with a fixed
 * description, some with a detail appended. The ...Error helpers return one instead, so it can be
 * kept or passed on as a cause.
 */
#include "apperror.h"

namespace db {

AppError::AppError(int number, QString description)
    : m_number(number), m_description(std::move(description))
{
    // Converted here rather than in what(), which is noexcept and must return storage that
    // outlives the call.
    m_what = display().toUtf8();
}

AppError::AppError(int number, QString description, const AppError &cause)
    : AppError(number, std::move(description))
{
    // The cause is copied into a shared const object, so copies of this error share it; display()
    // leaves it out of the text.
    m_cause = std::make_shared<const AppError>(cause);
}

QString AppError::display() const
{
    // For example, number 42 with the description "abc" displays as "[42] abc".
    return QStringLiteral("[%1] %2").arg(m_number).arg(m_description);
}

const char *AppError::what() const noexcept
{
    return m_what.constData();
}

AppError overflowError()
{
    // Returned rather than thrown so callers can keep or wrap it; raiseOverflow throws the same
    // error.
    return AppError(RuntimeErr::Overflow, QStringLiteral("溢出"));
}

void raiseOverflow()
{
    throw overflowError();
}

void raiseTypeMismatch()
{
    throw AppError(RuntimeErr::TypeMismatch, QStringLiteral("类型不匹配"));
}

void raiseInvalidUseOfNull()
{
    throw AppError(RuntimeErr::InvalidUseOfNull, QStringLiteral("无效使用 Null"));
}

namespace {
const QString &itemNotFoundText()
{
    // Built once on first use and shared by both raiseItemNotFound overloads.
    static const QString text = QStringLiteral("在对应所需名称或序数的集合中，未找到项目。");
    return text;
}
} // namespace

void raiseItemNotFound()
{
    throw AppError(RuntimeErr::ItemNotInCollection, itemNotFoundText());
}

void raiseItemNotFound(const QString &name)
{
    // The name is appended in parentheses: a name Price adds "(Price)".
    throw AppError(RuntimeErr::ItemNotInCollection, itemNotFoundText() + QStringLiteral("(%1)").arg(name));
}

AppError objectClosedError()
{
    // Returned for the same reason as overflowError; raiseObjectClosed throws it.
    return AppError(RuntimeErr::ObjectClosed, QStringLiteral("对象关闭时，不允许操作。"));
}

void raiseObjectClosed()
{
    throw objectClosedError();
}

void raiseSubscriptOutOfRange()
{
    throw AppError(RuntimeErr::SubscriptOutOfRange, QStringLiteral("下标越界"));
}

void raiseFileNotFound(const QString &file)
{
    const QString text = QStringLiteral("文件未找到");
    // An empty file name leaves the bare text; otherwise ": " and the name follow.
    throw AppError(RuntimeErr::FileNotFound, file.isEmpty() ? text : text + QStringLiteral(": ") + file);
}

void raisePathNotFound()
{
    throw AppError(RuntimeErr::PathNotFound, QStringLiteral("路径未找到"));
}

void raisePrinterError(const QString &reason)
{
    const QString text = QStringLiteral("打印机错误");
    // Works as with files, but joined by a full-width colon; an empty reason leaves the bare text.
    throw AppError(RuntimeErr::PrinterError, reason.isEmpty() ? text : text + QStringLiteral("：") + reason);
}

void raiseNoCurrentRecord()
{
    throw AppError(RuntimeErr::NoCurrentRecord,
                   QStringLiteral("BOF 或 EOF 中有一个是“真”，或者当前记录已被删除，所请求的操作要求一个当前的记录。"));
}

AppError unspecifiedError(const QString &reason)
{
    // An empty reason falls back to a fixed text, so this error never has an empty description.
    return AppError(RuntimeErr::GenericFailure, reason.isEmpty() ? QStringLiteral("未指定的错误") : reason);
}

AppError unspecifiedError(const std::exception &e)
{
    // Wraps a standard exception under the generic failure number, reading its what() as UTF-8.
    return unspecifiedError(QString::fromUtf8(e.what()));
}

void raiseInvalidProcedureCall()
{
    throw AppError(RuntimeErr::InvalidProcedureCall, QStringLiteral("无效的过程调用或参数"));
}

void raisePathFileAccessError()
{
    throw AppError(RuntimeErr::PathFileAccessError, QStringLiteral("路径/文件访问错误"));
}

void raiseObjectNotSet()
{
    throw AppError(RuntimeErr::ObjectNotSet, QStringLiteral("对象变量或 With 块变量未设置"));
}

void raiseInvalidPropertyValue()
{
    throw AppError(RuntimeErr::InvalidPropertyValue, QStringLiteral("无效属性值"));
}

void raiseObjectDoesntSupport(const QString &member)
{
    // The member name always follows in parentheses after a space.
    throw AppError(RuntimeErr::ObjectDoesntSupport,
                   QStringLiteral("对象不支持该属性或方法") + QStringLiteral(" (%1)").arg(member));
}

void raiseKeyAlreadyAssociated()
{
    throw AppError(RuntimeErr::KeyAlreadyAssociated, QStringLiteral("此键已经与该集合的一个元素相关联"));
}

void raiseInvalidPicture()
{
    throw AppError(RuntimeErr::InvalidPicture, QStringLiteral("无效图片"));
}

void raiseInvalidArgument()
{
    throw AppError(RuntimeErr::InvalidArgument,
                   QStringLiteral("参数类型不正确，或不在可以接受的范围之内，或与其他参数冲突。"));
}

void raiseInvalidAccount()
{
    throw AppError(RuntimeErr::InvalidAccount, QStringLiteral("不是有效的帐户名称或密码。"));
}

void raiseUpdateNotSupported()
{
    throw AppError(RuntimeErr::UpdateNotSupported,
                   QStringLiteral("当前记录集不支持更新。这可能是提供程序的限制，也可能是选定锁定类型的限制。"));
}

void raiseObjectExists()
{
    throw AppError(RuntimeErr::ObjectExists, QStringLiteral("不能追加。具有此名称的对象已经在集合中。"));
}

void raiseInvalidConnection()
{
    throw AppError(RuntimeErr::InvalidConnection,
                   QStringLiteral("连接无法用于执行此操作。在此上下文中它可能已被关闭或无效。"));
}

void raiseNoCurrentRow()
{
    throw AppError(RuntimeErr::NoCurrentRow, QStringLiteral("没有当前行"));
}

void raiseKeyNotUnique()
{
    throw AppError(RuntimeErr::KeyNotUnique, QStringLiteral("集合中的关键字不唯一"));
}

void raiseRowNotLocated()
{
    throw AppError(RuntimeErr::RowNotLocated,
                   QStringLiteral("无法为更新定位行。一些值可能已在最后一次读取后已更改。"));
}

} // namespace db
