/*
 * Runs the paid-invoice import against a test server and checks both what the processor reports
 * and what it changes. A test sets up a company with chosen QuickBooks invoices, adds an order
 * where it needs one, and hands a map from order id to invoice id to the static run helper, which
 * gathers signals and errors into one Run. That outcome is then compared with the order's status
 * in the service and with the server's request log. Replies that should fail have to be armed
 * before the run, as the requests go out during it.
 */
#include "QuickBooksTestCase.h"
#include "integrations/quickbooks/QBImportPaidInvoicesProcessor.h"

namespace {

using Map = QMap<QString, QString>;

// An Undefined balance leaves the key out altogether, which gives a test a record with no Balance
// as distinct from one whose Balance is 0.
QJsonObject invoice(const char *id, const QJsonValue &balance)
{
    QJsonObject record { { "Id", id }, { "DocNumber", QStringLiteral("PI-%1").arg(QLatin1String(id)) },
        { "TotalAmt", 100 } };
    if (!balance.isUndefined())
        record.insert("Balance", balance);
    return record;
}

} // namespace

// The paid-invoice import: each chosen order's QuickBooks invoice is read,
// in the text order of the order ids, and an order whose invoice QuickBooks
// shows paid is completed in the service.
class TestQBPaidInvoices : public QuickBooksTestCase
{
    Q_OBJECT

    struct Run
    {
        // Stays -1 when the signal never came, because 0 is a real count: an empty map is expected
        // to report 0.
        int initialized = -1;
        QList<uint> handled;
        QStringList errors;
    };

    // The spies are connected before process() is called, so signals emitted inside that call are
    // recorded too.
    static Run run(IQBProcessor &processor, qint64 company, const Map &map, IQBProcessor::Type type)
    {
        QSignalSpy initialized(&processor, &IQBProcessor::initialized);
        QSignalSpy handled(&processor, &IQBProcessor::handled);
        QSignalSpy finished(&processor, &IQBProcessor::finished);
        processor.process(uint(company), map, type);
        Run outcome;
        // wait() sees only emissions that come after it starts, so a run that already ended inside
        // process() has to be caught by isEmpty() first, or the helper would sit out the 20
        // seconds. The marker makes a run without an end fail where a test expects an empty error
        // list.
        if (finished.isEmpty() && !finished.wait(20000))
            outcome.errors.append("(no end)");
        outcome.initialized = initialized.isEmpty() ? -1 : initialized.first().at(0).toInt();
        for (const QList<QVariant> &signal : std::as_const(handled))
            outcome.handled.append(signal.at(0).toUInt());
        outcome.errors += processor.errors();
        return outcome;
    }

    // An Invoiced order of the test's own.
    qint64 invoicedOrder(const QString &number)
    {
        return add("orders", { { "orderNumber", number }, { "status", "Invoiced" } });
    }

    QString status(qint64 order)
    {
        return server().record(tenant(), "orders", order).value("status").toString();
    }

    // The invoice ids QuickBooks was asked for, in order.
    QStringList queried(const Company &company)
    {
        QStringList ids;
        // A query of another form has no match and adds an empty string to the list, so it shows
        // up in the comparison instead of vanishing.
        static const QRegularExpression id(QStringLiteral("WHERE Id='([^']*)'"));
        for (const QVariant &entry : server().requestLog(company.path("query")))
            ids.append(id.match(entry.toMap().value("params").toMap().value("query").toString()).captured(1));
        return ids;
    }

private Q_SLOTS:
    void aBalanceOfZeroCompletes_data()
    {
        QTest::addColumn<QJsonValue>("balance");
        QTest::addColumn<QString>("status");
        QTest::newRow("0") << QJsonValue(0) << "Completed";
        QTest::newRow("0.0") << QJsonValue(0.0) << "Completed";
        QTest::newRow("12.5") << QJsonValue(12.5) << "Invoiced";
        QTest::newRow("no Balance") << QJsonValue(QJsonValue::Undefined) << "Invoiced";
    }
    void aBalanceOfZeroCompletes()
    {
        QFETCH(QJsonValue, balance);
        QFETCH(QString, status);
        const Company company = connectedCompany({}, { { "Invoice", QJsonArray { invoice("5", balance) } } });
        // The row's tag goes into the order number, so each row works on an order of its own, such
        // as "PI-12.5".
        const qint64 order = invoicedOrder(QStringLiteral("PI-") + QTest::currentDataTag());
        QVERIFY(order);
        QBImportPaidInvoicesProcessor processor;
        const Run outcome
            = run(processor, company.id, { { QString::number(order), "5" } }, IQBProcessor::CompleteOrder);
        QCOMPARE(outcome.errors, QStringList());
        QCOMPARE(outcome.initialized, 1);
        // An order counts as handled even when its invoice is still open, as in the 12.5 row.
        QCOMPARE(outcome.handled, QList<uint> { uint(order) });
        // QFETCH declared a local named status that hides the method, hence the explicit this.
        QCOMPARE(this->status(order), status);
        // The status alone could not tell an order that was never sent for completion from one
        // whose completion was refused.
        QCOMPARE(server().requestCount(QStringLiteral("orders/%1/complete").arg(order)),
            status == "Completed" ? 1 : 0);
    }

