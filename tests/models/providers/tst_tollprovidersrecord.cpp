/*
 * Tests TollProvidersModel at two levels. The name list, the earliest start date and the save body
 * are checked on the model alone, while loading, saving and refusals go through the local service.
 * Fixed dates are passed in for the date rule, but the save test works from the service's current
 * day, so it holds on any date. In the tests with refused saves one model is changed and saved
 * several times, so each step builds on the state left by the one before.
 */
#include "common/DemoAccounts.h"
#include "common/EditRecordTestCase.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/providers/TollProvidersModel.h"
#include "tools/converters/DateHelper.h"

// Northwind's toll accounts against the local service: "PrePass Fleet"
// (an account number), "I-PASS Chicago" (a client id) and the old
// "E-ZPass East". Each program's fields in a save, the earliest start date
// and what a saved account can no longer change.
class TestTollProvidersRecord : public EditRecordTestCase
{
    Q_OBJECT

    using Provider = TollProvidersModel::Provider;

    QString account(const char *name)
    {
        // Toll accounts are looked up by their name, so the text must match the demo data exactly.
        return idByName(QStringLiteral("toll-providers"), QString::fromUtf8(name));
    }

private Q_SLOTS:
    void initTestCase()
    {
        SessionTestCase::initTestCase();
        QVERIFY(signInAs(DemoAccounts::admin));
    }

    void eZPassIsShownButNotOffered()
    {
        TollProvidersModel model;
        const ComboBoxListModel *list = model.providerModel();
        QStringList texts;
        for (int row = 0; row < list->rowCount(); ++row)
            texts.append(list->data(list->index(row, 0), ComboBoxListModel::TextRole).toString());
        // E-ZPass is missing here but still has a display name, which accounts already using it
        // need.
        QCOMPARE(texts, (QStringList { " ", "I-PASS", "Bestpass", "Ktag", "Expresstoll", "PrePass" }));
        QCOMPARE(TollProvidersModel::getProviderName(Provider::EZPass), QStringLiteral("E-ZPass"));
        // Values outside the enum, above or below it, give an empty name.
        QCOMPARE(TollProvidersModel::getProviderName(Provider(7)), QString());
        QCOMPARE(TollProvidersModel::getProviderName(Provider(-1)), QString());

        QVERIFY(load(model, account("E-ZPass East")));
        // The load sets a provider that the list does not offer, so the model must not check a
        // loaded value against the list.
        QCOMPARE(model.provider(), Provider::EZPass);
        QCOMPARE(model.startDate(), QDate(2024, 6, 3));
        QVERIFY(!model.active());
    }

