/*
 * Converts a parameter's value to what is bound, according to its declared type. Null or invalid
 * values become an invalid QVariant, and a value that cannot be converted raises a type mismatch.
 */
#include "parameter.h"

#include "apperror.h"
#include "currency.h"
#include "dbvalues.h"

namespace db {

QVariant Parameter::boundValue() const
{
    if (!value.isValid() || value.isNull())
        return QVariant();
    switch (type) {
    case DataType::Date:
        if (value.typeId() == QMetaType::QDateTime)
            return toDbText(value.toDateTime());
        if (value.typeId() == QMetaType::QDate)
            return toDbText(value.toDate());
        {
            const QDateTime dt = fromDbText(value.toString());
            // Text that fromDbText cannot parse is refused, unless it begins with "1899-12-30". In
            // that case the invalid QDateTime is passed on to toDbText.
            if (!dt.isValid() && !value.toString().startsWith(QStringLiteral("1899-12-30")))
                raiseTypeMismatch();
            return toDbText(dt);
        }
    case DataType::Integer: {
        if (value.metaType() == QMetaType::fromType<Currency>())
            return QVariant(qlonglong(value.value<Currency>().toWhole()));
        bool ok = false;
        // Any convertible value is accepted: "12" binds 12, while "abc" raises.
        const qlonglong n = value.toLongLong(&ok);
        if (!ok)
            raiseTypeMismatch();
        return QVariant(n);
    }
    case DataType::Currency:
        if (value.metaType() == QMetaType::fromType<Currency>())
            return value;
        if (value.typeId() == QMetaType::Double)
            return QVariant::fromValue(Currency::fromDouble(value.toDouble()));
        if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int)
            return QVariant::fromValue(Currency::fromInt(value.toLongLong()));
        // Other values, such as text, go through Currency::fromString.
        return QVariant::fromValue(Currency::fromString(value.toString()));
    case DataType::Text:
        return value.toString();
    }
    // Reached only for a type value outside the listed cases; the value is bound unchanged.
    return value;
}

} // namespace db
