/*
 * Turns loosely typed import values into clean text, numbers and dates, giving an empty, zero or
 * invalid result where conversion fails. Text goes from raw through simplified to text, phone and
 * email, which add their own cuts and checks; numbers and dates go by the variant's type. The
 * functions keep no state between calls.
 */
#include "ImportValues.h"

#include "tools/validators/EmailValidator.h"
#include "tools/validators/LibphonenumberWebkitWrapper.h"

namespace ImportValues {

QString raw(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return {};
    return value.toString();
}

QString simplified(const QVariant &value)
{
    return raw(value).simplified();
}

// Upper-casing comes before the cut because it can lengthen the text: "straße" becomes "STRASSE",
// and a limit of 6 then gives "STRASS".
QString text(const QVariant &value, int maxLength, bool upper)
{
    QString out = simplified(value);
    if (upper)
        out = out.toUpper();
    if (maxLength > 0 && out.size() > maxLength)
        out.truncate(maxLength);
    return out;
}

bool boolean(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return false;
    if (value.typeId() == QMetaType::QString) {
        const QString word = value.toString().trimmed().toLower();
        // These words need a test of their own, since QVariant reads them as true.
        if (word == QLatin1StringView("no") || word == QLatin1StringView("n"))
            return false;
    }
    return value.toBool();
}

qint64 integer(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return 0;
    bool ok = false;
    if (value.typeId() == QMetaType::QString) {
        const QString word = value.toString().trimmed();
        // Tried as a whole number first, as a double would lose digits of very long ones. "12.9"
        // fails here, reads as a double and is cut to 12; "1e3" gives 1000.
        const qint64 whole = word.toLongLong(&ok);
        if (ok)
            return whole;
        const double real = word.toDouble(&ok);
        return ok ? qint64(real) : 0;
    }
    const qint64 whole = value.toLongLong(&ok);
    return ok ? whole : 0;
}

double number(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return 0;
    bool ok = false;
    // Text is read in the C locale, so "1,234.5" does not convert and gives 0.
    const double real = value.typeId() == QMetaType::QString ? value.toString().simplified().toDouble(&ok)
                                                             : value.toDouble(&ok);
    return ok ? real : 0;
}

QDate date(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate();
    case QMetaType::QDateTime:
        return value.toDateTime().date();
    case QMetaType::QString: {
        const QString word = value.toString().trimmed();
        const QDate plain = QDate::fromString(word.left(10), Qt::ISODate);
        // "2024-03-05T23:30:00Z" gives 2024-03-05 with no time zone shift, while an eleventh
        // character such as a digit refuses the text. The size test comes first so that at(10) is
        // read only where it exists.
        if (plain.isValid() && (word.size() == 10 || word.at(10) == u'T' || word.at(10) == u' '))
            return plain;
        return {};
    }
    default:
        return {};
    }
}

QDateTime dateTime(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        return value.toDateTime();
    case QMetaType::QDate:
        return value.toDate().startOfDay();
    case QMetaType::QString: {
        const QString word = value.toString().trimmed();
        QDateTime at = QDateTime::fromString(word, Qt::ISODateWithMs);
        if (!at.isValid())
            at = QDateTime::fromString(word, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        // A bare date becomes the first moment of that day in local time.
        if (!at.isValid() && word.size() == 10)
            at = QDate::fromString(word, Qt::ISODate).startOfDay();
        return at;
    }
    default:
        return {};
    }
}

QString phone(const QVariant &value)
{
    const QString number = simplified(value);
    if (number.isEmpty())
        return {};
    const LibphonenumberWebkitWrapper *phones = LibphonenumberWebkitWrapper::instance();
    // Without the phone library's instance no number can be checked, so the result is empty.
    if (!phones || !phones->isValid(number))
        return {};
    return phones->formatE164(number, false);
}

QString email(const QVariant &value, int maxLength)
{
    // Cut to the field first: what is left is kept when it still holds an address.
    QString address = simplified(value);
    if (maxLength > 0 && address.size() > maxLength)
        address.truncate(maxLength);
    if (address.isEmpty())
        return {};
    return EmailValidator::isValid(address) ? address : QString();
}

} // namespace ImportValues
