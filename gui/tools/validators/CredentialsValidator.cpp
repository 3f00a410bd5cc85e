/*
 * Trims the text in place before matching it; the pattern can match zero characters, so inner
 * blanks and an empty text pass too.
 */
#include "CredentialsValidator.h"

CredentialsValidator::CredentialsValidator(QObject *parent)
    : QValidator(parent)
{ }

QValidator::State CredentialsValidator::validate(QString &input, int &) const
{
    fixup(input);
    return nonSpacePattern.match(input).hasMatch() ? Acceptable : Invalid;
}

void CredentialsValidator::fixup(QString &input) const
{
    input = input.trimmed();
}

#include "moc_CredentialsValidator.cpp"
