/*
 * Takes edit models through the round a user would: made by EditFactory, loaded by id, changed
 * through setters and saved, then compared both in their own state and in the request bodies the
 * server recorded. Answers that the demo data cannot give, such as failures or unknown values,
 * come from faults armed on the server. A few rules that need no service are checked on a bare
 * MaintenanceModel. One admin sign-in serves the whole run, and tests that save or delete work on
 * records other tests also read, so their order and their choice of record matter.
 */
#include "common/DemoAccounts.h"
#include "common/EditRecordTestCase.h"
#include "models/accounting/AccountModel.h"
#include "models/accounting/TollModel.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/messaging/SmsHistoryModel.h"
#include "models/tables/EnumColumnNames.h"
#include "models/shop/MaintenanceModel.h"
#include "catalogue/EditFactory.h"
#include "tools/quickbooks/AccountTypesQBHelper.h"

#include <memory>

// The toll, account, maintenance and text-message records against the local
// service. Demo records used: Aisha Khan's tolls "EZ-4410-0021" (posted by
// a provider) and "PP-2210" (entered by hand); Northwind Freight Lines'
// accounts "Fuel", "Fuel - Reefer" and "Receivables"; truck 101's
// maintenance "MT-101-7" with its charge to Maria Lopez; the text messages
// to Maria, one failed.
class TestAccountingRecords : public EditRecordTestCase
{
    Q_OBJECT

    template<typename Model> static std::unique_ptr<Model> made(const char *window)
    {
        // Made the way the edit window makes it.
        return std::unique_ptr<Model>(qobject_cast<Model *>(EditFactory::model(QString::fromLatin1(window))));
    }

    // Gives the visible texts in row order, so comparing with a list checks the order of the
    // choices as well.
    static QStringList texts(const ComboBoxListModel *list)
    {
        QStringList out;
        for (int row = 0; row < list->rowCount(); ++row)
            out.append(list->data(list->index(row), ComboBoxListModel::TextRole).toString());
        return out;
    }

    // Tolls are looked up by transponder instead of by name.
    QString tollId(const char *transponder) { return idByName("tolls", transponder, "transponder"); }

private Q_SLOTS:
    void initTestCase()
    {
        // This slot hides the one of the base class, so QtTest does not run that by itself; it has
        // to come first because signing in needs what it sets up.
        SessionTestCase::initTestCase();
        QVERIFY(signInAs(DemoAccounts::admin));
    }

    // Tolls.

    void ownerCharge_data()
    {
        // deduct is 2 when the owner deducts, 1 for the driver and 0 for nobody. The owner's box
        // is usable only with a driver, an owner and a deduct of 1 or 2, and it is ticked only for
        // 2.
        QTest::addColumn<bool>("driverSet");
        QTest::addColumn<bool>("ownerEnabled");
        QTest::addColumn<uint>("deduct");
        QTest::addColumn<bool>("payToOwner");
        QTest::addColumn<bool>("payToOwnerEnabled");
        QTest::newRow("owner deducts") << true << true << 2u << true << true;
        QTest::newRow("driver deducts") << true << true << 1u << false << true;
        QTest::newRow("nobody deducts") << true << true << 0u << false << false;
        // The last two rows keep deduct at 2, which would tick the box, and take away the owner or
        // the driver in turn; either one is enough to clear and disable it.
        QTest::newRow("no owner") << true << false << 2u << false << false;
        QTest::newRow("no driver") << false << true << 2u << false << false;
    }

