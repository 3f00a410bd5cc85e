/*
 * Checks which providers the ELD menu lists and what it hands out for a portal login, against a
 * local server session. The list of the login reply is stored in the ConfigurationManager, and a
 * menu model reads it when it is constructed, so it has to be stored first. After that rows change
 * through event 1006, either delivered directly by the session or sent by the service after an
 * HTTP write. The session and the configuration are shared by the tests, so a test that swaps the
 * stored list puts it back.
 */
#include "common/SessionFixture.h"
#include "models/eld/EldMenuModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/support/HttpTestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

// The ELD menu's providers: the sign-in's list, the service's provider
// events, and the portal login of a row with its password opened.
class TestEldMenuModel : public QObject
{
    Q_OBJECT

private:
    // One session serves the whole class, so server records and the request log carry over from
    // test to test; tests that count requests clear the log first.
    std::unique_ptr<SessionFixture> session;

    // Reads through data() as a view does and keeps the row order, so comparisons with it check
    // the order of the menu too.
    static QStringList titles(const EldMenuModel &model)
    {
        QStringList list;
        for (int row = 0; row < model.rowCount(); ++row)
            list.append(model.data(model.index(row), EldMenuModel::TitleRole).toString());
        return list;
    }
    // The defaults describe an active ELD account. Id and name are passed on unchecked, so a test
    // can send id 0 or an empty name.
    QVariantMap event(
        const char *action, int id, const QString &name, bool active = true, const char *provider = "ELD")
    {
        return { { "provider", provider }, { "action", action }, { "id", id }, { "name", name },
            { "active", active } };
    }

private Q_SLOTS:
    void initTestCase()
    {
        session = std::make_unique<SessionFixture>();
        // If a check fails here, Qt Test runs none of the tests, so they can rely on a started
        // session and a stored list.
        QVERIFY2(session->start(), qPrintable(session->error()));
        // The providers the sign-in hands over, as the sign-in page stores them.
        const LocalServer::Reply login = session->server().exchange("POST", "/api/app/auth/login",
            QJsonDocument(
                QJsonObject { { "login", DemoAccounts::admin }, { "password", DemoAccounts::password } })
                .toJson());
        // A refused login or a reply without the list ends in an empty array here, which the size
        // check then reports.
        const QJsonArray providers
            = QJsonDocument::fromJson(login.body).object().value("gpsTabView").toArray();
        QCOMPARE(providers.size(), 1);
        ConfigurationManager::getInstance()->setTemporaryValue(
            ConfigurationManager::ActiveEldProviders, providers.toVariantList(), 0);
    }

    void startsFromTheSignInList()
    {
        EldMenuModel model;
        QCOMPARE(titles(model), QStringList { "Demo ELD" });
        QCOMPARE(model.roleNames().value(EldMenuModel::TitleRole), QByteArray("title"));

        // Entries without an id or a name are left out.
        auto *config = ConfigurationManager::getInstance();
        // Kept so that the list of the sign-in can be put back for the later tests.
        const QVariant signIn = config->getValue(ConfigurationManager::ActiveEldProviders, 0);
        config->setTemporaryValue(ConfigurationManager::ActiveEldProviders,
            QVariantList { QVariantMap { { "id", 0 }, { "name", "Zero" } },
                QVariantMap { { "id", 4 }, { "name", "" } },
                QVariantMap { { "id", 5 }, { "name", "Five" } } },
            0);
        EldMenuModel other;
        // Put back before the comparison, because a failed QCOMPARE returns at once and would
        // leave the changed list behind. The model has read its entries by now and still shows
        // "Five".
        config->setTemporaryValue(ConfigurationManager::ActiveEldProviders, signIn, 0);
        QCOMPARE(titles(other), QStringList { "Five" });
    }

