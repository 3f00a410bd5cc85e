/*
 * Loads, edits and saves customer records and their contacts through the models, then checks both
 * the model's state and the requests the test server logged. Tests wait through loadAndWait and
 * saveAndWait, shape answers with armed faults and delays, and read what was sent with lastBody.
 * Clearing the request log just before a step is what ties the counts and bodies that follow to
 * that step. The signed-in account is shared through the session, so the test that changes it
 * signs the admin back in at its end.
 */
#include "common/DemoAccounts.h"
#include "common/SessionTestCase.h"
#include "models/customers/CustomerContactModel.h"
#include "models/customers/CustomerModel.h"
#include "models/edit/EditFieldsHelper.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/tables/HttpTableListModel.h"
#include "models/tables/TableFilterModel.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

namespace {

// Demo customers of Northwind, in seeding order.
constexpr char obrien[] = "1";    // own billing, Net 30, rating A, Cora and Mia, 3 contacts, 2 files
constexpr char prairie[] = "2";   // billing follows the profile, Net 15
constexpr char heartland[] = "8"; // Net 15, Agriculture

HttpTableListModel *table(TableModel *model)
{
    // The cast gives null for a table of another class, so pass only tables known to be HTTP
    // lists.
    return qobject_cast<HttpTableListModel *>(model);
}

// A contact the frame holds as new although it carries an id (a copy).
class CopiedContact : public CustomerContactModel
{
public:
    void markNew()
    {
        // Setting the field alone would notify nobody, so the signal is emitted by hand to keep
        // listeners in step with isNew().
        pendingNew = true;
        Q_EMIT isNewChanged();
    }
};

} // namespace

// The customer record against the service: its lists, document, billing
// mirror, saves by right, tabs and field settings, and its contacts.
class TestCustomerRecord : public SessionTestCase
{
    Q_OBJECT

    static bool loadAndWait(EditModel &model, const QString &id = QString())
    {
        // The spy must exist before load(): a signal sent from inside the call is then already
        // counted. wait() reports only emissions that come after it starts, hence the count()
        // check in front of it.
        QSignalSpy loaded(&model, &EditModel::loaded);
        // An empty id becomes "0", which opens a new, unsaved record.
        model.load(id.isEmpty() ? QStringLiteral("0") : id);
        // True means that loading ended, not that it succeeded. An unknown id also gives true, so
        // a test that cares about the outcome checks errorText() as well.
        return (loaded.count() > 0 || loaded.wait(10000))
            && QTest::qWaitFor([&model] { return !model.loading(); }, 10000);
    }

    // The result tells whether the save ended as expected, not whether it worked: with expected =
    // false, a refused save returns true and a successful one returns false.
    static bool saveAndWait(EditModel &model, bool expected = true)
    {
        QSignalSpy saved(&model, &EditModel::saved);
        model.save();
        return (saved.count() > 0 || saved.wait(10000)) && saved.last().at(0).toBool() == expected;
    }

    // Searches the log from its newest entry back and returns the first body whose method matches;
    // an empty method matches any. With no match the map is empty, so a check that a key is absent
    // needs one for a present key beside it.
    QVariantMap lastBody(const QString &pattern, const QString &method = QString())
    {
        const QVariantList log = server().requestLog(pattern);
        for (auto it = log.crbegin(); it != log.crend(); ++it)
            if (method.isEmpty() || it->toMap().value("method").toString() == method)
                return it->toMap().value("body").toMap();
        return {};
    }

    // One request, waited for.
    static HttpResult call(const QString &method, const QString &path, const HttpParams &params = {})
    {
        HttpRequest request;
        QSignalSpy done(&request, &HttpRequest::finished);
        // Only POST uses params. A method other than POST and DELETE is sent as a GET.
        if (method == "POST")
            request.post(path, params, 0);
        else if (method == "DELETE")
            request.deleteResource(path);
        else
            request.get(path);
        if (!done.wait(10000))
            return HttpResult();
        // The result is copied out of the spy here, because both the spy and the request end with
        // this call.
        return done.first().at(0).value<HttpResult>();
    }

