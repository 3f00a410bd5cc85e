/*
 * Tests the charge, contact and insurance models that live under a carrier, comparing their
 * properties with the requests logged and the records stored by the service. One carrier is
 * created in initTestCase and shared by the tests, which add their own records to it. A model is
 * given that carrier before load(), because its request paths start with the carrier's id. Some
 * tests sign in as another user, and cleanup() returns to the administrator after each one.
 */
#include "CarrierTestSupport.h"
#include "common/DemoAccounts.h"
#include "models/carriers/CarrierChargeModel.h"
#include "models/carriers/CarrierContactModel.h"
#include "models/carriers/CarrierInsuranceModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/converters/DateHelper.h"

// The records under a carrier against the local service: charges (new,
// read-only by rights and settlements, types and empty links), contacts
// (the primary flag, the carrier kept) and insurance policies (the blank
// type refused, a failed create posted again).
class TestCarrierSubRecords : public CarrierTestCase
{
    Q_OBJECT

    QString carrier;

    // Adds a charge straight to the service, without a model. Inserting a map replaces equal keys,
    // so the argument wins over the defaults: charge({ type: Bonus }) stores type Bonus with rate
    // 10.
    qint64 charge(const QVariantMap &fields)
    {
        QVariantMap all { { "carrierId", carrier.toInt() }, { "type", "Deduction" }, { "rate", 10 },
            { "date", "2026-01-10" } };
        all.insert(fields);
        return add("carrier-charges", all);
    }

private Q_SLOTS:
    void initTestCase()
    {
        CarrierTestCase::initTestCase();
        carrier = QString::number(add("carriers", { { "name", "Sub Records" } }));
        // Every path in the tests is built from this id, so an id of 0 stops the run here.
        QVERIFY(carrier != "0");
    }

    // Qt Test calls this after each test function and each data row, also when a check failed
    // half-way, so a coordinator's session does not leak into the next test.
    void cleanup() { QVERIFY(signInAs(DemoAccounts::admin)); }

    // A new charge starts with type 0, today's date by the server's calendar and the configured
    // company, and can be edited by the administrator.
    void newCharge()
    {
        CarrierChargeModel model;
        model.setCarrierId(carrier);
        QVERIFY(load(model, QString()));
        QCOMPARE(model.type(), 0u);
        QCOMPARE(model.rate(), 0.0);
        QCOMPARE(model.date(), DateHelper::currentServerDate());
        QCOMPARE(model.invoicingCompany(),
            ConfigurationManager::getInstance()->getStringValue(ConfigurationManager::CompanyID));
        QCOMPARE(model.carrierId(), carrier);
        QVERIFY(!model.readOnly());
        model.setType(2);
        model.setRate(12.5);
        // Replaces the default date with an empty one, to see that it is sent as null and not as
        // today.
        model.setDate(QDate());
        bool ok = false;
        QVERIFY(save(model, &ok));
        QVERIFY2(ok, qPrintable(model.errorText()));
        QVERIFY(!model.isNew());
        const QVariantMap body = lastBody("carriers/" + carrier + "/charges", "POST");
        // The type goes out as the number 2 and is stored as the name Reimbursement; loading it
        // again turns the name back into 2.
        QCOMPARE(body.value("type").toInt(), 2);
        QVERIFY(body.value("accountId").isNull());
        QVERIFY(body.value("date").isNull());
        QCOMPARE(body.value("carrierId").toString(), carrier);
        QCOMPARE(server()
                     .record(tenant(), "carrier-charges", model.itemId().toLongLong())
                     .value("type")
                     .toString(),
            "Reimbursement");

        CarrierChargeModel again;
        again.setCarrierId(carrier);
        QVERIFY(load(again, model.itemId()));
        QCOMPARE(again.type(), 2u);
        QCOMPARE(again.carrierId(), carrier);
    }

