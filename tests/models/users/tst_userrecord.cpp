/*
 * Drives UserModel through load, edit and save against the demo server, then checks the properties
 * it shows and the requests the server logged. The cases share one signed-in session, one request
 * log and one set of stored records. A change saved by one case is therefore still there for the
 * next, and cases that sign in as somebody else return to the administrator. Models answer
 * asynchronously, so a case first waits for the load and, where load pay matters, for the
 * companies with default charges. Record ids are either fixed by the seeding order or looked up by
 * name before the first case.
 */
#include "UserTestSupport.h"
#include "common/DemoAccounts.h"
#include "common/DemoRights.h"
#include "common/SessionTestCase.h"
#include "models/settlements/UserSettlementsListModel.h"
#include "models/tables/HttpTableListModel.h"
#include "models/tables/TableFilterModel.h"
#include "models/users/UserModel.h"
#include "tools/http/HttpRequest.h"
#include "tools/rights/RightsChecker.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using UserTestSupport::flush;
using UserTestSupport::loadAndWait;

namespace {

// Staff user records of the demo company (their ids follow the seeding order).
constexpr char cora[] = "4";         // coordinator@, Dispatcher, 5 % of the gross through Freight Lines
constexpr char sam[] = "5";          // safety@
constexpr char tess[] = "11";        // twofactor@
// Looked up by name once signed in.
QString grace; // Grace Kim: no sign-in, 1099 to a vendor; 5 charges, 2 recurring charges, 3 settlements
// An id, not a name: it is compared with payToId both in the model and in the JSON body.
QString kimPayroll; // the vendor Grace Kim is paid to
QString owen;  // Owen Brooks: no sign-in, W2, nothing of his own
constexpr char freightLines[] = "1"; // has default charges
// Moving a user here from Freight Lines is how the cases take load pay away.
constexpr char brokerage[] = "2";    // has none

using Gender = GenderComboBoxListModel::Gender;
using TaxForm = TaxFormComboBoxListModel::TaxForm;
using Method = UserModel::PaymentMethod;

// The keys of a logged JSON body, in the order they were sent.
QStringList sentKeys(const QVariantMap &entry)
{
    // "bodyText" is the body as text; the cases read values from the parsed map under "body"
    // instead.
    const QByteArray text = entry.value("bodyText").toString().toUtf8();
    QStringList keys;
    // QJsonObject sorts its keys: read them off the text instead.
    int depth = 0;
    // Walks the text once and takes strings at depth 1 only. For {"a":{"b":1},"c":"x"} the result
    // is a, c: "b" sits at depth 2, and "x" has no colon after it.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        if (c == '{')
            ++depth;
        else if (c == '}')
            --depth;
        else if (c == '"' && depth == 1) {
            const qsizetype end = text.indexOf('"', i + 1);
            // The colon tells a key from a string value. It has to follow the closing quote
            // directly, so the body must be compact JSON.
            if (text.mid(end + 1, 1) == ":")
                keys.append(QString::fromUtf8(text.mid(i + 1, end - i - 1)));
            // Jumps to the closing quote, which ++i then passes. Otherwise that quote would be
            // taken for the start of another string, and braces inside a top-level value would
            // change the depth.
            i = end;
        }
    }
    return keys;
}

} // namespace

// Each case builds its own UserModel, so what carries over from case to case is the server's data,
// its log and the sign-in, not model state.
class TestUserRecord : public SessionTestCase
{
    Q_OBJECT

    // Waits until the companies with default charges have arrived (the
    // check with no invoicing company turns true).
    static bool companiesArrived(UserModel &user)
    {
        // The company is emptied for the wait because a user of a company without default charges
        // would keep the check false even after the reply. It is put back before returning, also
        // on a timeout, so the caller sees the user as it was loaded.
        const QString company = user.invoicingCompanyId();
        user.setInvoicingCompanyId(QString());
        const bool arrived
            = QTest::qWaitFor([&user] { return user.doDefaultChargesSetInPreferences(); }, 10000);
        user.setInvoicingCompanyId(company);
        return arrived;
    }

