#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

// A value of a reply record by its dotted path ("driver.firstName"), whether
// the record holds it flat under that name or nested in objects.
class HttpRecordPath
{
public:
    static QVariant value(const QVariantMap &row, const QString &path);
};