    void followsTheProviderEvents()
    {
        EldMenuModel model;
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // An inactive account is not added, though the event itself is delivered; the same id sent
        // as active adds the row.
        QVERIFY(session->deliver(1006, event("create", 7, "North", false)));
        QCOMPARE(titles(model), QStringList { "Demo ELD" });
        QVERIFY(session->deliver(1006, event("create", 7, "North")));
        QCOMPARE(titles(model), (QStringList { "Demo ELD", "North" }));
        // An update that changes nothing shown must not signal, so the count stays 0 until the
        // name differs.
        QVERIFY(session->deliver(1006, event("update", 7, "North")));
        QCOMPARE(changed.count(), 0);
        QVERIFY(session->deliver(1006, event("update", 7, "North Star")));
        QCOMPARE(titles(model), (QStringList { "Demo ELD", "North Star" }));
        QCOMPARE(changed.count(), 1);
        // An update of an id without a row adds one, since an account that is switched on again
        // arrives as an update.
        QVERIFY(session->deliver(1006, event("update", 8, "Eight")));
        QCOMPARE(titles(model), (QStringList { "Demo ELD", "North Star", "Eight" }));
        // Other providers, other case, and events without an id or name change nothing.
        QVERIFY(session->deliver(1006, event("create", 9, "Motive", true, "Motive")));
        QVERIFY(session->deliver(1006, event("create", 9, "Lower", true, "eld")));
        QVERIFY(session->deliver(1006, event("create", 0, "No id")));
        QVERIFY(session->deliver(1006, event("create", 10, "")));
        QCOMPARE(model.rowCount(), 3);
        // Removal goes by id alone: an inactive update and a delete both work with an empty name,
        // a delete even when marked active. Of the three rows only "Demo ELD" is left, and the
        // unknown id 99 changes nothing.
        QVERIFY(session->deliver(1006, event("update", 7, "", false)));
        QVERIFY(session->deliver(1006, event("delete", 8, "", true)));
        QVERIFY(session->deliver(1006, event("delete", 99, "")));
        QCOMPARE(titles(model), QStringList { "Demo ELD" });
    }

    // One event against a menu of two rows, for each kind and action: only an
    // "ELD" account's event touches the menu, whatever another kind's account
    // shares its id with a row.
    void eachKindAndAction_data()
    {
        QTest::addColumn<QVariantMap>("payload");
        QTest::addColumn<QStringList>("expected");
        // The expected titles wherever the event must leave the menu as it was.
        const QStringList both { "Five", "Six" };
        QTest::newRow("ELD create") << event("create", 7, "Seven") << QStringList { "Five", "Six", "Seven" };
        QTest::newRow("ELD create inactive") << event("create", 7, "Seven", false) << both;
        QTest::newRow("ELD update of a new id") << event("update", 7, "Seven") << QStringList { "Five", "Six", "Seven" };
        QTest::newRow("ELD update renames") << event("update", 5, "Fifth") << QStringList { "Fifth", "Six" };
        QTest::newRow("ELD update inactive removes") << event("update", 5, "Five", false) << QStringList { "Six" };
        QTest::newRow("ELD delete removes") << event("delete", 6, "Six") << QStringList { "Five" };
        QTest::newRow("ELD delete of an unknown id") << event("delete", 9, "Nine") << both;
        QTest::newRow("ELD unknown action") << event("rename", 5, "Fifth") << both;
        // Seven kinds with four events each give 28 rows beside the eight for "ELD". They use the
        // same ids as those, 5 and 6 for the existing rows and 7 for a new one, so only the kind
        // can make the difference. The lower-case "eld" and the empty kind count as other kinds.
        for (const char *kind : { "Motive", "Samsara", "TrackEnsure", "AlfaELD", "SwiftELD", "eld", "" }) {
            // The empty kind gets a readable name, otherwise its row tags would start with a
            // blank.
            const QByteArray tag = QByteArray(*kind ? kind : "no kind");
            QTest::newRow((tag + " create").constData()) << event("create", 7, "Seven", true, kind) << both;
            QTest::newRow((tag + " update of a row's id").constData()) << event("update", 5, "Fifth", true, kind) << both;
            QTest::newRow((tag + " update inactive of a row's id").constData()) << event("update", 5, "Five", false, kind)
                                                                  << both;
            QTest::newRow((tag + " delete of a row's id").constData()) << event("delete", 6, "Six", true, kind) << both;
        }
    }
    void eachKindAndAction()
    {
        QFETCH(QVariantMap, payload);
        QFETCH(QStringList, expected);
        auto *config = ConfigurationManager::getInstance();
        const QVariant signIn = config->getValue(ConfigurationManager::ActiveEldProviders, 0);
        config->setTemporaryValue(ConfigurationManager::ActiveEldProviders,
            QVariantList { QVariantMap { { "id", 5 }, { "name", "Five" } },
                QVariantMap { { "id", 6 }, { "name", "Six" } } },
            0);
        // The menu takes its two rows while being constructed, so the list of the sign-in can go
        // back before the event is delivered.
        EldMenuModel model;
        config->setTemporaryValue(ConfigurationManager::ActiveEldProviders, signIn, 0);
        QVERIFY(session->deliver(1006, payload));
        QCOMPARE(titles(model), expected);
    }

