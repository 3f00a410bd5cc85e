/*
 * Loads and saves two kinds of code record, for charges and for wires, and compares the model's
 * values with the bodies in the request log. The id "0" opens a new record with defaults, and
 * after a successful first save the model carries the service's id, so the next save is a PUT. The
 * main company's id is read from the configuration after the sign-in and serves as the expected
 * default in several tests. A new wire code also asks the service for an account, so its load ends
 * later than the load call itself.
 */
#include "common/DemoAccounts.h"
#include "common/EditRecordTestCase.h"
#include "models/codes/ChargesCodeModel.h"
#include "models/codes/WireCodeModel.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/lists/SearchMultiComboBoxModel.h"
#include "tools/configuration/ConfigurationManager.h"

#include <QUrlQuery>

// The charges code and wire code records against the local service: new
// codes and their defaults, a demo code with its users and statuses, the
// bodies they save, and what the service refuses.
class TestCodeRecords : public EditRecordTestCase
{
    Q_OBJECT

    QString mainCompany;

    // The users model gives its checked entries as pairs of name and value; only the names are
    // collected, in the order the model returns them.
    static QStringList checkedUsers(AccountCodeModel &code)
    {
        QStringList names;
        for (const auto &[name, value] : code.usersModel()->checkedItems())
            names.append(name);
        return names;
    }

    // The last request at `path` with `method`, as the log holds it.
    QVariantMap lastRequest(const QString &path, const QString &method)
    {
        const QVariantList log = server().requestLog(path);
        // Walks the log from its newest entry back, because a path can hold a GET from the load
        // before the PUT from the save. An empty map comes back when no request used that method,
        // so a comparison with its fields then fails.
        for (auto it = log.crbegin(); it != log.crend(); ++it)
            if (it->toMap().value("method").toString() == method)
                return it->toMap();
        return {};
    }

private Q_SLOTS:
    void initTestCase()
    {
        SessionTestCase::initTestCase();
        // The company settings of the sign-in name the main company.
        QVERIFY(signInAs(DemoAccounts::admin));
        mainCompany = ConfigurationManager::getInstance()->getStringValue(ConfigurationManager::CompanyID);
        QVERIFY(!mainCompany.isEmpty());
    }

    void newChargesCodeAsksNothing()
    {
        ChargesCodeModel code;
        // Connected before the load, so the single change counted is the main company being filled
        // in as the default.
        QSignalSpy companies(&code, &AccountCodeModel::invoicingCompanyChanged);
        QVERIFY(load(code, QStringLiteral("0")));
        QCOMPARE(code.invoicingCompany(), mainCompany);
        QCOMPARE(companies.count(), 1);
        QCOMPARE(code.type(), ChargesTypeComboBoxListModel::Type::Deduction);
        QVERIFY(code.active());
        QVERIFY(!code.requireOrderNumber());
        QVERIFY(code.moveStatusesModel()->checkedValues().isEmpty());
        QCOMPARE(code.moveStatusesModel()->rowCount(), 3);
        QCOMPARE(code.typesModel()->rowCount(), 3);
        // A new charges code gets its defaults without asking the service for a record, so the log
        // holds nothing under this path.
        QVERIFY(server().requestLog(QStringLiteral("charges-codes")).isEmpty());
    }

    // A stored code must come through load and save with nothing lost: its two checked users, move
    // statuses 1 and 3, its account and its type. The test changes no field, so a difference in
    // the body would come from the model.
    void lumperWithItsUsersAndStatuses()
    {
        ChargesCodeModel code;
        QVERIFY(load(code, idByName(QStringLiteral("charges-codes"), QStringLiteral("Lumper"))));
        QCOMPARE(code.errorText(), QString());
        QCOMPARE(code.name(), QStringLiteral("Lumper"));
        QCOMPARE(code.type(), ChargesTypeComboBoxListModel::Type::Reimbursement);
        QVERIFY(code.requireOrderNumber());
        QCOMPARE(code.invoicingCompany(), mainCompany);
        QVERIFY(!code.accountId().isEmpty());
        QCOMPARE(code.moveStatusesModel()->checkedValues(), (QVariantList { 1, 3 }));
        QCOMPARE(checkedUsers(code).size(), 2);
        QVERIFY(!checkedUsers(code).first().isEmpty());

        // Saved back as loaded: the users as ids, the statuses as numbers.
        bool ok = false;
        QVERIFY(save(code, &ok));
        QVERIFY2(ok, qPrintable(code.errorText()));
        const QVariantMap body = saves("charges-codes/" + code.itemId()).first().toMap();
        QCOMPARE(body.value("moveStatuses").toList(), (QVariantList { 1, 3 }));
        QCOMPARE(body.value("users").toList().size(), 2);
        QVERIFY(body.value("users").toList().first().toMap().value("id").toLongLong() > 0);
        QCOMPARE(body.value("type").toString(), QStringLiteral("Reimbursement"));
        // The company is shown on the model but is not part of what a save sends.
        QVERIFY(!body.contains("invoicingCompany"));
    }

