/*
 * Checks which company an order's QuickBooks export or unlink is run for, and what clone() carries
 * into a new order. For the first, a recording processor replaces the model's own, so a run leaves
 * an entry in a shared list, and the qbUpdated signal reports how it ended. The clone tests load a
 * new order, copy a source order from the server over it and compare the properties. Source
 * records are added through OrderRecords, which initTestCase attaches to the server before any
 * test uses it.
 */
#include "OrderRecords.h"
#include "common/SessionTestCase.h"
#include "integrations/quickbooks/IQBProcessor.h"
#include "integrations/quickbooks/QuickBooksConfig.h"
#include "models/orders/OrderModel.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Records which company each run was asked for.
struct Runs
{
    QList<std::pair<QString, uint>> calls; // ("process" or "unlink", company)
};

// An export run is recorded once the company's configuration has answered,
// whatever it said, and ends well.
class RecordingProcessor : public IQBProcessor
{
    Q_OBJECT

public:
    explicit RecordingProcessor(Runs &runs)
        : m_runs(runs)
    {
        // Drops every connection from the configuration to this object, so the base class no
        // longer reacts to the answer and the lambda below is its only handler here.
        disconnect(m_config, nullptr, this, nullptr);
        // The company is read when the answer comes, not when the connection is made, so the entry
        // holds the company set for that run. Emitting finished lets whoever started the run carry
        // on.
        connect(m_config, &QuickBooksConfig::finished, this, [this] {
            m_runs.calls.append({ QStringLiteral("process"), m_companyId });
            Q_EMIT finished();
        });
    }

    // The new processor writes to the same list, so a run is recorded whether it goes through the
    // given instance or one made from it.
    IQBProcessor *create() override { return new RecordingProcessor(m_runs); }
    void unlink(uint companyId, const QString &) override
    {
        m_runs.calls.append({ QStringLiteral("unlink"), companyId });
        // Emits finished from the event loop and not inside unlink(), so a caller that connects
        // after the call still receives it.
        QTimer::singleShot(0, this, &IQBProcessor::finished);
    }

protected:
    // Empty, like processList(), so these steps do no work when the base class calls them.
    void init() override { }
    void processList() override { }

private:
    // A reference, so the list must outlive the processors. It is a member of the test class,
    // while the order that owns the installed processor is local to one test.
    Runs &m_runs;
};

// The using declaration makes the inherited qbProcessor public, so a test can put its own
// processor there.
class TestOrder : public OrderModel
{
public:
    using EditModel::qbProcessor;
};

} // namespace

// The QuickBooks company of an order's invoice and copying an order,
// against the local service.
class TestOrderQuickBooks : public SessionTestCase
{
    Q_OBJECT

    qint64 add(const QString &path, const QVariantMap &fields) { return records.add(path, fields); }
    qint64 addOrder(const QVariantMap &fields) { return records.addOrder(fields); }

    // The loaded signal alone is not enough, as other parts of the load may still be running, so
    // this also waits for loading() to drop. It returns false if either wait runs out. The spy is
    // made before load() so that the signal can't be missed.
    static bool load(OrderModel &order, const QString &id)
    {
        QSignalSpy loaded(&order, &EditModel::loaded);
        order.load(id);
        return loaded.wait(10000) && QTest::qWaitFor([&order] { return !order.loading(); }, 10000);
    }

    OrderRecords records { QStringLiteral("Q") };
    Runs runs;

private Q_SLOTS:
    void initTestCase()
    {
        SessionTestCase::initTestCase();
        records.attach(server(), tenant());
    }

    void companyOfTheInvoice_data()
    {
        QTest::addColumn<bool>("linked");
        QTest::addColumn<bool>("invoicing");
        QTest::addColumn<bool>("lookupFails");
        QTest::addColumn<bool>("unlink");
        QTest::addColumn<QString>("expected"); // "link", "invoicing" or "" (no run)
        // Each of the four cases runs once as an update and once as an unlink, eight rows in all.
        for (const bool unlink : { false, true }) {
            const char *op = unlink ? "unlink: " : "update: ";
            QTest::addRow("%slink over invoicing company", op) << true << true << false << unlink << "link";
            QTest::addRow("%sno link", op) << false << true << false << unlink << "invoicing";
            // The order has an invoicing company here, yet no run is expected: a failed lookup
            // does not fall back on it, unlike a lookup that finds no link.
            QTest::addRow("%sfailed lookup", op) << true << true << true << unlink << "";
            QTest::addRow("%sneither", op) << false << false << false << unlink << "";
        }
    }

