/*
 * Makes list models that begin their GET when constructed and checks what they hold once the reply
 * arrives through the event loop. SessionFixture runs the service that answers them, and tests
 * reach it through server() to arm faults and count requests. A message handler collects the
 * lists' warnings in listWarnings, which init() clears together with the faults and the request
 * log. Tests that apply to all the models share the rows of addCases(), each pairing a factory
 * with the request path it leads to.
 */
#include "common/SessionFixture.h"
#include "models/lists/ChangesLogTablesModel.h"
#include "models/lists/ChangesLogUsersModel.h"
#include "models/lists/DriverGroupsListModel.h"
#include "models/lists/OrderGroupsModel.h"
#include "models/lists/TruckGroupsListModel.h"
#include "tools/configuration/ConfigurationManager.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// The warnings of the list models, counted; everything else goes on as usual.
QStringList listWarnings;
// Set in initTestCase(); countListWarnings() passes on through it whatever it does not keep, and
// cleanupTestCase() puts it back.
QtMessageHandler previousHandler = nullptr;

void countListWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Only warnings of this category are kept, and the return stops them from being printed as
    // well. Other severities of the same category still reach the previous handler.
    if (type == QtWarningMsg && context.category && qstrcmp(context.category, "ferrow.lists") == 0) {
        listWarnings.append(message);
        return;
    }
    previousHandler(type, context, message);
}

using Factory = std::function<MultiComboBoxModel *()>;

} // namespace

// QTest::addColumn() and QFETCH carry the factory as a meta type. The macro specialises a Qt
// template, so it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Factory)

// The five lists that fill themselves from the service, against the demo
// data of the local service: one GET each, the rows as entries.
class TestServiceMultiLists : public QObject
{
    Q_OBJECT

private:
    // Filled in initTestCase(), so server() may only be called from then on.
    std::unique_ptr<SessionFixture> session;

    LocalServer &server() { return session->server(); }

    // Keeps the model's order, so a comparison of the result also checks the sorting.
    static QStringList names(const MultiComboBoxModel &model)
    {
        QStringList out;
        for (const auto &item : model.items())
            out.append(item.first);
        return out;
    }

