/*
 * Checks a number's form in one pass while copying it without plus sign and group separators into
 * a stack buffer, which std::from_chars then parses independently of the locale. With "," as
 * separator, "-1,234.5" is copied as "-1234.5".
 */
#include "PlainDecimal.h"

#include <charconv>

bool PlainDecimal::read(QStringView text, double &value, QChar groupSeparator)
{
    char digits[64];
    // Each character adds at most one to the buffer, so this limit of 63 also keeps the writes
    // below in bounds.
    if (text.isEmpty() || text.size() >= qsizetype(sizeof digits))
        return false;
    qsizetype at = 0;
    qsizetype length = 0;
    if (text.at(0) == QLatin1Char('+') || text.at(0) == QLatin1Char('-')) {
        // A plus sign is dropped because std::from_chars does not accept one.
        if (text.at(0) == QLatin1Char('-'))
            digits[length++] = '-';
        ++at;
    }
    bool point = false;
    bool digit = false;
    bool grouped = false;
    // Digits since the last group separator of the whole part.
    int groupDigits = 0;
    for (; at < text.size(); ++at) {
        const QChar c = text.at(at);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            digit = true;
            if (!point)
                ++groupDigits;
            digits[length++] = char(c.unicode());
        } else if (c == QLatin1Char('.') && !point) {
            // Groups of three to the left of the point.
            if (grouped && groupDigits != 3)
                return false;
            point = true;
            digits[length++] = '.';
        } else if (!groupSeparator.isNull() && c == groupSeparator && !point) {
            // The first group holds one to three digits, every later one three.
            if (groupDigits < 1 || groupDigits > 3 || (grouped && groupDigits != 3))
                return false;
            grouped = true;
            groupDigits = 0;
        } else {
            return false;
        }
    }
    // Without a point the loop never checked the last group: "1,23" fails here, as do "-" and ".",
    // which hold no digit.
    if (!digit || (grouped && !point && groupDigits != 3))
        return false;
    double read = 0;
    const auto [end, error] = std::from_chars(digits, digits + length, read);
    if (error != std::errc() || end != digits + length)
        return false;
    value = read;
    return true;
}
