#include "QuickBooksTestCase.h"
#include "integrations/quickbooks/QBAccountsProcessor.h"
#include "integrations/quickbooks/QBRequestProcessor.h"
#include "tools/http/HttpParams.h"
#include "tools/quickbooks/AccountTypesQBHelper.h"
#include "tools/quickbooks/QBAccount.h"

// The chart-of-accounts export against the service and its QuickBooks
// Online stand-in: sub-accounts whose parent goes in the same run are moved
// under it by a second pass, and what went wrong in either pass is kept.
class TestQBAccounts : public QuickBooksTestCase
{
    Q_OBJECT

    struct Run
    {
        // One entry for each initialized signal, holding the number of accounts announced for that
        // pass. An export of two accounts with one to move gives 2, 1.
        QList<int> initialized;
        int handled = 0;
        int finished = 0;
        QStringList errors;
    };

    // Hides the base class's run(), which tells only whether the end came, and returns everything
    // the processor signalled. The spies are connected before process(), so signals emitted inside
    // that call are counted as well.
    static Run run(IQBProcessor &processor, qint64 company, const QList<qint64> &ids)
    {
        QSignalSpy initialized(&processor, &IQBProcessor::initialized);
        QSignalSpy handled(&processor, &IQBProcessor::handled);
        QSignalSpy finished(&processor, &IQBProcessor::finished);
        QList<QString> texts;
        for (const qint64 id : ids)
            texts.append(QString::number(id));
        processor.process(uint(company), texts);
        Run outcome;
        // An export may end inside process(), and wait() would then sit out its 20 seconds for a
        // signal already past. The text added on a timeout makes a comparison with an empty error
        // list fail with a readable reason.
        if (finished.isEmpty() && !finished.wait(20000))
            outcome.errors.append("(no end)");
        // Nothing more after the end.
        QTest::qWait(0);
        for (const QList<QVariant> &signal : std::as_const(initialized))
            outcome.initialized.append(signal.at(0).toInt());
        outcome.handled = int(handled.count());
        // Counted after the event loop has run once more, so a second end already queued would
        // show as 2.
        outcome.finished = int(finished.count());
        outcome.errors += processor.errors();
        return outcome;
    }

    // The class is derived from the type, by way of the type's enum value and its classification,
    // so a case names only the type. The result is the id of the stored account, 0 when the
    // service refused it.
    qint64 account(qint64 company, const QString &name, const QString &type = "Expense", qint64 parent = 0)
    {
        QVariantMap fields { { "name", name }, { "companyId", company }, { "accountType", type },
            { "accountClass",
                AccountTypesQBHelper::toOnlineString(
                    AccountTypesQBHelper::getClassification(AccountTypesQBHelper::typeFromString(type))) } };
        // A top-level account is sent without the field rather than with a parent of 0.
        if (parent)
            fields.insert("parentId", parent);
        return add("accounts", fields);
    }

    QString link(qint64 account, qint64 company)
    {
        const QStringList found = links(5, account, company);
        // Empty when there is no link and also when there are several, so an account linked twice
        // fails a comparison just as an unlinked one does.
        return found.size() == 1 ? found.first() : QString();
    }

private Q_SLOTS:
    void twoPassesPutTheSubAccountUnderItsParent()
    {
        const Company company = connectedCompany();
        const qint64 parent = account(company.id, "Fuel");
        const qint64 child = account(company.id, "Fuel - Reefer", "Expense", parent);
        QBAccountsProcessor processor;
        // The child is listed before its parent, and neither is in QuickBooks yet, so the first
        // pass has no parent id to name.
        const Run outcome = run(processor, company.id, { child, parent });
        QCOMPARE(outcome.errors, QStringList());
        // The first pass takes both accounts and the second only the child, which makes 2 + 1 = 3
        // handled signals but a single end.
        QCOMPARE(outcome.initialized, (QList<int> { 2, 1 }));
        QCOMPARE(outcome.handled, 3);
        QCOMPARE(outcome.finished, 1);
        const QString parentId = link(parent, company.id);
        QVERIFY(!parentId.isEmpty());
        const QJsonObject reefer = realmRecord(company.realm, "Account", "Fuel - Reefer");
        QCOMPARE(reefer.value("Id").toString(), link(child, company.id));
        // The reference has to hold the id QuickBooks gave the parent, which is known only once
        // the first pass has created it.
        QCOMPARE(reefer.value("ParentRef").toObject().value("value").toString(), parentId);
        QCOMPARE(reefer.value("SubAccount").toBool(), true);
        // Once created without its parent, then changed.
        QCOMPARE(postedBodies(company, "account").size(), 3);
    }