    // Two things lock a charge: a link to a settlement of either kind, even for the administrator,
    // or a user without the rights, even when the charge is open.
    void readOnlyCharges_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("open, administrator") << DemoAccounts::admin << "" << false;
        QTest::newRow("negative settlement, administrator")
            << DemoAccounts::admin << "negativeSettlementId" << true;
        QTest::newRow("settled, administrator") << DemoAccounts::admin << "settlementId" << true;
        QTest::newRow("open, accounting with Settlements") << DemoAccounts::accounting << "" << false;
        QTest::newRow("open, coordinator") << DemoAccounts::coordinator << "" << true;
    }
    void readOnlyCharges()
    {
        QFETCH(QString, user);
        QFETCH(QString, link);
        QVariantMap fields;
        // The link column holds the name of the charge field to fill, and a fresh settlement
        // supplies its id. An empty name leaves the charge open.
        if (!link.isEmpty())
            fields.insert(
                link, add("settlements", { { "carrierId", carrier.toInt() }, { "date", "2026-01-01" } }));
        const qint64 id = charge(fields);
        // The charge is made before the user changes, so each row tests only how that user sees
        // it.
        QVERIFY(signInAs(user.toLatin1().constData()));
        CarrierChargeModel model;
        model.setCarrierId(carrier);
        QVERIFY(load(model, QString::number(id)));
        QCOMPARE(model.errorText(), QString());
        QTEST(model.readOnly(), "readOnly");
        // The negative link is filled only in the row that set it; an ordinary settlement must not
        // show up there.
        QCOMPARE(model.negativeSettlementId().isEmpty(), link != "negativeSettlementId");
    }

    void chargeTypesAndLinks()
    {
        const qint64 odd = charge({ { "type", "Bonus" } });
        CarrierChargeModel model;
        model.setCarrierId(carrier);
        QVERIFY(load(model, QString::number(odd)));
        // type() is unsigned, so the -1 for an unknown type appears as the largest uint.
        QCOMPARE(model.type(), uint(-1));
        // charge() sets neither a company nor an account, and links without a value must read as
        // empty text and not as "0".
        QVERIFY(model.invoicingCompany().isEmpty());
        QVERIFY(model.accountId().isEmpty());
        bool ok = false;
        QVERIFY(save(model, &ok));
        // The number for the type would lose the word Bonus, so the stored text is sent back
        // instead.
        QCOMPARE(lastBody("carriers/" + carrier + "/charges/" + QString::number(odd), "PUT").value("type"),
            QVariant("Bonus"));

        // Writing the same company again tells nothing; another only itself.
        QSignalSpy company(&model, &CarrierChargeModel::invoicingCompanyChanged);
        QSignalSpy changes(&model, &EditModel::dataChanged);
        // The first call changes the company from empty to 4 and is told; the second finds 4
        // already there and stays silent.
        model.setInvoicingCompany(QStringLiteral("4"));
        model.setInvoicingCompany(QStringLiteral("4"));
        QCOMPARE(company.count(), 1);
        QCOMPARE(changes.count(), 0);

        // A coordinator may not even post one.
        QVERIFY(signInAs(DemoAccounts::coordinator));
        CarrierChargeModel refused;
        refused.setCarrierId(carrier);
        QVERIFY(load(refused, QString()));
        QVERIFY(refused.readOnly());
        // save() returns true because an answer came; the refusal shows in ok.
        QVERIFY(save(refused, &ok));
        QVERIFY(!ok);
        QVERIFY(refused.isNew());
        // The logged 403 proves that the POST was sent and that the service itself refused it.
        // readOnly() by itself does not hold back a save.
        QCOMPARE(
            server().requestLog("carriers/" + carrier + "/charges").last().toMap().value("status").toInt(),
            403);

        // Without a carrier nothing goes out.
        CarrierChargeModel orphan;
        // The log is emptied first, so any entry afterwards would come from the model without a
        // carrier. Its load must still finish, with an error text.
        server().clearRequestLog();
        QVERIFY(load(orphan, QString::number(odd)));
        QCOMPARE(orphan.errorText(), QStringLiteral("Not found!"));
        QCOMPARE(server().requestLog().size(), 0);
    }

    void contacts()
    {
        CarrierContactModel first;
        first.setCarrierId(carrier);
        QVERIFY(load(first, QString()));
        first.setName(QStringLiteral("Ann Primary"));
        first.setPrimary(true);
        first.setTollFreeNumber(QStringLiteral("800-555-0100"));
        bool ok = false;
        QVERIFY(save(first, &ok));
        QVERIFY2(ok, qPrintable(first.errorText()));
        const QVariantMap body = lastBody("carriers/" + carrier + "/contacts", "POST");
        // The property primary travels as isPrimary, and a contact not yet stored sends no id.
        QCOMPARE(body.value("isPrimary").toBool(), true);
        QVERIFY(!body.contains("primary"));
        QVERIFY(!body.contains("id"));

        CarrierContactModel second;
        second.setCarrierId(carrier);
        QVERIFY(load(second, QString()));
        second.setName(QStringLiteral("Bob Second"));
        second.setPrimary(true);
        QVERIFY(save(second, &ok));
        QVERIFY(ok);
        // The second primary took the flag from the first.
        CarrierContactModel reread;
        // The change happens in the service, so the first contact has to be read again; the model
        // named first still holds its old flag.
        reread.setCarrierId(carrier);
        QVERIFY(load(reread, first.itemId()));
        QVERIFY(!reread.primary());
        QCOMPARE(reread.tollFreeNumber(), QStringLiteral("800-555-0100"));
        QCOMPARE(reread.carrierId(), carrier);

        // The carrier is the page's whatever the answer says.
        server().armFault("carriers/" + carrier + "/contacts/" + second.itemId(), 200, 1,
            { { "body",
                QVariantMap { { "name", "Bob Second" }, { "isPrimary", true }, { "carrierId", 999 } } } });
        QVERIFY(load(reread, second.itemId()));
        QVERIFY(reread.primary());
        // The forged answer names carrier 999, but the model keeps the one it was given, from
        // which its paths are built.
        QCOMPARE(reread.carrierId(), carrier);

        // clear() keeps the carrier.
        QVERIFY(load(reread, QString()));
        QVERIFY(reread.tollFreeNumber().isEmpty());
        // The flag was true from the load before, so false proves that it was cleared.
        QVERIFY(!reread.primary());
        QCOMPARE(reread.carrierId(), carrier);
    }

    void insurance()
    {
        CarrierInsuranceModel policy;
        policy.setCarrierId(carrier);
        QVERIFY(load(policy, QString()));
        QCOMPARE(policy.type(), CarrierInsuranceModel::Cargo);
        policy.setPolicy(QStringLiteral("P-1"));
        // 0 is not a valid type and has an empty name, which gives the service something to
        // refuse.
        policy.setType(CarrierInsuranceModel::Type(0));
        bool ok = true;
        QVERIFY(save(policy, &ok));
        QVERIFY(!ok);
        QVERIFY(policy.errorText().contains("type"));
        QCOMPARE(lastBody("carriers/" + carrier + "/insurance", "POST").value("type").toString(), QString());
        // A refused create brings no id, so the policy must stay new; otherwise the next save
        // would go out as a PUT to a record that does not exist.
        QVERIFY(policy.isNew());

        // The next save posts again.
        policy.setType(CarrierInsuranceModel::Liability);
        QVERIFY(save(policy, &ok));
        QVERIFY2(ok, qPrintable(policy.errorText()));
        // Counts the refused POST and the accepted one.
        QCOMPARE(server().requestCount("carriers/" + carrier + "/insurance", "POST"), 2);
        QVERIFY(lastBody("carriers/" + carrier + "/insurance", "POST").value("date").isNull());

        // A popup used before shows the blanks clear() leaves, carrier kept.
        CarrierInsuranceModel reused;
        reused.setCarrierId(carrier);
        QVERIFY(load(reused, policy.itemId()));
        QCOMPARE(reused.policy(), QStringLiteral("P-1"));
        QCOMPARE(reused.type(), CarrierInsuranceModel::Liability);
        // Connected after the stored policy was loaded, so the signals counted come from blanking
        // the form alone.
        QSignalSpy changes(&reused, &EditModel::dataChanged);
        QVERIFY(load(reused, QString()));
        QVERIFY(changes.count() > 0);
        QVERIFY(reused.policy().isEmpty());
        QCOMPARE(reused.carrierId(), carrier);

        // An unknown type reads -1 and goes back unchanged.
        const qint64 odd = add("carrier-insurance", { { "carrierId", carrier.toInt() }, { "type", "Auto" } });
        QVERIFY(load(reused, QString::number(odd)));
        QCOMPARE(int(reused.type()), -1);
        QVERIFY(save(reused, &ok));
        QCOMPARE(lastBody("carriers/" + carrier + "/insurance/" + QString::number(odd), "PUT").value("type"),
            QVariant("Auto"));
        // Neither the blank type 0 nor the unknown -1 has a name to show.
        QCOMPARE(CarrierInsuranceModel::getTypeName(CarrierInsuranceModel::Type(0)), QString());
        QCOMPARE(CarrierInsuranceModel::getTypeName(CarrierInsuranceModel::Type(-1)), QString());

        // An empty answer is "Not found!".
        server().armFault(
            "carriers/" + carrier + "/insurance/" + policy.itemId(), 200, 1, { { "body", QVariantMap() } });
        // The fault answers 200 with an empty body, so the status alone does not make a load
        // succeed.
        QVERIFY(load(reused, policy.itemId()));
        QCOMPARE(reused.errorText(), QStringLiteral("Not found!"));
    }
};

QTEST_MAIN(TestCarrierSubRecords)
#include "tst_carriersubrecords.moc"
