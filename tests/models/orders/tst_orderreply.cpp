/*
 * Hands reply records written as maps to OrderReplyReader::apply and checks the OrderModel it
 * fills, without loading the record from a service. The checks cover how keys become enumeration
 * values, which signals come with each load and which only on a change, and which parts of a reply
 * are ignored when something they depend on is absent. The environment is built once before the
 * first model; each test then works on models of its own.
 */
#include "common/TestEnvironment.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/orders/OrderModel.h"
#include "models/orders/OrderReplyReader.h"
#include "models/providers/MacropointOrderModel.h"
#include "tools/configuration/ConfigurationManager.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using O = OrderModel;

// An order record as the service answers it, put into the model.
class TestOrderReply : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;

private Q_SLOTS:
    void initTestCase() { env = std::make_unique<TestEnvironment>(); }

    // Crosses seven properties with three records, which makes 21 rows. A key that is unknown or
    // absent has to read as -1, so it cannot be mistaken for an enumerator with the value 0.
    void enumerationKeys_data()
    {
        QTest::addColumn<QVariantMap>("row");
        QTest::addColumn<QString>("property");
        QTest::addColumn<int>("value");
        const QVariantMap known { { "status", "Delivered" }, { "tarp", "Tarp8" },
            { "temperatureRange", "CycleT" }, { "billingMethod", "Prepaid" }, { "billingType", "Direct" },
            { "hazMatType", "Tunnel" }, { "type", "Suborder" } };
        // Some of these are near misses: direct differs from Direct only in case, and Sub is just
        // the beginning of Suborder. Keys have to match as a whole and with their case.
        const QVariantMap unknown { { "status", "Booked" }, { "tarp", "Tarp10" },
            { "temperatureRange", "Frozen" }, { "billingMethod", "Barter" }, { "billingType", "direct" },
            { "hazMatType", "Glitter" }, { "type", "Sub" } };
        const QVariantMap missing { { "loadNumber", "L-1" } };
        // The numbers are those of the enumerators named in the known record, for example
        // Delivered as 3 and Tarp8 as 8. Renumbering an enumeration fails here.
        const std::pair<const char *, int> expected[]
            = { { "status", 3 }, { "tarp", 8 }, { "temperatureRange", 1 }, { "billingMethod", 1 },
                  { "billingType", 2 }, { "hazMatType", 8 }, { "type", 2 } };
        for (const auto &[name, value] : expected) {
            QTest::addRow("%s known", name) << known << name << value;
            QTest::addRow("%s unknown", name) << unknown << name << -1;
            QTest::addRow("%s missing", name) << missing << name << -1;
        }
    }

    void enumerationKeys()
    {
        QFETCH(QVariantMap, row);
        QFETCH(QString, property);
        QFETCH(int, value);
        OrderModel order;
        OrderReplyReader::apply(order, row);
        // One name serves as the key in the record and as the Qt property of the model, so the
        // property can be read by the name from the row.
        QCOMPARE(order.property(property.toLatin1().constData()).toInt(), value);
    }

    // Applies one record twice. The first pass fills the values, and the second, which changes
    // nothing, separates the signals sent on each load from those sent only on a change.
    void valuesAndSignals()
    {
        OrderModel order;
        QSignalSpy miles(&order, &OrderModel::milesChanged);
        QSignalSpy hold(&order, &OrderModel::holdChanged);
        QSignalSpy holdReason(&order, &OrderModel::holdReasonChanged);
        QSignalSpy startPoint(&order, &OrderModel::startPointChanged);
        const QVariantMap row { { "status", "InProgress" }, { "emptyMiles", 12.5 }, { "loadedMiles", 300 },
            { "generalOrderId", 0 }, { "truckId", 17 }, { "invoicingCompanyId", "0" },
            { "externalNotes", "Gate 4" }, { "extraData", QVariantMap { { "customersFees", 35 } } },
            { "hold", false }, { "tenderId", 0 }, { "tender.status", 4 } };
        OrderReplyReader::apply(order, row);
        // 12.5 empty and 300 loaded miles; the total is not in the record, so the model adds them
        // up.
        QCOMPARE(order.property("totalMiles").toDouble(), 312.5);
        // An id of 0 means none and becomes an empty text. The company's id further down shows the
        // same for a 0 that arrives as text.
        QCOMPARE(order.property("generalOrderId").toString(), QString());
        QCOMPARE(order.property("truckId").toString(), QStringLiteral("17"));
        QCOMPARE(order.invoicingCompanyId(), QString());
        QCOMPARE(order.property("driverNotes").toString(), QStringLiteral("Gate 4"));
        QCOMPARE(order.accessorial(), 35.0); // nested extra data reads like its dotted path
        QCOMPARE(order.tenderStatus(), 0);   // no tender: its status is not read
        OrderReplyReader::apply(order, row);
        QCOMPARE(miles.count(), 2);      // on every load
        QCOMPARE(holdReason.count(), 2); // on every load
        QCOMPARE(startPoint.count(), 2); // on every load
        QCOMPARE(hold.count(), 0);       // only on a change
    }

    void driversOfAnAssignedOrder_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("items");
        QTest::newRow("Assigned") << "Assigned" << 2;
        QTest::newRow("InProgress") << "InProgress" << 0;
    }

    // An Assigned order lists its driver and co-driver, the driver first, with the names joined
    // from their two parts. The same record as InProgress leaves the list empty.
    void driversOfAnAssignedOrder()
    {
        QFETCH(QString, status);
        QFETCH(int, items);
        OrderModel order;
        OrderReplyReader::apply(order,
            { { "status", status }, { "driverId", 3 }, { "coDriverId", 9 }, { "driver.firstName", "Maria" },
                { "driver.lastName", "Lopez" }, { "driver.payToOwnerId", 0 }, { "coDriver.firstName", "Sam" },
                { "coDriver.lastName", "Reed" }, { "coDriver.payToOwnerId", 44 } });
        QAbstractListModel *drivers = order.driversModel();
        QCOMPARE(drivers->rowCount(), items);
        if (items == 0)
            return;
        QCOMPARE(drivers->data(drivers->index(0, 0), ComboBoxListModel::TextRole).toString(),
            QStringLiteral("Maria Lopez"));
        QCOMPARE(drivers->data(drivers->index(0, 0), ComboBoxListModel::ValueRole).toString(),
            QStringLiteral("3"));
        QCOMPARE(drivers->data(drivers->index(1, 0), ComboBoxListModel::ValueRole).toString(),
            QStringLiteral("9"));
    }

    void groupsOnlyWhenTheirListLoaded()
    {
        const QVariantMap row { { "orderGroups",
                                    QVariantList { QVariantMap { { "id", 2 }, { "name", "Copper" } } } },
            { "orderGroupId", 0 }, { "status", "Unassigned" } };
        OrderModel notLoaded;
        // Set beforehand so that a reply applied by mistake would show: the orderGroupId of 0 in
        // the row would empty it.
        notLoaded.setMainGroup("5");
        OrderReplyReader::apply(notLoaded, row);
        QCOMPARE(notLoaded.mainGroup(), QStringLiteral("5")); // list failed: the group data is ignored

        OrderModel order;
        // Rows in the model are what marks the list as loaded. Both start unchecked, and the reply
        // checks Copper alone, since its id 2 is the one in orderGroups.
        order.groupModel()->add("Copper", 2, false);
        order.groupModel()->add("Steel", 3, false);
        OrderReplyReader::apply(order, row);
        QCOMPARE(order.groupModel()->checkedValues(), QVariantList({ 2 }));
        QCOMPARE(order.mainGroup(), QString());
        // Loaded with a group but no main group: fillMainGroups keeps it empty.
        order.fillMainGroups();
        QCOMPARE(order.mainGroup(), QString());
        QCOMPARE(order.mainGroupModel()->rowCount(), 2);
    }

    void quoteWithoutCustomerHasItsBillingInfo()
    {
        OrderModel order;
        QSignalSpy billing(&order, &OrderModel::billingInfoLoaded);
        OrderReplyReader::apply(order, { { "status", "Quote" } });
        QVERIFY(billing.count() >= 1);
        // The signal may come more than once while a reply is applied, so the last one counts. It
        // has to say true although there is no customer whose billing data could be fetched.
        QCOMPARE(billing.last().at(0).toBool(), true);
    }

    // The carrier's driver and truck are passed on to the tracking model, but only for an order
    // with a carrier: without carrierId the driver's name is dropped.
    void carrierFieldsFeedTheTrackingRequest()
    {
        OrderModel order;
        OrderReplyReader::apply(order,
            { { "status", "Assigned" }, { "carrierId", "12" }, { "carrierDriver", "Ray Moss" },
                { "carrierDriverPhone", "+13125550199" }, { "carrierTruck", "T-77" } });
        QCOMPARE(order.macropointModel()->driverName(), QStringLiteral("Ray Moss"));
        QCOMPARE(order.macropointModel()->truckUnitNumber(), QStringLiteral("T-77"));
        OrderModel noCarrier;
        OrderReplyReader::apply(noCarrier, { { "carrierDriver", "Ray Moss" } });
        QCOMPARE(noCarrier.property("carrierDriver").toString(), QString());
    }

    void factoringWarning()
    {
        // The date in the warning follows the configured format, so the format is fixed here for
        // the expected text to hold.
        ConfigurationManager::getInstance()->setTemporaryValue(
            ConfigurationManager::DateTimeFormat, "yyyy-MM-dd hh:mm");
        QCOMPARE(OrderReplyReader::factoringWarning({ { "extraData.billToCustomerName", "O'Brien Hauling" },
                     { "extraData.scheduledDate", QDateTime(QDate(2026, 3, 4), QTime(9, 30)) } }),
            QStringLiteral("The order is already scheduled for submission to factoring O'Brien Hauling at "
                           "2026-03-04 09:30"));
        // Without a scheduled date there is nothing to warn about, even when the customer's name
        // is there.
        QCOMPARE(OrderReplyReader::factoringWarning({ { "extraData.billToCustomerName", "X" } }), QString());
    }
};

QTEST_MAIN(TestOrderReply)
#include "tst_orderreply.moc"
