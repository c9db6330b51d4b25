#include "apperror.h"

namespace db {

AppError::AppError(int number, QString description)
    : m_number(number), m_description(std::move(description))
{
    m_what = display().toUtf8();
}

AppError::AppError(int number, QString description, const AppError &cause)
    : AppError(number, std::move(description))
{
    m_cause = std::make_shared<const AppError>(cause);
}

QString AppError::display() const
{
    return QStringLiteral("[%1] %2").arg(m_number).arg(m_description);
}

const char *AppError::what() const noexcept
{
    return m_what.constData();
}

AppError overflowError()
{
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
    throw AppError(RuntimeErr::ItemNotInCollection, itemNotFoundText() + QStringLiteral("(%1)").arg(name));
}

AppError objectClosedError()
{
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
    throw AppError(RuntimeErr::FileNotFound, file.isEmpty() ? text : text + QStringLiteral(": ") + file);
}

void raisePathNotFound()
{
    throw AppError(RuntimeErr::PathNotFound, QStringLiteral("路径未找到"));
}

void raisePrinterError(const QString &reason)
{
    const QString text = QStringLiteral("打印机错误");
    throw AppError(RuntimeErr::PrinterError, reason.isEmpty() ? text : text + QStringLiteral("：") + reason);
}

void raiseNoCurrentRecord()
{
    throw AppError(RuntimeErr::NoCurrentRecord,
                   QStringLiteral("BOF 或 EOF 中有一个是“真”，或者当前记录已被删除，所请求的操作要求一个当前的记录。"));
}

} // namespace db
