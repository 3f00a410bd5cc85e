/*
 * Normalizes the text in place, settles a lone minus, a number above the top and an empty field
 * itself, and leaves the rest to QDoubleValidator.
 */
#include "DoubleValidator.h"

DoubleValidator::DoubleValidator(QObject *parent)
    : QDoubleValidator(parent)
{ }

QValidator::State DoubleValidator::validate(QString &input, int &pos) const
{
    fixup(input);
    if (input.startsWith(QLatin1Char('-')) && bottom() < 0 && input == QLatin1String("-"))
        return Intermediate;
    if (input.toDouble() > top())
        return Invalid;
    if (input.isEmpty())
        return Acceptable;
    return QDoubleValidator::validate(input, pos);
}

void DoubleValidator::fixup(QString &input) const
{
    input = input.trimmed();
    input.remove(QLatin1Char('+'));
}

#include "moc_DoubleValidator.cpp"
