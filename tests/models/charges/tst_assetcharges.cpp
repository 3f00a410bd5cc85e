/*
 * Puts the four asset charge models through loads and saves and compares the form with the body
 * that the server logged. One demo truck and one demo trailer are looked up at the start, and
 * tests that send charges set one of these ids before loading, because the id is part of the
 * route. Armed faults provide replies with special content or timing. Where trucks and trailers
 * behave alike, one data-driven test runs the same steps on both through their common base model.
 */
#include "ChargeTestCase.h"
#include "models/charges/TrailerChargeModel.h"
#include "models/charges/TrailerRecurringChargeModel.h"
#include "models/charges/TruckChargeModel.h"
#include "models/charges/TruckRecurringChargeModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/HttpRequest.h"

#include <memory>

// The one-time and recurring charges of trucks and trailers against the
// local service: routes and bodies, the week day of each frequency, replies
// with names the client does not know, and forms without their asset.
class TestAssetCharges : public ChargeTestCase
{
    Q_OBJECT

    QString truck;
    QString trailer;

private Q_SLOTS:
    void initTestCase()
    {
        ChargeTestCase::initTestCase();
        truck = idOf("trucks", "unitNumber", "101");
        trailer = idOf("trailers", "unitNumber", "5301");
        // If this fails, Qt Test skips the test functions, which would otherwise build routes
        // around an empty id.
        QVERIFY(!truck.isEmpty() && !trailer.isEmpty());
    }

    void recurringNamesAndChoices()
    {
        TruckRecurringChargeModel charge;
        QCOMPARE(charge.recurringModel()->rowCount(), 5);
        // The row number doubles as the stored value, so the order of these names matters: row 3
        // is Monthly and has the value 3. Row 0 is the blank choice.
        const QStringList names { " ", "Weekly", "Biweekly", "Monthly", "Quarterly" };
        for (int row = 0; row < 5; ++row) {
            const QModelIndex index = charge.recurringModel()->index(row);
            QCOMPARE(index.data(ComboBoxListModel::TextRole).toString(), names.at(row));
            QCOMPARE(index.data(ComboBoxListModel::ValueRole).toInt(), row);
        }
        QCOMPARE(TruckRecurringChargeModel::getRecurringName(TruckRecurringChargeModel::Quarterly),
            QStringLiteral("Quarterly"));
        // The name of value 0 is empty, while the list shows a single space for it.
        QCOMPARE(TrailerRecurringChargeModel::getRecurringName(TrailerRecurringChargeModel::Recurring(0)),
            QString());
    }

    // The form gets day 5 in each row. Weekly and biweekly charges keep it, while monthly and
    // quarterly ones must send 0.
    void recurringDayByFrequency_data()
    {
        QTest::addColumn<bool>("onTruck");
        QTest::addColumn<uint>("recurring");
        QTest::addColumn<int>("day");
        QTest::newRow("truck weekly on Friday") << true << 1u << 5;
        QTest::newRow("truck biweekly on Friday") << true << 2u << 5;
        QTest::newRow("truck monthly") << true << 3u << 0;
        QTest::newRow("truck quarterly") << true << 4u << 0;
        QTest::newRow("trailer weekly on Friday") << false << 1u << 5;
        QTest::newRow("trailer quarterly") << false << 4u << 0;
    }
    void recurringDayByFrequency()
    {
        QFETCH(bool, onTruck);
        QFETCH(uint, recurring);
        QFETCH(int, day);
        // The steps after the load need only the base type; the concrete type is needed for the
        // setter of the asset id.
        std::unique_ptr<AssetRecurringChargeModel> charge;
        if (onTruck) {
            auto *model = new TruckRecurringChargeModel;
            model->setTruckId(truck);
            charge.reset(model);
        } else {
            auto *model = new TrailerRecurringChargeModel;
            model->setTrailerId(trailer);
            charge.reset(model);
        }
        // The fields are set after this load, because loading clears what the form held before.
        QVERIFY(load(*charge, "0"));
        charge->setRecurring(recurring);
        // The day is set even for monthly and quarterly charges, so the 0 expected in their bodies
        // proves that the model drops it.
        charge->setChargeDay(5);
        charge->setStartDate(QDate(2025, 1, 1));
        charge->setEndDate(QDate(2025, 3, 31));
        charge->setRate(125);
        charge->setDescription("Lease");
        bool ok = false;
        QVERIFY(save(*charge, &ok));
        QVERIFY2(ok, qPrintable(charge->errorText()));
        const QString asset = onTruck ? truck : trailer;
        const QString path
            = QStringLiteral("%1/%2/recurring-charges").arg(onTruck ? "trucks" : "trailers", asset);
        const QVariantMap request = lastRequest(path);
        // A charge without an id is posted to the collection; once it has an id, the save at the
        // end goes to the path with that id.
        QCOMPARE(request.value("method").toString(), QStringLiteral("POST"));
        const QVariantMap body = request.value("body").toMap();
        QCOMPARE(body.value("recurringChargeDay").toInt(), day);
        QCOMPARE(body.value("recurring").toUInt(), recurring);
        QCOMPARE(body.value("type").toInt(), 1);
        QCOMPARE(body.value(onTruck ? "truckId" : "trailerId").toString(), asset);
        // The model takes its id from the reply to the save, so it can be loaded and saved again
        // without further setup.
        const QString id = charge->itemId();
        QVERIFY(id.toInt() > 0);

        // Read back: the names become values again; a second save goes by PUT.
        QSignalSpy recurringChanged(charge.get(), &AssetRecurringChargeModel::recurringChanged);
        QVERIFY(load(*charge, id));
        QCOMPARE(charge->recurring(), recurring);
        // For a monthly charge this is 0 and no longer the 5 set above, since the value now comes
        // from the stored record.
        QCOMPARE(charge->chargeDay(), uint(day));
        QCOMPARE(charge->rate(), 125.0);
        QCOMPARE(charge->startDate(), QDate(2025, 1, 1));
        QCOMPARE(recurringChanged.count(), 2); // cleared to 0, then loaded
        QVERIFY(save(*charge, &ok));
        QVERIFY2(ok, qPrintable(charge->errorText()));
        QCOMPARE(lastRequest(path + "/" + id).value("method").toString(), QStringLiteral("PUT"));
    }