    static bool saveAndWait(UserModel &user)
    {
        // The spy exists before save() because saved may come at once; in that case wait() would
        // sit out its time for a second signal. The result is false for a refused save and for a
        // timeout alike, so a case that must tell the two apart uses its own spy.
        QSignalSpy saved(&user, &EditModel::saved);
        user.save();
        return (saved.count() > 0 || saved.wait(10000)) && saved.last().at(0).toBool();
    }

    bool signInAs(const char *email) { return session->signIn(email); }

private Q_SLOTS:
    void initTestCase()
    {
        // The base has to run first: the lookups below ask the server and need its signed-in
        // session.
        SessionTestCase::initTestCase();
        grace = UserTestSupport::userIdByName(QStringLiteral("Grace Kim"));
        owen = UserTestSupport::userIdByName(QStringLiteral("Owen Brooks"));
        kimPayroll = UserTestSupport::idByName(QStringLiteral("vendors"), QStringLiteral("Kim Payroll Services"));
        // A failure in initTestCase() makes Qt Test skip all the cases, so none runs with an empty
        // id.
        QVERIFY(!grace.isEmpty() && !owen.isEmpty() && !kimPayroll.isEmpty());
    }

    void newRecordAsksOnlyForCompaniesAndShowsDefaults()
    {
        // Grace is loaded first so that there are old values which the load of "0" has to replace
        // with defaults.
        UserModel user;
        QVERIFY(loadAndWait(user, grace));
        QCOMPARE(user.property("name").toString(), "Grace Kim");
        // The former load's companies and counters answered.
        QTRY_COMPARE(
            server().requestCount("users/*/counters") + server().requestCount("quickbooks-providers/*"), 2);
        QVERIFY(companiesArrived(user));
        // Cleared once both answers of the former load are in; a request still on its way could
        // otherwise be counted for the new record.
        server().clearRequestLog();

        QSignalSpy loaded(&user, &EditModel::loaded);
        // The id "0" stands for a record that is not stored yet. There is nothing to fetch, so
        // loaded comes before load() returns, and its argument is false.
        user.load(QStringLiteral("0"));
        QCOMPARE(loaded.count(), 1); // at once
        QCOMPARE(loaded.first().at(0).toBool(), false);
        for (const char *name : { "name", "ssn", "personalEmail", "email", "title", "city", "payToId",
                 "invoicingCompanyId", "rightLabel", "phoneNumber", "initialEmail" })
            QVERIFY2(user.property(name).toString().isEmpty(), name);
        for (const char *name : { "active", "smsEnabled", "emailEnabled" })
            QVERIFY2(user.property(name).toBool(), name);
        QVERIFY(!user.systemUser());
        QVERIFY(!user.property("userPasswordCreated").toBool());
        QVERIFY(!user.property("hireDate").toDate().isValid());
        // From here on the defaults are real values rather than blanks: a limit of 1000, and None
        // for tax form, type and payment method.
        QCOMPARE(user.property("gender").value<Gender>(), Gender::Male);
        QCOMPARE(user.property("expressCodesLimit").toDouble(), 1000.0);
        QCOMPARE(user.taxForm(), TaxForm::None);
        QCOMPARE(user.accountType(), UserModel::None);
        QCOMPARE(user.paymentMethod(), Method::None);
        QCOMPARE(user.paymentValue(), 0.0);

        QTRY_COMPARE(
            server().requestLog("users*").size() + server().requestLog("quickbooks-providers/*").size(), 1);
        // The sum above would also be 1 for a single users request, so this line pins down that
        // the one request was for the companies.
        QCOMPARE(server().requestLog("quickbooks-providers/companies-with-charges").size(), 1);
    }

