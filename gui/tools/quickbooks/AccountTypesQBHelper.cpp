#include "AccountTypesQBHelper.h"

#include "tools/converters/EnumFromKey.h"

QBTypes::AccountClass AccountTypesQBHelper::classificationFromString(const QString &text)
{
    return enumFromKey<QBTypes::AccountClass>(text);
}

QBTypes::AccountType AccountTypesQBHelper::typeFromString(const QString &text)
{
    QString key = text;
    key.remove(QLatin1Char(' '));
    return enumFromKey<QBTypes::AccountType>(key);
}