    void aKnownParentIsNamedAtOnce()
    {
        const Company company = connectedCompany();
        const qint64 parent = account(company.id, "Tolls");
        const qint64 child = account(company.id, "Tolls - Illinois", "Expense", parent);
        QBAccountsProcessor first;
        QCOMPARE(run(first, company.id, { parent }).errors, QStringList());
        // Drops the parent's own post from the log, so the count below covers the child's run
        // alone.
        server().clearRequestLog();
        // A new processor carries nothing over from the first run, so the parent's id has to come
        // from the link the service stored.
        QBAccountsProcessor processor;
        const Run outcome = run(processor, company.id, { child });
        QCOMPARE(outcome.errors, QStringList());
        // A single pass is enough here: the one body posted already carries the reference to the
        // parent.
        QCOMPARE(outcome.initialized, QList<int> { 1 });
        const QList<QJsonObject> bodies = postedBodies(company, "account");
        QCOMPARE(bodies.size(), 1);
        QCOMPARE(
            bodies.first().value("ParentRef").toObject().value("value").toString(), link(parent, company.id));
    }

    void firstPassErrorsAreKept()
    {
        // QuickBooks holds another "Repairs"; duplicates are not rewritten.
        const Company company = connectedCompany({},
            { { "Account",
                QJsonArray { QJsonObject {
                    { "Id", "70" }, { "Name", "Repairs" }, { "AccountType", "Expense" } } } } });
        const qint64 repairs = account(company.id, "Repairs");
        const qint64 parent = account(company.id, "Insurance");
        const qint64 child = account(company.id, "Insurance - Cargo", "Expense", parent);
        QBAccountsProcessor processor;
        const Run outcome = run(processor, company.id, { repairs, parent, child });
        // All three accounts go in the first pass, and only "Insurance - Cargo" needs the second.
        QCOMPARE(outcome.initialized, (QList<int> { 3, 1 }));
        // The refusal of "Repairs" belongs to the first pass. It has to outlast the second one,
        // and it must not keep the other two accounts from being exported and joined.
        QCOMPARE(outcome.errors.size(), 1);
        QVERIFY2(outcome.errors.first().startsWith(QStringLiteral("Account %1. Error 6240: ").arg(repairs)),
            qPrintable(outcome.errors.first()));
        QCOMPARE(realmRecord(company.realm, "Account", "Insurance - Cargo")
                     .value("ParentRef")
                     .toObject()
                     .value("value")
                     .toString(),
            link(parent, company.id));
    }