    void loadShowsEveryField_data()
    {
        // Property names map to expected values, which lets one loop check either user. A property
        // left out of a row's map goes unchecked for that user.
        QTest::addColumn<QString>("id");
        QTest::addColumn<QVariantMap>("expected");
        // Qt Test calls the _data functions after initTestCase(), so the ids looked up there are
        // already filled in.
        QTest::newRow("Grace Kim") << QString(grace)
                                   << QVariantMap { { "name", "Grace Kim" }, { "title", "Yard manager" },
                                          { "personalEmail", "grace.kim@example.com" },
                                          { "phoneNumber", "+13125550190" }, { "city", "Chicago" },
                                          { "state", "IL" }, { "zip", "60607" }, { "ssn", "123-45-6789" },
                                          { "invoicingCompanyId", freightLines }, { "payToId", kimPayroll },
                                          { "systemUser", false }, { "active", true },
                                          { "userPasswordCreated", false }, { "email", "" },
                                          { "flatPayment", 1200.0 }, { "expressCodesLimit", 1000.0 },
                                          { "smsEnabled", true }, { "emailEnabled", true }, { "address", "" },
                                          { "country", "USA" }, { "comments", "" }, { "extention", "" },
                                          { "cellPhoneNumber", "" }, { "ipAddress", "" },
                                          { "clientVersion", "" } };
        // The address is that of the sign-in the test makes before it loads this record.
        QTest::newRow("coordinator") << QString(cora)
                                     << QVariantMap { { "name", "Cora Coordinator" },
                                            { "email", DemoAccounts::coordinator },
                                            { "initialEmail", DemoAccounts::coordinator },
                                            { "systemUser", true }, { "userPasswordCreated", true },
                                            { "invoicingCompanyId", freightLines }, { "paymentValue", 5.0 },
                                            { "ipAddress", "127.0.0.1" } };
    }

    void loadShowsEveryField()
    {
        QFETCH(QString, id);
        QFETCH(QVariantMap, expected);
        if (id == cora) { // a sign-in for the last-connection fields
            QVERIFY(signInAs(DemoAccounts::coordinator));
            // Back to the administrator, whose view of the record is the one the expected values
            // describe.
            QVERIFY(signInAs(DemoAccounts::admin));
        }
        UserModel user;
        QVERIFY(loadAndWait(user, id));
        // loadAndWait() can succeed for a record that was not found, as emptyRecordIsNotFound()
        // shows, so the error text needs its own check.
        QVERIFY2(user.errorText().isEmpty(), qPrintable(user.errorText()));
        // Properties are read by name through the meta-object. A name the model does not have
        // reads back as an invalid variant and fails the comparison.
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(user.property(it.key().toLatin1().constData()), it.value());
        if (id == grace) {
            QCOMPARE(user.taxForm(), TaxForm::F1099);
            QCOMPARE(user.property("gender").value<Gender>(), Gender::Female);
            QVERIFY(user.property("hireDate").toDate().isValid());
            QCOMPARE(user.accountType(), UserModel::None);
        } else {
            QCOMPARE(user.accountType(), UserModel::Dispatcher);
            QCOMPARE(user.paymentMethod(), Method::GrossPay);
            QVERIFY(!user.rightLabel().isEmpty());
            QVERIFY(user.property("connectDate").toDateTime().isValid());
            // Until the companies arrive the default-charges check is false, and losing load pay
            // clears the payment method. The method is therefore checked on both sides of the
            // reply.
            QVERIFY(companiesArrived(user));
            QCOMPARE(user.paymentMethod(), Method::GrossPay); // kept through the companies reply
            QVERIFY(user.isLoadEnabled());
        }
    }

    void storedRightsSurviveTheType()
    {
        // Rights of its own, not the type's defaults.
        const QString own
            = RightsChecker::rightsToHexString({ RightsChecker::DriverView, RightsChecker::OrderView });
        // One model stores the rights and a fresh one reads them back, so the value compared comes
        // from the server. The loaded type must not replace the stored rights with its own
        // defaults.
        UserModel admin;
        QVERIFY(loadAndWait(admin, sam));
        QVERIFY(admin.isSystemGroupEnabled());
        admin.setRightLabel(own);
        QVERIFY(saveAndWait(admin));

        UserModel user;
        QVERIFY(loadAndWait(user, sam));
        QCOMPARE(user.accountType(), UserModel::Safety);
        QCOMPARE(user.rightLabel(), own);
    }