    void companyOfTheInvoice()
    {
        QFETCH(bool, linked);
        QFETCH(bool, invoicing);
        QFETCH(bool, lookupFails);
        QFETCH(bool, unlink);
        QFETCH(QString, expected);
        // Two separate companies, so the recorded id tells which of them was chosen.
        const qint64 invoicingCompany = add("companies", { { "name", "Invoicing Co" } });
        const qint64 exportedTo = add("companies", { { "name", "Exported Co" } });
        QVariantMap fields { { "status", "Invoiced" }, { "invoiceNumber", "INV-9" } };
        if (invoicing)
            fields.insert("invoicingCompanyId", invoicingCompany);
        const qint64 orderId = addOrder(fields);
        if (linked)
            add("quickbooks",
                { { "itemType", 4 }, { "itemId", orderId }, { "companyId", exportedTo },
                    { "qbListId", "QB-1" } });

        TestOrder order;
        order.setTableName(QStringLiteral("orders"));
        order.qbProcessor = new RecordingProcessor(runs);
        // Makes the order the owner, so the processor is deleted with it at the end of each row.
        order.qbProcessor->setParent(&order);
        QVERIFY(load(order, QString::number(orderId)));
        QCOMPARE(order.qbEnabled(), int(EditModel::QBAll));
        // The list is shared by all rows, so entries from earlier ones have to go before the run
        // under test.
        runs.calls.clear();
        // Armed after the load, so the failure meets the run's own lookup and not a request made
        // while loading.
        if (lookupFails)
            server().armFault(QStringLiteral("quickbooks/list"), 500, 1,
                { { "body", QVariantMap { { "message", "QuickBooks links are unavailable" } } } });
        server().clearRequestLog();
        QSignalSpy updated(&order, &EditModel::qbUpdated);
        if (unlink)
            order.unlinkQB(5);
        else
            order.updateQB(5); // the argument never chooses the company
        QVERIFY(updated.wait(10000));
        // The second argument names the operation that ended, the first whether it succeeded.
        QCOMPARE(updated.first().at(1).value<EditModel::QBEnabled>(),
            unlink ? EditModel::QBUnlink : EditModel::QBUpdate);
        // Both cases without a run still emit the signal, with false. The error text tells them
        // apart: the server's message after a failed lookup, nothing when there was simply no
        // company.
        if (expected.isEmpty()) {
            QCOMPARE(updated.first().at(0).toBool(), false);
            QCOMPARE(runs.calls.size(), 0);
            QCOMPARE(order.errorText(),
                lookupFails ? QStringLiteral("QuickBooks links are unavailable") : QString());
            return;
        }
        QCOMPARE(updated.first().at(0).toBool(), true);
        QCOMPARE(runs.calls.size(), 1);
        QCOMPARE(runs.calls.first().first, unlink ? QStringLiteral("unlink") : QStringLiteral("process"));
        QCOMPARE(runs.calls.first().second, uint(expected == "link" ? exportedTo : invoicingCompany));
        // The lookup asks for the invoice's link only.
        const QVariantList lookups = server().requestLog(QStringLiteral("quickbooks/list"));
        QCOMPARE(lookups.size(), 1);
        // After success the invoice number, the files and the history come again.
        QTRY_COMPARE_WITH_TIMEOUT(server().requestCount(QStringLiteral("orders/%1").arg(orderId)), 1, 10000);
        // One list request for each table is enough and more are accepted, while the order itself
        // must be fetched exactly once.
        QTRY_VERIFY_WITH_TIMEOUT(
            server().requestCount(QStringLiteral("orders/%1/files/list").arg(orderId)) >= 1
                && server().requestCount(QStringLiteral("orders/%1/history/list").arg(orderId)) >= 1,
            10000);
    }