    void earliestStartDate_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("earliest");
        // The rule takes two months off and keeps the day number; days the target month lacks run
        // on into the next one. For 30 April 2026 that is 30 February, two days past the 28th, so
        // 2 March. QDate::addMonths would stop at 28 February instead and fail these rows.
        QTest::newRow("15 May") << QDate(2026, 5, 15) << QDate(2026, 3, 15);
        QTest::newRow("30 April: 30 February runs on to 2 March") << QDate(2026, 4, 30) << QDate(2026, 3, 2);
        QTest::newRow("30 April of a leap year: 1 March") << QDate(2028, 4, 30) << QDate(2028, 3, 1);
        QTest::newRow("29 April of a leap year: 29 February") << QDate(2028, 4, 29) << QDate(2028, 2, 29);
        QTest::newRow("31 August: 31 June runs on to 1 July") << QDate(2026, 8, 31) << QDate(2026, 7, 1);
        // Two months before January is November of the year before. It has 30 days, so the 31st
        // becomes 1 December 2025.
        QTest::newRow("across the year") << QDate(2026, 1, 31) << QDate(2025, 12, 1);
        QTest::newRow("31 March: 31 January") << QDate(2026, 3, 31) << QDate(2026, 1, 31);
    }

    void earliestStartDate()
    {
        QFETCH(QDate, today);
        QFETCH(QDate, earliest);
        // The day is an argument and not read from the clock, which lets the leap year rows run at
        // any time.
        QCOMPARE(TollProvidersModel::earliestStartDate(today), earliest);
    }

    void saveSendsEachProgramsFields_data()
    {
        // The three text columns are what the body must hold. An empty one means that the program
        // does not send that field.
        QTest::addColumn<int>("provider");
        QTest::addColumn<QString>("clientId");
        QTest::addColumn<QString>("accountNumber");
        QTest::addColumn<QString>("apiKey");
        QTest::newRow("PrePass") << int(Provider::PrePass) << ""
                                 << "A-1"
                                 << "";
        QTest::newRow("Bestpass") << int(Provider::Bestpass) << ""
                                  << "A-1"
                                  << "K-1";
        QTest::newRow("I-PASS") << int(Provider::IPass) << "C-1"
                                << ""
                                << "";
        QTest::newRow("Ktag") << int(Provider::Ktag) << ""
                              << ""
                              << "";
    }

    void saveSendsEachProgramsFields()
    {
        QFETCH(int, provider);
        QFETCH(QString, clientId);
        QFETCH(QString, accountNumber);
        QFETCH(QString, apiKey);
        TollProvidersModel model;
        model.setProvider(Provider(provider));
        model.setLogin(QStringLiteral("login"));
        model.setPassword(QStringLiteral("p w"));
        // Client id, account number and API key are set for every program, so an empty value in
        // the body is one that saveBody left out. For I-PASS only "C-1" remains of the three.
        model.setClientId(QStringLiteral("C-1"));
        model.setAccountNumber(QStringLiteral("A-1"));
        model.setApiKey(QStringLiteral("K-1"));
        const HttpParams body = model.saveBody();
        QCOMPARE(body.value("clientId").toString(), clientId);
        QCOMPARE(body.value("accountNumber").toString(), accountNumber);
        QCOMPARE(body.value("apiKey").toString(), apiKey);
        // Login and password go for every program, as held.
        QCOMPARE(body.value("login").toString(), QStringLiteral("login"));
        QCOMPARE(body.value("password").toString(), QStringLiteral("p w"));
        // No start date was set, and the body must carry it as null and not as some default day.
        QVERIFY(body.value("startDate").isNull());
    }

    void newAccountsAndWhatStaysFixed()
    {
        TollProvidersModel model;
        QVERIFY(load(model, QStringLiteral("0")));
        model.setName(QStringLiteral("Bestpass Test"));
        model.setProvider(Provider::Bestpass);
        model.setAccountNumber(QStringLiteral("BP-1"));
        model.setApiKey(QStringLiteral("bp-key"));
        // Before the two-month limit of the service's day: refused.
        const QDate earliest = TollProvidersModel::earliestStartDate(DateHelper::currentServerDate());
        // One day too early: with 15 May 2026 as the service's day the limit is 15 March, so 14
        // March is tried.
        model.setStartDate(earliest.addDays(-1));
        // Starts as true so that the check for a refusal passes only if save has written false.
        bool ok = true;
        QVERIFY(save(model, &ok));
        QVERIFY(!ok);
        // A refused save leaves the model new, so the same object can be corrected and saved
        // again.
        QVERIFY(model.isNew());
        // The limit itself is allowed.
        model.setStartDate(earliest);
        QVERIFY(save(model, &ok));
        QVERIFY2(ok, qPrintable(model.errorText()));
        QVERIFY(!model.isNew());
        QCOMPARE(model.apiKey(), QStringLiteral("bp-key"));

        // The password can change; the program, the start date and the login cannot.
        TollProvidersModel saved;
        // A second model reads the account back, so the date compared comes from the service and
        // not from the fields set above.
        QVERIFY(load(saved, model.itemId()));
        QCOMPARE(saved.startDate(), earliest);
        saved.setPassword(QStringLiteral("new"));
        QVERIFY(save(saved, &ok) && ok);
        // The account was created without a login, so adding one later counts as a change and is
        // refused.
        saved.setLogin(QStringLiteral("other"));
        QVERIFY(save(saved, &ok));
        QVERIFY(!ok);
        QVERIFY(!saved.errorText().isEmpty());
        // The login goes back to empty first, so that the next refusal can come only from the
        // changed program.
        saved.setLogin(QString());
        saved.setProvider(Provider::PrePass);
        QVERIFY(save(saved, &ok));
        QVERIFY(!ok);
    }

    void prePassNeedsItsAccountNumber()
    {
        TollProvidersModel model;
        QVERIFY(load(model, account("PrePass Fleet")));
        QCOMPARE(model.accountNumber(), QStringLiteral("PP-204118"));
        QCOMPARE(model.password(), QStringLiteral("PrePass#2026"));
        bool ok = false;
        // The unchanged account is saved first and accepted, so the later refusal is due to the
        // emptied account number alone.
        QVERIFY(save(model, &ok));
        QVERIFY2(ok, qPrintable(model.errorText()));
        model.setAccountNumber(QString());
        QVERIFY(save(model, &ok));
        QVERIFY(!ok);
    }
};

QTEST_GUILESS_MAIN(TestTollProvidersRecord)
#include "tst_tollprovidersrecord.moc"