    void onlyTheLatestLoadCounts()
    {
        // Grace's answer is held back 300 ms so that it arrives after Owen's, although she was
        // asked for first.
        server().armDelay(QStringLiteral("users/%1").arg(grace), 300);
        UserModel user;
        QSignalSpy loaded(&user, &EditModel::loaded);
        user.load(QString(grace));
        QVERIFY(loadAndWait(user, owen));
        QCOMPARE(user.property("name").toString(), "Owen Brooks");
        // Grace's late answer is dropped.
        const int loads = int(loaded.count());
        // The comparisons wait until Grace's request is logged and flush() is through. Made
        // sooner, they would pass before her answer had a chance to overwrite anything.
        QTRY_COMPARE(server().requestCount(QStringLiteral("users/%1").arg(grace)), 1);
        QVERIFY(flush());
        QCOMPARE(loaded.count(), loads);
        QCOMPARE(user.property("name").toString(), "Owen Brooks");
        // Grace has F1099, so the tax form also shows that no field of hers got mixed into Owen's
        // record.
        QCOMPARE(user.taxForm(), TaxFormComboBoxListModel::TaxForm::W2);
    }

    void emptyRecordIsNotFound()
    {
        // One answer with status 200 and an empty object: no HTTP error at all, so the model has
        // to notice by itself that there is no record in it.
        server().armFault(QStringLiteral("users/%1").arg(owen), 200, 1, { { "body", QVariantMap() } });
        UserModel user;
        QVERIFY(loadAndWait(user, owen));
        QCOMPARE(user.errorText(), "Not found!");
    }

    void failedCompaniesLeaveErrorTextAlone()
    {
        // The earlier cases' models may still have their companies request on
        // the way: every request of the case's time fails, not just the first.
        server().armFault(QStringLiteral("quickbooks-providers/companies-with-charges"), 500, 10,
            { { "body", QVariantMap { { "message", "Companies are away" } } } });
        // Up to ten faults are armed and some may be left over. The guard drops them even when a
        // check returns early, so that later cases get their companies.
        const auto disarm = qScopeGuard([this] { server().clearFaults(); });
        UserModel user;
        QSignalSpy errors(&user, &EditModel::error);
        QVERIFY(loadAndWait(user, grace));
        // The companies' failure may arrive during the record's load or after it, so both are
        // accepted.
        QVERIFY(errors.count() > 0 || errors.wait(10000));
        QCOMPARE(errors.first().at(0).toString(), "Companies are away");
        QCOMPARE(errors.first().at(1).value<EditModel::MessageSize>(), EditModel::TextNormal);
        // The failure is reported through the error signal alone. errorText belongs to the record,
        // and that one loaded fine.
        QVERIFY(user.errorText().isEmpty());
        QVERIFY(saveAndWait(user)); // still savable
    }

    void computedPropertiesAndCouplings_data()
    {
        // In these rows systemGroup needs both an administrator signed in and a system user
        // loaded: the same coordinator record gives false once the coordinator looks at it
        // himself.
        QTest::addColumn<QString>("signedIn");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("company");
        QTest::addColumn<bool>("systemGroup");
        QTest::addColumn<bool>("defaultCharges");
        QTest::addColumn<bool>("loadEnabled");
        QTest::addColumn<QString>("reason");
        const QString none = QStringLiteral("No default charges expense account set in Preferences");
        QTest::newRow("admin, coordinator, Freight Lines")
            << DemoAccounts::admin << cora << freightLines << true << true << true << "";
        QTest::newRow("admin, coordinator, Brokerage")
            << DemoAccounts::admin << cora << brokerage << true << false << false << none;
        // No company at all passes the default-charges check, and companiesArrived() relies on
        // exactly that.
        QTest::newRow("admin, coordinator, no company")
            << DemoAccounts::admin << cora << "" << true << true << true << "";
        // Load pay is off here as well, but a staff member gets no reason for it; the text appears
        // for the system user two rows up.
        QTest::newRow("admin, staff, Brokerage")
            << DemoAccounts::admin << grace << brokerage << false << false << false << "";
        QTest::newRow("coordinator, coordinator, Freight Lines")
            << DemoAccounts::coordinator << cora << freightLines << false << true << true << "";
    }

