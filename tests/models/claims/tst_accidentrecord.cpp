/*
 * Checks the rules an accident model applies by itself through its setters in memory, and those
 * that need the service by loading a stored record or reading the request log. The first slot
 * signs in and looks up the claim id that the link test sends. Each test builds its own model, so
 * no state passes from one to the next except that claim id and what the service has stored. The
 * order of the setter calls matters, since some of them clear or force other fields.
 */
#include "common/DemoAccounts.h"
#include "common/EditRecordTestCase.h"
#include "models/claims/AccidentModel.h"
#include "models/lists/MultiComboBoxModel.h"

#include <QSignalSpy>
#include <QTest>

// The accident record's own rules against the local service: the injuries
// that make the drug and alcohol test compulsory, the switches that clear
// their places, what a chosen order brings, the PADA rule on load, and the
// claim links not sent for an unsaved accident or an empty claim id. The
// demo claim CL-5302 for a claim id; the accidents are the test's own.
class TestAccidentRecord : public EditRecordTestCase
{
    Q_OBJECT

    QString claim;

    // The injury list is given its checked values as text, so the enum numbers become decimal
    // strings here; no values give an empty list, which unchecks everything.
    static QList<QString> texts(const QList<int> &values)
    {
        QList<QString> list;
        for (int v : values)
            list.append(QString::number(v));
        return list;
    }

    // Puts an accident straight into the service's store, past the model, so a test can start from
    // field values that contradict each other. Returns the new id, or an empty string when nothing
    // was stored; callers check for that before they rely on the id.
    QString seeded(const QVariantMap &fields)
    {
        const QVariantList stored = server().addRecords(tenant(), QStringLiteral("accidents"), fields);
        return stored.isEmpty() ? QString() : stored.first().toMap().value(QStringLiteral("id")).toString();
    }

private Q_SLOTS:
    // This slot hides the base one of the same name, so the base set-up must be called explicitly,
    // and before the sign-in. The look-up needs the signed-in session and matches on the case
    // number instead of the default name field.
    void initTestCase()
    {
        SessionTestCase::initTestCase();
        QVERIFY(signInAs(DemoAccounts::admin));
        claim = idByName(QStringLiteral("claims"), QStringLiteral("CL-5302"), QStringLiteral("caseNumber"));
        QVERIFY(!claim.isEmpty());
    }

    // A tow-away alone leaves the choice open, while bodily injury or a fatality forces the switch
    // on and locks it. The last row shows that one compelling injury is enough when a harmless one
    // is checked beside it.
    void injuriesDecidePada_data()
    {
        QTest::addColumn<QList<int>>("injuries");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("pada");
        QTest::newRow("none") << QList<int>() << true << false;
        QTest::newRow("tow-away only") << QList<int> { AccidentModel::TowAwayAccident } << true << false;
        QTest::newRow("bodily injury") << QList<int> { AccidentModel::BodilyInjury } << false << true;
        QTest::newRow("fatality") << QList<int> { AccidentModel::HumanFatality } << false << true;
        QTest::newRow("fatality and tow-away")
            << QList<int> { AccidentModel::HumanFatality, AccidentModel::TowAwayAccident } << false << true;
    }
    void injuriesDecidePada()
    {
        QFETCH(QList<int>, injuries);
        QFETCH(bool, enabled);
        QFETCH(bool, pada);
        AccidentModel model;
        // A fresh model starts with the switch free, so a locked switch further down can come only
        // from the injuries checked in between.
        QVERIFY(model.padaEnabled());
        model.setInjury(true);
        model.injuryModel()->setCheckedValues(texts(injuries));
        QCOMPARE(model.padaEnabled(), enabled);
        QCOMPARE(model.pada(), pada);
    }

    // Clearing the injuries gives the switch back to the user but does not turn it off: the forced
    // value stays until someone changes it.
    void padaStaysOnOnceAnInjuryIsCleared()
    {
        AccidentModel model;
        model.setInjury(true);
        model.injuryModel()->setCheckedValues(texts({ AccidentModel::BodilyInjury }));
        QVERIFY(model.pada());
        model.setInjury(false);
        QVERIFY(model.injuryModel()->checkedValues().isEmpty());
        QVERIFY(model.padaEnabled());
        QVERIFY(model.pada());
    }

