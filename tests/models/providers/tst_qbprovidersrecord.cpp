/*
 * Runs QbProvidersModel through load, edit, save and sign-in against the local service, and
 * compares the model's state with what the service received or stored. Tests find existing records
 * by company name, since ids are not fixed in the code, and load id "0" to begin a new one. Some
 * replies are replaced for a single test to see how the model reads unusual data. Sign-in and
 * sign-out finish asynchronously, so those tests wait for a signal or a state before they look at
 * the result.
 */
#include "common/DemoAccounts.h"
#include "common/EditRecordTestCase.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/providers/QbProvidersModel.h"
#include "tools/http/HttpParams.h"

// The QuickBooks connections of the invoicing companies against the local
// service: Northwind Freight Lines (Online, connected, its accounts), NW
// Dedicated (Desktop) and companies the tests make. What a save sends, what
// a load makes of odd replies, the accounts that follow the company, and the
// sign-in of a new record once it is saved.
class TestQbProvidersRecord : public EditRecordTestCase
{
    Q_OBJECT

    QString providerOf(const QString &companyName)
    {
        // An unknown company converts to 0. The check for a non-zero company in the loop then
        // prevents a match with a provider that has no companyId, which also reads as 0.
        const qint64 company = idByName(QStringLiteral("companies"), companyName).toLongLong();
        HttpRequest request;
        QSignalSpy done(&request, &HttpRequest::finished);
        request.get(QStringLiteral("quickbooks-providers/list?fields=id,companyId&limit=1000"));
        // A timeout gives an empty id, the same answer as no match.
        if (!done.wait(10000))
            return QString();
        const QJsonDocument document = done.first().at(0).value<HttpResult>().document;
        for (const QJsonValue row : document.object().value(QLatin1String("items")).toArray())
            if (company && row.toObject().value("companyId").toInteger() == company)
                return QString::number(row.toObject().value("id").toInteger());
        return QString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        SessionTestCase::initTestCase();
        QVERIFY(signInAs(DemoAccounts::admin));
    }

    void typesOnlineFirst()
    {
        QbProvidersModel model;
        QCOMPARE(model.typeModel()->rowCount(), 2);
        QCOMPARE(
            model.typeModel()->data(model.typeModel()->index(0, 0), ComboBoxListModel::TextRole).toString(),
            QStringLiteral("Online"));
        QCOMPARE(
            model.typeModel()->data(model.typeModel()->index(0, 0), ComboBoxListModel::ValueRole).toInt(),
            int(QbProvidersModel::Online));
        QCOMPARE(
            model.typeModel()->data(model.typeModel()->index(1, 0), ComboBoxListModel::TextRole).toString(),
            QStringLiteral("Desktop"));
        // Rows 0 and 1 are the only types, so 2 lies just past the end and must give an empty
        // name.
        QCOMPARE(QbProvidersModel::getTypeName(QbProvidersModel::Type(2)), QString());
        QCOMPARE(model.type(), QbProvidersModel::Online);
        QVERIFY(model.connectButtonEnabled());
    }

    // Every key goes out whatever the edition, under the record's names.
    void saveSendsTheWholeRecord()
    {
        const QString id = providerOf(QStringLiteral("NW Dedicated"));
        QVERIFY(!id.isEmpty());
        QbProvidersModel model;
        QVERIFY(load(model, id));
        QCOMPARE(model.type(), QbProvidersModel::Desktop);
        QVERIFY(model.useCheck());
        QCOMPARE(model.invoiceMemo(), QStringLiteral("NW Dedicated lanes"));
        bool ok = false;
        QVERIFY(save(model, &ok));
        QVERIFY2(ok, qPrintable(model.errorText()));
        // Takes the last save logged for this record, because earlier ones may be in the list as
        // well.
        const QVariantMap sent = saves("quickbooks-providers/" + id).last().toMap();
        QStringList keys = sent.keys();
        keys.sort();
        // Eleven fixed keys, to which the loop adds one for each account. The total of 25 checked
        // below therefore means 14 accounts. Both lists are sorted, so only the set of keys
        // matters.
        QStringList expected { "companyId", "bankAccount", "invoiceMemo", "type", "rewriteExisting",
            "generateInvoice", "sandbox", "useChecks", "invoiceItem", "invoiceItemOwner",
            "invoiceItemLease" };
        for (int account = 0; account < QbProvidersModel::AccountCount; ++account)
            expected.append(QbProvidersModel::accountKey(QbProvidersModel::Account(account)));
        expected.sort();
        QCOMPARE(keys, expected);
        QCOMPARE(keys.size(), 25);
        // The expected account keys come from the model's own accountKey(), so a wrong name there
        // would appear on both sides and go unnoticed. These literal names tie the list to the
        // real ones.
        QVERIFY(expected.contains("moneyCodesOwnerAccountId"));
        QVERIFY(expected.contains("tollsLeaseAccountId"));
        QVERIFY(expected.contains("paycheckStaffAccountId"));
        QCOMPARE(sent.value("type").toString(), QStringLiteral("Desktop"));
        QCOMPARE(sent.value("useChecks").toBool(), true);
        QCOMPARE(sent.value("sandbox").toBool(), false);
        // The sign-in state is read from the service but not sent back, so saving the form does
        // not overwrite it.
        QVERIFY(!sent.contains("loggedIn"));
        QCOMPARE(sent.value("paycheckAccountId").toString(),
            idByName(QStringLiteral("accounts"), QStringLiteral("Dedicated driver pay")));
        // An account that was not chosen is sent as null; the key itself is still present, as the
        // list above showed.
        QVERIFY(sent.value("fuelCardsAccountId").isNull());
    }

