/*
 * Runs the parts and services processors against a test server and checks what they post, which
 * errors they keep and which links are stored. Each test connects a fresh company whose realm
 * holds the accounts in shopAccounts, then hands its own rows to run(). That helper plants the
 * rows as the export answer, starts the processor with their ids and waits for it to finish. The
 * tests afterwards read the posted bodies, the realm's records and the links back from the server.
 */
#include "QuickBooksTestCase.h"
#include "integrations/quickbooks/QBPartsProcessor.h"
#include "integrations/quickbooks/QBServicesProcessor.h"

namespace {

// The rows name these accounts by Id, so 61, 62 and 63 have to match in both places. Item 70
// occupies its name in advance: a part exported as "Taken part name" is refused as a duplicate.
const QJsonObject shopAccounts {
    { "Account",
        QJsonArray { QJsonObject { { "Id", "61" }, { "Name", "Shop income" }, { "AccountType", "Income" } },
            QJsonObject { { "Id", "62" }, { "Name", "Parts cost" }, { "AccountType", "Cost of Goods Sold" } },
            QJsonObject {
                { "Id", "63" }, { "Name", "Parts stock" }, { "AccountType", "Other Current Asset" } } } },
    { "Item",
        QJsonArray {
            QJsonObject { { "Id", "70" }, { "Name", "Taken part name" }, { "Type", "Inventory" } } } },
};

// Without a "qbListId" the row stands for a part not linked yet, which leads to a create. A test
// that wants an update inserts that key itself.
QVariantMap partRow(qint64 id, const QString &name)
{
    return { { "id", id }, { "name", name }, { "incomeAccountQBListId", "61" },
        { "expenseAccountQBListId", "62" }, { "assetAccountQBListId", "63" } };
}

} // namespace

// The shop's parts and services exported as QuickBooks items, against the
// service and its QuickBooks Online stand-in.
class TestQBItems : public QuickBooksTestCase
{
    Q_OBJECT

    bool run(IQBProcessor &processor, qint64 company, const QVariantList &rows, const char *kind)
    {
        // Answers a single export request with status 200 and the given rows. For kind "parts" and
        // company 5 the path is "quickbooks/parts-export/5".
        server().armFault(QStringLiteral("quickbooks/%1-export/%2").arg(QLatin1String(kind)).arg(company),
            200, 1, { { "body", rows } });
        // The ids keep the order of the rows, so a test can pass them unsorted and see what order
        // the processor makes of them.
        QList<QString> ids;
        for (const QVariant &row : rows)
            ids.append(row.toMap().value("id").toString());
        // The spy has to exist before process(), which may finish within the call. For the same
        // reason the return looks at the spy first: wait() only notices a signal that comes later.
        QSignalSpy finished(&processor, &IQBProcessor::finished);
        processor.process(uint(company), ids);
        return !finished.isEmpty() || finished.wait(30000);
    }

private Q_SLOTS:
    // The rows go in as highest, lowest, taken and must be posted as lowest, taken, highest. The
    // refusal in the middle must not keep the last part from going out.
    void partsGoLowestIdFirst()
    {
        const Company company = connectedCompany({}, shopAccounts);
        // Longer than the 100 characters that the posted name may have, so the first body must
        // hold just the first 100 of these 150.
        const QString longName = QString(150, QLatin1Char('P'));
        // Created in the order they are to be exported, lowest id first.
        const qint64 lowest = add("parts", { { "name", "Long " + company.realm } });
        // The records only lend their ids here. The names that are posted come from the rows,
        // which is why "Brake drum" is expected below without the realm.
        const qint64 taken = add("parts", { { "name", "Taken " + company.realm } });
        const qint64 highest = add("parts", { { "name", "Brake drum " + company.realm } });
        QVERIFY(0 < lowest && lowest < taken && taken < highest);
        QBPartsProcessor processor;
        QSignalSpy handled(&processor, &IQBProcessor::handled);
        QVERIFY(run(processor, company.id,
            { partRow(highest, "Brake drum"), partRow(lowest, longName), partRow(taken, "Taken part name") },
            "parts"));
        // Only the refused part leaves an error, and its text names the part's id. handled() still
        // counts all three, so progress reaches the end despite a failure.
        QCOMPARE(processor.errors().size(), 1);
        QVERIFY2(processor.errors().first().startsWith(QStringLiteral("Part %1. Error 6240: ").arg(taken)),
            qPrintable(processor.errors().first()));
        QCOMPARE(handled.count(), 3);
        const QList<QJsonObject> bodies = postedBodies(company, "item");
        // The refused body is among the three, since the log holds what was sent and not what was
        // accepted.
        QCOMPARE(bodies.size(), 3);
        QCOMPARE(bodies.at(0).value("Name").toString(), longName.left(100));
        QCOMPARE(bodies.at(1).value("Name").toString(), "Taken part name");
        QCOMPARE(bodies.at(2).value("Name").toString(), "Brake drum");
        const QJsonObject first = bodies.first();
        QCOMPARE(first.value("Type").toString(), "Inventory");
        QCOMPARE(first.value("QtyOnHand").toInt(), 0);
        QCOMPARE(first.value("InvStartDate").toString(), "2015-01-01");
        QCOMPARE(first.value("ExpenseAccountRef").toObject().value("value").toString(), "62");
        QCOMPARE(first.value("AssetAccountRef").toObject().value("value").toString(), "63");
        // A link is stored only for a part that QuickBooks accepted.
        QCOMPARE(links(8, lowest, company.id).size(), 1);
        QCOMPARE(links(8, taken, company.id).size(), 0);
        QCOMPARE(links(8, highest, company.id).size(), 1);
    }

