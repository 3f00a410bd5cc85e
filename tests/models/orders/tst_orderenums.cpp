/*
 * Checks OrderModel's vocabulary and local property rules against a bare test environment, with no
 * request sent to a service. The name checks feed numbers through a table of getter functions, and
 * the other cases build an OrderModel of their own, call setters and read back the properties and
 * list models those setters touch. Orders are not shared between cases. The configuration
 * singleton is shared state, so the pay case sets its percentage itself before it relies on it.
 * The last case leaves the model aside and checks how an enum key from a stored record is turned
 * back into a request parameter.
 */
#include "common/TestEnvironment.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/orders/OrderModel.h"
#include "models/orders/OrderStopModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/converters/EnumFromKey.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using O = OrderModel;

// The order's vocabulary, its defaults and the property rules that need no
// service.
class TestOrderEnums : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;

    // Reads the ValueRole of the rows from top to bottom, so a comparison with the result checks
    // the order of the entries as well as their values.
    static QVariantList values(QAbstractListModel *list)
    {
        QVariantList out;
        for (int row = 0; row < list->rowCount(); ++row)
            out.append(list->data(list->index(row, 0), ComboBoxListModel::ValueRole));
        return out;
    }

private Q_SLOTS:
    // The environment is held by the test object, so it outlives the models that the cases create
    // on the stack.
    void initTestCase() { env = std::make_unique<TestEnvironment>(); }

    void names_data()
    {
        // An empty text means the number has no name. The rows probe the edges of the enums:
        // history has names at 1 and 34 and none at 0 and 35, and tarp has a gap at 2 although 4
        // is named.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("status 0 has a name") << "status" << 0 << "Unassigned";
        QTest::newRow("status 9") << "status" << 9 << "Ready To Bill";
        QTest::newRow("status 12") << "status" << 12 << "";
        QTest::newRow("history 1") << "history" << 1 << "Preassign";
        QTest::newRow("history 21") << "history" << 21 << "QuickBooks";
        QTest::newRow("history 28") << "history" << 28 << "Order Rate";
        QTest::newRow("history 34") << "history" << 34 << "Check-In/Check-Out";
        QTest::newRow("history 0") << "history" << 0 << "";
        QTest::newRow("history 35") << "history" << 35 << "";
        QTest::newRow("tarp 4") << "tarp" << 4 << "4 ft Tarp";
        QTest::newRow("tarp 2") << "tarp" << 2 << "";
        QTest::newRow("hazmat 7") << "hazmat" << 7 << "Harmful To Water";
        QTest::newRow("hazmat 0") << "hazmat" << 0 << "";
        QTest::newRow("type 0") << "type" << 0 << "";
        QTest::newRow("type 2") << "type" << 2 << "Suborder";
        QTest::newRow("method 0") << "method" << 0 << "";
        QTest::newRow("method 3") << "method" << 3 << "COD";
        QTest::newRow("billing 0") << "billing" << 0 << "";
        QTest::newRow("temperature 0") << "temperature" << 0 << "";
        QTest::newRow("temperature 2") << "temperature" << 2 << "Continuous T";
        QTest::newRow("stop type 4") << "stopType" << 4 << "Split Drop";
        QTest::newRow("stop type 5") << "stopType" << 5 << "";
        QTest::newRow("stop status 3") << "stopStatus" << 3 << "Checked In";
    }

    void names()
    {
        QFETCH(QString, kind);
        QFETCH(int, value);
        QFETCH(QString, text);
        // The getters take an int and cast it to the enum, which lets a row pass numbers that have
        // no enumerator. A kind used in names_data needs an entry here: a missing one yields an
        // empty std::function, and calling that throws std::bad_function_call.
        const QHash<QString, std::function<QString(int)>> getters {
            { "status", [](int v) { return O::getStatusName(O::Status(v)); } },
            { "history", [](int v) { return O::getHistoryActionName(O::HistoryAction(v)); } },
            { "tarp", [](int v) { return O::getTarpName(O::Tarp(v)); } },
            { "hazmat", [](int v) { return O::getHazMatTypeName(O::HazMatType(v)); } },
            { "type", [](int v) { return O::getTypeName(O::Type(v)); } },
            { "method", [](int v) { return O::getBillingMethodName(O::BillingMethod(v)); } },
            { "billing", [](int v) { return O::getBillingTypeName(O::BillingType(v)); } },
            { "temperature", [](int v) { return O::getTemperatureRangeName(O::TemperatureRangeType(v)); } },
            { "stopType", [](int v) { return OrderStopModel::getTypeName(OrderStopModel::Type(v)); } },
            { "stopStatus", [](int v) { return OrderStopModel::getStatusName(OrderStopModel::Status(v)); } },
        };
        QCOMPARE(getters.value(kind)(value), text);
    }

    void newOrderDefaults()
    {
        OrderModel order;
        QCOMPARE(order.statusDisplayText(), QStringLiteral("Unassigned"));
        QCOMPARE(order.property("billingMethod").value<O::BillingMethod>(), O::BillingMethod::Collect);
        QCOMPARE(order.property("billingType").value<O::BillingType>(), O::BillingType::Factoring);
        QCOMPARE(order.type(), O::Type::General);
        // The flags are read by property name. A name the model does not declare gives an invalid
        // QVariant, which reads as false, so a renamed property fails here too, and the message
        // says which one.
        for (const char *flag : { "stopsLoaded", "needRefreshRoute", "dispatchEnabled",
                 "deleteEmptyMoveEnabled", "holdButtonEnabled", "completeButtonEnabled",
                 "invoiceButtonEnabled", "clearButtonEnabled", "rollBackButtonEnabled", "voidButtonEnabled",
                 "connectDisconnectButtonEnabled", "dispatchStopButtonEnabled", "approveBidsEnabled",
                 "rejectBidsEnabled", "generateRCEnabled", "generateBOLEnabled" })
            QVERIFY2(order.property(flag).toBool(), flag);
        QVERIFY(!order.property("updateFileEnabled").toBool());
        // Value 0 is a real first row of the combo box. Its text is a single space, not an empty
        // string, although the type's getter returns an empty name for method 0.
        QCOMPARE(values(order.billingMethodModel()), QVariantList({ 0, 1, 2, 3 }));
        QCOMPARE(order.billingMethodModel()
                     ->data(order.billingMethodModel()->index(0, 0), ComboBoxListModel::TextRole)
                     .toString(),
            " ");
        QCOMPARE(values(order.tarpModel()), QVariantList({ 0, 1, 4, 6, 8 }));
        QCOMPARE(order.hazMatTypeModel()->rowCount(), 9);
        QCOMPARE(order.temperatureRangeModel()->rowCount(), 3);
    }

    void grossPayFollowsTheRateOfANewOrderOnce()
    {
        ConfigurationManager *config = ConfigurationManager::getInstance();
        config->setTemporaryValue(ConfigurationManager::OrderTargetCostPercent, 10);
        // The percentage is taken off the rate: 1000 less 10 percent is 900.
        QCOMPARE(O::calculateGrossPay(1000), 900.0);
        QCOMPARE(O::calculateGrossPay(99.995), 90.0); // 89.9955 to cents
        OrderModel order;
        order.setRate(1000);
        QCOMPARE(order.targetCost(), 900.0);
        // A rate of 2000 would give 1800, yet the target cost stays at 900. The first rate fills
        // the target and a later one leaves it alone.
        order.setRate(2000);
        QCOMPARE(order.targetCost(), 900.0);
        // The percentage lives in the singleton and not in an order, so it outlasts this case
        // unless it is set again. At 0 the gross pay equals the rate.
        config->setTemporaryValue(ConfigurationManager::OrderTargetCostPercent, 0);
        QCOMPARE(O::calculateGrossPay(1000), 1000.0);
    }

    void pickupEndFollowsTheStart()
    {
        OrderModel order;
        QSignalSpy to(&order, &OrderModel::pickupToChanged);
        QSignalSpy from(&order, &OrderModel::pickupFromChanged);
        QStringList sequence;
        // Both lambdas append to one list, which records the order of the two signals. Two
        // separate spies could give the counts but not which signal came first.
        connect(&order, &OrderModel::pickupToChanged, this, [&] { sequence << "to"; });
        connect(&order, &OrderModel::pickupFromChanged, this, [&] { sequence << "from"; });
        const QDateTime start(QDate(2024, 5, 3), QTime(8, 0));
        order.setPickupFrom(start);
        QCOMPARE(order.pickupTo(), QDateTime(QDate(2024, 5, 3), QTime(23, 59)));
        // The end is filled in before the start is announced, so a listener to pickupFromChanged
        // already sees a matching pickupTo. Starting at 8:00 on 3 May gives an end of 23:59 that
        // same day.
        QCOMPARE(sequence, QStringList({ "to", "from" }));
        // Setting an equal start again emits nothing, so the count stays at 1.
        order.setPickupFrom(start);
        QCOMPARE(from.count(), 1);
        order.setPickupFrom(start.addDays(1));
        QCOMPARE(order.pickupTo(), QDateTime(QDate(2024, 5, 3), QTime(23, 59))); // already set: kept
    }

    void statusOffersQuickBooksOnlyWhenInvoiced()
    {
        OrderModel order;
        QSignalSpy changed(&order, &OrderModel::statusChanged);
        order.setStatus(O::Invoiced);
        QCOMPARE(order.statusDisplayText(), QStringLiteral("Invoiced"));
        QCOMPARE(order.qbEnabled(), int(EditModel::QBAll));
        // The same status again is no change: one signal in total. Leaving Invoiced then takes the
        // QuickBooks flags back to 0.
        order.setStatus(O::Invoiced);
        QCOMPARE(changed.count(), 1);
        order.setStatus(O::Delivered);
        QCOMPARE(order.qbEnabled(), 0);
    }

    void billingInfoOfTheBillToCustomer()
    {
        OrderModel order;
        QSignalSpy customer(&order, &OrderModel::customerDataChanged);
        order.setBillingInfo("A", "Pays late", 0, 3);
        QCOMPARE(customer.count(), 0); // no bill-to customer yet
        order.setBillToCustomerId("7");
        // The arguments are rating, comments, billing type and billing method. Method 3 replaces
        // the default Collect with COD, while type 0 stands for no type given and leaves the
        // default Factoring in place.
        order.setBillingInfo("A", "Pays late", 0, 3);
        QCOMPARE(order.customerRating(), QStringLiteral("A"));
        QCOMPARE(order.customerComments(), QStringLiteral("Pays late"));
        QCOMPARE(order.property("billingMethod").value<O::BillingMethod>(), O::BillingMethod::COD);
        QCOMPARE(order.property("billingType").value<O::BillingType>(), O::BillingType::Factoring);
    }

    void carrierFieldsStandOncePerKey()
    {
        OrderModel order;
        order.setTableName(QStringLiteral("orders"));
        // The starting count is kept so that the later checks measure what the carrier adds: 33
        // rows without one, 39 with one.
        const int fields = order.fieldsModel()->rowCount();
        QCOMPARE(fields, 33);
        order.setCarrierId(QStringLiteral("4"));
        // A second carrier must reuse the six carrier rows. Adding them again would give 45 rows
        // and two rows for one key.
        order.setCarrierId(QStringLiteral("5"));
        QCOMPARE(order.fieldsModel()->rowCount(), fields + 6);
        order.setProperty("carrierDriver", QStringLiteral("Ray"));
        // An id of "0" means no carrier. It is stored as an empty id, clears the carrier's driver
        // and takes the six rows away again.
        order.setCarrierId(QStringLiteral("0"));
        QCOMPARE(order.carrierId(), QString());
        QCOMPARE(order.property("carrierDriver").toString(), QString());
        QCOMPARE(order.fieldsModel()->rowCount(), fields);
        QCOMPARE(order.tabsModel()->rowCount(), 6);
    }

    void unknownKeysGoBackAsTheyCame_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QVariant>("sent");
        QTest::newRow("known") << int(O::Tarp::Tarp6) << QVariant("Tarp6");
        QTest::newRow("None is a key") << int(O::Tarp::None) << QVariant("None");
        QTest::newRow("unknown") << -1 << QVariant("Tarp10");
    }

    void unknownKeysGoBackAsTheyCame()
    {
        QFETCH(int, value);
        QFETCH(QVariant, sent);
        const QVariantMap record { { "tarp", "Tarp10" } };
        // A key the enum does not know becomes -1, which is no enumerator, so it can be told apart
        // from None.
        QCOMPARE(enumFromKey<O::Tarp>("Tarp10"), O::Tarp(-1));
        QVariantMap params;
        // With -1 the key from the record is sent unchanged, so saving does not lose a value this
        // program cannot name. A known value wins over the record: Tarp6 is sent although the
        // record says Tarp10.
        insertEnumParam(params, "tarp", O::Tarp(value), record, "tarp");
        QCOMPARE(params.value("tarp"), sent);
    }
};

// The class with Q_OBJECT is declared in this .cpp file, so the generated .moc has to be included
// after it for its meta-object to be built.
QTEST_MAIN(TestOrderEnums)
#include "tst_orderenums.moc"