    // Odd replies: an id of 0, no type, another id in the record.
    void oddReplies_data()
    {
        // A null value in the change means that the key is taken out of the reply, and "keep"
        // means that the record's own company is expected. A missing or unknown type becomes -1
        // and not the Online that a new model starts with.
        QTest::addColumn<QVariantMap>("change");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("companyId");
        QTest::newRow("company 0") << QVariantMap { { "companyId", 0 } } << int(QbProvidersModel::Online)
                                   << QString();
        QTest::newRow("no type") << QVariantMap { { "type", QVariant() } } << -1 << QStringLiteral("keep");
        QTest::newRow("a type that is no key")
            << QVariantMap { { "type", "Enterprise" } } << -1 << QStringLiteral("keep");
        QTest::newRow("another id") << QVariantMap { { "id", 999999 } } << int(QbProvidersModel::Online)
                                    << QStringLiteral("keep");
    }

    void oddReplies()
    {
        QFETCH(QVariantMap, change);
        QFETCH(int, type);
        QFETCH(QString, companyId);
        const QString id = providerOf(QStringLiteral("Northwind Freight Lines"));
        QVariantMap record = server().record(tenant(), "quickbooks-providers", id.toLongLong());
        // Read before the change is applied, so that rows marked "keep" compare with the stored
        // company.
        const QString company = record.value("companyId").toString();
        for (auto it = change.constBegin(); it != change.constEnd(); ++it) {
            if (it.value().isNull())
                record.remove(it.key());
            else
                record.insert(it.key(), it.value());
        }
        // The altered copy is only the answer to the read; the record held by the service stays as
        // it was.
        server().armFault("quickbooks-providers/" + id, 200, 1, { { "method", "GET" }, { "body", record } });
        QbProvidersModel model;
        QVERIFY(load(model, id));
        // The id asked for wins: in the row whose reply says 999999 the model keeps the requested
        // id, and the sign-in address below is built from it too.
        QCOMPARE(model.itemId(), id);
        QCOMPARE(int(model.type()), type);
        QCOMPARE(model.companyId(), companyId == "keep" ? company : companyId);
        QVERIFY(model.loggedIn());
        QVERIFY(model.loginUrl().endsWith("quickbooks-providers/" + id + "/login"));
        // A company of 0 is treated as none, so the save body must carry an empty key and not the
        // number 0.
        if (model.companyId().isEmpty())
            QVERIFY(model.saveBody().value("companyId").value<DB::ForeignKey>().toString().isEmpty());
        // The unknown type goes out as empty text, so the save does not silently turn the record
        // into another edition.
        if (type == -1)
            QCOMPARE(model.saveBody().value("type").toString(), QString());
    }

    void emptyCompanyGoesOutAsNull()
    {
        QbProvidersModel model;
        // Id "0" opens a new record without a company.
        QVERIFY(load(model, QStringLiteral("0")));
        // Starts as true so that the check below can pass only if save() really reported the
        // failure.
        bool ok = true;
        QVERIFY(save(model, &ok));
        QVERIFY(!ok);
        const QVariantList sent = saves("quickbooks-providers");
        QVERIFY(!sent.isEmpty());
        QVERIFY(sent.last().toMap().contains("companyId"));
        QVERIFY(sent.last().toMap().value("companyId").isNull());
        // After a refused save the record must still count as new, with no id taken over, and the
        // user must have an error to read.
        QVERIFY(model.isNew());
        QVERIFY(!model.errorText().isEmpty());
    }

