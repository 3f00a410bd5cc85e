#pragma once

#include <QMetaEnum>
#include <QString>
#include <QVariantMap>

// Enumerations of records travel between the service, the table rows and the
// models as their enumerators' key texts ("Administrator", "Scheduled").
// Turns such a text back into the value of E, a Q_ENUM of its class; a text
// that names no enumerator gives the value -1.
template<typename E> E enumFromKey(const QString &key)
{
    static_assert(QtPrivate::IsQEnumHelper<E>::Value, "enumFromKey needs a Q_ENUM");
    const QByteArray utf8 = key.toUtf8();
    return static_cast<E>(QMetaEnum::fromType<E>().keyToValue(utf8.constData()));
}

// Puts the key text of `value` under `name`. A value that names no
// enumerator (a key the service sent and this client does not know reads as
// -1) goes back as it came: the member `recordName` of the record it was
// read from, so a save never wipes what the client could not show.
template<typename E>
void insertEnumParam(
    QVariantMap &params, const QString &name, E value, const QVariantMap &record, const QString &recordName)
{
    static_assert(QtPrivate::IsQEnumHelper<E>::Value, "insertEnumParam needs a Q_ENUM");
    const char *key = QMetaEnum::fromType<E>().valueToKey(int(value));
    if (key)
        params.insert(name, QString::fromLatin1(key));
    else
        params.insert(name, record.value(recordName));
}

template<typename E> void insertEnumParam(QVariantMap &params, const QString &name, E value)
{
    insertEnumParam(params, name, value, QVariantMap(), QString());
}