    void typesAndSubTypes_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("onlineType");
        QTest::addColumn<QString>("subType");
        QTest::addColumn<QString>("classification");
        QTest::newRow("other current asset") << "OtherCurrentAsset"
                                             << "Other Current Asset"
                                             << "EmployeeCashAdvances"
                                             << "Asset";
        QTest::newRow("written apart") << "Cost of Goods Sold"
                                       << "Cost of Goods Sold"
                                       << "CostOfLaborCos"
                                       << "Expense";
        QTest::newRow("credit card") << "CreditCard"
                                     << "Credit Card"
                                     << "CreditCard"
                                     << "Liability";
        // An unknown type is expected as empty texts, and the empty onlineType sends this row into
        // the error branch of the test.
        QTest::newRow("no such type") << "Crypto"
                                      << ""
                                      << ""
                                      << "";
    }
    void typesAndSubTypes()
    {
        QFETCH(QString, type);
        QFETCH(QString, onlineType);
        QFETCH(QString, subType);
        QFETCH(QString, classification);
        const Company company = connectedCompany();
        // The row's tag becomes part of the name, by which the stored record is found again below.
        const qint64 id = account(company.id, QStringLiteral("Typed ") + QTest::currentDataTag(), type);
        QBAccountsProcessor processor;
        const Run outcome = run(processor, company.id, { id });
        const QList<QJsonObject> bodies = postedBodies(company, "account");
        QCOMPARE(bodies.size(), 1);
        QCOMPARE(bodies.first().value("AccountType").toString(), onlineType);
        // A field missing from the body also reads as an empty text, so the row without a type
        // accepts both forms.
        QCOMPARE(bodies.first().value("AccountSubType").toString(), subType);
        if (onlineType.isEmpty()) {
            // QuickBooks wants a type.
            QCOMPARE(outcome.errors.size(), 1);
            QVERIFY2(outcome.errors.first().contains("Error 2020: "), qPrintable(outcome.errors.first()));
            // A refused account must not leave a link behind, or the service would hold an id that
            // QuickBooks never gave.
            QCOMPARE(link(id, company.id), QString());
            return;
        }
        QCOMPARE(outcome.errors, QStringList());
        const QJsonObject stored
            = realmRecord(company.realm, "Account", QStringLiteral("Typed ") + QTest::currentDataTag());
        // Read from the record in QuickBooks, not from the posted body, so it shows the class the
        // account ended up with there.
        QCOMPARE(stored.value("Classification").toString(), classification);
        QCOMPARE(stored.value("Id").toString(), link(id, company.id));
    }

    void theStandInRefusesASubTypeOfAnotherType()
    {
        const Company company = connectedCompany();
        QuickBooksConfig config;
        // send() works with this configuration, so it has to be loaded and connected first.
        QCOMPARE(loadConfig(config, company.id), QString());
        QBRequestProcessor processor;
        QSignalSpy finished(&processor, &QBRequestProcessor::finished);
        QBAccount account(nullptr);
        account.name = "Mismatched";
        // The pair is set by hand and sent with the request processor directly, because the
        // accounts export would choose a subtype that fits the type.
        account.type = QBTypes::AccountType::Expense;
        account.subType = QBTypes::AccountSubType::CashOnHand;
        processor.send(&config, &account);
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.first().at(0).value<QBResponseShared>()->getStatusCode(), QStringLiteral("2170"));
        // The refusal has to leave nothing behind: no account of that name may exist in the realm.
        QVERIFY(realmRecord(company.realm, "Account", "Mismatched").isEmpty());
    }

    void freightLinesFuelAccounts()
    {
        // "Fuel - Reefer"'s parent "Fuel" is not in Freight Lines' QuickBooks yet.
        const qint64 freightLines = idByName("companies", "Northwind Freight Lines").toLongLong();
        const qint64 fuel = idByName("accounts", "Fuel").toLongLong();
        const qint64 reefer = idByName("accounts", "Fuel - Reefer").toLongLong();
        // Makes sure of the starting point. With "Fuel" already linked, its id could be named at
        // once and the second pass expected below would not happen.
        QCOMPARE(link(fuel, freightLines), QString());
        QBAccountsProcessor processor;
        const Run outcome = run(processor, freightLines, { fuel, reefer });
        QCOMPARE(outcome.errors, QStringList());
        QCOMPARE(outcome.initialized, (QList<int> { 2, 1 }));
        // This demo company has a fixed realm, unlike the random ones that connectedCompany()
        // makes.
        const QJsonObject stored = realmRecord(QStringLiteral("9130354917"), "Account", "Fuel - Reefer");
        QCOMPARE(stored.value("ParentRef").toObject().value("value").toString(), link(fuel, freightLines));
        QCOMPARE(stored.value("AcctNum").toString(), QStringLiteral("6110"));
    }

    void theExportRows()
    {
        const Company company = connectedCompany();
        const qint64 parent = account(company.id, "Rows parent", "Income");
        const qint64 child = account(company.id, "Rows child", "Income", parent);
        // The parent's link is stored by hand, so the rows can be checked without an export to
        // QuickBooks.
        HttpRequest store;
        QSignalSpy stored(&store, &HttpRequest::finished);
        store.post("quickbooks",
            HttpParams { { "itemType", "ACCOUNT" }, { "itemId", parent }, { "companyId", company.id },
                { "qbListId", "88" } });
        QVERIFY(stored.wait(10000));
        HttpRequest request;
        QSignalSpy done(&request, &HttpRequest::finished);
        // The key "ids" is given twice, once for each account. The child is asked for first
        // although it was stored last, and the checks below expect the rows in the order asked
        // for.
        request.setUrlQueryItems({ { "ids", QString::number(child) }, { "ids", QString::number(parent) } });
        request.get(QStringLiteral("quickbooks/accounts-export/%1").arg(company.id));
        QVERIFY(done.wait(10000));
        const QJsonArray rows = done.first().at(0).value<HttpResult>().document.array();
        QCOMPARE(rows.size(), 2);
        const QJsonObject row = rows.first().toObject();
        QCOMPARE(row.value("id").toInteger(), child);
        // The parent's QuickBooks id reaches the child's row from the link stored above. This is
        // how an export can tell whether a parent is already known.
        QCOMPARE(row.value("parentListId").toString(), QStringLiteral("88"));
        QCOMPARE(row.value("subaccount").toBool(), true);
        QCOMPARE(row.value("accountClass").toInt(), 5);
        QCOMPARE(row.value("accountType").toString(), QStringLiteral("Income"));
        // The child has no link of its own, so this reads as empty, while the parent's row, the
        // last one, carries 88.
        QCOMPARE(row.value("qbListId").toString(), QString());
        QCOMPARE(rows.last().toObject().value("qbListId").toString(), QStringLiteral("88"));
    }
};

QTEST_MAIN(TestQBAccounts)
#include "tst_qbaccounts.moc"