    // Names keep the order of checkedItems(), so the comparisons built on this check the order
    // too: Cora has to come before Mia.
    static QStringList checkedNames(MultiComboBoxModel *model)
    {
        QStringList names;
        for (const auto &[name, value] : model->checkedItems())
            names.append(name);
        return names;
    }

private Q_SLOTS:
    // One model is loaded four times on purpose. Each load must replace what the one before left,
    // while the users and groups lists are fetched for the first load alone.
    void demoCustomersReadBack()
    {
        CustomerModel customer;
        QVERIFY(loadAndWait(customer, obrien));
        QCOMPARE(customer.errorText(), QString());
        QCOMPARE(customer.name(), "O'Brien Hauling");
        QCOMPARE(customer.companyName(), "O'Brien Hauling LLC");
        QCOMPARE(customer.phoneNumber(), "+13125550101");
        QVERIFY(customer.billingActive());
        QCOMPARE(customer.billingAddress(), "PO Box 4410");
        QCOMPARE(customer.billingZip(), "60680");
        QCOMPARE(customer.paymentTerms(), CustomerModel::PaymentTerms::Net30);
        QCOMPARE(customer.billingMethod(), OrderModel::BillingMethod::Prepaid);
        QCOMPARE(customer.creditRating(), "A");
        QCOMPARE(customer.creditCheckDate(), QDate(2024, 11, 4));
        // Balances are the open orders' the service counts: O'Brien has none open.
        QCOMPARE(customer.balance(), 0.0);
        QCOMPARE(customer.totalBalance(), 0.0);
        QCOMPARE(checkedNames(customer.usersModel()), QStringList({ "Cora Coordinator", "Mia Manager" }));
        QCOMPARE(checkedNames(customer.groupsModel()), QStringList({ "Key accounts" }));
        QCOMPARE(customer.qbEnabled(), int(EditModel::QBAll)); // sent to QuickBooks and unlinked
        // The tab counters follow a successful load.
        QTRY_COMPARE_WITH_TIMEOUT(customer.contactsModel()->totalCount(), 3, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(customer.filesModel()->totalCount(), 2, 10000);

        // A stored record whose billing is off shows the profile's data there.
        QVERIFY(loadAndWait(customer, prairie));
        QCOMPARE(customer.balance(), 1200.0); // NW-1005, invoiced and open
        QVERIFY(!customer.billingActive());
        // Compared getter with getter, so the check holds whatever the seeded address is: with
        // billing off, the billing getters give the profile's values.
        QCOMPARE(customer.billingAddress(), customer.address());
        QCOMPARE(customer.billingEmail(), customer.email());
        QCOMPARE(customer.billingPhoneNumber(), customer.phoneNumber());
        QCOMPARE(checkedNames(customer.usersModel()), QStringList({ "Cora Coordinator" }));
        QCOMPARE(checkedNames(customer.groupsModel()), QStringList({ "Agriculture" }));
        // Two records have been read by now, yet each list was requested once.
        QCOMPARE(server().requestCount("customers/users"), 1);
        QCOMPARE(server().requestCount("customers/groups"), 1);

        // An id the service does not hold still ends in the loaded signal; the failure shows in
        // errorText().
        QVERIFY(loadAndWait(customer, QStringLiteral("999999")));
        QVERIFY(!customer.errorText().isEmpty());
        // A 200 answer with an empty object counts as a missing record, just as an error status
        // would fail the load.
        server().armFault(QStringLiteral("customers/") + prairie, 200, 1, { { "body", QVariantMap() } });
        QVERIFY(loadAndWait(customer, prairie));
        QCOMPARE(customer.errorText(), "Not found!");
    }

    void listsAreAskedOncePerModel()
    {
        CustomerModel customer;
        // Holding back the users list leaves the first load unfinished while the second one is
        // started below.
        server().armDelay("customers/users", 500);
        QSignalSpy loaded(&customer, &EditModel::loaded);
        // This load is overtaken before its lists are complete, so the record read in the end must
        // be the second one.
        customer.load(obrien);
        // A second load while the lists run waits for them.
        QVERIFY(QTest::qWaitFor([&] { return server().requestCount("customers/groups") == 1; }, 10000));
        // Started only after the groups request was logged, which shows that the first load has
        // already sent for its lists. The counts of 1 below then prove that this call did not send
        // for them again.
        customer.load(prairie);
        QVERIFY(QTest::qWaitFor([&] { return !customer.loading(); }, 10000));
        QCOMPARE(customer.name(), "Prairie Grain Co-op");
        QCOMPARE(server().requestCount("customers/users"), 1);
        QCOMPARE(server().requestCount("customers/groups"), 1);
        QCOMPARE(checkedNames(customer.usersModel()), QStringList({ "Cora Coordinator" }));
    }

    // A failed users list is reported once and does not stop the record or the groups from being
    // read. It does block saving, since the body of a save carries the customer's users and the
    // model has no list to take them from.
    void failedUsersListLeavesTheRecordUnsavable()
    {
        CustomerModel customer;
        server().armFault("customers/users", 500, 1, { { "body", QVariantMap() } });
        QSignalSpy errors(&customer, &EditModel::error);
        QVERIFY(loadAndWait(customer, heartland));
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.first().at(0).toString(), "Unable to load customer users.");
        QCOMPARE(customer.name(), "Heartland Foods"); // the record is still read
        QCOMPARE(customer.groupsModel()->rowCount() > 0, true);
        server().clearRequestLog();
        // The save must report false by itself; the PUT count of 0 shows that it was refused
        // before a request went out.
        QVERIFY(saveAndWait(customer, false));
        QCOMPARE(server().requestCount(QStringLiteral("customers/") + heartland, "PUT"), 0);
        // The next load asks again.
        QVERIFY(loadAndWait(customer, heartland));
        QCOMPARE(customer.errorText(), QString());
        // The log was cleared after the failure, so this 1 is the repeated request. A list that
        // failed is asked for again, unlike one that arrived.
        QCOMPARE(server().requestCount("customers/users"), 1);
    }

