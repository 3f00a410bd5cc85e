/*
 * Runs OrderRollBackListModel against a service started by DispatchFixture. Tests book an order of
 * four stops, load it into a new model, set checks through setData and compare the rows, or the
 * requests and the result that save() leaves. Rows exist only once loaded has come, so load() has
 * to succeed before a row is touched. save() answers through saved with the number of stops rolled
 * back and an error text, empty on success. The fixture and its service are shared by all tests,
 * which is why orders carry their own numbers and the request log is cleared before requests are
 * counted.
 */
#include "DispatchFixture.h"
#include "application/Application.h"
#include "models/dispatch/OrderRollBackListModel.h"

#include <QSignalSpy>
#include <QTest>

using Model = OrderRollBackListModel;

namespace {

QList<bool> checks(const Model &model)
{
    QList<bool> values;
    for (int i = 0; i < model.rowCount(); ++i)
        values.append(model.data(model.index(i), Model::CheckedRole).toBool());
    return values;
}

// True when loaded arrives within ten seconds with an empty error text as its first argument.
// wait() notices only signals sent while it runs, so a loaded emitted from inside model.load()
// would count as a failure here.
bool load(Model &model, const QString &orderId)
{
    QSignalSpy loaded(&model, &Model::loaded);
    model.load(orderId.toUInt());
    return loaded.wait(10000) && loaded.first().first().toString().isEmpty();
}

} // namespace

// The roll-back dialog's list against the local service: the latest stop
// first, the check cascade, the info lines and one roll back per stop.
class TestOrderRollBackListModel : public QObject
{
    Q_OBJECT

private:
    DispatchFixture fixture;

    // Books a pickup, a stop, a delivery and one more stop. The first three are dispatched and the
    // fourth has no status, so the list is expected to show three rows. The entries of third are
    // laid over the delivery, which becomes row 0.
    QString dispatchedOrder(const char *number, const QVariantMap &third = {})
    {
        QVariantMap last { { "type", "Delivery" }, { "place", 2 }, { "status", "Dispatched" },
            { "actualDateFrom", "2026-03-03T09:00:00Z" } };
        // insert() replaces a value under the same key, so a test can turn "Dispatched" into
        // "InProgress". An empty QVariant blanks a field but leaves its key in the map.
        for (auto it = third.begin(); it != third.end(); ++it)
            last.insert(it.key(), it.value());
        return fixture.order({ { "orderNumber", number }, { "status", "InProgress" } },
            { QVariantMap { { "type", "Pickup" }, { "place", 1 }, { "status", "Dispatched" },
                  { "actualDateFrom", "2026-03-02T09:00:00Z" }, { "actualDateTo", "2026-03-02T10:00:00Z" } },
                QVariantMap { { "type", "Stop" }, { "place", 2 }, { "status", "Dispatched" } }, last,
                QVariantMap { { "type", "Stop" }, { "place", 3 } } });
    }

private Q_SLOTS:
    void initTestCase()
    {
        Application::registerQmlTypes();
        QVERIFY2(fixture.start(), qPrintable(fixture.error()));
    }

    // A fault that a test armed but did not use up would otherwise hit the requests of the next
    // one.
    void init() { fixture.server().clearFaults(); }

    void theLatestFirstWithTheCascade()
    {
        const QString id = dispatchedOrder("RB-1");
        Model model;
        QSignalSpy processing(&model, &Model::processingChanged);
        // The list is whole, its reset ended, when the dialog hears of it.
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        // Stays -1 if loaded never comes, which tells that case from a loaded that comes before
        // any reset.
        int resetsAtLoaded = -1;
        // Takes the number of resets at the moment of the signal. Counting after load() has
        // returned could not tell which of the two came first.
        connect(&model, &Model::loaded, this, [&] { resetsAtLoaded = int(resets.size()); });
        QVERIFY(load(model, id));
        QCOMPARE(resetsAtLoaded, 1);
        // One change to busy and one back.
        QCOMPARE(processing.size(), 2);
        QCOMPARE(model.getProcessing(), false);
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(
            model.data(model.index(0), Model::NameRole).toString(), QStringLiteral("Delivery: Akron Lot"));
        QCOMPARE(
            model.data(model.index(2), Model::NameRole).toString(), QStringLiteral("Pickup: Toledo Dock"));
        QCOMPARE(checks(model), (QList<bool> { true, false, false }));
        // Row 2 is the oldest stop. Checking it checks the later stops above it too, and
        // unchecking row 0 below clears the older ones, so a checked stop has no checkable
        // unchecked stop above it.
        QVERIFY(model.setData(model.index(2), true, Model::CheckedRole));
        QCOMPARE(checks(model), (QList<bool> { true, true, true }));
        QVERIFY(model.setData(model.index(0), false, Model::CheckedRole));
        QCOMPARE(checks(model), (QList<bool> { false, false, false }));
        // setData returns false when the value is already there, and for a role that cannot be
        // written.
        QVERIFY(!model.setData(model.index(0), false, Model::CheckedRole));
        QVERIFY(!model.setData(model.index(0), true, Model::NameRole));
        QCOMPARE(model.roleNames().value(Model::CheckableRole), QByteArray("checkable"));
    }