    // The accounts belong to a company, so choosing another one clears them all, while the bank
    // account, a plain text, stays. Setting the same company again has to be a no-op, or the
    // chosen accounts would be lost.
    void anotherCompanyEmptiesTheAccounts()
    {
        const QString id = providerOf(QStringLiteral("Northwind Freight Lines"));
        QbProvidersModel model;
        QVERIFY(load(model, id));
        QVERIFY(!model.expressCodesAccountId().isEmpty());
        QVERIFY(!model.paycheckAccountId().isEmpty());
        const QString company = model.companyId();
        QSignalSpy changed(&model, &EditModel::dataChanged);
        model.setCompanyId(company);
        QCOMPARE(changed.size(), 0);
        QVERIFY(!model.expressCodesAccountId().isEmpty());
        model.setCompanyId(idByName(QStringLiteral("companies"), QStringLiteral("NW Dedicated")));
        // One signal for the whole change, although every account is emptied along with the
        // company.
        QCOMPARE(changed.size(), 1);
        for (int account = 0; account < QbProvidersModel::AccountCount; ++account)
            QCOMPARE(model.account(QbProvidersModel::Account(account)), QString());
        QCOMPARE(model.bankAccount(), QStringLiteral("Operating checking"));
    }

    // A new record takes its id and sign-in address from the answer; the
    // sign-in then runs through the service's stand-in page.
    void newRecordSignsIn()
    {
        const qint64 company = add("companies", { { "name", "QB Provider New" } });
        const qint64 account = add("accounts", { { "name", "QB New fuel" }, { "companyId", company } });
        QbProvidersModel model;
        QVERIFY(load(model, QStringLiteral("0")));
        QVERIFY(model.loginUrl().isEmpty());
        // The company has to be set before the account, because a change of company clears the
        // accounts.
        model.setCompanyId(QString::number(company));
        model.setFuelCardsAccountId(QString::number(account));
        model.setBankAccount(QStringLiteral("New checking"));
        bool ok = false;
        QVERIFY(save(model, &ok));
        QVERIFY2(ok, qPrintable(model.errorText()));
        // The id is read only after the save has succeeded; until then the record is new and its
        // sign-in address is empty.
        const QString id = model.itemId();
        QVERIFY(!model.isNew());
        QVERIFY(model.loginUrl().endsWith("quickbooks-providers/" + id + "/login"));
        QSignalSpy authorized(&model, &QbProvidersModel::urlAuthorized);
        // Asks the service for the sign-in page. The answer arrives through urlAuthorized, with
        // success first and the page's address second.
        model.authorizeRedirect();
        QVERIFY(authorized.wait(10000));
        QVERIFY(authorized.first().at(0).toBool());
        const QUrl page(authorized.first().at(1).toString());
        QCOMPARE(page.path(), QStringLiteral("/provider-sign-in/quickbooks"));
        // The state value from the page's address is handed back in the callback, which lets the
        // service find the record being signed in. The 302 is its redirect after accepting it.
        const QByteArray state = QUrlQuery(page).queryItemValue("state").toUtf8();
        QCOMPARE(server().exchange("GET", "/quickbooks/callback?state=" + state).status, 302);
        QVERIFY(
            server().record(tenant(), "quickbooks-providers", id.toLongLong()).value("loggedIn").toBool());
        // The service has the connection by now, but the model learns of it from the address the
        // browser ends on; connected=1 there sets loggedIn and leaves processing off.
        model.login(QStringLiteral("http://x/integrations?connected=1"));
        QVERIFY(model.loggedIn());
        QVERIFY(!model.processing());
        model.logout();
        // Sign-out goes through the service, so the flag falls later. The stored record is checked
        // afterwards to show that it was not just a local change.
        QVERIFY(QTest::qWaitFor([&] { return !model.loggedIn(); }, 10000));
        QVERIFY(
            !server().record(tenant(), "quickbooks-providers", id.toLongLong()).value("loggedIn").toBool());
    }

    void desktopHasNoSignIn()
    {
        const QString id = providerOf(QStringLiteral("NW Dedicated"));
        QbProvidersModel model;
        QVERIFY(load(model, id));
        QSignalSpy authorized(&model, &QbProvidersModel::urlAuthorized);
        QSignalSpy failed(&model, &EditModel::error);
        // Set by hand beforehand so that the later check proves the failed request clears it;
        // otherwise the connect button could stay disabled.
        model.setProcessing(true);
        model.authorizeRedirect();
        QVERIFY(authorized.wait(10000));
        // A refusal is reported through the same signal, with false, as well as through the
        // model's error signal, so a page waiting on either one gets an answer.
        QVERIFY(!authorized.first().at(0).toBool());
        QCOMPARE(failed.first().at(0).toString(), QStringLiteral("Could not load login page!"));
        QVERIFY(!model.processing());
        QVERIFY(model.connectButtonEnabled());
    }
};

QTEST_GUILESS_MAIN(TestQbProvidersRecord)
#include "tst_qbprovidersrecord.moc"