    void newCodePostsThenPuts()
    {
        ChargesCodeModel code;
        // Loading "0" first gives the code its defaults, which is why the body below carries the
        // type Deduction though the test did not choose it.
        QVERIFY(load(code, QStringLiteral("0")));
        code.setName(QStringLiteral("Scale ticket"));
        code.moveStatusesModel()->setCheckedValues(QVariantList { 2 });
        bool ok = false;
        QVERIFY(save(code, &ok));
        QVERIFY2(ok, qPrintable(code.errorText()));
        // A new code goes to the collection's path and has 0 as its id in the body.
        const QVariantMap post = saves(QStringLiteral("charges-codes")).first().toMap();
        QCOMPARE(post.value("id").toInt(), 0);
        // No account: null, and the statuses go even without an order number.
        QVERIFY(post.contains("accountId"));
        QVERIFY(post.value("accountId").isNull());
        QCOMPARE(post.value("requireOrderNumber"), QVariant(false));
        QCOMPARE(post.value("moveStatuses").toList(), (QVariantList { 2 }));
        QCOMPARE(post.value("type").toString(), QStringLiteral("Deduction"));
        // The id now comes from the service's answer; the second save needs it both for its path
        // and for its body.
        QVERIFY(code.itemId().toLongLong() > 0);

        code.setDescription(QStringLiteral("Certified scale"));
        QVERIFY(save(code, &ok));
        QVERIFY(ok);
        // One save at the record's own path shows that the change went to the existing code.
        QCOMPARE(saves("charges-codes/" + code.itemId()).size(), 1);
        QCOMPARE(
            lastRequest("charges-codes/" + code.itemId(), "PUT").value("body").toMap().value("id").toString(),
            code.itemId());
    }

    void refusedUserInErrorText()
    {
        // A user of another company is no system user here.
        ChargesCodeModel code;
        QVERIFY(load(code, QStringLiteral("0")));
        code.setName(QStringLiteral("Foreign user"));
        // The user is put in as an initial checked value, so the model carries an id that the
        // service will not accept for this company, and the save is what brings the refusal out.
        code.usersModel()->setInitialCheckedValues({ { QStringLiteral("Rosa"), QStringLiteral("999999") } });
        bool ok = true;
        QVERIFY(save(code, &ok));
        QVERIFY(!ok);
        QVERIFY2(code.errorText().contains("system user"), qPrintable(code.errorText()));
        // A refused first save leaves the id empty, so a later attempt would again be a first
        // save.
        QCOMPARE(code.itemId(), QString());
    }

    void unknownTypeGoesBackAsItCame()
    {
        // A type this client does not know, as a newer service may send it.
        const qint64 id = add("charges-codes", { { "name", "Odd type" } });
        QVERIFY(id);
        const QString path = QStringLiteral("charges-codes/%1").arg(id);
        server().armFault(path, 200, 1,
            { { "method", "GET" },
                { "body",
                    QVariantMap {
                        { "id", id }, { "name", "Odd type" }, { "type", "Bonus" }, { "accountId", 0 } } } });
        ChargesCodeModel code;
        QVERIFY(load(code, QString::number(id)));
        // The unknown type reads as -1 in the model, yet the text "Bonus" must be kept beside it
        // for the save. The account takes the other way: 0 is read as no account, shown as empty
        // and sent as null.
        QCOMPARE(int(code.type()), -1);
        QCOMPARE(code.accountId(), QString());
        bool ok = true;
        QVERIFY(save(code, &ok));
        // The service refuses the key it does not know; the client wiped nothing.
        QVERIFY(!ok);
        const QVariantMap body = saves(path).first().toMap();
        QCOMPARE(body.value("type").toString(), QStringLiteral("Bonus"));
        QVERIFY(body.value("accountId").isNull());
    }

