#include "dbvalues.h"

namespace db {

QString trimBlanks(const QString &text)
{
    qsizetype start = 0, end = text.size();
    while (start < end && text.at(start) == QLatin1Char(' '))
        ++start;
    while (end > start && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(start, end - start);
}

QString toDbText(const QDateTime &value)
{
    if (!value.isValid())
        return toDbText(QDate());
    return value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString toDbText(const QDate &value)
{
    const QDate d = value.isValid() ? value : zeroDateStorage();
    return d.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00");
}

QDateTime fromDbText(const QString &text)
{
    QDateTime dt = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!dt.isValid()) {
        const QDate d = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
        if (d.isValid())
            dt = QDateTime(d, QTime(0, 0));
    }
    if (!dt.isValid() || dt.date() == zeroDateStorage())
        return QDateTime();
    return dt;
}

} // namespace db