    // QuickBooks counts the stock once the part is there: a change leaves
    // its quantity alone.
    void aChangedPartKeepsQuickBooksQuantity()
    {
        const Company company = connectedCompany({}, shopAccounts);
        const qint64 part = add("parts", { { "name", "Air filter " + company.realm } });
        QVERIFY(part > 0);
        QBPartsProcessor create;
        QVERIFY(run(create, company.id, { partRow(part, "Air filter") }, "parts"));
        QCOMPARE(create.errors(), QStringList());
        // value(0) gives an empty string when there is no link, which the next check catches.
        const QString listId = links(8, part, company.id).value(0);
        QVERIFY(!listId.isEmpty());
        // QuickBooks' own count moved on since.
        server().exchange("POST", "/test/qbo/realms",
            QJsonDocument(QJsonObject { { "realmId", company.realm },
                              { "records",
                                  QJsonObject { { "Item",
                                      QJsonArray { QJsonObject { { "Id", listId }, { "Name", "Air filter" },
                                          { "Type", "Inventory" }, { "QtyOnHand", 14 },
                                          { "SyncToken", "3" } } } } } } })
                .toJson(QJsonDocument::Compact));
        // The link id in the row turns this export into an update of the item created above.
        QVariantMap changed = partRow(part, "Air filter (washable)");
        changed.insert("qbListId", listId);
        QBPartsProcessor update;
        QVERIFY(run(update, company.id, { changed }, "parts"));
        QCOMPARE(update.errors(), QStringList());
        // The create was posted first, so the last body is the update. Had it carried a quantity
        // of 0 as the create does, the 14 counted by QuickBooks would be lost.
        const QJsonObject body = postedBodies(company, "item").last();
        QVERIFY(!body.contains("QtyOnHand"));
        QVERIFY(!body.contains("InvStartDate"));
        // Looked up by the new name: finding 14 there proves both that the rename arrived and that
        // the quantity stayed.
        const QJsonObject stored = realmRecord(company.realm, "Item", "Air filter (washable)");
        QCOMPARE(stored.value("QtyOnHand").toInt(), 14);
        QCOMPARE(links(8, part, company.id), QStringList({ listId }));
    }

    void servicesAreServiceItems()
    {
        const Company company = connectedCompany({}, shopAccounts);
        const qint64 service = add("services", { { "name", "Brake inspection " + company.realm } });
        QVERIFY(service > 0);
        // The row names an expense account as well, yet the posted service may refer to the income
        // account only.
        QBServicesProcessor processor;
        QVERIFY(run(processor, company.id,
            { QVariantMap { { "id", service }, { "name", "Brake inspection" },
                { "incomeAccountQBListId", "61" }, { "expenseAccountQBListId", "62" } } },
            "services"));
        QCOMPARE(processor.errors(), QStringList());
        const QJsonObject body = postedBodies(company, "item").first();
        QCOMPARE(body.value("Type").toString(), "Service");
        QCOMPARE(body.value("IncomeAccountRef").toObject().value("value").toString(), "61");
        QVERIFY(!body.contains("ExpenseAccountRef"));
        QCOMPARE(links(9, service, company.id).size(), 1);
        // The last call logged under "quickbooks" has to tell the service that the item is a
        // SERVICE, in line with the link checked just before.
        QCOMPARE(server()
                     .requestLog("quickbooks")
                     .last()
                     .toMap()
                     .value("body")
                     .toMap()
                     .value("itemType")
                     .toString(),
            "SERVICE");
    }
};

QTEST_MAIN(TestQBItems)
#include "tst_qbitems.moc"
