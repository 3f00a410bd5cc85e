/*
 * Fills a parameter map from a JSON object or a list of pairs, and turns a blank back into null
 * where the record held null.
 */
#include "HttpParams.h"

#include <mutex>

HttpParams::HttpParams(const QJsonObject &object)
    : QVariantMap(object.toVariantMap())
{ }

HttpParams::HttpParams(std::initializer_list<std::pair<QString, QVariant>> pairs)
{
    // A later pair replaces an earlier one of the same name.
    for (const auto &pair : pairs)
        QVariantMap::insert(pair.first, pair.second);
}

void HttpParams::insertKeepingNull(const QString &name, const QVariant &value, const QVariantMap &record)
{
    const auto stored = record.constFind(name);
    const bool wasNull = stored != record.constEnd() && stored->isNull();
    // The blank is the default of the value's own type: over a stored null, 0 or false becomes
    // null and 5 stays 5.
    const bool blank = value == QVariant(value.metaType());
    QVariantMap::insert(name, wasNull && blank ? QVariant() : value);
}

void HttpParams::registerMetaType()
{
    static std::once_flag once;
    std::call_once(once, [] {
        qRegisterMetaType<HttpParams>("HttpParams");
        DB::ForeignKey::registerMetaType();
    });
}
