#pragma once

#include "common/SessionTestCase.h"
#include "models/edit/EditModel.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include <QSignalSpy>
#include <QTest>

// What the carrier tests share: finding demo carriers by name, loading and
// saving a record and waiting for the frame to settle, and the bodies the
// service received.
class CarrierTestCase : public SessionTestCase
{
protected:
    // The id of a carrier of the signed-in company by its name; empty when none.
    static QString carrierId(const QString &name)
    {
        HttpRequest request;
        QSignalSpy done(&request, &HttpRequest::finished);
        request.get(QStringLiteral("carriers/list?fields=id,name&limit=1000"));
        if (!done.wait(10000))
            return QString();
        const HttpResult result = done.first().at(0).value<HttpResult>();
        if (!result.parser)
            return QString();
        for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next())
            if (row.value("name").toString() == name)
                return row.value("id").toString();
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
