/*
 * Turns each key into its name through OrderFileModel; an empty part skips the key lookup, so
 * "POD,,BOL" reads "POD, , BOL".
 */
#include "OrderFileTypeNames.h"

#include "OrderFileModel.h"
#include "tools/converters/EnumFromKey.h"

#include <QStringList>

QString orderFileTypeNames(const QString &keys)
{
    if (keys.isEmpty())
        return {};
    QStringList names;
    for (const QString &part : keys.split(QLatin1Char(',')))
        names.append(OrderFileModel::getTypeName(
            part.isEmpty() ? OrderFileModel::Type(-1) : enumFromKey<OrderFileModel::Type>(part)));
    return names.join(QStringLiteral(", "));
}