    void oneTimeChargeRoundTrip_data()
    {
        QTest::addColumn<bool>("onTruck");
        QTest::newRow("truck") << true;
        QTest::newRow("trailer, its reply a turn late") << false;
    }
    void oneTimeChargeRoundTrip()
    {
        QFETCH(bool, onTruck);
        const QString asset = onTruck ? truck : trailer;
        // The two new expressions have unrelated pointer types, so one is cast to the base to give
        // the conditional a common type.
        std::unique_ptr<AssetChargeModel> charge(
            onTruck ? static_cast<AssetChargeModel *>(new TruckChargeModel) : new TrailerChargeModel);
        // The setters have different names for the two assets, so the id is set through the
        // property system by name.
        charge->setProperty(onTruck ? "truckId" : "trailerId", asset);
        QVERIFY(load(*charge, "0"));
        QCOMPARE(server().requestLog().size(), 0); // a new charge needs no request
        QCOMPARE(charge->type(), 1u);
        QCOMPARE(charge->date(), QDate());
        // The expected id passes through the same key type as a company id would, so both sides
        // have the same text form.
        QCOMPARE(charge->invoicingCompany(),
            DB::ForeignKey(
                ConfigurationManager::getInstance()->getStringValue(ConfigurationManager::CompanyID))
                .toString());
        charge->setDate(QDate(2025, 5, 2));
        charge->setRate(80.5);
        charge->setType(2);
        charge->setDescription("Tire repair");
        bool ok = false;
        QVERIFY(save(*charge, &ok));
        QVERIFY2(ok, qPrintable(charge->errorText()));
        const QString path = QStringLiteral("%1/%2/charges").arg(onTruck ? "trucks" : "trailers", asset);
        const QVariantMap body = lastBody(path);
        QCOMPARE(body.value(onTruck ? "truckId" : "trailerId").toString(), asset);
        QCOMPARE(body.value("type").toInt(), 2);
        // A one-time charge carries no link to a recurring one.
        QVERIFY(!body.contains("recurringChargeId"));
        const QString id = charge->itemId();

        // The same model is loaded again, so the values compared below were cleared and then
        // filled from the service.
        QVERIFY(load(*charge, id));
        QCOMPARE(charge->rate(), 80.5);
        QCOMPARE(charge->type(), 2u);
        QCOMPARE(charge->date(), QDate(2025, 5, 2));
        QCOMPARE(charge->property(onTruck ? "truckId" : "trailerId").toString(), asset); // kept by clear
    }

