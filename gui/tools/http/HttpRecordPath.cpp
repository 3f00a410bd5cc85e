#include "HttpRecordPath.h"

QVariant HttpRecordPath::value(const QVariantMap &row, const QString &path)
{
    const auto flat = row.constFind(path);
    if (flat != row.constEnd())
        return flat.value();
    // A reply flattens one level of its objects: "driver.extraData" may be a
    // key of the row whose object holds "hasOwner". Every dot may end the
    // flat part of the name.
    for (qsizetype dot = path.indexOf(QLatin1Char('.')); dot >= 0;
         dot = path.indexOf(QLatin1Char('.'), dot + 1)) {
        const QVariant head = row.value(path.left(dot));
        if (head.typeId() == QMetaType::QVariantMap) {
            const QVariant found = value(head.toMap(), path.mid(dot + 1));
            if (found.isValid())
                return found;
        }
    }
    return {};
}
