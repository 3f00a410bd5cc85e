#pragma once

#include <QList>
#include <QVariant>
#include <QVariantMap>

// The wire form of the values that models hand to requests: record keys as
// numbers (or null when empty), date-times relabelled with the company's
// zone, invalid dates and date-times as null, maps and lists member by
// member. Other values go as they are.
class HttpValueFormatter
{
public:
    HttpValueFormatter() = delete;

    static QVariant formatValue(const QVariant &value);
    static QVariantMap formatData(const QVariantMap &data);
    static QList<QVariant> formatData(const QList<QVariant> &data);
};
