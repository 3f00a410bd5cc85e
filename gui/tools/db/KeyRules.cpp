/*
 * Applies the key rule to reply values and setters; assignKey compares after normalising, so going
 * from "" to "0" reports no change.
 */
#include "KeyRules.h"

namespace DB {

QString keyText(const QVariant &value)
{
    bool ok = false;
    const uint number = value.toUInt(&ok);
    return ok && number != 0 ? QString::number(number) : QString();
}

bool assignKey(ForeignKey &key, const QString &text)
{
    const ForeignKey next(text);
    if (key == next)
        return false;
    key = next;
    return true;
}

bool isKey(const QString &text)
{
    return ForeignKey(text).isValid();
}

} // namespace DB