    void cloneCopiesTheCommercialTerms_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("expected");
        // A quote stays a quote; the other statuses listed start over as Unassigned.
        QTest::newRow("quote") << "Quote"
                               << "Quote";
        QTest::newRow("delivered") << "Delivered"
                                   << "Unassigned";
        QTest::newRow("invoiced") << "Invoiced"
                                  << "Unassigned";
        QTest::newRow("void") << "Void"
                              << "Unassigned";
    }

    void cloneCopiesTheCommercialTerms()
    {
        QFETCH(QString, status);
        QFETCH(QString, expected);
        const qint64 company = add("companies", { { "name", "Copy Co" } });
        const qint64 customer = add("customers", { { "name", "Copy Customer" } });
        // Some values come back under other names: payUnit 1500 is read as targetCost, and
        // customerId as billToCustomerId.
        const qint64 source
            = addOrder({ { "status", status }, { "invoicingCompanyId", company }, { "customerId", customer },
                { "rate", 2100.0 }, { "payUnit", 1500.0 }, { "billingMethod", "Prepaid" },
                { "billingType", "Direct" }, { "tarp", "Tarp6" }, { "ltl", true } });
        OrderModel order;
        order.setTableName(QStringLiteral("orders"));
        QVERIFY(load(order, QString()));
        // Made after the first load has ended, so the signal awaited below belongs to the copy.
        QSignalSpy loaded(&order, &EditModel::loaded);
        order.clone(QString::number(source));
        QVERIFY(loaded.wait(10000));
        QCOMPARE(order.errorText(), QString());
        // Turns the enum value into its key, so the rows can hold plain status names and a
        // mismatch prints them.
        QCOMPARE(QString::fromLatin1(QMetaEnum::fromType<OrderModel::Status>().valueToKey(order.status())),
            expected);
        QCOMPARE(order.invoicingCompanyId(), QString::number(company));
        QCOMPARE(order.billToCustomerId(), QString::number(customer));
        QCOMPARE(order.targetCost(), 1500.0);
        QCOMPARE(order.rate(), 2100.0);
        QCOMPARE(order.property("billingMethod").value<OrderModel::BillingMethod>(),
            OrderModel::BillingMethod::Prepaid);
        QCOMPARE(
            order.property("billingType").value<OrderModel::BillingType>(), OrderModel::BillingType::Direct);
        QCOMPARE(order.property("tarp").value<OrderModel::Tarp>(), OrderModel::Tarp::Tarp6);
        QCOMPARE(order.property("ltl").toBool(), true);
        // The model took the source's terms without becoming the source record.
        QVERIFY(order.isNew());
    }

    void cloneOfAMissingOrderCopiesNothing()
    {
        OrderModel order;
        order.setTableName(QStringLiteral("orders"));
        QVERIFY(load(order, QString()));
        // The company the new order starts with, kept to show that the failed copy leaves it
        // alone.
        const QString company = order.invoicingCompanyId();
        QSignalSpy loaded(&order, &EditModel::loaded);
        order.clone(QStringLiteral("987654"));
        // The signal also comes when the copy fails, so the error text has to be checked as well.
        QVERIFY(loaded.wait(10000));
        QCOMPARE(order.errorText(), QStringLiteral("Not found!"));
        QCOMPARE(order.invoicingCompanyId(), company);

        // Identifiers that name no order send nothing.
        server().clearRequestLog();
        // 4294967296 is 2^32, one above the largest 32-bit unsigned value; cut to 32 bits it would
        // turn into 0.
        for (const char *id : { "", "0", "abc", "4294967296" })
            order.clone(QString::fromLatin1(id));
        // No signal is expected, so a short wait gives a stray request time to reach the log
        // before the count.
        QTest::qWait(100);
        QCOMPARE(server().requestCount(QStringLiteral("orders/list")), 0);
    }

    // The copy answers while the window's new-order load still runs: the
    // new-order defaults do not overwrite it.
    void copyBeforeTheNewOrderLoadStillWins()
    {
        const qint64 company = add("companies", { { "name", "Early Co" } });
        const qint64 source = addOrder({ { "status", "Unassigned" }, { "invoicingCompanyId", company } });
        OrderModel order;
        order.setTableName(QStringLiteral("orders"));
        // The new-order load waits for its group lists.
        server().armDelay(QStringLiteral("orders/groups"), 800);
        QSignalSpy loaded(&order, &EditModel::loaded);
        order.load(QString());
        order.clone(QString::number(source));
        // The copy is fetched through orders/list, so a count of 1 shows its request is out;
        // loading() then confirms that the delayed load is still pending.
        QTRY_COMPARE_WITH_TIMEOUT(server().requestCount(QStringLiteral("orders/list")), 1, 10000);
        QVERIFY(order.loading());
        // One signal is for the new-order load and one for the copy. The company is compared only
        // after both, when late defaults would already have replaced it.
        QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 2, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!order.loading(), 10000);
        QCOMPARE(order.invoicingCompanyId(), QString::number(company));
    }
};

// The moc include stays below the classes because its generated code needs the full definitions of
// both Q_OBJECT classes here.
QTEST_MAIN(TestOrderQuickBooks)
#include "tst_orderquickbooks.moc"