    void ownerCharge()
    {
        QFETCH(bool, driverSet);
        QFETCH(bool, ownerEnabled);
        QFETCH(uint, deduct);
        QFETCH(bool, payToOwner);
        QFETCH(bool, payToOwnerEnabled);
        auto toll = made<TollModel>("tolls");
        // The id "0" loads a new record.
        QVERIFY(load(*toll, QStringLiteral("0")));
        // The groups have to be there already, as the first row supplies the value that is ticked
        // below.
        QVERIFY(toll->driverGroupsModel()->rowCount() > 0);
        // Something to clear first.
        toll->setDriverId(QStringLiteral("1"));
        // Puts the toll in the state where the owner pays, so that a row expecting false shows a
        // value being cleared and not just one that was never set.
        toll->updateDriverRelatedFields(2, true, QString());
        toll->setDriverId(driverSet ? idByName("drivers", "Khan", "lastName") : QString());
        const QString group = toll->driverGroupsModel()
                                  ->data(toll->driverGroupsModel()->index(0), MultiComboBoxModel::ValueRole)
                                  .toString();
        // The group is ticked in all the rows, even without a driver: it does not depend on the
        // owner rule.
        toll->updateDriverRelatedFields(deduct, ownerEnabled, group);
        QCOMPARE(toll->payToOwner(), payToOwner);
        QCOMPARE(toll->payToOwnerEnabled(), payToOwnerEnabled);
        QCOMPARE(toll->driverGroupsModel()->checkedValues().size(), 1);
        // An empty group unticks what the call before had ticked.
        toll->updateDriverRelatedFields(deduct, ownerEnabled, QString());
        QVERIFY(toll->driverGroupsModel()->checkedValues().isEmpty());
    }

    void providerDatesStayOut_data()
    {
        QTest::addColumn<QString>("transponder");
        QTest::addColumn<bool>("fromProvider");
        QTest::newRow("posted by a provider") << QStringLiteral("EZ-4410-0021") << true;
        QTest::newRow("entered by hand") << QStringLiteral("PP-2210") << false;
    }

    void providerDatesStayOut()
    {
        QFETCH(QString, transponder);
        QFETCH(bool, fromProvider);
        auto toll = made<TollModel>("tolls");
        // The temporary byte array lives until the end of this statement, long enough for the
        // lookup.
        const QString id = tollId(transponder.toLatin1().constData());
        QVERIFY(load(*toll, id));
        QCOMPARE(toll->errorText(), QString());
        QCOMPARE(toll->transponder(), transponder);
        // For a toll posted by a provider this is true, and the same flag decides below which
        // dates are left out of the save.
        QCOMPARE(toll->providerIdEnabled(), fromProvider);
        QVERIFY(toll->transactionDate().isValid());
        // Aisha has an owner who takes her tolls.
        QVERIFY(toll->payToOwnerEnabled());
        // Starts as the opposite of what is expected, so that the check passes only if save()
        // reports the result.
        bool ok = false;
        QVERIFY(save(*toll, &ok));
        QVERIFY2(ok, qPrintable(toll->errorText()));
        const QVariantMap body = saves("tolls/" + id).first().toMap();
        // The toll entered by hand sends both dates; the provider's toll must contain neither key,
        // not even with a null value, although the model has a valid transaction date.
        QCOMPARE(body.contains("postDate"), !fromProvider);
        QCOMPARE(body.contains("transactionDate"), !fromProvider);
        QCOMPARE(body.value("transponder").toString(), transponder);
        // The groups must go out as a list, whatever the number ticked.
        QVERIFY(body.value("driverGroups").canConvert<QVariantList>());
    }

