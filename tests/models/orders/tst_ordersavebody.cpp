/*
 * Checks the request body that OrderSaveBody::build makes from an OrderModel, without sending it.
 * Most orders come from loaded(), which fills a model through OrderReplyReader, so reading and
 * writing are tested as a pair. Which members go out depends on the status, on the two rights
 * passed to build(), on whether the order is stored and on what changed since it was read.
 */
#include "common/TestEnvironment.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/orders/OrderModel.h"
#include "models/orders/OrderReplyReader.h"
#include "models/orders/OrderSaveBody.h"

#include <QTest>

#include <memory>

using O = OrderModel;

// The body that stores an order, by status, rights and record state.
class TestOrderSaveBody : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;

    // An order loaded from this record, stored under id 5 unless new.
    static std::unique_ptr<OrderModel> loaded(const QVariantMap &record, bool stored = true)
    {
        auto order = std::make_unique<OrderModel>();
        // The id is what makes the order a stored one. It is set before the record is applied, as
        // for an order that is loaded by its id.
        if (stored)
            order->setId(QStringLiteral("5"));
        OrderReplyReader::apply(*order, record);
        return order;
    }

private Q_SLOTS:
    void initTestCase() { env = std::make_unique<TestEnvironment>(); }

    // The pay unit goes with a new order or with the gross pay right, but no longer once the order
    // is Invoiced, not even for the administrator. The billing members go out without any right up
    // to Delivered and TONU; from Invoiced on they need the right to final data.
    void membersByStatusAndRights_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<bool>("grossPay");
        QTest::addColumn<bool>("finalData");
        QTest::addColumn<bool>("hasPayUnit");
        QTest::addColumn<bool>("hasBilling");
        // The administrator holds both rights, a coordinator the gross pay
        // only, a data entry user the final data only.
        QTest::newRow("new Unassigned") << "Unassigned" << false << false << false << true << true;
        QTest::newRow("stored Assigned, admin") << "Assigned" << true << true << true << true << true;
        QTest::newRow("stored Assigned, data entry") << "Assigned" << true << false << true << false << true;
        QTest::newRow("stored Quote, coordinator") << "Quote" << true << true << false << true << true;
        QTest::newRow("Delivered, no rights") << "Delivered" << true << false << false << false << true;
        QTest::newRow("TONU, no rights") << "TONU" << true << false << false << false << true;
        QTest::newRow("Invoiced, coordinator") << "Invoiced" << true << true << false << false << false;
        QTest::newRow("Invoiced, admin") << "Invoiced" << true << true << true << false << true;
        QTest::newRow("Completed, data entry") << "Completed" << true << false << true << false << true;
    }

    void membersByStatusAndRights()
    {
        QFETCH(QString, status);
        QFETCH(bool, stored);
        QFETCH(bool, grossPay);
        QFETCH(bool, finalData);
        QFETCH(bool, hasPayUnit);
        QFETCH(bool, hasBilling);
        const auto order = loaded({ { "status", status }, { "rate", 1200 }, { "payUnit", 1000 } }, stored);
        const HttpParams body = OrderSaveBody::build(*order, { grossPay, finalData });
        QCOMPARE(body.contains("payUnit"), hasPayUnit);
        // The five billing members go out together or not at all, so one expected value serves
        // them all.
        for (const char *member :
            { "invoicingCompanyId", "billCustomerId", "billingMethod", "billingType", "rate" })
            QCOMPARE(body.contains(member), hasBilling);
        // A stored order carries its blind shipment locations, a new one its author, status and type.
        QCOMPARE(body.contains("billingPickupId"), stored);
        QCOMPARE(body.contains("billingDeliveryId"), stored);
        QCOMPARE(body.contains("createdBy"), !stored);
        QCOMPARE(body.contains("type"), !stored);
        // The status of a stored order was not touched here, so it stays out of the body. It is
        // sent only for a new order or after a change, as the next test shows.
        QCOMPARE(body.contains("status"), !stored);
        if (!stored)
            QCOMPARE(body.value("status"), QVariant(status));
    }

    // Making a quote available sends the new status together with the date of its change. A stored
    // order sends the status as the number 0, a new one as the key Unassigned, and both send the
    // date as the text NOW().
    void quoteMadeAvailable()
    {
        const auto order = loaded({ { "status", "Quote" } });
        order->setStatus(O::Unassigned);
        const HttpParams body = OrderSaveBody::build(*order, {});
        QCOMPARE(body.value("status"), QVariant(0));
        QCOMPARE(body.value("statusChangeDate"), QVariant("NOW()"));

        OrderModel quote; // a new quote made available before its first save
        quote.makeQuote();
        quote.setStatus(O::Unassigned);
        const HttpParams posted = OrderSaveBody::build(quote, {});
        QCOMPARE(posted.value("status"), QVariant("Unassigned"));
        QCOMPARE(posted.value("statusChangeDate"), QVariant("NOW()"));
    }

    void carrierAndStartPointMembers()
    {
        const auto plain = loaded({ { "status", "Assigned" } });
        HttpParams body = OrderSaveBody::build(*plain, {});
        QVERIFY(!body.contains("carrierDriver"));
        QVERIFY(!body.contains("startPointLocationId"));
        // The carrier's id brings in the five carrier members even though the record gives none of
        // them a value, so they are sent as empty rather than left out.
        const auto carrier = loaded({ { "status", "Assigned" }, { "carrierId", "8" }, { "truckId", 3 },
            { "startPointLocationId", 0 } });
        body = OrderSaveBody::build(*carrier, {});
        for (const char *member :
            { "carrierDriver", "carrierDriverPhone", "carrierTruck", "carrierTrailer", "carrierDispatch" })
            QVERIFY2(body.contains(member), member);
        QVERIFY(
            body.value("startPointLocationId").value<DB::ForeignKey>().toString().isEmpty()); // goes as null
        QVERIFY(!body.value("startPointDate").toDateTime().isValid());
        QCOMPARE(body.value("loadNumber"), QVariant(QString())); // an empty text stays a text
    }

    // An unknown key reads as -1 in the model, which could not be turned back into its text. The
    // text from the record therefore has to survive until the save, or saving an order would wipe
    // a value this client does not know.
    void unknownKeysAreSavedBackUnchanged()
    {
        const QVariantMap record { { "status", "Assigned" }, { "tarp", "Tarp10" },
            { "hazMatType", "Glitter" }, { "temperatureRange", "Frozen" }, { "billingMethod", "Barter" },
            { "billingType", "Trade" } };
        const auto order = loaded(record);
        const HttpParams body = OrderSaveBody::build(*order, { true, true });
        // Both rights are given to build() above, and the billing fields are checked along with
        // the others.
        for (const char *member :
            { "tarp", "hazMatType", "temperatureRange", "billingMethod", "billingType" })
            QCOMPARE(body.value(member), record.value(member));
        order->setProperty("tarp", QVariant::fromValue(O::Tarp::NoTarp)); // a choice of the user wins
        QCOMPARE(OrderSaveBody::build(*order, {}).value("tarp"), QVariant("NoTarp"));
    }

    // Only the checked group is sent, as an object holding its id: Copper with 2 goes out, Steel
    // stays behind.
    void groupsAsIdObjects()
    {
        OrderModel order;
        order.groupModel()->add("Copper", 2, true);
        order.groupModel()->add("Steel", 3, false);
        const QVariantList groups = OrderSaveBody::build(order, {}).value("orderGroups").toList();
        QCOMPARE(groups.size(), 1);
        QCOMPARE(groups.first().toJsonObject().value("id").toInt(), 2);
    }
};

QTEST_MAIN(TestOrderSaveBody)
#include "tst_ordersavebody.moc"