    // A status of 0 means that no fault is prepared and an id without a record is loaded. The
    // second row answers with an error status and a body that looks like a valid code, which must
    // not be taken for one.
    void failedLoads_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QVariant>("body");
        QTest::addColumn<QString>("error");
        QTest::newRow("missing") << 0 << QVariant() << QString();
        QTest::newRow("status alone, with a row")
            << 500 << QVariant(QVariantMap { { "id", 1 }, { "name", "Row" } }) << QString();
    }

    void failedLoads()
    {
        QFETCH(int, status);
        QFETCH(QVariant, body);
        const QString id = idByName(QStringLiteral("charges-codes"), QStringLiteral("Fuel advance"));
        if (status)
            server().armFault("charges-codes/" + id, status, 1, { { "method", "GET" }, { "body", body } });
        ChargesCodeModel code;
        // In both rows the load ends with an error text and an empty name, so "Row" from the
        // failed answer does not reach the model. The save that follows is refused by the client.
        QVERIFY(load(code, status ? id : QStringLiteral("999999")));
        QVERIFY(!code.errorText().isEmpty());
        QCOMPARE(code.name(), QString());
        bool ok = true;
        QVERIFY(save(code, &ok));
        QVERIFY(!ok);
        QVERIFY(saves("charges-codes/" + id).isEmpty());
    }

    // The account of a new wire code is not a fixed default: it is looked up for the main company,
    // and must match the one a stored demo code already has.
    void newWireCodeTakesTheMoneyCodesAccount()
    {
        WireCodeModel code;
        QSignalSpy loaded(&code, &EditModel::loaded);
        // Calls the model directly instead of the load helper, because the moment right after the
        // call matters: the loaded signal must not have been sent yet.
        code.load(QStringLiteral("0"));
        // The frame reports the load only once the look-up has answered.
        QCOMPARE(loaded.count(), 0);
        QVERIFY(loaded.wait(10000));
        const QVariantMap lookup = lastRequest(QStringLiteral("quickbooks-money-codes-account"), "GET");
        // The look-up has to name the company, since the account it returns depends on it.
        QCOMPARE(QUrlQuery(lookup.value("query").toString()).queryItemValue("companyId"), mainCompany);
        const QString comcheck = idByName(QStringLiteral("wire-codes"), QStringLiteral("Comcheck"));
        WireCodeModel stored;
        QVERIFY(load(stored, comcheck));
        QCOMPARE(code.accountId(), stored.accountId());
        QVERIFY(!code.accountId().isEmpty());
        QVERIFY(code.addToSettlement());
        QVERIFY(code.active());
        QCOMPARE(code.errorText(), QString());
    }

    // The account is a convenience for a new code, so a failed look-up must not block the page:
    // the load still ends, with an empty account, no error text and no data change.
    void wireCodeLookUpFaultIsSilent()
    {
        server().armFault(QStringLiteral("quickbooks-money-codes-account"), 500);
        WireCodeModel code;
        QSignalSpy data(&code, &EditModel::dataChanged);
        QVERIFY(load(code, QStringLiteral("0")));
        QCOMPARE(code.accountId(), QString());
        QCOMPARE(code.errorText(), QString());
        QCOMPARE(data.count(), 0);
    }

    void dedicatedHasNoMoneyCodesAccount()
    {
        ConfigurationManager *config = ConfigurationManager::getInstance();
        // The company is changed in the shared configuration, which outlives this test, and must
        // be in place before the load because the look-up reads it.
        config->setTemporaryValue(ConfigurationManager::CompanyID,
            idByName(QStringLiteral("companies"), QStringLiteral("NW Dedicated")), 0);
        WireCodeModel code;
        QSignalSpy data(&code, &EditModel::dataChanged);
        QVERIFY(load(code, QStringLiteral("0")));
        // Put back before the comparisons, since a failed QCOMPARE leaves the function at once and
        // later tests would then run with the other company.
        config->setTemporaryValue(ConfigurationManager::CompanyID, mainCompany, 0);
        QCOMPARE(code.accountId(), QString());
        // An answer without an account still counts as an answer: it is reported as one data
        // change, where the failed look-up reports none.
        QCOMPARE(data.count(), 1);
    }

    void storedWireCodes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("addToSettlement");
        QTest::newRow("Comcheck") << "Comcheck" << true;
        QTest::newRow("not added") << "EFS Check" << false;
    }

    // Saves each code just as it was loaded, so the flag in the body must equal the stored one;
    // the row with false shows that the default of a new code, true, does not replace it.
    void storedWireCodes()
    {
        QFETCH(QString, name);
        QFETCH(bool, addToSettlement);
        WireCodeModel code;
        QVERIFY(load(code, idByName(QStringLiteral("wire-codes"), name)));
        QCOMPARE(code.errorText(), QString());
        QCOMPARE(code.addToSettlement(), addToSettlement);
        bool ok = false;
        QVERIFY(save(code, &ok));
        QVERIFY2(ok, qPrintable(code.errorText()));
        const QVariantMap body = saves("wire-codes/" + code.itemId()).first().toMap();
        QCOMPARE(body.value("addToSettlement").toBool(), addToSettlement);
        // A wire code has no type to send, unlike a charges code, so the key must be absent and
        // not merely empty.
        QVERIFY(!body.contains("type"));
    }

    void wireCodeWithoutTheFlagReadsFalse()
    {
        // A stored code without the flag (an older record) reads as not added.
        const qint64 id = add("wire-codes", { { "name", "Legacy" }, { "addToSettlement", QVariant() } });
        QVERIFY(id);
        WireCodeModel code;
        QVERIFY(load(code, QString::number(id)));
        QVERIFY(!code.addToSettlement());
    }
};

QTEST_MAIN(TestCodeRecords)
#include "tst_coderecords.moc"
