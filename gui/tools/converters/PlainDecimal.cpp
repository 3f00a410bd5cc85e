#include "PlainDecimal.h"

#include <charconv>

bool PlainDecimal::read(QStringView text, double &value)
{
    char digits[64];
    if (text.isEmpty() || text.size() >= qsizetype(sizeof digits))
        return false;
    qsizetype at = 0;
    qsizetype length = 0;
    if (text.at(0) == QLatin1Char('+') || text.at(0) == QLatin1Char('-')) {
        if (text.at(0) == QLatin1Char('-'))
            digits[length++] = '-';
        ++at;
    }
    bool point = false;
    bool digit = false;
    for (; at < text.size(); ++at) {
        const char16_t c = text.at(at).unicode();
        if (c >= u'0' && c <= u'9')
            digit = true;
        else if (c == u'.' && !point)
            point = true;
        else
            return false;
        digits[length++] = char(c);
    }
    if (!digit)
        return false;
    double read = 0;
    const auto [end, error] = std::from_chars(digits, digits + length, read);
    if (error != std::errc() || end != digits + length)
        return false;
    value = read;
    return true;
}
