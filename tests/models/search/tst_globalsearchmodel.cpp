/*
 * Runs the search model against a local server and checks its rows, its processing flag and its
 * reset signals. search() empties the model and raises the flag at once; the answer fills the
 * model by a second reset and lowers the flag. Only the answer to the latest search may do so,
 * which is tested by delaying chosen answers with hold() and waiting them out with settle(). The
 * session is shared, and init() clears faults and log so that request counts start at zero for
 * each test.
 */
#include "application/Application.h"
#include "common/QmlObject.h"
#include "common/SessionFixture.h"
#include "models/search/GlobalSearchModel.h"
#include "tools/http/HttpRequest.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The main page's search against the local service: display texts, the
// "no result" row, the processing flag and answers that come late.
class TestGlobalSearchModel : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SessionFixture> session;
    // Compared letter for letter with the row the model shows, so the two texts must change
    // together.
    const QString noResult = QStringLiteral("Opps!! There are no result found.");

    static QStringList column(const GlobalSearchModel &model, int role)
    {
        QStringList values;
        for (int row = 0; row < model.rowCount(); ++row)
            values.append(model.data(model.index(row), role).toString());
        return values;
    }

    // Waits until the server has answered `count` searches, then until one
    // more request of this client has made the round trip: answers sent
    // before it have been handled by then.
    bool settle(int count)
    {
        if (!QTest::qWaitFor(
                [&] { return session->server().requestCount(QStringLiteral("main/search")) >= count; },
                10000))
            return false;
        // This request goes to the same path and raises the request count itself, so counts have
        // to be read before settle() is called. It carries no search text, so a hold armed for a
        // certain text does not catch it.
        HttpRequest sentinel;
        QSignalSpy done(&sentinel, &HttpRequest::finished);
        sentinel.get(QStringLiteral("main/search"));
        return done.wait(10000);
    }

    bool searchAndWait(GlobalSearchModel &model, const QString &text)
    {
        // search() must raise the flag before it returns; if it did so later, the wait would end
        // at once on the old rows.
        model.search(text);
        return QTest::qWaitFor([&] { return !model.getProcessing(); }, 10000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        session = std::make_unique<SessionFixture>();
        // qmlCreatesOne() can import the models only after this registration.
        Application::registerQmlTypes();
        QVERIFY2(session->start(), qPrintable(session->error()));
    }

    void init()
    {
        session->server().clearFaults();
        session->server().clearRequestLog();
    }

    void displayTexts_data()
    {
        QTest::addColumn<QVariantList>("reply");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QStringList>("tables");
        auto row = [](QVariant id, QString text, QString entity, QString table) {
            return QVariantMap { { "id", id }, { "text", text }, { "entityName", entity },
                { "tableName", table } };
        };
        // The parts are joined in the order entity, text, id: "Truck", "Unit 105" and 125 give
        // "Truck, Unit 105, ID: 125". An empty text drops out together with its comma, while an
        // empty entity leaves a leading comma.
        QTest::newRow("with text") << QVariantList { row(125, "Unit 105", "Truck", "trucks") }
                                   << QStringList { "Truck, Unit 105, ID: 125" } << QStringList { "125" }
                                   << QStringList { "trucks" };
        QTest::newRow("without text")
            << QVariantList { row(125, "", "Truck", "trucks") } << QStringList { "Truck, ID: 125" }
            << QStringList { "125" } << QStringList { "trucks" };
        QTest::newRow("without entity")
            << QVariantList { row("7", "NW-1", "", "orders") } << QStringList { ", NW-1, ID: 7" }
            << QStringList { "7" } << QStringList { "orders" };
        QTest::newRow("missing keys")
            << QVariantList { QVariantMap { { "id", 3 } } } << QStringList { ", ID: 3" }
            << QStringList { "3" } << QStringList { "" };
        QTest::newRow("in order") << QVariantList { row(1, "NW-1001", "Order", "orders"),
            row(2, "Maria Lopez", "Driver", "drivers") }
                                  << QStringList { "Order, NW-1001, ID: 1", "Driver, Maria Lopez, ID: 2" }
                                  << QStringList { "1", "2" } << QStringList { "orders", "drivers" };
        // An empty answer still yields one row, with the message as its text and a blank id and
        // table, so the row points to no record.
        QTest::newRow("empty answer")
            << QVariantList {} << QStringList { noResult } << QStringList { "" } << QStringList { "" };
    }

    void displayTexts()
    {
        QFETCH(QVariantList, reply);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, ids);
        QFETCH(QStringList, tables);
        QVERIFY(session->server().armFault(QStringLiteral("main/search"), 200, 1, { { "body", reply } }));
        GlobalSearchModel model;
        // Attached before the search so that it watches both resets and fails the test when the
        // model breaks the rules for its signals or indexes.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(searchAndWait(model, QStringLiteral("ab")));
        QCOMPARE(column(model, GlobalSearchModel::TextRole), texts);
        QCOMPARE(column(model, GlobalSearchModel::ItemIdRole), ids);
        QCOMPARE(column(model, GlobalSearchModel::TableRole), tables);
        // A two-letter text is still sent as it stands.
        const QVariantList log = session->server().requestLog(QStringLiteral("main/search"));
        QCOMPARE(log.size(), 1);
        QCOMPARE(log.at(0).toMap().value("params").toMap().value("s").toString(), QStringLiteral("ab"));
    }

    void realRecordsAndNothingFound()
    {
        GlobalSearchModel model;
        QVERIFY(searchAndWait(model, QStringLiteral("maria lo")));
        QCOMPARE(column(model, GlobalSearchModel::TextRole), QStringList { "Driver, Maria Lopez, ID: 1" });
        QCOMPARE(column(model, GlobalSearchModel::TableRole), QStringList { "drivers" });

        QVERIFY(searchAndWait(model, QStringLiteral("no such record anywhere")));
        QCOMPARE(column(model, GlobalSearchModel::TextRole), QStringList { noResult });
        QCOMPARE(column(model, GlobalSearchModel::ItemIdRole), QStringList { "" });

        // A failure looks the same to the user; the text goes to the log only.
        QVERIFY(session->server().armFault(QStringLiteral("main/search"), 500, 1,
            { { "body", QVariantMap { { "message", "Search index is down" } } } }));
        QVERIFY(searchAndWait(model, QStringLiteral("maria")));
        QCOMPARE(column(model, GlobalSearchModel::TextRole), QStringList { noResult });
        QCOMPARE(column(model, GlobalSearchModel::TableRole), QStringList { "" });
    }

    void processingAndResets()
    {
        GlobalSearchModel model;
        QCOMPARE(model.getProcessing(), false);
        // The minimum of 3 is a value for the caller to read: search() itself sends shorter texts,
        // as displayTexts() shows with "ab".
        QCOMPARE(model.property("minSearchTextLength").toInt(), 3);
        QSignalSpy processing(&model, &GlobalSearchModel::processingChanged);
        QSignalSpy aboutToReset(&model, &QAbstractItemModel::modelAboutToBeReset);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        // No event loop runs between this call and the first checks after it, so what they see was
        // done inside search() itself.
        model.search(QStringLiteral("NW-1001"));
        // Emptied at once by a whole reset; nothing stays open while the request runs.
        QCOMPARE(model.getProcessing(), true);
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(aboutToReset.count(), 1);
        QCOMPARE(reset.count(), 1);
        QVERIFY(QTest::qWaitFor([&] { return !model.getProcessing(); }, 10000));
        // The flag changed twice, on at the search and off at the answer. The two resets are
        // likewise the emptying and the filling.
        QCOMPARE(processing.count(), 2);
        QCOMPARE(reset.count(), 2);
        QCOMPARE(aboutToReset.count(), 2);
        QCOMPARE(model.rowCount(), 1);

        model.clear();
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(processing.count(), 2);
        model.setProcessing(false);
        QCOMPARE(processing.count(), 2);
    }

    // Holds the server's answer to the search for `text`.
    bool hold(const QString &text, int ms)
    {
        // The fault matches only the search with this text, so other searches are not delayed by
        // it. Since hold() takes arguments, Qt Test does not run it as a test although it stands
        // among the slots.
        return session->server().armFault(QStringLiteral("main/search"), 0, 1,
                   { { "delayMs", ms }, { "query", QVariantMap { { "s", text } } } })
            != 0;
    }

    void heldOlderAnswerLoses()
    {
        GlobalSearchModel model;
        QSignalSpy processing(&model, &GlobalSearchModel::processingChanged);
        QVERIFY(hold(QStringLiteral("NW-1001"), 500));
        model.search(QStringLiteral("NW-1001"));  // held by the server
        model.search(QStringLiteral("maria lo")); // answered first
        QVERIFY(QTest::qWaitFor([&] { return !model.getProcessing(); }, 10000));
        QCOMPARE(column(model, GlobalSearchModel::TextRole), QStringList { "Driver, Maria Lopez, ID: 1" });
        // Once the held answer has come too, the rows must still be those of the latest search.
        // The flag changed twice in all: the second search found it already on, and the late
        // answer must not touch it.
        QVERIFY(settle(2));
        QCOMPARE(column(model, GlobalSearchModel::TextRole), QStringList { "Driver, Maria Lopez, ID: 1" });
        QCOMPARE(processing.count(), 2);
    }

    void processingWaitsForTheLatestAnswer()
    {
        GlobalSearchModel model;
        QSignalSpy processing(&model, &GlobalSearchModel::processingChanged);
        QStringList shown; // every text the views were ever given
        // The reset done by search() leaves the model empty and adds nothing here, so the list
        // collects only rows that came from answers.
        connect(&model, &QAbstractItemModel::modelReset, this,
            [&] { shown += column(model, GlobalSearchModel::TextRole); });
        QVERIFY(hold(QStringLiteral("NW-1001"), 500));
        model.search(QStringLiteral("maria lo")); // answered at once, but out of date
        model.search(QStringLiteral("NW-1001"));
        QVERIFY(QTest::qWaitFor(
            [&] { return session->server().requestCount(QStringLiteral("main/search")) >= 1; }, 10000));
        QVERIFY(QTest::qWaitFor([&] { return !model.getProcessing(); }, 10000));
        // Nothing of the older answer was ever shown.
        QCOMPARE(shown, QStringList { "Order, OB-44120, ID: 129" });
        QCOMPARE(processing.count(), 2);
    }

    void destroyedEarly()
    {
        QPointer<GlobalSearchModel> model = new GlobalSearchModel;
        QVERIFY(hold(QStringLiteral("maria"), 200));
        model->search(QStringLiteral("maria"));
        delete model;
        // The event loop runs here until the held answer has been delivered, so a handler that
        // still used the deleted model would be called at this point.
        QVERIFY(settle(1)); // the answer came and reached nobody
        QVERIFY(model.isNull());
    }

    void qmlCreatesOne()
    {
        // Declared before the object so that the object made with it is destroyed first.
        QQmlEngine engine;
        auto object = createQmlObject(engine, "import QtQml\nimport ferrow.models\nGlobalSearchModel {}\n");
        QVERIFY(object);
        auto *model = qobject_cast<GlobalSearchModel *>(object.get());
        QVERIFY(model);
        QCOMPARE(model->roleNames().value(GlobalSearchModel::TextRole), QByteArray("text"));
        QCOMPARE(model->roleNames().value(GlobalSearchModel::TableRole), QByteArray("table"));
        QCOMPARE(model->roleNames().value(GlobalSearchModel::ItemIdRole), QByteArray("itemId"));
        // Qt::UserRole is 256, so these are UserRole + 1 and UserRole + 3; a role put in before
        // them would shift the numbers.
        QCOMPARE(int(GlobalSearchModel::TextRole), 257);
        QCOMPARE(int(GlobalSearchModel::ItemIdRole), 259);
    }
};

// The generated main creates the application object whose event loop the waits need. The moc
// include is required because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestGlobalSearchModel)
#include "tst_globalsearchmodel.moc"
