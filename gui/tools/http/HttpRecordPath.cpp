#include "HttpRecordPath.h"

QVariant HttpRecordPath::value(const QVariantMap &row, const QString &path)
{
    const auto flat = row.constFind(path);
    if (flat != row.constEnd())
        return flat.value();
    const qsizetype dot = path.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return {};
    const QVariant head = row.value(path.left(dot));
    if (head.typeId() != QMetaType::QVariantMap)
        return {};
    return value(head.toMap(), path.mid(dot + 1));
}
