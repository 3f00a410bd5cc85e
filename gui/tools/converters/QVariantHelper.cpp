/*
 * Orders two cell values by the type of the left one. Missing values become empty text first, so a
 * missing left value compares as text, while a missing right value is converted to the left type:
 * -5 sorts before it, since the empty text gives 0, and 5 does not.
 */
#include "QVariantHelper.h"

#include <QDate>
#include <QDateTime>

namespace {
// A value, or the empty text for a missing one; no copy of a held value
// (a table sort calls this for every comparison).
const QVariant &orEmptyText(const QVariant &value)
{
    static const QVariant empty = QString();
    if (!value.isValid() || value.isNull())
        return empty;
    return value;
}

// The value as T, read directly when the type already matches. Otherwise a copy is converted,
// because convert() changes the variant in place.
template<typename T> T as(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<T>())
        return value.value<T>();
    QVariant converted = value;
    if (!converted.convert(QMetaType::fromType<T>()))
        return T();
    return converted.value<T>();
}

// Signed, so characters from U+0080 to U+00FF sort before ASCII: U+00E9 is 233, which becomes -23.
qint8 lowByte(QChar c)
{
    return qint8(quint8(c.unicode() & 0xff));
}
} // namespace

bool QVariantHelper::isLess(const QVariant &leftValue, const QVariant &rightValue)
{
    const QVariant &left = orEmptyText(leftValue);
    const QVariant &right = orEmptyText(rightValue);

    switch (left.metaType().id()) {
    case QMetaType::Bool:
        return !left.toBool() && as<bool>(right);
    case QMetaType::Int:
        return left.toInt() < as<int>(right);
    case QMetaType::UInt:
        return left.toUInt() < as<uint>(right);
    case QMetaType::LongLong:
        return left.toLongLong() < as<qlonglong>(right);
    case QMetaType::ULongLong:
        return left.toULongLong() < as<qulonglong>(right);
    case QMetaType::Double:
        return left.toDouble() < as<double>(right);
    case QMetaType::QChar:
        return lowByte(left.toChar()) < lowByte(as<QChar>(right));
    case QMetaType::QString:
        // Two strings are compared in place through constData(), without creating a QString for
        // either side.
        if (right.metaType() == QMetaType::fromType<QString>())
            return QString::compare(*static_cast<const QString *>(left.constData()),
                       *static_cast<const QString *>(right.constData()), Qt::CaseSensitive)
                < 0;
        return QString::compare(left.toString(), as<QString>(right), Qt::CaseSensitive) < 0;
    case QMetaType::QDate:
        return left.toDate().toJulianDay() < as<QDate>(right).toJulianDay();
    case QMetaType::QDateTime:
        return left.toDateTime() < as<QDateTime>(right);
    default:
        return false;
    }
}