    // Starts a slow load and overtakes it with a quick one. The slow answer arrives last and must
    // not overwrite the newer record.
    void onlyTheLatestLoadIsRead()
    {
        CustomerModel customer;
        // This first load gets the lists out of the way, so the two that follow are about the
        // record requests alone.
        QVERIFY(loadAndWait(customer, heartland));
        server().armDelay(QStringLiteral("customers/") + obrien, 600);
        customer.load(obrien);
        // The slow request has to be on its way before the next load starts; otherwise there would
        // be no late answer to ignore.
        QVERIFY(QTest::qWaitFor(
            [&] { return server().requestCount(QStringLiteral("customers/") + obrien); }, 10000));
        customer.load(prairie);
        QVERIFY(QTest::qWaitFor([&] { return !customer.loading(); }, 10000));
        QVERIFY(QTest::qWaitFor([&] { return server().armedFaults().isEmpty(); }, 10000));
        // The pause is longer than the 600 ms delay. Without it the name could be checked before
        // the late answer had a chance to do damage.
        QTest::qWait(900);
        QCOMPARE(customer.name(), "Prairie Grain Co-op");
    }

    // In each row, billingActive is the state the test sets after loading, edit picks the field it
    // changes, and sent is the value expected under key in the PUT body.
    void billingMirrorInSaves_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("billingActive");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("sent");
        // Billing is off, so the new main ZIP 61615 must also go out as billingZip.
        QTest::newRow("a ZIP typed alone") << QString(prairie) << false << "zip"
                                           << "billingZip"
                                           << "61615";
        QTest::newRow("an address typed alone") << QString(prairie) << false << "address"
                                                << "billingAddress"
                                                << "2 Mill Rd";
        // Here the main ZIP is changed to 68199 while billing is on, so billingZip must stay at
        // the record's own 68102.
        QTest::newRow("own billing keeps its ZIP") << QString(heartland) << true << "zip"
                                                   << "billingZip"
                                                   << "68102";
        // With billing on, a cleared field falls back to the main one in the body: no billing city
        // is left, so Peoria is sent.
        QTest::newRow("empty billing city sends the main one") << QString(prairie) << true << "billingCity"
                                                               << "billingCity"
                                                               << "Peoria";
    }
    void billingMirrorInSaves()
    {
        QFETCH(QString, id);
        QFETCH(bool, billingActive);
        QFETCH(QString, edit);
        QFETCH(QString, key);
        QFETCH(QString, sent);
        CustomerModel customer;
        QVERIFY(loadAndWait(customer, id));
        // Set before the edit, so that the field is changed under the billing state of the row.
        customer.setBillingActive(billingActive);
        if (edit == "zip")
            customer.setZip(id == heartland ? "68199" : "61615");
        else if (edit == "address")
            customer.setAddress("2 Mill Rd");
        else
            customer.setBillingCity(QString());
        server().clearRequestLog();
        QVERIFY(saveAndWait(customer));
        // The body is checked rather than the getter, because the fallback for an empty field
        // happens in what is sent and not in the member.
        QCOMPARE(lastBody(QStringLiteral("customers/") + id, "PUT").value(key).toString(), sent);
        if (edit == "billingCity")
            QVERIFY(customer.billingCity().isEmpty()); // the member itself stays empty
    }

    // Saves the same customer as three accounts. An account without the right still saves, but the
    // restricted keys are left out of its body altogether, not sent as empty values.
    void savesFollowRights()
    {
        const struct
        {
            const char *email;
            bool rights;
        } users[] = { { DemoAccounts::admin, true }, { DemoAccounts::coordinator, false },
            { DemoAccounts::manager, true } };
        for (const auto &user : users) {
            QVERIFY(session->signIn(user.email));
            // A new model for each account, so nothing loaded under the previous sign-in is
            // carried over.
            CustomerModel customer;
            QVERIFY(loadAndWait(customer, heartland));
            customer.setComments(QStringLiteral("Saved by ") + QLatin1String(user.email));
            server().clearRequestLog();
            QVERIFY(saveAndWait(customer));
            const QVariantMap body = lastBody(QStringLiteral("customers/") + heartland, "PUT");
            // Presence of the key is what counts here, not its value: a key sent as false or 0
            // would fail for the coordinator.
            QCOMPARE(body.contains("blacklisted"), user.rights);
            QCOMPARE(body.contains("creditLimit"), user.rights);
            QCOMPARE(body.value("users").toList().size(), 0);
            // Heartland has one group and no users. The group also proves that a body was found,
            // which the check for the absent balance relies on.
            QCOMPARE(body.value("customerGroups").toList().size(), 1);
            // The service works out the balance from open orders, so the model must not send one
            // back.
            QVERIFY(!body.contains("balance"));
        }
        // Later tests expect the admin's rights.
        QVERIFY(session->signIn(DemoAccounts::admin));
    }

    // Follows one model from a used record to a new one, through its first save as a POST and on
    // to its next save as a PUT. Nothing of O'Brien may survive the change.
    void newCustomerIsPostedThenPut()
    {
        CustomerModel customer;
        QVERIFY(loadAndWait(customer, obrien));
        // A new record in a used model starts from scratch.
        QVERIFY(loadAndWait(customer));
        QVERIFY(customer.isNew());
        QVERIFY(customer.name().isEmpty());
        QVERIFY(!customer.billingActive());
        QVERIFY(customer.usersModel()->checkedValues().isEmpty());
        QCOMPARE(customer.paymentTerms(), CustomerModel::PaymentTerms::None);
        // A new customer's contacts are not asked for.
        table(customer.contactsModel())->select();
        // Called by name, so the method must stay known to Qt's meta-object system. A rename would
        // still compile and only fail at run time.
        QMetaObject::invokeMethod(&customer, "loadTabsCounters");
        // The id looks valid, but the customer has none yet, so no request may follow. The two
        // counts after the save prove it.
        customer.deleteContact(QStringLiteral("5"));

        customer.setName("Lakeshore Foods");
        customer.setAddress("3 Harbor Dr");
        customer.setPaymentTerms(CustomerModel::PaymentTerms::Net60);
        // Each item is a pair of name and value; the value of the first one is what gets checked.
        customer.usersModel()->setCheckedValues(
            QVariantList { customer.usersModel()->items().first().second });
        QVERIFY(saveAndWait(customer));
        QCOMPARE(server().requestCount("customers/*/contacts*"), 0);
        // Catches paths built with an empty customer id, such as "customers//contacts".
        QCOMPARE(server().requestCount("customers//*"), 0);
        const QVariantMap posted = lastBody("customers", "POST");
        // No company name was typed, so the name stands in for it, both in the body and in the
        // model.
        QCOMPARE(posted.value("companyName").toString(), "Lakeshore Foods");
        QCOMPARE(customer.companyName(), "Lakeshore Foods");
        // Billing is off for a new customer, so the main address is sent here too.
        QCOMPARE(posted.value("billingAddress").toString(), "3 Harbor Dr");
        QCOMPARE(posted.value("paymentTerms").toString(), "Net60");
        // A date that was never set must not go out as some made-up day.
        QVERIFY(posted.value("creditCheckDate").isNull());
        QCOMPARE(posted.value("users").toList().size(), 1);
        QVERIFY(!customer.isNew());
        const QString id = customer.itemId();
        // Reads the stored record itself, so the id the model took over is shown to be the one the
        // service gave.
        QCOMPARE(server().record(tenant(), "customers", id.toLongLong()).value("name").toString(),
            "Lakeshore Foods");
        // The tables follow the new id; the next save updates.
        QVERIFY(selectAndWait(*customer.contactsModel()));
        QCOMPARE(server().requestCount(QStringLiteral("customers/%1/contacts/list").arg(id)), 1);
        customer.setCode("LSF");
        QVERIFY(saveAndWait(customer));
        QCOMPARE(lastBody(QStringLiteral("customers/") + id, "PUT").value("code").toString(), "LSF");
    }

    // A key the model does not know reads as -1 but must survive a save: "Net90" comes in,
    // paymentTerms() gives -1, and "Net90" goes out again. Without this, saving an imported
    // customer would wipe its terms.
    void unknownKeysGoBackAsTheyCame()
    {
        const QVariantList added = server().addRecords(tenant(), "customers",
            QVariantMap {
                { "name", "Old Import" }, { "paymentTerms", "Net90" }, { "billingMethod", "Wire" } });
        const QString id = added.value(0).toMap().value("id").toString();
        CustomerModel customer;
        QVERIFY(loadAndWait(customer, id));
        QCOMPARE(int(customer.paymentTerms()), -1);
        QCOMPARE(int(customer.billingMethod()), -1);
        server().clearRequestLog();
        QVERIFY(saveAndWait(customer));
        const QVariantMap body = lastBody(QStringLiteral("customers/") + id, "PUT");
        QCOMPARE(body.value("paymentTerms").toString(), "Net90");
        QCOMPARE(body.value("billingMethod").toString(), "Wire");
        // Checked in the store as well, so a save that reached the service but lost the value
        // there would show.
        QCOMPARE(server().record(tenant(), "customers", id.toLongLong()).value("paymentTerms").toString(),
            "Net90");
    }

    // Covers the numbers on the tabs first, then the deletion of a contact with its refusal, its
    // success and the list reload that only success brings.
    void tabCountersAndContactDeletion()
    {
        CustomerModel customer;
        QVERIFY(loadAndWait(customer, obrien));
        // O'Brien Hauling has contacts: the counter of the tab says so.
        QTRY_VERIFY_WITH_TIMEOUT(customer.contactsModel()->totalCount() > 0, 10000);
        // The answer leaves out "contacts" on purpose, after the real counter was seen above 0, so
        // the later 0 cannot be a leftover.
        server().armFault(QStringLiteral("customers/%1/counters").arg(obrien), 200, 1,
            { { "body", QVariantMap { { "files", 4 } } } });
        QMetaObject::invokeMethod(&customer, "loadTabsCounters");
        QTRY_COMPARE_WITH_TIMEOUT(customer.filesModel()->totalCount(), 4, 10000);
        QCOMPARE(customer.contactsModel()->totalCount(), 0); // a missing key is 0
        server().armFault(QStringLiteral("customers/%1/counters").arg(obrien), 500);
        QMetaObject::invokeMethod(&customer, "loadTabsCounters");
        // A failed counters request changes nothing that could be waited for. The spent fault
        // shows that the server has answered, and the short pause lets the model take that answer
        // in.
        QVERIFY(QTest::qWaitFor([&] { return server().armedFaults().isEmpty(); }, 10000));
        QTest::qWait(200);
        QCOMPARE(customer.filesModel()->totalCount(), 4); // a failure changes nothing

        // Deleting: nothing for "0"; a refusal shows its message; a success reloads.
        const HttpResult added
            = call("POST", QStringLiteral("customers/%1/contacts").arg(obrien), { { "name", "Temp" } });
        // Going through a variant gives the text of the id whether the JSON holds it as a number
        // or as a string.
        const QString contact = added.document.object().value("id").toVariant().toString();
        QVERIFY(!contact.isEmpty());
        server().clearRequestLog();
        customer.deleteContact(QStringLiteral("0"));
        customer.deleteContact(QString());
        QSignalSpy errors(&customer, &EditModel::error);
        // Tied to DELETE, so no other request to this contact can use up the refusal.
        server().armFault(QStringLiteral("customers/%1/contacts/%2").arg(obrien, contact), 403, 1,
            { { "method", "DELETE" }, { "body", QVariantMap { { "message", "Not yours" } } } });
        customer.deleteContact(contact);
        QVERIFY(errors.wait(10000));
        QCOMPARE(errors.first().at(0).toString(), "Not yours");
        // After a refusal the list is not asked for again, as nothing in it has changed.
        QCOMPARE(server().requestCount("customers/*/contacts/list"), 0);
        customer.deleteContact(contact);
        QVERIFY(
            QTest::qWaitFor([&] { return server().requestCount("customers/*/contacts/list") == 1; }, 10000));
        // Two requests: the refused one and the one that worked. The calls with "0" and with an
        // empty id would have raised this number.
        QCOMPARE(server().requestCount("customers/*/contacts/*", "DELETE"), 2);
        QVERIFY(!call("GET", QStringLiteral("customers/%1/contacts/%2").arg(obrien, contact)).isSuccess());
    }

    // Sends the filter to the service and checks the orders that come back, so the test covers
    // what the filter means there and not just its text.
    void ordersFilterListsTheCustomersOrders()
    {
        CustomerModel customer;
        // Setting the id is enough for the filter; the record itself is not loaded.
        customer.setId(obrien);
        // The test owns the returned filter and deletes it through this pointer.
        std::unique_ptr<TableFilterModel> filter(customer.ordersFilterModel());
        HttpRequest request;
        QSignalSpy done(&request, &HttpRequest::finished);
        QUrlQuery query;
        query.addQueryItem("fields", "id,billCustomerId");
        query.addQueryItem("search", filter->toHttpFilter());
        query.addQueryItem("limit", "0");
        // The filter text travels inside a URL, so it is encoded in full to keep its special
        // characters from splitting the query.
        request.get(QStringLiteral("orders/list?") + query.toString(QUrl::FullyEncoded));
        QVERIFY(done.wait(10000));
        const QJsonArray items
            = done.first().at(0).value<HttpResult>().document.object().value("items").toArray();
        // Without this check, the loop below would pass on an empty list.
        QVERIFY(!items.isEmpty());
        for (const QJsonValue &item : items)
            QCOMPARE(item.toObject().value("billCustomerId").toInteger(), 1);
    }

    // Checks the defaults first, then that a stored setting reaches a model created after the
    // settings were read again.
    void fieldSettings()
    {
        CustomerModel customer;
        customer.setTableName(QStringLiteral("customers")); // as the edit factory does
        EditFieldsModel *fields = customer.fieldsModel();
        // The number of configurable fields; adding or removing one in the model means changing it
        // here.
        QCOMPARE(fields->rowCount(), 18);
        for (const char *id : { "CompanyName", "McNumber", "Comments" }) {
            QVERIFY2(fields->isVisible(QLatin1String(id)), id);
            QVERIFY2(!fields->isRequired(QLatin1String(id)), id);
        }
        server().addRecords(tenant(), "table-fields",
            QVariantMap { { "tableName", "customers" }, { "fieldName", "McNumber" }, { "required", true } });
        // The helper is a shared instance that reads the settings asynchronously, so the test
        // waits until the new one can be seen before it creates the next model.
        EditFieldsHelper::instance()->init();
        QTRY_VERIFY_WITH_TIMEOUT(
            EditFieldsHelper::instance()->isRequired("customers", "McNumber", true, false), 10000);
        CustomerModel opened;
        QVERIFY(opened.fieldsModel()->isRequired("McNumber"));
        // A neighbouring field stays optional, which shows that the setting applies to the named
        // field and not to the whole table.
        QVERIFY(!opened.fieldsModel()->isRequired("DotNumber"));
    }

    // Takes contacts through a first save, an update, incomplete answers, a copy, and a contact
    // without a customer. The customer's id is part of each path, so it is set before loading.
    void contactsArePostedAndPut()
    {
        CustomerContactModel contact;
        contact.setTableName(QStringLiteral("customer_contacts"));
        contact.setCustomerId(obrien);
        QVERIFY(loadAndWait(contact));
        contact.setName("Nia Brooks");
        contact.setPhone("312-555-0111");
        contact.setBilling(true);
        server().clearRequestLog();
        QVERIFY(saveAndWait(contact));
        const QString path = QStringLiteral("customers/%1/contacts").arg(obrien);
        QVariantMap body = lastBody(path, "POST");
        // An ordinary new contact sends no id; the copy further down is the exception.
        QVERIFY(!body.contains("id"));
        QCOMPARE(body.value("customerId").toInt(), 1);
        QVERIFY(body.value("billing").toBool());
        const QString id = contact.itemId();
        QVERIFY(!contact.isNew());
        contact.setTitle("AP");
        QVERIFY(saveAndWait(contact));
        QCOMPARE(lastBody(path + "/" + id, "PUT").value("title").toString(), "AP");

        // An answer without "customerId" keeps the page's.
        server().armFault(path + "/" + id, 200, 1, { { "body", QVariantMap { { "name", "Nia B." } } } });
        QVERIFY(loadAndWait(contact, id));
        QCOMPARE(contact.name(), "Nia B.");
        QCOMPARE(contact.customerId(), QString(obrien));
        // An empty object is treated as a missing contact, the same as for customers.
        server().armFault(path + "/" + id, 200, 1, { { "body", QVariantMap() } });
        QVERIFY(loadAndWait(contact, id));
        QCOMPARE(contact.errorText(), "Not found!");

        // A copy names the id it was made from.
        CopiedContact copy;
        copy.setTableName(QStringLiteral("customer_contacts"));
        copy.setCustomerId(obrien);
        QVERIFY(loadAndWait(copy, id));
        // Marked only after loading, so the contact keeps the id it was read with while it counts
        // as new. That pairing is what sends a POST with an id in it.
        copy.markNew();
        QVERIFY(copy.isNew());
        server().clearRequestLog();
        QVERIFY(saveAndWait(copy));
        QCOMPARE(lastBody(path, "POST").value("id").toString(), id);
        // The id of the source is only sent along. After the save the copy has to carry the one it
        // was given.
        QVERIFY(copy.itemId() != id);

        // Without a customer nothing is asked or sent.
        CustomerContactModel orphan;
        orphan.setCustomerId(QStringLiteral("0"));
        // "0" is stored as no customer at all, so one check for an empty id covers both cases.
        QVERIFY(orphan.customerId().isEmpty());
        server().clearRequestLog();
        QVERIFY(loadAndWait(orphan, id));
        QCOMPARE(orphan.errorText(), "Not found!");
        QVERIFY(loadAndWait(orphan));
        orphan.setName("Nobody");
        QVERIFY(saveAndWait(orphan, false));
        QCOMPARE(orphan.errorText(), "Not found!");
        // Covers the load by id, the load as new and the save: all three must end without a
        // request.
        QCOMPARE(server().requestCount("customers/*"), 0);
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the moc output has to be included after it;
// without that line the program does not link.
QTEST_MAIN(TestCustomerRecord)
#include "tst_customerrecord.moc"