    void computedPropertiesAndCouplings()
    {
        QFETCH(QString, signedIn);
        QFETCH(QString, id);
        QFETCH(QString, company);
        // The sign-in comes before the model is created and loaded, since the values depend on who
        // is asking.
        QVERIFY(signInAs(qPrintable(signedIn)));
        UserModel user;
        QVERIFY(loadAndWait(user, id));
        // Needed before the company is set: the default-charges check is false for any company as
        // long as the list is missing.
        QVERIFY(companiesArrived(user));
        user.setInvoicingCompanyId(company);
        QTEST(user.isSystemGroupEnabled(), "systemGroup");
        QTEST(user.doDefaultChargesSetInPreferences(), "defaultCharges");
        QTEST(user.isLoadEnabled(), "loadEnabled");
        QTEST(user.loadDisabilityReason(), "reason");
        QVERIFY(signInAs(DemoAccounts::admin));
    }

    void losingLoadPayClearsMethodAndValue()
    {
        UserModel user;
        QVERIFY(loadAndWait(user, cora));
        QVERIFY(companiesArrived(user));
        QVERIFY(user.isLoadEnabled());
        // Created after the companies have arrived, so it counts just what the change of company
        // causes.
        QSignalSpy methodChanged(&user, &UserModel::loadChanged);
        user.setInvoicingCompanyId(brokerage);
        QVERIFY(!user.isLoadEnabled());
        QCOMPARE(user.paymentMethod(), Method::None);
        QCOMPARE(user.paymentValue(), 0.0);
        // Method and value are cleared together under a single signal.
        QCOMPARE(methodChanged.count(), 1);
        // Gaining it back changes nothing.
        user.setInvoicingCompanyId(freightLines);
        QVERIFY(user.isLoadEnabled());
        QCOMPARE(user.paymentMethod(), Method::None);
    }

    void newTaxFormClearsVendor()
    {
        UserModel user;
        QVERIFY(loadAndWait(user, grace));
        // Loading fills in both the tax form and the vendor, and the vendor must still be there
        // afterwards, although a tax form set by hand clears it.
        QCOMPARE(user.payToId(), kimPayroll); // loaded with its tax form
        QSignalSpy payTo(&user, &UserModel::payToChanged);
        user.setTaxForm(TaxForm::W2);
        QCOMPARE(user.payToId(), QString());
        QCOMPARE(payTo.count(), 1);
    }

