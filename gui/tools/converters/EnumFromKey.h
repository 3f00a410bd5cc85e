#pragma once

#include <QMetaEnum>
#include <QString>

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
