#pragma once

#include "common/SessionTestCase.h"
#include "models/edit/EditModel.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

// What tests of one record's edit model share: finding demo records by
// name, loading and saving a record and waiting for the frame to settle, and
// the bodies the service received.
class EditRecordTestCase : public SessionTestCase
{
protected:
    // The id of the record of `kind` named `name` (in `field`); empty when none.
    static QString idByName(
        const QString &kind, const QString &name, const QString &field = QStringLiteral("name"))
    {
        HttpRequest request;
        QSignalSpy done(&request, &HttpRequest::finished);
        request.get(QStringLiteral("%1/list?fields=id,%2&limit=1000").arg(kind, field));
        if (!done.wait(10000))
            return QString();
        const QJsonDocument document = done.first().at(0).value<HttpResult>().document;
        for (const QJsonValue row : document.object().value(QLatin1String("items")).toArray())
            if (row.toObject().value(field).toString() == name)
                return QString::number(row.toObject().value("id").toInteger());
        return QString();
    }

    static bool load(EditModel &model, const QString &id)
    {
        QSignalSpy loaded(&model, &EditModel::loaded);
        model.load(id);
        return (loaded.count() > 0 || loaded.wait(10000))
            && QTest::qWaitFor([&model] { return !model.loading(); }, 10000);
    }

    static bool save(EditModel &model, bool *success)
    {
        QSignalSpy saved(&model, &EditModel::saved);
        model.save();
        if (saved.isEmpty() && !saved.wait(10000))
            return false;
        *success = saved.first().at(0).toBool();
        return QTest::qWaitFor([&model] { return !model.saving(); }, 10000);
    }

    // The bodies of the saves (POST and PUT) at `path` the service received, oldest first.
    QVariantList saves(const QString &path)
    {
        QVariantList bodies;
        for (const QVariant &entry : server().requestLog(path)) {
            const QString method = entry.toMap().value("method").toString();
            if (method == "POST" || method == "PUT")
                bodies.append(entry.toMap().value("body"));
        }
        return bodies;
    }
};
