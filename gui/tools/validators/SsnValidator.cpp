/*
 * Rebuilds the dashes on each validation and leaves the verdict to the regular expression.
 * lastLength keeps the previous length, which tells typing from deleting.
 */
#include "SsnValidator.h"

SsnValidator::SsnValidator(QObject *parent)
    : QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[\\d]{3}-[\\d]{2}-[\\d]{4}$")), parent)
{ }

void SsnValidator::fixup(QString &input) const
{
    input.remove(QLatin1Char('-'));
    if (input.size() < 4)
        return;
    input.insert(3, QLatin1Char('-'));
    if (input.size() < 7)
        return;
    input.insert(6, QLatin1Char('-'));
}

QValidator::State SsnValidator::validate(QString &input, int &pos) const
{
    fixup(input);
    // Typing the 4 of "1234" gives "123-4" and moves the cursor from 4 to 5.
    if (pos == 4 || pos == 7)
        pos += input.size() > lastLength ? 1 : -1;
    lastLength = int(input.size());
    // A removed dash can leave the cursor past the end.
    pos = qMin(pos, int(input.size()));
    return QRegularExpressionValidator::validate(input, pos);
}

#include "moc_SsnValidator.cpp"