    void emptyRightsFailForSystemUsersButAdministrators_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("valid");
        // The coordinator and the custom type (None) need at least one right; the administrator
        // passes without any.
        QTest::newRow("coordinator") << int(UserModel::Dispatcher) << false;
        QTest::newRow("custom") << int(UserModel::None) << false;
        QTest::newRow("administrator") << int(UserModel::Administrator) << true;
    }

    void emptyRightsFailForSystemUsersButAdministrators()
    {
        QFETCH(int, type);
        QFETCH(bool, valid);
        UserModel user;
        QVERIFY(loadAndWait(user, cora));
        user.setAccountType(UserModel::Type(type));
        // Emptied after the type is set, because a type can bring default rights of its own, which
        // would hide the case under test.
        user.setRightLabel(QString());
        QSignalSpy validated(&user, &EditModel::validated);
        user.validate();
        // Compared without waiting: validate() reports before it returns.
        QCOMPARE(validated.count(), 1);
        QCOMPARE(validated.first().at(0).toBool(), valid);
        QCOMPARE(user.errorText(), valid ? QString() : "Not allowed to create user without rights!");
    }

    void saveBodies_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("system");
        QTest::newRow("staff") << QString(grace) << false;
        QTest::newRow("system user") << QString(sam) << true;
    }

    void saveBodies()
    {
        QFETCH(QString, id);
        QFETCH(bool, system);
        UserModel user;
        QVERIFY(loadAndWait(user, id));
        if (system)
            user.setRightLabel(QStringLiteral("Full"));
        // The load asked for the same path, users/<id>, and its request would otherwise be counted
        // among the PUTs.
        server().clearRequestLog();
        QVERIFY(saveAndWait(user));
        const QVariantList puts = server().requestLog(QStringLiteral("users/%1").arg(id));
        QCOMPARE(puts.size(), 1);
        const QVariantMap entry = puts.first().toMap();
        QCOMPARE(entry.value("method").toString(), "PUT");
        QStringList expected { "active", "address", "birthDate", "cellPhoneNumber", "city", "comments",
            "country", "extention", "flatPayment", "gender", "hireDate", "invoicingCompanyId", "name",
            "paymentMethod", "paymentValue", "payToId", "personalEmail", "phoneNumber", "reviewDate", "ssn",
            "state", "systemUser", "taxForm", "terminationDate", "title", "zip" };
        // The sign-in fields go out for a system user only; a staff member's body must not hold
        // them.
        if (system)
            expected << "email"
                     << "emailEnabled"
                     << "expressCodesLimit"
                     << "rights"
                     << "smsEnabled"
                     << "type";
        // QString sorts by code unit, so "payToId" lands before "paymentMethod": 'T' ranks below
        // 'm'. sentKeys() keeps the order of the text, so the comparison below covers the order as
        // well as the names.
        std::sort(expected.begin(), expected.end()); // the parameters go out in the order of their names
        QCOMPARE(sentKeys(entry), expected);
        const QVariantMap body = entry.value("body").toMap();
        if (system) {
            QCOMPARE(body.value("rights").toString(), QString()); // "Full"
            QCOMPARE(body.value("type").toString(), "Safety");
        } else {
            QCOMPARE(body.value("taxForm").toString(), "F1099");
            QCOMPARE(body.value("gender").toString(), "Female");
            QCOMPARE(body.value("payToId").toString(), kimPayroll);
            // The key itself was found by the comparison above, so a null here means that an unset
            // date is sent as null rather than left out.
            QVERIFY(body.value("birthDate").isNull());
        }
    }

    void newUserTakesItsIdAndRepointsItsTables()
    {
        UserModel user;
        // Loading "0" starts a record without an id; the save then goes to "users" as a POST, and
        // itemId() takes the id the server gave.
        QVERIFY(loadAndWait(user, QStringLiteral("0")));
        user.setProperty("name", QStringLiteral("Pat Porter"));
        user.setTaxForm(TaxForm::W2);
        QVERIFY(saveAndWait(user));
        const QString id = user.itemId();
        QVERIFY(!id.isEmpty());
        QCOMPARE(
            server().requestLog(QStringLiteral("users")).first().toMap().value("method").toString(), "POST");
        auto *charges = qobject_cast<HttpTableListModel *>(user.chargesModel());
        auto *recurring = qobject_cast<HttpTableListModel *>(user.recurringChargesModel());
        auto *settlements = qobject_cast<UserSettlementsListModel *>(user.settlementsModel());
        // The tables were made while the user had no id. Unless they are pointed at the new one,
        // they would go on asking for the charges and settlements of user 0.
        QCOMPARE(charges->path(), QStringLiteral("users/%1/charges").arg(id));
        QCOMPARE(recurring->path(), QStringLiteral("users/%1/recurring-charges").arg(id));
        QCOMPARE(settlements->path(), QStringLiteral("users/%1/settlements").arg(id));
        QCOMPARE(charges->foreignKey(), id);
        // The settlements carry the user in their filter too, in the form
        // {"UserID":{"$eq":"<id>"}}, so changing the path alone is not enough.
        const QJsonObject filter
            = QJsonDocument::fromJson(settlements->filterModel()->toHttpFilter().toUtf8()).object();
        QCOMPARE(filter.value("UserID").toObject().value("$eq").toString(), id);
        // Read from the server's own records, not through the model, to show that the user was
        // really stored.
        QCOMPARE(server().record(DemoAccounts::northwind, "users", id.toLongLong()).value("name").toString(),
            "Pat Porter");
    }

    void changedLoginClearsPasswordCreated()
    {
        UserModel user;
        QVERIFY(loadAndWait(user, tess));
        QVERIFY(user.property("userPasswordCreated").toBool());
        user.setProperty("email", QStringLiteral("tess.safety@northwind.example.com"));
        QVERIFY(saveAndWait(user));
        // A password belongs to the login it was created for, so a new email resets the flag at
        // once, and initialEmail moves on to the stored address.
        QVERIFY(!user.property("userPasswordCreated").toBool());
        QCOMPARE(user.initialEmail(), "tess.safety@northwind.example.com");
        // A second model shows that the server reset the flag as well, not just the model that
        // saved.
        UserModel again;
        QVERIFY(loadAndWait(again, tess));
        QCOMPARE(again.property("email").toString(), "tess.safety@northwind.example.com");
        QVERIFY(!again.property("userPasswordCreated").toBool());
    }

    void coordinatorCannotMakeASystemUser()
    {
        QVERIFY(signInAs(DemoAccounts::coordinator));
        UserModel user;
        QVERIFY(loadAndWait(user, owen));
        user.setSystemUser(true);
        QVERIFY(!user.isSystemGroupEnabled()); // the page hides the sign-in fields
        // saveAndWait() returns false for a timeout too, so the case waits with its own spy to be
        // sure that the save was really answered and refused.
        QSignalSpy saved(&user, &EditModel::saved);
        user.save();
        QVERIFY(saved.count() > 0 || saved.wait(10000));
        QCOMPARE(saved.first().at(0).toBool(), false);
        QCOMPARE(user.errorText(), "You do not have permission to perform the action");
        QCOMPARE(server().record(DemoAccounts::northwind, "users", 15).value("systemUser").toBool(), false);
        QVERIFY(signInAs(DemoAccounts::admin));
    }

    void removedRightIsGoneAtTheNextSignIn()
    {
        QVERIFY(signInAs(DemoAccounts::coordinator));
        QVERIFY(RightsChecker::getInstance()->hasRight(RightsChecker::DriverView));
        QVERIFY(signInAs(DemoAccounts::admin));

        UserModel user;
        QVERIFY(loadAndWait(user, cora));
        // Gives one character per right, '0' or '1', at the index of the right's enum value. That
        // way a single right can be cleared while the others keep their place.
        QString bits = RightsChecker::hexStringToBinaryString(user.rightLabel());
        QCOMPARE(bits.at(RightsChecker::DriverView), u'1');
        bits[RightsChecker::DriverView] = u'0';
        user.setRightLabel(RightsChecker::binaryStringToHexString(bits));
        QVERIFY(saveAndWait(user));

        // Rights are taken over at sign-in, so the change shows after the coordinator signs in
        // anew.
        QVERIFY(signInAs(DemoAccounts::coordinator));
        QVERIFY(!RightsChecker::getInstance()->hasRight(RightsChecker::DriverView));
        // DriverAdd is still held, so just the one right went.
        QVERIFY(RightsChecker::getInstance()->hasRight(RightsChecker::DriverAdd));
        QVERIFY(signInAs(DemoAccounts::admin));
    }

    void aSaveLeavesOutWhatItsUserMayNotRead()
    {
        // custom@ changes staff members, yet reads neither their personal
        // data nor their pay: the service refuses his write of either.
        const auto held = DemoRights::setRights(QString::fromLatin1(DemoAccounts::custom), { RightsChecker::UserEdit });
        QVERIFY(held);
        // Signs in as the administrator first, since a failed check can leave custom@ signed in.
        // The former rights are captured by value and put back whatever way the case ends.
        const auto restore = qScopeGuard([this, held] {
            signInAs(DemoAccounts::admin);
            DemoRights::setRightsString(QString::fromLatin1(DemoAccounts::custom), *held);
        });
        QVERIFY(signInAs(DemoAccounts::custom));
        // Makes sure of the starting point: he may edit users, but reading their personal data and
        // pay is closed to him.
        QVERIFY(RightsChecker::getInstance()->hasRight(RightsChecker::UserEdit));
        QVERIFY(!RightsChecker::getInstance()->hasRight(RightsChecker::UserView));
        QVERIFY(!RightsChecker::getInstance()->hasRight(RightsChecker::Settlements));
        UserModel user;
        QVERIFY(loadAndWait(user, grace));
        user.setProperty("title", QStringLiteral("Yard lead"));
        server().clearRequestLog();
        QVERIFY2(saveAndWait(user), qPrintable(user.errorText()));
        const QVariantList puts = server().requestLog(QStringLiteral("users/%1").arg(grace));
        QCOMPARE(puts.size(), 1);
        const QStringList sent = sentKeys(puts.first().toMap());
        QVERIFY(sent.contains("title"));
        // These are the fields he may not read, along with the rights and the codes limit. One of
        // them in the body would get the whole save refused, the title included.
        for (const char *masked : { "ssn", "birthDate", "gender", "personalEmail", "cellPhoneNumber", "address",
                 "city", "state", "zip", "country", "hireDate", "terminationDate", "reviewDate", "payToId",
                 "taxForm", "flatPayment", "paymentMethod", "paymentValue", "rights", "expressCodesLimit" })
            QVERIFY2(!sent.contains(QLatin1String(masked)), masked);
        // What he enters there all the same goes out, and the service refuses it naming it.
        user.setProperty("ssn", QStringLiteral("987-65-4321"));
        QSignalSpy refused(&user, &EditModel::saved);
        user.save();
        QVERIFY(refused.count() > 0 || refused.wait(10000));
        QVERIFY(!refused.last().at(0).toBool());
        // The field's name is expected in quotes, so that a message mentioning the letters in
        // passing does not count.
        QVERIFY2(user.errorText().contains(QLatin1String("\"ssn\"")), qPrintable(user.errorText()));

        // As the administrator reads her: the title changed, nothing he may not read did.
        QVERIFY(signInAs(DemoAccounts::admin));
        // Read with a new model as the administrator, since the model above still holds the
        // refused ssn and could not show what is stored.
        UserModel stored;
        QVERIFY(loadAndWait(stored, grace));
        QCOMPARE(stored.property("title").toString(), "Yard lead");
        QCOMPARE(stored.property("ssn").toString(), "123-45-6789");
        QCOMPARE(stored.property("personalEmail").toString(), "grace.kim@example.com");
        QCOMPARE(stored.property("city").toString(), "Chicago");
        QCOMPARE(stored.property("payToId").toString(), kimPayroll);
        QCOMPARE(stored.property("flatPayment").toDouble(), 1200.0);
        QCOMPARE(stored.taxForm(), TaxForm::F1099);
        QCOMPARE(stored.property("gender").value<Gender>(), Gender::Female);
        QVERIFY(stored.property("hireDate").toDate().isValid());
        // Puts back the title that loadShowsEveryField() expects for Grace.
        stored.setProperty("title", QStringLiteral("Yard manager"));
        QVERIFY(saveAndWait(stored));
    }
};

QTEST_MAIN(TestUserRecord)
#include "tst_userrecord.moc"
