#pragma once

#include "common/SessionTestCase.h"
#include "models/edit/EditModel.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

// What the carrier tests share: finding demo carriers by name, loading and
// saving a record and waiting for the frame to settle, and the bodies the
// service received.
class CarrierTestCase : public SessionTestCase
{
protected:
    // The records of a reply: a plain array, or the items of a list page.
    static QVariantList rowsOf(const HttpResult &result)
    {
        const QJsonDocument &document = result.document;
        if (document.isArray())
            return document.array().toVariantList();
        return document.object().value(QLatin1String("items")).toArray().toVariantList();
    }

    // The id of a carrier of the signed-in company by its name; empty when none.
    static QString carrierId(const QString &name)
    {
        HttpRequest request;
        QSignalSpy done(&request, &HttpRequest::finished);
        request.get(QStringLiteral("carriers/list?fields=id,name&limit=1000"));
        if (!done.wait(10000))
            return QString();
        for (const QVariant &row : rowsOf(done.first().at(0).value<HttpResult>()))
            if (row.toMap().value("name").toString() == name)
                return row.toMap().value("id").toString();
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

    QVariantMap lastBody(const QString &path, const QString &method)
    {
        const QVariantList log = server().requestLog(path);
        for (auto it = log.crbegin(); it != log.crend(); ++it)
            if (it->toMap().value("method").toString() == method)
                return it->toMap().value("body").toMap();
        return {};
    }
};