    static void addCases()
    {
        // A factory and not a finished model, because construction already sends the request: a
        // test must be able to arm the server first. The caller owns the returned pointer.
        QTest::addColumn<Factory>("make");
        QTest::addColumn<QString>("path");
        QTest::newRow("driver groups")
            << Factory([] { return new DriverGroupsListModel(); }) << "drivers/groups";
        QTest::newRow("truck groups")
            << Factory([] { return new TruckGroupsListModel(); }) << "trucks/groups";
        QTest::newRow("change-log tables")
            << Factory([] { return new ChangesLogTablesModel(); }) << "changes-logs/tables";
        QTest::newRow("change-log users")
            << Factory([] { return new ChangesLogUsersModel(); }) << "changes-logs/users";
        QTest::newRow("order groups")
            << Factory([] { return new OrderGroupsModel(); }) << "order-groups/extra-list";
    }

private Q_SLOTS:
    void initTestCase()
    {
        session = std::make_unique<SessionFixture>();
        // QVERIFY2 leaves the function on failure, so the handler is swapped only once the service
        // runs.
        QVERIFY2(session->start(), qPrintable(session->error()));
        previousHandler = qInstallMessageHandler(countListWarnings);
    }

    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }

    // Qt Test runs this before each data row too; the exact request and warning counts below rely
    // on starting from zero.
    void init()
    {
        server().clearFaults();
        server().clearRequestLog();
        listWarnings.clear();
    }

    void fillsFromDemoData_data()
    {
        addCases();
        QTest::addColumn<QStringList>("expected");
    }

    void fillsFromDemoData()
    {
        QFETCH(Factory, make);
        QFETCH(QString, path);
        std::unique_ptr<MultiComboBoxModel> model(make());
        // Still empty here, as the reply can only be handled once QTRY_VERIFY runs the event loop.
        QCOMPARE(model->rowCount(), 0);
        QTRY_VERIFY(model->rowCount() > 0);
        QCOMPARE(server().requestCount(path, QStringLiteral("GET")), 1);
        QVERIFY(listWarnings.isEmpty());
        // The row names of addCases() are the keys below, so renaming a row means renaming its
        // key.
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        const QHash<QString, QStringList> expected {
            { "driver groups", { "Local", "Over the road", "Regional" } },
            { "truck groups", { "Dry vans", "Reefers" } },
            { "change-log tables", { "customers", "drivers", "fuel_cards", "orders" } },
            // The user without an e-mail address goes by the id.
            { "change-log users", { "42", QString::fromLatin1(DemoAccounts::admin) } },
            { "order groups", { "Grain", "Retail" } },
        };
        // The demo's records of the list, in the list's order (others may join).
        QStringList named = names(*model);
        // Drops names that are not expected but keeps order and duplicates: Grain, Other, Retail
        // becomes Grain, Retail and passes, while Retail, Grain fails.
        named.removeIf([&](const QString &name) { return !expected.value(tag).contains(name); });
        QCOMPARE(named, expected.value(tag));
        QVERIFY(model->checkedValues().isEmpty());
        QCOMPARE(model->displayText(), QString());
    }

    void valuesAsTheListsTakeThem()
    {
        DriverGroupsListModel drivers;
        ChangesLogTablesModel tables;
        ChangesLogUsersModel users;
        // Attached before the event loop runs, so no insertion can be missed.
        QSignalSpy driverRows(&drivers, &QAbstractItemModel::rowsInserted);
        QSignalSpy driverText(&drivers, &MultiComboBoxModel::displayTextChanged);
        QTRY_VERIFY(drivers.rowCount() > 0);
        QTRY_VERIFY(tables.rowCount() > 0);
        QTRY_VERIFY(users.rowCount() > 0);
        // One insertion per row, each announcing the text.
        QCOMPARE(driverRows.count(), drivers.rowCount());
        QCOMPARE(driverText.count(), drivers.rowCount());
        QVERIFY(drivers.items().at(0).second.toInt() > 0); // the group id as received
        // A name that is not found gives a default entry, which fails the comparisons below.
        const auto item = [](const MultiComboBoxModel &model, const QString &name) {
            for (const auto &entry : model.items())
                if (entry.first == name)
                    return entry;
            return MultiComboBoxModel::NamedValue {};
        };
        QCOMPARE(item(tables, "fuel_cards"), (MultiComboBoxModel::NamedValue { "fuel_cards", "fuel_cards" }));
        // User 42 has no e-mail address: the list names him by his id.
        QCOMPARE(item(users, "42").second.typeId(), QMetaType::UInt);
        QCOMPARE(item(users, "42").second.toUInt(), 42u);
        const auto admin = item(users, QString::fromLatin1(DemoAccounts::admin));
        QCOMPARE(admin.first, QString::fromLatin1(DemoAccounts::admin));
        QCOMPARE(admin.second.typeId(), QMetaType::UInt);
        QVERIFY(admin.second.toUInt() > 0);
    }

    void orderGroupsArriveInOneResetAndRestoreTheStoredChoice()
    {
        OrderGroupsModel model;
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy text(&model, &MultiComboBoxModel::displayTextChanged);
        // Waiting on the signal itself proves the rows came by a reset; the two counts of zero
        // below rule out row insertions and a text change.
        QVERIFY(reset.wait());
        QCOMPARE(reset.count(), 1);
        QCOMPARE(inserted.count(), 0);
        QCOMPARE(text.count(), 0);
        QVariant grain;
        for (const auto &item : model.items())
            if (item.first == QLatin1StringView("Grain"))
                grain = item.second;
        // If Grain were missing, the variant would stay invalid and fail here.
        QCOMPARE(grain.typeId(), QMetaType::Int);
        // The stored text of the group id ticks it.
        ConfigurationManager::getInstance()->setLocalValue(
            QStringLiteral("OrderPlanningOrderGroups"), grain.toString(), false);
        // The stored text has to match an int value, and only now is there a Grain row to tick.
        model.restoreValues(QStringLiteral("OrderPlanningOrderGroups"));
        QCOMPARE(model.checkedValues(), QVariantList { grain });
        QCOMPARE(model.displayText(), "Grain");
        QCOMPARE(text.count(), 1);
    }

    void failedLoadLeavesAnEmptyList_data() { addCases(); }
    void failedLoadLeavesAnEmptyList()
    {
        QFETCH(Factory, make);
        QFETCH(QString, path);
        // Armed before the model exists, since making it starts the request.
        QVERIFY(
            server().armFault(path, 500, 1, { { "body", QVariantMap { { "message", "Broken list" } } } }));
        std::unique_ptr<MultiComboBoxModel> model(make());
        QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
        QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
        // The warning marks the failure as handled; without this wait the checks for no rows would
        // pass before any reply.
        QTRY_COMPARE(listWarnings.size(), 1);
        QVERIFY2(listWarnings.first().contains(path), qPrintable(listWarnings.first()));
        QVERIFY(!listWarnings.first().contains(QStringLiteral("Bearer")));
        QCOMPARE(model->rowCount(), 0);
        QCOMPARE(model->displayText(), QString());
        QCOMPARE(inserted.count(), 0);
        // The order groups still announce their (empty) reset.
        const bool orderGroups = path == QLatin1String("order-groups/extra-list");
        // Only the order groups need the wait; for the others zero matches at once.
        QTRY_COMPARE(reset.count(), orderGroups ? 1 : 0);
        QCOMPARE(server().requestCount(path), 1);
    }

    void modelGoneBeforeItsReply_data() { addCases(); }
    void modelGoneBeforeItsReply()
    {
        QFETCH(Factory, make);
        QFETCH(QString, path);
        // The delay keeps the first reply outstanding while its model is deleted.
        QVERIFY(server().armDelay(path, 200));
        delete make();
        // A model made afterwards gets its rows; the first reply reached nobody.
        std::unique_ptr<MultiComboBoxModel> later(make());
        QTRY_VERIFY(later->rowCount() > 0);
        // Both requests count, the one of the deleted model included.
        QTRY_COMPARE(server().requestCount(path), 2);
        QVERIFY(listWarnings.isEmpty());
    }
};

QTEST_MAIN(TestServiceMultiLists)
#include "tst_servicemultilists.moc"
