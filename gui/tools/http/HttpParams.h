#pragma once

#include "tools/db/ForeignKey.h"

#include <QJsonObject>
#include <QMetaType>
#include <QVariantMap>

#include <initializer_list>
#include <utility>

// The parameters a model hands to a request: one value per name, in
// ascending order of the names, written as the JSON object of a POST or PUT
// body or as the fields of a multipart body. A plain value type: every map
// operation is available. Record keys stay DB::ForeignKey values until the
// request writes their wire form.
class HttpParams : public QVariantMap
{
public:
    HttpParams() = default;
    HttpParams(const QVariantMap &map)
        : QVariantMap(map)
    { }
    explicit HttpParams(const QJsonObject &object);
    HttpParams(std::initializer_list<std::pair<QString, QVariant>> pairs);

    using QVariantMap::insert;
    iterator insert(const std::pair<QString, QVariant> &pair)
    {
        return QVariantMap::insert(pair.first, pair.second);
    }
    iterator insert(const QString &name, const DB::ForeignKey &key)
    {
        return QVariantMap::insert(name, QVariant::fromValue(key));
    }

    // Puts `value` under `name`, but null while it is still the blank a page
    // shows for a member that `record` (the record as read) holds as null:
    // an amount shown as 0 or a box shown unchecked goes back as the record
    // had it, so that a save without a change keeps it unknown.
    void insertKeepingNull(const QString &name, const QVariant &value, const QVariantMap &record);

    static void registerMetaType();
};

Q_DECLARE_METATYPE(HttpParams)
