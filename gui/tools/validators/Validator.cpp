/*
 * Runs the two-argument check on a by-value copy, leaving the caller's text unchanged.
 */
#include "Validator.h"

Validator::Validator(QObject *parent)
    : QValidator(parent)
{ }

bool Validator::validate(QString text) const
{
    int position = 0;
    return validate(text, position) == Acceptable;
}

#include "moc_Validator.cpp"