    void failedGroupsStillLoadTheToll()
    {
        // Armed for one request, so the first load below meets the failure and the second gets the
        // real groups.
        server().armFault(
            "drivers/groups", 500, 1, { { "body", QVariantMap { { "message", "Groups are away" } } } });
        auto toll = made<TollModel>("tolls");
        // Connected before the load, since the error is reported while it runs.
        QSignalSpy errors(toll.get(), &EditModel::error);
        QVERIFY(load(*toll, tollId("PP-2210")));
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.first().at(0).toString(), QStringLiteral("Groups are away"));
        // The toll itself is filled in although its groups failed; only the group list stays
        // empty.
        QCOMPARE(toll->transponder(), QStringLiteral("PP-2210"));
        QCOMPARE(toll->driverGroupsModel()->rowCount(), 0);
        QVERIFY(load(*toll, tollId("PP-2210")));
        // Two requests show that the failed answer was not kept: loading again asks for the groups
        // again.
        QCOMPARE(server().requestCount("drivers/groups", "GET"), 2);
        QVERIFY(toll->driverGroupsModel()->rowCount() > 0);
        QCOMPARE(toll->errorText(), QString());
    }

    void longTransponderRefused()
    {
        auto toll = made<TollModel>("tolls");
        QVERIFY(load(*toll, QStringLiteral("0")));
        // 17 characters, one more than the 16 that the error text has to mention.
        toll->setTransponder(QStringLiteral("12345678901234567"));
        toll->setAmount(4.5);
        bool ok = true;
        QVERIFY(save(*toll, &ok));
        QVERIFY(!ok);
        QVERIFY2(toll->errorText().contains("16"), qPrintable(toll->errorText()));
        // A refused save leaves the record new, without an id from the service.
        QVERIFY(toll->isNew());
    }

    // Accounts.

    void classRuleOnANewAccount()
    {
        auto account = made<AccountModel>("accounts");
        QVERIFY(load(*account, QStringLiteral("0")));
        // Choosing a class also chooses a type and refills the type list: Revenue gives Income,
        // the first of its two types.
        account->setAccountClass(QBTypes::AccountClass::Revenue);
        QCOMPARE(account->accountType(), QBTypes::AccountType::Income);
        QCOMPARE(texts(account->accounts()), (QStringList { "Income", "Other Income" }));
        // A new account is offered the special types of its class.
        account->setAccountClass(QBTypes::AccountClass::Liability);
        QVERIFY(texts(account->accounts()).contains("Accounts Payable"));
        // A new account may choose among five classes; savedAccountLosesSpecialTypes() shows that
        // a saved one is not offered Equity.
        QCOMPARE(texts(account->accountClasses()).size(), 5);
        // Taking the class away takes the type away too.
        account->setAccountClass(QBTypes::AccountClass::None);
        QCOMPARE(account->accountType(), QBTypes::AccountType::None);
    }

    void savedAccountLosesSpecialTypes()
    {
        auto account = made<AccountModel>("accounts");
        QVERIFY(load(*account, idByName("accounts", "Fuel")));
        QCOMPARE(account->accountClass(), QBTypes::AccountClass::Expense);
        QVERIFY(account->isTypeEnabled());
        QVERIFY(!texts(account->accountClasses()).contains("Equity"));
        account->setAccountClass(QBTypes::AccountClass::Liability);
        // A change of class picks a type from the shorter list of a saved account, here its first
        // entry.
        QCOMPARE(account->accountType(), QBTypes::AccountType::LongTermLiability);
        // Accounts Payable is absent, though a new account of the same class is offered it.
        QCOMPARE(texts(account->accounts()),
            (QStringList { "Long Term Liability", "Other Current Liability", "Credit Card" }));
        account->setAccountClass(QBTypes::AccountClass::Expense);
        // Going to another class and back must not bring the hidden class into the list again.
        QVERIFY(!texts(account->accountClasses()).contains("Equity"));
    }

    void specialTypeKeptAsItsOwn()
    {
        auto account = made<AccountModel>("accounts");
        QVERIFY(load(*account, idByName("accounts", "Receivables")));
        QCOMPARE(account->accountType(), QBTypes::AccountType::AccountsReceivable);
        // A saved account normally has no special types to choose from, but its own must stay in
        // the list, or the page could not show the current type.
        QVERIFY(texts(account->accounts()).contains("Accounts Receivable"));
        // The type is locked here, unlike that of the plain "Fuel" account above.
        QVERIFY(!account->isTypeEnabled());
        QVERIFY(account->isQBExported());
    }

    void subaccountAndParent()
    {
        auto account = made<AccountModel>("accounts");
        QVERIFY(load(*account, idByName("accounts", "Fuel - Reefer")));
        QVERIFY(account->subaccount());
        QCOMPARE(account->parentId(), idByName("accounts", "Fuel"));
        // Unticking the box drops the parent at once, before any save.
        account->setSubaccount(false);
        QCOMPARE(account->parentId(), QString());
        auto parent = made<AccountModel>("accounts");
        QVERIFY(load(*parent, idByName("accounts", "Fuel")));
        QVERIFY(!parent->subaccount());
        // An account without a parent gives an empty string, not "0".
        QCOMPARE(parent->parentId(), QString());
    }

    void typeNamesWithBlanks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("type");
        // The numbers are those of the type enumeration. Blanks and case do not count, so "other
        // current asset" gives the same 8 as its key would.
        QTest::newRow("with blanks") << QStringLiteral("Accounts Receivable") << 12;
        QTest::newRow("key") << QStringLiteral("AccountsPayable") << 14;
        QTest::newRow("case and blanks aside") << QStringLiteral("other current asset") << 8;
        // The helper gives 0 for a name it does not know, whereas AccountModel shows an unknown
        // type from the service as -1.
        QTest::newRow("unknown") << QStringLiteral("Crypto") << 0;
    }

    void typeNamesWithBlanks()
    {
        QFETCH(QString, text);
        QFETCH(int, type);
        QCOMPARE(int(AccountTypesQBHelper::typeFromString(text)), type);
    }

    void listColumnNames_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        // Keys are turned into readable names, and a name that already has its blanks stays as it
        // is.
        QTest::newRow("type") << int(SqlTableColumn::AccountType) << "OtherCurrentAsset" << "Other Current Asset";
        QTest::newRow("type with blanks") << int(SqlTableColumn::AccountType) << "Accounts Payable"
                                          << "Accounts Payable";
        QTest::newRow("class") << int(SqlTableColumn::AccountClass) << "Liability" << "Liability";
        // An unknown key gives an empty text, not the key itself.
        QTest::newRow("unknown class") << int(SqlTableColumn::AccountClass) << "Cash" << "";
    }

    void listColumnNames()
    {
        QFETCH(int, type);
        QFETCH(QString, key);
        QFETCH(QString, name);
        QVERIFY(EnumColumnNames::has(SqlTableColumn::Type(type)));
        QCOMPARE(EnumColumnNames::name(SqlTableColumn::Type(type), key), name);
    }

    void readAndSavedBackAsItCame()
    {
        const QString id = idByName("accounts", "Operating");
        // A fault with status 200 works as a made-up answer: the next GET of this account gets
        // this body. Limiting it to GET lets the later save reach the real service.
        server().armFault("accounts/" + id, 200, 1,
            { { "method", "GET" },
                { "body",
                    QVariantMap { { "id", id.toLongLong() }, { "name", "Operating" },
                        { "accountClass", "Asset" }, { "accountType", "Accounts Receivable" },
                        { "companyId", idByName("companies", "Northwind Freight Lines").toLongLong() } } } });
        auto account = made<AccountModel>("accounts");
        QVERIFY(load(*account, id));
        // The service's spelling with blanks is understood as well as the key.
        QCOMPARE(account->accountType(), QBTypes::AccountType::AccountsReceivable);
        // A class this client does not know goes back as it came.
        server().armFault("accounts/" + id, 200, 1,
            { { "method", "GET" },
                { "body",
                    QVariantMap { { "id", id.toLongLong() }, { "name", "Operating" },
                        { "accountClass", "Cash" }, { "accountType", "Bank" } } } });
        QVERIFY(load(*account, id));
        // -1 marks a class that has no value in the enumeration; the text from the service is kept
        // beside it, which the saved body shows.
        QCOMPARE(int(account->accountClass()), -1);
        bool ok = true;
        QVERIFY(save(*account, &ok));
        // The save fails, yet the body that was sent still says "Cash", so the unknown class was
        // neither dropped nor replaced.
        QVERIFY(!ok);
        const QVariantMap body = saves("accounts/" + id).first().toMap();
        QCOMPARE(body.value("accountClass").toString(), QStringLiteral("Cash"));
        QVERIFY2(account->errorText().contains("Cash"), qPrintable(account->errorText()));
        // So does a type.
        server().armFault("accounts/" + id, 200, 1,
            { { "method", "GET" },
                { "body",
                    QVariantMap { { "id", id.toLongLong() }, { "name", "Operating" },
                        { "accountClass", "Asset" }, { "accountType", "Crypto" } } } });
        QVERIFY(load(*account, id));
        QCOMPARE(int(account->accountType()), -1);
        // Only the body matters here; whether the service accepts the type is left open.
        QVERIFY(save(*account, &ok));
        // last(), because the list of saves still begins with the one for the class.
        const QVariantMap typeBody = saves("accounts/" + id).last().toMap();
        QCOMPARE(typeBody.value("accountType").toString(), QStringLiteral("Crypto"));
    }

    void newAccountBody()
    {
        auto account = made<AccountModel>("accounts");
        QVERIFY(load(*account, QStringLiteral("0")));
        account->setName(QStringLiteral("Tolls payable"));
        account->setAccountClass(QBTypes::AccountClass::Liability);
        // The company is looked up by name, so the test does not depend on a fixed id.
        account->setInvoicingCompanyId(idByName("companies", "Northwind Freight Lines"));
        bool ok = false;
        QVERIFY(save(*account, &ok));
        QVERIFY2(ok, qPrintable(account->errorText()));
        const QVariantMap body = saves("accounts").first().toMap();
        // value() of an absent key is null too, so contains() is needed to show that the number is
        // sent as an explicit null.
        QVERIFY(body.contains("accountNumber") && body.value("accountNumber").isNull());
        QVERIFY(body.value("parentId").isNull());
        // The list shows "Long Term Liability", but the key without blanks is what goes out. It is
        // also the default, although Accounts Payable is offered to a new account.
        QCOMPARE(body.value("accountType").toString(), QStringLiteral("LongTermLiability"));
        QCOMPARE(body.value("accountClass").toString(), QStringLiteral("Liability"));
        QVERIFY(!account->isNew());
        // Saved: the special types of its class are gone.
        QVERIFY(!texts(account->accounts()).contains("Accounts Payable"));
    }

    void quickBooksActionsShow()
    {
        // An account of its own, so that the demo's stay as they are.
        auto account = made<AccountModel>("accounts");
        QVERIFY(load(*account, QStringLiteral("0")));
        account->setName(QStringLiteral("Detention paid"));
        account->setAccountClass(QBTypes::AccountClass::Expense);
        account->setInvoicingCompanyId(idByName("companies", "Northwind Freight Lines"));
        bool ok = false;
        QVERIFY(save(*account, &ok));
        QVERIFY2(ok, qPrintable(account->errorText()));
        // Checked only after the save, which turns the new account into a stored record.
        QVERIFY(account->qbEnabled() != 0);
        QSignalSpy updated(account.get(), &EditModel::qbUpdated);
        // The account's own invoicing company, whatever the page passes.
        account->updateQB(0);
        // Linking ends through a signal, so the result is taken from qbUpdated and the state is
        // read after it.
        QVERIFY(updated.wait(20000));
        QVERIFY2(updated.first().at(0).toBool(), qPrintable(account->errorText()));
        QVERIFY(account->isQBExported());
        // Once exported, the type can no longer be changed.
        QVERIFY(!account->isTypeEnabled());
        account->unlinkQB(0);
        // The same spy waits for one more signal, hence last() for the result of the unlinking.
        QVERIFY(updated.wait(20000));
        QVERIFY2(updated.last().at(0).toBool(), qPrintable(account->errorText()));
        QVERIFY(!account->isQBExported());
    }

    // Maintenances.

    void maintenanceBody()
    {
        auto maintenance = made<MaintenanceModel>("maintenances");
        const QString id = idByName("maintenances", "MT-101-7", "invoiceNumber");
        QVERIFY(load(*maintenance, id));
        QCOMPARE(maintenance->errorText(), QString());
        QCOMPARE(maintenance->truckId(), idByName("trucks", "101", "unitNumber"));
        // Relies on the charge that deleteChargeOnSuccessOnly() removes, so this test has to stay
        // before that one.
        QCOMPARE(maintenance->countCharges(), 1);
        QCOMPARE(maintenance->odometer(), 412300);
        QVERIFY(!maintenance->invoiceCompanyId().isEmpty());
        bool ok = false;
        QVERIFY(save(*maintenance, &ok));
        QVERIFY2(ok, qPrintable(maintenance->errorText()));
        const QVariantMap body = saves("maintenances/" + id).first().toMap();
        // These must not be sent back to the service, even though the loaded model has values for
        // some of them, such as the charge count and the invoicing company.
        for (const char *key : { "companyId", "address", "countCharges", "payToOwner", "invoiceCompanyId" })
            QVERIFY2(!body.contains(key), key);
        QCOMPARE(body.value("invoiceNumber").toString(), QStringLiteral("MT-101-7"));
        QCOMPARE(body.value("shopId").toString(), maintenance->shop());
    }

    void driverFromTheTruck_data()
    {
        QTest::addColumn<bool>("truck");
        QTest::addColumn<QString>("driverBefore");
        QTest::addColumn<int>("charges");
        QTest::addColumn<QString>("proposed");
        QTest::addColumn<QString>("driverAfter");
        // The proposed driver is taken only with a truck set, no driver yet, no charges and an id
        // other than "0". Each further row breaks one of these conditions and keeps the driver as
        // it was.
        QTest::newRow("taken") << true << QString() << 0 << "7"
                               << "7";
        QTest::newRow("no truck") << false << QString() << 0 << "7" << QString();
        QTest::newRow("a driver already") << true << "5" << 0 << "7"
                                          << "5";
        QTest::newRow("charges exist") << true << QString() << 1 << "7" << QString();
        QTest::newRow("no id") << true << QString() << 0 << "0" << QString();
    }

    void driverFromTheTruck()
    {
        QFETCH(bool, truck);
        QFETCH(QString, driverBefore);
        QFETCH(int, charges);
        QFETCH(QString, proposed);
        QFETCH(QString, driverAfter);
        MaintenanceModel maintenance;
        maintenance.setTruckId(truck ? QStringLiteral("3") : QString());
        maintenance.setDriverId(driverBefore);
        // Set by hand, so that the rule about charges can be tried without any charge on a
        // service.
        maintenance.setCountCharges(charges);
        maintenance.updateDriverId(proposed);
        QCOMPARE(maintenance.driverId(), driverAfter);
    }

    void shopAddress_data()
    {
        QTest::addColumn<bool>("shop");
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<QString>("address");
        // The street makes the first line; city, state with zip, and country make the second,
        // parted by commas. Empty parts take their separators with them.
        QTest::newRow("two lines") << true << QStringList { "12 Main St", "Dallas", "TX", "75201", "US" }
                                   << "12 Main St\nDallas, TX 75201, US";
        QTest::newRow("second line alone")
            << true << QStringList { "", "Dallas", "TX", "", "" } << "Dallas, TX";
        // Without a city and state the zip stands alone, with no comma or blank in front.
        QTest::newRow("zip without state")
            << true << QStringList { "1 Oak", "", "", "75201", "" } << "1 Oak\n75201";
        QTest::newRow("nothing") << true << QStringList { "", "", "", "", "" } << "";
        QTest::newRow("no shop") << false << QStringList { "12 Main St", "Dallas", "TX", "75201", "US" }
                                 << "";
    }

    void shopAddress()
    {
        QFETCH(bool, shop);
        QFETCH(QStringList, parts);
        QFETCH(QString, address);
        MaintenanceModel maintenance;
        maintenance.setShopId(QStringLiteral("4"));
        // Gives the model an address to lose, so the rows that expect an empty one show that it
        // was cleared.
        maintenance.updateShopAddress(QStringLiteral("old"), QString(), QString(), QString(), QString());
        // Has to come before the update below, which gives no address when no shop is set, even if
        // all the parts are filled.
        maintenance.setShopId(shop ? QStringLiteral("4") : QString());
        maintenance.updateShopAddress(parts[0], parts[1], parts[2], parts[3], parts[4]);
        QCOMPARE(maintenance.address(), address);
    }

    void deleteChargeOnSuccessOnly()
    {
        auto maintenance = made<MaintenanceModel>("maintenances");
        const QString id = idByName("maintenances", "MT-101-7", "invoiceNumber");
        QVERIFY(load(*maintenance, id));
        QCOMPARE(maintenance->countCharges(), 1);
        // The charge list is filled separately from the record, so it is selected before a row is
        // read.
        QVERIFY(selectAndWait(*maintenance->chargesModel()));
        QCOMPARE(maintenance->chargesModel()->rowCount(), 1);
        // The first column supplies the id that deleteCharge() takes.
        const QString charge = maintenance->chargesModel()
                                   ->data(maintenance->chargesModel()->index(0, 0), Qt::DisplayRole)
                                   .toString();
        QVERIFY(!charge.isEmpty());
        // The wildcards stand for the driver and the charge, and the single count lets the second
        // attempt through to the service.
        server().armFault("drivers/*/charges/*", 409, 1,
            { { "method", "DELETE" }, { "body", QVariantMap { { "message", "The charge is settled." } } } });
        QSignalSpy errors(maintenance.get(), &EditModel::error);
        maintenance->deleteCharge(charge);
        QVERIFY(errors.wait(10000));
        QCOMPARE(errors.first().at(0).toString(), QStringLiteral("The charge is settled."));
        // The count goes down only after the service has agreed, so a refused delete leaves it at
        // 1.
        QCOMPARE(maintenance->countCharges(), 1);
        QSignalSpy counted(maintenance.get(), &MaintenanceModel::countChargesChanged);
        // The same call again, now without the fault; the changed count is the sign that it
        // succeeded.
        maintenance->deleteCharge(charge);
        QVERIFY(counted.wait(10000));
        QCOMPARE(maintenance->countCharges(), 0);
    }

    // Text messages.

    void messageUser_data()
    {
        QTest::addColumn<QVariant>("userName");
        QTest::addColumn<QString>("user");
        QTest::newRow("named") << QVariant("Adam Admin") << "Adam Admin";
        // An invalid QVariant makes the test leave out the user object, and the model then falls
        // back on the user id.
        QTest::newRow("no name: the id") << QVariant() << "17";
    }

    void messageUser()
    {
        QFETCH(QVariant, userName);
        QFETCH(QString, user);
        const QString id = idByName("text-messages", "Maria, please call dispatch.", "body");
        // The row has no sending date, which is why dateSent() must come out invalid at the end.
        QVariantMap row { { "id", id.toLongLong() }, { "userId", 17 }, { "body", "Hi" },
            { "errorCode", "30003" } };
        if (userName.isValid())
            row.insert("user", QVariantMap { { "id", 17 }, { "name", userName } });
        server().armFault("text-messages/" + id, 200, 1, { { "method", "GET" }, { "body", row } });
        auto message = made<SmsHistoryModel>("sms_history");
        QVERIFY(load(*message, id));
        QCOMPARE(message->user(), user);
        // id() gives the id of the user, 17, and not that of the message.
        QCOMPARE(message->id(), QStringLiteral("17"));
        QVERIFY(!message->dateSent().isValid());
    }

    void failedMessageShownAndSaveEndsAtOnce()
    {
        auto message = made<SmsHistoryModel>("sms_history");
        const QString id = idByName("text-messages", "Maria, please call dispatch.", "body");
        QVERIFY(load(*message, id));
        // The failure of the message is data of the record, so it must not appear as an error of
        // the model.
        QCOMPARE(message->errorText(), QString());
        QCOMPARE(message->status(), QStringLiteral("failed"));
        QCOMPARE(message->errorCode(), QStringLiteral("30003"));
        QCOMPARE(message->errorMessage(), QStringLiteral("Unreachable destination handset"));
        QVERIFY(!message->user().isEmpty());
        QVERIFY(message->dateCreated().isValid());
        QSignalSpy saved(message.get(), &EditModel::saved);
        message->save();
        // No wait here: save() has to emit saved before it returns, since there is nothing to
        // send.
        QCOMPARE(saved.count(), 1);
        QCOMPARE(saved.first().at(0).toBool(), true);
        QVERIFY(!message->saving());
        // The star covers the path with or without an id, so neither an update nor a new message
        // slips past the count.
        QCOMPARE(server().requestCount("text-messages*", "PUT"), 0);
        QCOMPARE(server().requestCount("text-messages*", "POST"), 0);
    }
};

QTEST_MAIN(TestAccountingRecords)
#include "tst_accountingrecords.moc"
