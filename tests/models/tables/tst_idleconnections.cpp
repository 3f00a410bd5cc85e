#include "catalogue/TablesFactory.h"
#include "common/LocalServer.h"
#include "common/SessionFixture.h"
#include "models/search/SearchTextFieldHelper.h"
#include "models/tables/HttpTableListModel.h"
#include "tools/http/HttpManager.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <memory>
#include <vector>

// The program used for a while, then left idle past the service's head
// deadline, then a list and a picker opened: each arrives, as it does
// before the pause. The service runs with a short deadline so that the
// pause is short too.
class TestIdleConnections : public QObject
{
    Q_OBJECT

private:
    static constexpr int deadlineMs = 300;
    static inline const QString headLate = QStringLiteral("The request's head did not arrive in time.");

    std::unique_ptr<SessionFixture> session;

    LocalServer &server() { return session->server(); }

    // A list of the catalogue as its page makes and loads it; the error
    // shown, or "" once its rows arrived (at least one).
    static QString openList(const QString &table)
    {
        std::unique_ptr<HttpTableListModel> list(
            TablesFactory::getHttpModel(table, nullptr, QString(), nullptr));
        if (!list)
            return QStringLiteral("no model");
        QSignalSpy loaded(list.get(), &HttpTableModel::rowsLoaded);
        QSignalSpy failed(list.get(), &TableModel::error);
        list->select();
        if (!QTest::qWaitFor([&] { return !loaded.isEmpty(); }, 20000))
            return QStringLiteral("no answer");
        if (!failed.isEmpty())
            return failed.first().first().toString();
        return list->rowCount() > 0 ? QString() : QStringLiteral("no rows");
    }

    // A new order's shipper search: "a" typed in the picker; the error
    // shown, or "" once its suggestions arrived.
    static QString searchShipper()
    {
        SearchTextFieldHelper helper;
        helper.setUseCache(false);
        helper.setTable(QStringLiteral("customers"));
        helper.setField(QStringLiteral("name"));
        helper.setText(QStringLiteral("a"));
        QSignalSpy opened(&helper, &SearchTextFieldHelper::openTableView);
        QSignalSpy failed(&helper, &SearchTextFieldHelper::error);
        helper.search(true, false, false);
        if (!QTest::qWaitFor([&] { return !opened.isEmpty() || !failed.isEmpty(); }, 20000))
            return QStringLiteral("no answer");
        return failed.isEmpty() ? QString() : failed.first().first().toString();
    }

    static QString open(const QString &what)
    {
        return what == QLatin1String("picker") ? searchShipper() : openList(what);
    }

    // Several lists at once (the client opens a connection for each), and
    // a connection opened and left unused, as the client's pool may hold one;
    // then idle until the service has closed every connection it waited on.
    void useThenIdle()
    {
        for (const char *table : { "customers", "work_orders", "maintenances", "services" })
            QCOMPARE(openList(QString::fromLatin1(table)), QString());
        QVERIFY(QTest::qWaitFor([this] { return server().idleConnections() == 0; }, 10000));
        HttpManager::instance()->getRestManager()->connectToHost(
            QStringLiteral("127.0.0.1"), quint16(server().port()));
        QVERIFY(QTest::qWaitFor([this] { return server().idleConnections() > 0; }, 10000));
        QVERIFY(QTest::qWaitFor([this] { return server().idleConnections() == 0; }, 10000));
    }

private Q_SLOTS:
    void initTestCase()
    {
        session = std::make_unique<SessionFixture>(
            QStringList { QStringLiteral("--head-deadline-ms"), QString::number(deadlineMs) });
        QVERIFY2(session->start(), qPrintable(session->error()));
    }

    void init() { server().clearFaults(); }

    void opensAfterAnIdlePause_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("work orders list") << "work_orders";
        QTest::newRow("maintenances list") << "maintenances";
        QTest::newRow("shipper picker") << "picker";
    }

    void opensAfterAnIdlePause()
    {
        QFETCH(QString, what);
        useThenIdle();
        QCOMPARE(open(what), QString());
    }

    // The service's 408 met a request it never read (the head deadline ran
    // out as the request came): the request goes again and arrives; only a
    // second refusal is shown.
    void aRequestTheServiceDidNotReadIsSentAgain_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("path");
        QTest::newRow("list") << "work_orders"
                              << "work-orders/list";
        QTest::newRow("picker") << "picker"
                                << "customers/list/search";
    }

    void aRequestTheServiceDidNotReadIsSentAgain()
    {
        QFETCH(QString, what);
        QFETCH(QString, path);
        const QVariantMap late { { QStringLiteral("body"),
            QVariantMap { { QStringLiteral("message"), headLate } } } };
        server().clearRequestLog();
        QVERIFY(server().armFault(path, 408, 1, late) > 0);
        QCOMPARE(open(what), QString());
        QCOMPARE(server().requestCount(path), 2);

        server().clearRequestLog();
        QVERIFY(server().armFault(path, 408, 2, late) > 0);
        QCOMPARE(open(what), headLate);
        QCOMPARE(server().requestCount(path), 2);
    }

    void cleanupTestCase() { session.reset(); }
};

QTEST_MAIN(TestIdleConnections)
#include "tst_idleconnections.moc"
