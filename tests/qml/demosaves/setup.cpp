#include "common/DemoWalkRecords.h"
#include "common/RecordFixture.h"
#include "common/RecordTestSetup.h"
#include "common/SessionFixture.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QStringList>
#include <QVariantMap>
#include <QtQuickTest>

#include <memory>

// The demo records of a window, and a record as the service's GET answers
// it, to compare before and after a save.
class SavesFixture : public RecordFixture
{
    Q_OBJECT

public:
    explicit SavesFixture(SessionFixture &session)
        : RecordFixture(session, QStringLiteral("DS"))
    { }

    // The windows with a page that keep a record of their own
    // (demowalk::windows): every family the test saves, or this run's share
    // of them (FERROW_DEMOSAVES_SHARD "<k>/<n>": every n-th from the k-th).
    Q_INVOKABLE QStringList windows() const
    {
        const auto [shard, shards] = demowalk::shardOf("FERROW_DEMOSAVES_SHARD");
        const QStringList all = demowalk::windows();
        QStringList share;
        for (qsizetype i = shard; i < all.size(); i += shards)
            share.append(all.at(i));
        return share;
    }

    // The window's demo records (demowalk::recordsForQml).
    Q_INVOKABLE QVariantList records(const QString &window) const { return demowalk::recordsForQml(window); }

    // `GET path` as the signed-in user: the record, or {"error"}.
    Q_INVOKABLE QVariantMap read(const QString &path) const
    {
        HttpRequest request;
        QSignalSpy done(&request, &HttpRequest::finished);
        request.get(path);
        if (!done.wait(15000))
            return { { QStringLiteral("error"), QStringLiteral("no answer") } };
        const HttpResult result = done.first().at(0).value<HttpResult>();
        if (!result.isSuccess())
            return { { QStringLiteral("error"),
                QStringLiteral("%1 %2").arg(result.status).arg(result.errorText) } };
        return result.document.object().toVariantMap();
    }
};

class Setup : public RecordTestSetup
{
    Q_OBJECT

public:
    Setup()
        : RecordTestSetup(
            "SavesFixture", [](SessionFixture &session) { return std::make_unique<SavesFixture>(session); })
    { }
};

QUICK_TEST_MAIN_WITH_SETUP(demosaves, Setup)
#include "setup.moc"
