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

void raiseItemNotFound()
{
    throw AppError(3265, QStringLiteral("在对应所需名称或序数的集合中，未找到项目。"));
}

} // namespace db
