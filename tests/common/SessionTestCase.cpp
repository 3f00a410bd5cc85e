/*
 * Holds the steps that the cases of a session test share: storing records straight on the local
 * server, waiting for a table, and signing in as another user through the REST client. The session
 * is made once in initTestCase(), and the other non-static helpers reach the server and the tenant
 * through it, so they need that step to have passed.
 */
#include "SessionTestCase.h"

#include "models/login/SignInReply.h"
#include "models/tables/TableModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/HttpManager.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpValueFormatter.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

void SessionTestCase::initTestCase()
{
    session = std::make_unique<SessionFixture>();
    QVERIFY2(session->start(), qPrintable(session->error()));
}

void SessionTestCase::init()
{
    server().clearFaults();
    server().clearRequestLog();
}

qint64 SessionTestCase::add(const char *kind, const QVariantMap &fields)
{
    const QVariantList added = server().addRecords(tenant(), kind, fields);
    // The server answers with the stored records as maps. An empty list gives 0, and so does a
    // first record without a numeric id.
    return added.isEmpty() ? 0 : added.first().toMap().value("id").toLongLong();
}

QStringList SessionTestCase::storeAsService(const QString &path, const QVariantList &records)
{
    QStringList ids;
    // The values as a page would send them: date-times in the company's zone.
    for (const QVariant &stored :
        server().addRecords(tenant(), path, HttpValueFormatter::formatData(records)))
        ids.append(stored.toMap().value("id").toString());
    return ids;
}

bool SessionTestCase::selectAndWait(TableModel &table)
{
    // The spy is connected before select(), and wait() counts a reset that comes while it is
    // waiting.
    QSignalSpy reset(&table, &QAbstractItemModel::modelReset);
    table.select();
    return reset.wait(10000);
}

// This leaves the fixture's own tenant as it was: after signing in to another company, add() and
// storeAsService() still write to the one the session started with.
bool SessionTestCase::signInAs(const char *email, const char *tenantId)
{
    HttpParams params { { QStringLiteral("login"), QString::fromLatin1(email) },
        { QStringLiteral("password"), QString::fromLatin1(DemoAccounts::password) } };
    if (tenantId)
        params.insert(QStringLiteral("tenant"), QString::fromLatin1(tenantId));
    HttpRequest login;
    login.post(QStringLiteral("auth/login"), params);
    QSignalSpy done(&login, &HttpRequest::finished);
    if (!done.wait(10000))
        return false;
    const HttpResult result = done.first().at(0).value<HttpResult>();
    const QJsonObject reply = result.document.object();
    // A reply without a token counts as a failure too. The check comes before anything is stored,
    // so a refused sign-in keeps the previous tokens and settings.
    if (!result.isSuccess() || !reply.contains(QLatin1String("token")))
        return false;
    // A company chosen at sign-in is the one the later requests name.
    if (tenantId)
        ConfigurationManager::getInstance()->setTemporaryValue(
            ConfigurationManager::TenantName, reply.value(QLatin1String("tenant")).toString(), 0);
    HttpManager::instance()->updateTokens(reply.value(QLatin1String("token")).toObject());
    ConfigurationManager::getInstance()->readConfiguration(reply.value(QLatin1String("config")).toArray());
    ConfigurationManager::getInstance()->setTemporaryValue(ConfigurationManager::DefaultSmtpEmailFrom,
        reply.value(QLatin1String("defaultEmailFrom")).toString(), 0);
    SignInReply::handOverUser(reply.value(QLatin1String("user")).toObject());
    return true;
}
