#pragma once

#include <QByteArray>
#include <QHttpPart>
#include <QList>
#include <QVariantMap>

class QHttpMultiPart;

// The bodies of requests, built from values already in their wire form.
class HttpBodyBuilder
{
public:
    HttpBodyBuilder() = delete;

    static QByteArray jsonObject(const QVariantMap &data);
    static QByteArray jsonArray(const QList<QVariant> &items);

    // Form data: one part per file (in ascending order of file name), then
    // one per field (ascending order of name) that is neither invalid nor
    // null; lists that are not texts and maps go as JSON.
    static QHttpMultiPart *multipart(
        const QVariantMap &files, const QVariantMap &fields, const QString &partName);
    static QHttpPart filePart(const QString &fileName, const QByteArray &body, const QString &partName);

    // A name or file name as a quoted header parameter: a quote or a line
    // break in it can neither end the parameter nor start another header.
    static QByteArray quotedParameter(const QString &value);
};
