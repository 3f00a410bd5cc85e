/*
 * Builds request bodies: maps and lists become compact JSON, and files with fields become form
 * data whose names all pass through quotedParameter.
 */
#include "HttpBodyBuilder.h"

#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeDatabase>

QByteArray HttpBodyBuilder::jsonObject(const QVariantMap &data)
{
    return QJsonDocument(QJsonObject::fromVariantMap(data)).toJson(QJsonDocument::Compact);
}

QByteArray HttpBodyBuilder::jsonArray(const QList<QVariant> &items)
{
    return QJsonDocument(QJsonArray::fromVariantList(items)).toJson(QJsonDocument::Compact);
}

QByteArray HttpBodyBuilder::quotedParameter(const QString &value)
{
    // The escaping browsers use for form data: %22 for a quote, %0D and %0A
    // for line breaks.
    QByteArray bytes = value.toUtf8();
    // The file name a"b.txt becomes "a%22b.txt".
    bytes.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
    return '"' + bytes + '"';
}

QHttpPart HttpBodyBuilder::filePart(const QString &fileName, const QByteArray &body, const QString &partName)
{
    QHttpPart part;
    part.setRawHeader("Content-Disposition",
        "form-data; name=" + quotedParameter(partName) + "; filename=" + quotedParameter(fileName));
    part.setBody(body);
    part.setRawHeader("Content-Length", QByteArray::number(body.size()));
    const QMimeDatabase database;
    // The type is looked up by file name; the bytes in `body` are not consulted.
    part.setRawHeader("Content-Type", database.mimeTypeForFile(fileName).name().toUtf8());
    return part;
}

QHttpMultiPart *HttpBodyBuilder::multipart(
    const QVariantMap &files, const QVariantMap &fields, const QString &partName)
{
    // Created without a parent, so the caller owns it and must keep it until the upload has
    // finished.
    auto *multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (auto it = files.constBegin(); it != files.constEnd(); ++it)
        multiPart->append(filePart(it.key(), it.value().toByteArray(), partName));

    for (auto it = fields.constBegin(); it != fields.constEnd(); ++it) {
        const QVariant &value = it.value();
        // Null fields are left out altogether, while an empty text is still sent as a part with an
        // empty body.
        if (!value.isValid() || value.isNull())
            continue;
        QHttpPart part;
        part.setRawHeader("Content-Disposition", "form-data; name=" + quotedParameter(it.key()));
        const QVariantList list = value.toList();
        const QVariantMap map = value.toMap();
        // The list 1, 2 goes as [1,2] with a JSON type, while the number 5 goes as plain text. An
        // empty list or map fails both tests and is sent with an empty body.
        if (!list.isEmpty() && !QMetaType::canConvert(value.metaType(), QMetaType::fromType<QString>())) {
            part.setRawHeader("Content-Type", "application/json");
            part.setBody(jsonArray(list));
        } else if (!map.isEmpty()) {
            part.setRawHeader("Content-Type", "application/json");
            part.setBody(jsonObject(map));
        } else {
            part.setBody(value.toString().toUtf8());
        }
        multiPart->append(part);
    }
    return multiPart;
}