    // The demo's "Demo ELD" account saved as a Motive account leaves the
    // open menu: the service announces it as an ELD account switched off.
    // It comes back once it is an ELD account again.
    void anAccountOfAnotherProviderLeavesTheMenu()
    {
        EldMenuModel model;
        QCOMPARE(titles(model), QStringList { "Demo ELD" });
        const QVariantList signIn = ConfigurationManager::getInstance()
                                        ->getValue(ConfigurationManager::ActiveEldProviders, 0)
                                        .toList();
        // The id comes from the stored list, so the request changes the very account the menu
        // shows.
        const uint id = signIn.first().toMap().value("id").toUInt();
        QVERIFY(id > 0);
        // The spy exists before the request is sent. On a timeout wait() gives false and the &&
        // stops there, so first() is not called on an empty spy.
        const auto saveProvider = [id](const char *provider) {
            HttpRequest request;
            QSignalSpy done(&request, &HttpRequest::finished);
            request.put(QStringLiteral("eld-providers/%1").arg(id), HttpParams { { "provider", provider } });
            return done.wait(10000) && done.first().at(0).value<HttpResult>().isSuccess();
        };
        QVERIFY(saveProvider("Motive"));
        // The event comes apart from the answer to the request, so the menu may follow a little
        // later and is polled.
        QTRY_COMPARE_WITH_TIMEOUT(model.rowCount(), 0, 10000);
        // This also leaves the account an ELD one on the server, as the later tests expect it.
        QVERIFY(saveProvider("ELD"));
        QTRY_COMPARE_WITH_TIMEOUT(titles(model), QStringList { "Demo ELD" }, 10000);
    }

    void portalLoginOfARow()
    {
        EldMenuModel model;
        QSignalSpy finished(&model, &EldMenuModel::finished);
        session->server().clearRequestLog();
        // Row -1 and the row just past the end must send nothing; the request count of 1 below
        // belongs to row 0 alone.
        model.retrieveLoginInfo(-1);
        model.retrieveLoginInfo(model.rowCount());
        model.retrieveLoginInfo(0);
        QVERIFY(finished.wait(10000));
        QCOMPARE(session->server().requestCount(QStringLiteral("main/gpstab-view/*")), 1);
        const QList<QVariant> login = finished.at(0);
        QCOMPARE(login.at(0).toString(), "Demo ELD");
        QCOMPARE(login.at(1).toString(), session->server().hostUrl() + "/eld-portal");
        QCOMPARE(login.at(2).toString(), "demo@eld.example.com");
        // Quotes, a backslash and a closing script tag must arrive unchanged, neither escaped nor
        // cut.
        QCOMPARE(login.at(3).toString(), "Qu\"ote\\back</script>'1");

        // A failed answer says why and opens nothing; the next request
        // answers as before.
        QSignalSpy failed(&model, &EldMenuModel::failed);
        session->server().clearRequestLog();
        // The fault answers one request with status 500 and is then used up, so the retry below
        // gets a normal reply.
        session->server().armFault(QStringLiteral("main/gpstab-view/*"), 500);
        model.retrieveLoginInfo(0);
        QVERIFY(failed.wait(10000));
        QVERIFY2(failed.at(0).at(0).toString().startsWith("The ELD portal could not be opened: "),
            qPrintable(failed.at(0).at(0).toString()));
        QCOMPARE(finished.count(), 1);
        model.retrieveLoginInfo(0);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 10000);
        // The failed request and the retry; the log was cleared just before them.
        QCOMPARE(session->server().requestCount(QStringLiteral("main/gpstab-view/*")), 2);
    }

    // An account the company adds in a bulk write joins the open menu as
    // one added on its page does: the service announces it.
    void anAccountOfABulkWriteJoinsTheMenu()
    {
        // Created before the write and filled from the stored list, so the new row can only come
        // from the event.
        EldMenuModel model;
        HttpRequest companies;
        companies.get(QStringLiteral("companies/list?fields=id&limit=1"));
        const HttpResult listed = HttpTestSupport::waitForResult(companies);
        QVERIFY2(listed.isSuccess(), qPrintable(listed.errorText));
        // The service assigns the company ids, so the account is given the first one listed.
        const QVariant company
            = listed.document.object().value("items").toArray().at(0).toObject().value("id");
        HttpRequest bulk;
        bulk.postBulk(QStringLiteral("eld-providers"),
            { QVariantMap { { "provider", "ELD" }, { "name", "Yard Portal" }, { "companyId", company },
                { "apiKey", "yard-key" } } });
        const HttpResult stored = HttpTestSupport::waitForResult(bulk);
        QVERIFY2(stored.isSuccess(), qPrintable(stored.errorText));
        QTRY_COMPARE_WITH_TIMEOUT(titles(model), (QStringList { "Demo ELD", "Yard Portal" }), 10000);
    }
};

QTEST_MAIN(TestEldMenuModel)
#include "tst_eldmenumodel.moc"