    // As text "105" comes before "2000" and "2000" before "99"; by number 99 would lead. The
    // invoice ids are dealt out so that the right order reads 1, 2, 3. The open balance of 12.5
    // means no completion is due, so the three orders are not added to the service.
    void ordersGoInTheTextOrderOfTheirIds()
    {
        const Company company = connectedCompany(
            {}, { { "Invoice", QJsonArray { invoice("1", 12.5), invoice("2", 12.5), invoice("3", 12.5) } } });
        QBImportPaidInvoicesProcessor processor;
        const Run outcome = run(processor, company.id, { { "99", "3" }, { "105", "1" }, { "2000", "2" } },
            IQBProcessor::CompleteOrder);
        QCOMPARE(outcome.errors, QStringList());
        QCOMPARE(queried(company), (QStringList { "1", "2", "3" }));
        QCOMPARE(outcome.handled, (QList<uint> { 105, 2000, 99 }));
    }

    void aQueryErrorIsReported()
    {
        const Company company = connectedCompany({}, { { "Invoice", QJsonArray { invoice("5", 0) } } });
        // The invoice itself has a balance of 0, so the order would be completed if the failed
        // query were ignored.
        const qint64 order = invoicedOrder("PI-query-error");
        server().armFault(company.path("query"), 400, 1,
            { { "body",
                QVariantMap { { "Fault",
                    QVariantMap { { "Error",
                        QVariantList { QVariantMap {
                            { "Message", "Invoice unreadable" }, { "code", "4000" } } } } } } } } });
        QBImportPaidInvoicesProcessor processor;
        const Run outcome
            = run(processor, company.id, { { QString::number(order), "5" } }, IQBProcessor::CompleteOrder);
        QCOMPARE(outcome.errors,
            QStringList { QStringLiteral("Order %1. Error 4000: Invoice unreadable").arg(order) });
        QCOMPARE(status(order), QStringLiteral("Invoiced"));
    }

    void aRefusedCompletionIsReported_data()
    {
        QTest::addColumn<QVariantMap>("fault"); // empty: the service's own refusal
        QTest::addColumn<QString>("error");
        QTest::newRow("the order is not Invoiced")
            << QVariantMap() << "Only an Invoiced order can be completed";
        QTest::newRow("a refusal without its own text")
            << QVariantMap { { "status", 409 }, { "bodyText", "" } } << "";
    }
    void aRefusedCompletionIsReported()
    {
        QFETCH(QVariantMap, fault);
        QFETCH(QString, error);
        const Company company = connectedCompany({}, { { "Invoice", QJsonArray { invoice("5", 0) } } });
        // An empty fault means a Delivered order, which the service refuses by itself. Otherwise
        // the order is Invoiced and could be completed, so the refusal comes from the armed 409
        // with its empty body.
        const qint64 order = fault.isEmpty()
            ? add("orders",
                { { "orderNumber", QStringLiteral("PI-refused-") + QTest::currentDataTag() },
                    { "status", "Delivered" } })
            : invoicedOrder(QStringLiteral("PI-refused-") + QTest::currentDataTag());
        if (!fault.isEmpty())
            server().armFault(QStringLiteral("orders/%1/complete").arg(order), fault.value("status").toInt(),
                1, { { "bodyText", fault.value("bodyText") } });
        QBImportPaidInvoicesProcessor processor;
        const Run outcome
            = run(processor, company.id, { { QString::number(order), "5" } }, IQBProcessor::CompleteOrder);
        QCOMPARE(outcome.errors.size(), 1);
        const QString line = QStringLiteral("Order %1. Error: ").arg(order);
        QVERIFY2(outcome.errors.first().startsWith(line + error), qPrintable(outcome.errors.first()));
        // With an empty expected text the prefix check passes on the bare prefix, so this asks for
        // some wording after "Error: " in that row too.
        QVERIFY(outcome.errors.first().size() > line.size());
        QCOMPARE(outcome.handled, QList<uint> { uint(order) });
    }

    void otherTypesAskNothing_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<Map>("map");
        QTest::newRow("None, nothing chosen") << int(IQBProcessor::None) << Map {};
        QTest::newRow("a map with New") << int(IQBProcessor::New) << Map { { "1", "5" }, { "2", "6" } };
    }
    void otherTypesAskNothing()
    {
        QFETCH(int, type);
        // The Map alias is needed here, since the comma in QMap<QString, QString> would split the
        // macro's arguments.
        QFETCH(Map, map);
        const Company company = connectedCompany();
        QBImportPaidInvoicesProcessor processor;
        const Run outcome = run(processor, company.id, map, IQBProcessor::Type(type));
        // The announced count is the size of the map even though nothing is then handled: two
        // entries with New give 2 and an empty handled list.
        QCOMPARE(outcome.initialized, int(map.size()));
        QCOMPARE(outcome.handled, QList<uint> {});
        QCOMPARE(outcome.errors, QStringList());
        QCOMPARE(server().requestCount(company.path("query")), 0);
    }

    void northwindsPaidInvoice()
    {
        // NW-1005 is linked to invoice 60 of Freight Lines, which QuickBooks shows paid.
        const qint64 freightLines = idByName("companies", "Northwind Freight Lines").toLongLong();
        const qint64 order = idByName("orders", "NW-1005", "orderNumber").toLongLong();
        // The starting state is checked first, so changed demo data fails here and not as an
        // import error. The test leaves the order Completed, so it cannot pass twice on the same
        // data.
        QCOMPARE(status(order), QStringLiteral("Invoiced"));
        QCOMPARE(links(4, order, freightLines), QStringList { "60" });
        QBImportPaidInvoicesProcessor processor;
        const Run outcome
            = run(processor, freightLines, { { QString::number(order), "60" } }, IQBProcessor::CompleteOrder);
        QCOMPARE(outcome.errors, QStringList());
        QCOMPARE(status(order), QStringLiteral("Completed"));
    }
};

QTEST_MAIN(TestQBPaidInvoices)
#include "tst_qbpaidinvoices.moc"