    void unknownNamesGoBackAsTheyCame()
    {
        TruckRecurringChargeModel charge;
        charge.setTruckId(truck);
        const QString path = QStringLiteral("trucks/%1/recurring-charges/77").arg(truck);
        // The fault answers GET only, so the later save to the same path reaches the service.
        server().armFault(path, 200, 1,
            { { "method", "GET" },
                { "body",
                    QVariantMap { { "id", 77 }, { "truckId", truck.toInt() }, { "type", "Penalty" },
                        { "recurring", "Yearly" }, { "recurringChargeDay", "Someday" }, { "rate", 9 } } } });
        QSignalSpy recurringChanged(&charge, &AssetRecurringChargeModel::recurringChanged);
        QVERIFY(load(charge, "77"));
        // A name the client does not know becomes the largest uint, which none of the listed
        // choices uses.
        QCOMPARE(charge.type(), uint(-1));
        QCOMPARE(charge.recurring(), uint(-1));
        // A fresh form already stands at 0, so clearing it emits nothing and only the loaded value
        // counts. The round trip above sees 2 because its form held a value before.
        QCOMPARE(recurringChanged.count(), 1);
        // The service refuses the names; the client sent them as it read them.
        bool ok = true;
        // The flag starts as true, so the false checked next has to come from this save.
        QVERIFY(save(charge, &ok));
        QVERIFY(!ok);
        const QVariantMap body = lastBody(path);
        QCOMPARE(body.value("type").toString(), QStringLiteral("Penalty"));
        QCOMPARE(body.value("recurring").toString(), QStringLiteral("Yearly"));
        QCOMPARE(body.value("recurringChargeDay").toInt(), 0); // not weekly: no day

        // An answer without a record.
        server().armFault(path, 200, 1, { { "body", QVariantMap() } });
        QVERIFY(load(charge, "77"));
        QCOMPARE(charge.errorText(), QStringLiteral("Not found!"));
    }

    void quarterlyReplyAndAnOlderReplyDropped()
    {
        TrailerRecurringChargeModel charge;
        charge.setTrailerId(trailer);
        const QString path = QStringLiteral("trailers/%1/recurring-charges/").arg(trailer);
        // The reply for 81 is held back for 600 ms while 82 is answered at once, so the older
        // answer arrives when the form already shows the newer charge.
        server().armFault(path + "81", 200, 1,
            { { "delayMs", 600 },
                { "body",
                    QVariantMap { { "id", 81 }, { "description", "Old" }, { "recurring", "Weekly" } } } });
        server().armFault(path + "82", 200, 1,
            { { "body",
                QVariantMap { { "id", 82 }, { "description", "New" }, { "recurring", "Quarterly" } } } });
        // This calls the model directly, since the load helper would wait for the very reply that
        // has to stay outstanding.
        charge.load("81");
        // The second load may start only after the first request has reached the server; otherwise
        // the two would not be sure to overlap.
        QVERIFY(QTest::qWaitFor(
            [this] { return server().requestLog("trailers/*/recurring-charges/81").size() == 1; }, 10000));
        QVERIFY(load(charge, "82"));
        QCOMPARE(charge.recurring(), uint(TrailerRecurringChargeModel::Quarterly));
        QCOMPARE(charge.description(), QStringLiteral("New"));
        // A request sent later that outlasts the delayed one: by its end the
        // older answer is in, and it changed nothing.
        server().armFault(
            path + "99", 200, 1, { { "delayMs", 1500 }, { "body", QVariantMap { { "id", 99 } } } });
        // A separate request does the waiting, so the charge under test is left alone. Its 1500 ms
        // delay starts after the 600 ms one did.
        HttpRequest probe;
        QSignalSpy probed(&probe, &HttpRequest::finished);
        probe.get(path + "99");
        QVERIFY(probed.wait(10000));
        QCOMPARE(charge.description(), QStringLiteral("New"));
        QCOMPARE(charge.recurring(), uint(TrailerRecurringChargeModel::Quarterly));
    }

    void withoutTheAssetNothingIsSent()
    {
        TruckChargeModel truckCharge;
        // The load ends normally without a truck; the reason is found in the error text.
        QVERIFY(load(truckCharge, "5"));
        QCOMPARE(truckCharge.errorText(), QStringLiteral("The charge has no truck."));
        bool ok = true;
        QVERIFY(save(truckCharge, &ok));
        QVERIFY(!ok);
        TrailerRecurringChargeModel recurring;
        // A blank recurring charge opens without a trailer, and it is the save that gets refused.
        QVERIFY(load(recurring, "0"));
        QVERIFY(save(recurring, &ok));
        QVERIFY(!ok);
        QCOMPARE(recurring.errorText(), QStringLiteral("The recurring charge has no trailer."));
        // The whole log is checked, so it covers the loads and saves of both models.
        QCOMPARE(server().requestLog().size(), 0);
    }

    void editRights()
    {
        // The type becomes dispatcher with this single right. The next test is an administrator
        // again through init.
        grant({ RightsChecker::TruckChargesEdit });
        TruckChargeModel truckCharge;
        truckCharge.setTruckId(truck);
        TrailerChargeModel trailerCharge;
        trailerCharge.setTrailerId(trailer);
        QVERIFY(load(truckCharge, "0"));
        QVERIFY(load(trailerCharge, "0"));
        QVERIFY(!truckCharge.readOnly());
        // The right for truck charges does not open the trailer form, even for a new charge.
        QVERIFY(trailerCharge.readOnly());
    }
};

QTEST_MAIN(TestAssetCharges)
#include "tst_assetcharges.moc"
