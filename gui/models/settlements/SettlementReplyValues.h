#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <initializer_list>

// Reading the prepare answers of a payee's tables.
namespace SettlementReplyValues {

// The members of one item, in the order of the table's columns.
inline QList<QVariant> valuesOf(const QVariantMap &item, std::initializer_list<const char *> keys)
{
    QList<QVariant> row;
    row.reserve(qsizetype(keys.size()));
    for (const char *key : keys)
        row.append(item.value(QLatin1String(key)));
    return row;
}

// The totals of one payee: the answer's "total.<payee>", flattened by the
// parser or still nested.
inline QVariantMap totalsOf(const QVariantMap &reply, const QString &payee)
{
    const QVariant flat = reply.value(QStringLiteral("total.") + payee);
    if (flat.isValid())
        return flat.toMap();
    return reply.value(QStringLiteral("total")).toMap().value(payee).toMap();
}

} // namespace SettlementReplyValues
