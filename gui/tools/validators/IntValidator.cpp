/*
 * Rewrites the text into a plain number, settles a lone minus, a number above the top and an empty
 * field, then lets QIntValidator judge the rest.
 */
#include "IntValidator.h"

IntValidator::IntValidator(QObject *parent)
    : QIntValidator(parent)
{ }

QValidator::State IntValidator::validate(QString &input, int &pos) const
{
    fixup(input);
    if (input.startsWith(QLatin1Char('-')) && bottom() < 0 && input == QLatin1String("-"))
        return Intermediate;
    // Compared as double, so that digits beyond the range of int still count as too large.
    if (input.toDouble() > double(top()))
        return Invalid;
    if (input.isEmpty())
        return Acceptable;
    return QIntValidator::validate(input, pos);
}

void IntValidator::fixup(QString &input) const
{
    input = input.trimmed();
    input.remove(QLatin1Char('+'));
    // Zeros are removed after the minus: "-007" has start 1 and end 3, loses two characters and
    // becomes "-7"; "000" becomes "0".
    const int start = input.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (start >= input.size() || input.at(start) != QLatin1Char('0'))
        return;
    int end = start;
    while (end < input.size() && input.at(end) == QLatin1Char('0'))
        ++end;
    // A run of zeros up to the end keeps one of them.
    input.remove(start, end < input.size() ? end - start : end - start - 1);
}

#include "moc_IntValidator.cpp"