    void switchesOffClearTheirPlaces()
    {
        AccidentModel model;
        model.setPADA(true);
        model.setPadaCompanyId(QStringLiteral("8"));
        model.setTowing(true);
        model.setTowingLocationId(QStringLiteral("9"));
        // The spies start after the set-up, so the single signal counted for each switch belongs
        // to turning it off, not to turning it on.
        QSignalSpy padaChanged(&model, &AccidentModel::padaChanged);
        QSignalSpy towingChanged(&model, &AccidentModel::towingChanged);
        model.setPADA(false);
        model.setTowing(false);
        QCOMPARE(padaChanged.size(), 1);
        QCOMPARE(towingChanged.size(), 1);
        QVERIFY(model.padaCompanyId().isEmpty());
        QVERIFY(model.towingLocationId().isEmpty());
    }

    void orderInfoFillsOnlyWhatIsEmpty_data()
    {
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("heldDriver");
        QTest::addColumn<QString>("driverAfter");
        QTest::addColumn<QString>("truckAfter");
        QTest::newRow("no order") << "" << "" << "" << "";
        QTest::newRow("empty fields filled") << "40" << "" << "5" << "101";
        QTest::newRow("own driver kept") << "40" << "9" << "9" << "101";
    }
    void orderInfoFillsOnlyWhatIsEmpty()
    {
        QFETCH(QString, order);
        QFETCH(QString, heldDriver);
        QFETCH(QString, driverAfter);
        QFETCH(QString, truckAfter);
        AccidentModel model;
        // The order id has to be in place before the order's values arrive. In the "no order" row
        // the same driver 5 and truck 101 are offered, yet both fields stay empty.
        model.setOrderId(order);
        model.setDriverId(heldDriver);
        model.setCompanyId(QStringLiteral("2"));
        model.setOrderInfo(QStringLiteral("5"), QStringLiteral("101"), QStringLiteral("5302"), QStringLiteral("3"));
        QCOMPARE(model.driverId(), driverAfter);
        QCOMPARE(model.truckId(), truckAfter);
        QCOMPARE(model.trailerId(), order.isEmpty() ? QString() : QStringLiteral("5302"));
        QCOMPARE(model.companyId(), "2");
    }

    void storedBodilyInjuryOpensWithPadaOn()
    {
        // The stored fields break two rules on purpose: bodily injury with the switch off, and a
        // towing location 77 without towing. Loading must settle both, so the model opens with the
        // switch on and locked and with no location.
        const QString id = seeded({ { "caseNumber", "AC-T-PADA" }, { "status", "Open" }, { "pada", false },
            { "injury", true }, { "bodilyInjury", true }, { "towing", false }, { "towingLocationId", 77 } });
        QVERIFY(!id.isEmpty());
        AccidentModel model;
        QVERIFY(load(model, id));
        QVERIFY2(model.errorText().isEmpty(), qPrintable(model.errorText()));
        QCOMPARE(model.caseNumber(), "AC-T-PADA");
        QVERIFY(model.injury());
        QCOMPARE(model.injuryModel()->checkedValues().size(), 1);
        QVERIFY(!model.padaEnabled());
        QVERIFY(model.pada());
        QVERIFY(model.towingLocationId().isEmpty());
    }

    void linksOfAnUnsavedAccidentOrEmptyIdSendNothing_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<bool>("emptyClaim");
        QTest::newRow("unsaved accident") << false << false;
        QTest::newRow("empty claim") << true << true;
    }
    void linksOfAnUnsavedAccidentOrEmptyIdSendNothing()
    {
        QFETCH(bool, stored);
        QFETCH(bool, emptyClaim);
        // An empty id makes the load below open a new accident, which has no id to build a link
        // path from.
        const QString id = stored ? seeded({ { "caseNumber", "AC-T-LINK" }, { "status", "Open" } }) : QString();
        QCOMPARE(id.isEmpty(), !stored);
        AccidentModel model;
        QVERIFY(load(model, id));
        // The log is emptied after the first load, so the pattern below can match only what the
        // two link calls sent.
        server().clearRequestLog();
        model.addClaim(emptyClaim ? QString() : claim);
        model.deleteClaim(emptyClaim ? QString() : claim);
        // A later request proves the earlier ones would have been logged.
        QVERIFY(load(model, id));
        QCOMPARE(server().requestLog(QStringLiteral("accidents/*/claims*")).size(), 0);
    }
};

QTEST_MAIN(TestAccidentRecord)
#include "tst_accidentrecord.moc"
