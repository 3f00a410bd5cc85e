/*
 * Turns a value into its wire form by the type id its QVariant carries. formatValue() handles
 * single values and passes maps and lists to formatData(), which calls formatValue() for each
 * member, so nested containers are converted at every depth. No state is kept between calls.
 */
#include "HttpValueFormatter.h"

#include "tools/converters/DateHelper.h"
#include "tools/db/ForeignKey.h"

#include <QDateTime>

QVariant HttpValueFormatter::formatValue(const QVariant &value)
{
    const QMetaType type = value.metaType();
    const int id = type.id();
    // Ids from QMetaType::User up belong to registered types, not Qt's own. One that neither is a
    // DB::ForeignKey nor converts to it leaves unchanged.
    if (id >= QMetaType::User) {
        const QMetaType keyType = QMetaType::fromType<DB::ForeignKey>();
        if (type != keyType && !QMetaType::canConvert(type, keyType))
            return value;
        DB::ForeignKey key;
        if (type == keyType)
            key = value.value<DB::ForeignKey>();
        else
            QMetaType::convert(type, value.constData(), keyType, &key);
        return key.isValid() ? QVariant(key.toUInt()) : QVariant();
    }
    switch (id) {
    case QMetaType::QVariantMap:
        return formatData(value.toMap());
    case QMetaType::QVariantList:
        return formatData(value.toList());
    case QMetaType::QString: {
        const QString text = value.toString();
        // Texts that are not date-times must leave here unchanged, because a failed parse below
        // would turn them into null.
        if (!DateHelper::isDateTime(text))
            return value;
        const QDateTime serverTime
            = DateHelper::toServerTimeZone(QDateTime::fromString(text, Qt::ISODateWithMs));
        return serverTime.isValid() ? QVariant(serverTime) : QVariant();
    }
    case QMetaType::QDateTime: {
        const QDateTime serverTime = DateHelper::toServerTimeZone(value.toDateTime());
        return serverTime.isValid() ? QVariant(serverTime) : QVariant();
    }
    case QMetaType::QDate:
        return value.toDate().isValid() ? value : QVariant();
    default:
        return value;
    }
}

QVariantMap HttpValueFormatter::formatData(const QVariantMap &data)
{
    QVariantMap formatted;
    // A member whose value becomes null keeps its key, so the request still names the field.
    for (auto it = data.constBegin(); it != data.constEnd(); ++it)
        formatted.insert(it.key(), formatValue(it.value()));
    return formatted;
}

QList<QVariant> HttpValueFormatter::formatData(const QList<QVariant> &data)
{
    QList<QVariant> formatted;
    formatted.reserve(data.size());
    for (const QVariant &value : data)
        formatted.append(formatValue(value));
    return formatted;
}