    void infoLinesAndAStopThatCannotGoBack()
    {
        const QString ltl = fixture.order({ { "orderNumber", "RB-LTL" } }, {});
        const QString id = dispatchedOrder("RB-2",
            { { "status", "InProgress" }, { "actualDateFrom", QVariant() }, { "ltlOrderId", ltl.toUInt() } });
        Model model;
        QVERIFY(load(model, id));
        // In progress without an arrival: not checkable, and the first
        // checkable row below it is the default.
        QCOMPARE(model.data(model.index(0), Model::CheckableRole).toBool(), false);
        QCOMPARE(model.data(model.index(0), Model::DispatchedRole).toBool(), false);
        QCOMPARE(checks(model), (QList<bool> { false, true, false }));
        // Without actual dates there is no From line, so the LTL order follows the first line
        // directly.
        QCOMPARE(model.data(model.index(0), Model::InfoRole).toString(),
            QStringLiteral("44308\r\nLTL Order ID: %1").arg(ltl));
        const QStringList pickup
            = model.data(model.index(2), Model::InfoRole).toString().split(QStringLiteral("\r\n"));
        QCOMPARE(pickup.size(), 2);
        QCOMPARE(pickup.at(0), QStringLiteral("43604"));
        // Only the labels are compared, which keeps the test free of the date format and the time
        // zone.
        QVERIFY(pickup.at(1).startsWith(QStringLiteral("From: ")));
        QVERIFY(pickup.at(1).contains(QStringLiteral("  To: ")));
        // The row that cannot go back is never changed by the cascade.
        QVERIFY(model.setData(model.index(2), true, Model::CheckedRole));
        QCOMPARE(checks(model), (QList<bool> { false, true, true }));
    }

    void nothingCheckedSavesNothing()
    {
        const QString id = dispatchedOrder("RB-3");
        Model model;
        QVERIFY(load(model, id));
        // Row 0 is checked by default after a load; clearing it leaves no row to roll back.
        QVERIFY(model.setData(model.index(0), false, Model::CheckedRole));
        fixture.server().clearRequestLog();
        QSignalSpy saved(&model, &Model::saved);
        model.save();
        // saved has to come after save() has returned, even with nothing to send, as wait() does
        // not see earlier signals.
        QVERIFY(saved.wait(10000));
        QCOMPARE(saved.first().at(0).toUInt(), 0u);
        QCOMPARE(saved.first().at(1).toString(), QString());
        QCOMPARE(model.getProcessing(), false);
        QCOMPARE(fixture.server().requestCount(QStringLiteral("orders/*/rollback")), 0);
    }

    void theRunStopsAtTheFirstFailure()
    {
        const QString id = dispatchedOrder("RB-4");
        Model model;
        QVERIFY(load(model, id));
        QVERIFY(model.setData(model.index(2), true, Model::CheckedRole));
        fixture.server().clearRequestLog();
        const QString path = QStringLiteral("orders/%1/rollback").arg(id);
        // The two faults are used in the order they were armed. The first delays one request,
        // which still succeeds, and the 409 meets the second.
        fixture.server().armFault(path, 0, 1, { { "delayMs", 1 } });
        fixture.server().armFault(
            path, 409, 1, { { "body", QVariantMap { { "message", "Not the latest stop." } } } });
        QSignalSpy saved(&model, &Model::saved);
        model.save();
        QVERIFY(saved.wait(10000));
        // Three stops are checked: the first goes back, the second is refused and the third is not
        // sent. That makes one success and two requests, and the service's message becomes the
        // error text.
        QCOMPARE(saved.first().at(0).toUInt(), 1u);
        QCOMPARE(saved.first().at(1).toString(), QStringLiteral("Not the latest stop."));
        QCOMPARE(fixture.server().requestCount(path), 2);
        QCOMPARE(model.getProcessing(), false);
    }

    void allCheckedStopsGoBackInTurn()
    {
        const QString id = dispatchedOrder("RB-5");
        Model model;
        QVERIFY(load(model, id));
        // Checking row 1 keeps row 0 checked, so two stops go back.
        QVERIFY(model.setData(model.index(1), true, Model::CheckedRole));
        QSignalSpy saved(&model, &Model::saved);
        model.save();
        QVERIFY(saved.wait(10000));
        QCOMPARE(saved.first().at(1).toString(), QString());
        QCOMPARE(saved.first().at(0).toUInt(), 2u);
        // The same model is loaded again. Two of its three stops are no longer dispatched, and one
        // row remains because a load replaces the old rows.
        QVERIFY(load(model, id));
        QCOMPARE(model.rowCount(), 1);
    }
};

QTEST_MAIN(TestOrderRollBackListModel)
#include "tst_orderrollbacklistmodel.moc"
