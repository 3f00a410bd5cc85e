// A QuickBooks invoice export over loopback: 200 invoiced orders of linked
// customers, three accessorials each, sent to the service's QuickBooks
// Online stand-in one at a time (the item and terms look-ups, the invoice,
// the order's history entry and its link), against as many bare requests of
// the same sizes on one QNetworkAccessManager, one at a time.
//
// Goal: the export takes at most 1.5 times the bare requests.
#include "common/DemoAccounts.h"
#include "common/LocalServer.h"
#include "common/QuickBooksCompany.h"
#include "integrations/quickbooks/QBInvoicesProcessor.h"
#include "integrations/quickbooks/QBOnlineRequestSender.h"
#include "integrations/quickbooks/QuickBooksConfig.h"
#include "tools/http/HttpManager.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/support/HttpTestSupport.h"
#include "tools/quickbooks/QBItemQuery.h"
#include "tools/quickbooks/QBTermsQuery.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include "common/BenchmarkMain.h"

#include "common/Smoke.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr const char *realm = "bench-invoices-realm";

// State shared by both benchmarks and kept until the process ends. The config is filled by an
// asynchronous load, so its access token may be used only once ready is true.
struct Service
{
    std::unique_ptr<LocalServer> server;
    QuickBooksConfig config;
    uint company = 0;
    // Raised before orders are stored and never reset. It becomes part of order and document
    // numbers, which keeps those of a later iteration apart from earlier ones.
    int batch = 0;
    bool ready = false;
};

// Setup runs once, inside the initialiser of a static, and its result is remembered: after a
// failure later calls do not retry, they return the same Service with ready false. Callers must
// therefore test ready before they use the server or the config.
Service &service()
{
    static Service s;
    static const bool started = [] {
        s.server = HttpTestSupport::startService();
        if (!s.server->isRunning() || !HttpTestSupport::signIn(*s.server, DemoAccounts::admin))
            return false;
        s.company = addQuickBooksCompany(*s.server, QStringLiteral("Bench Invoices Co"),
            QVariantMap { { "type", "Online" }, { "loggedIn", true }, { "realmId", realm },
                { "invoiceItem", "Freight" } });
        if (s.company == 0)
            return false;
        // The item, the terms and the customer the invoices name.
        s.server->exchange("POST", "/test/qbo/realms",
            QByteArray("{\"realmId\": \"") + realm
                + "\", \"records\": {\"Term\": [{\"Id\": \"3\", \"Name\": \"Net 30\"}], \"Item\": [{\"Id\": "
                  "\"30\", \"Name\": \"Freight\"}], \"Customer\": [{\"Id\": \"40\", \"DisplayName\": \"Bench "
                  "Shipper\"}]}}");
        QEventLoop loop;
        // Starts non-empty because an empty text means success; only the finished signal can clear
        // it.
        QString error = QStringLiteral("(no answer)");
        QObject::connect(&s.config, &QuickBooksConfig::finished, &loop, [&](const QString &text) {
            error = text;
            loop.quit();
        });
        // Started after the connection is made, so the signal that ends the loop has its receiver
        // in place.
        s.config.init(s.company);
        loop.exec();
        return error.isEmpty();
    }();
    s.ready = started;
    return s;
}

// `count` invoiced orders of Northwind for a batch, stored in one call: the
// ids, empty when the service refused them.
QList<qint64> invoicedOrders(Service &s, int batch, int count)
{
    QVariantList orders;
    // Batch 2 and index 5 give "BQI-2-5". The rate is the one orderRow() and the bare invoice line
    // use.
    for (int i = 0; i < count; ++i)
        orders.append(QVariantMap { { "orderNumber", QStringLiteral("BQI-%1-%2").arg(batch).arg(i) },
            { "status", "Invoiced" }, { "rate", 1850.25 } });
    QList<qint64> ids;
    for (const QVariant &stored : s.server->addRecords(QStringLiteral("northwind"), "orders", orders))
        ids.append(stored.toMap().value(QStringLiteral("id")).toLongLong());
    // A partly stored batch counts as refused: 199 ids for 200 orders become an empty list.
    // Callers can then test for empty alone and index the list up to count.
    if (ids.size() != count)
        ids.clear();
    return ids;
}

// The export record of order `id`: a linked customer, Net 30 and three
// accessorials.
QVariantMap orderRow(qint64 id, int batch, int i)
{
    // Quantities 1, 2 and 3 at 45.5 give totals of 45.5, 91 and 136.5. The bare invoices repeat
    // these figures, so a change here must be made there too.
    QVariantList charges;
    for (int c = 0; c < 3; ++c)
        charges.append(QVariantMap { { "quantity", c + 1 }, { "rate", 45.5 }, { "total", 45.5 * (c + 1) },
            { "comments", QStringLiteral("Detention, stop %1").arg(c + 1) } });
    return { { "id", id }, { "customerQbListId", "40" }, { "driverType", "Company" },
        { "qBInvoiceRefNumber", QStringLiteral("BI-%1-%2").arg(batch).arg(i) }, { "paymentTerms", "Net30" },
        { "invoiceDate", "2024-01-10" }, { "rate", 1850.25 },
        { "pickupAddress", "Omaha Yard, 4400 S 13th St, Omaha, NE 68107" },
        { "deliveryAddress", "St. Louis DC, 1200 N 9th St, St. Louis, MO 63106" }, { "charges", charges } };
}

// Times one processor run per iteration, from its construction until its finished signal has ended
// the local loop and its errors are checked. Storing the orders and building the rows happen while
// the timer is paused.
void exportInvoices(benchmark::State &state)
{
    Service &s = service();
    if (!s.ready) {
        state.SkipWithError("the local service did not start");
        return;
    }
    const int count = int(Smoke::size(200, 3));
    for (auto _ : state) {
        state.PauseTiming();
        const int batch = ++s.batch;
        const QList<qint64> orders = invoicedOrders(s, batch, count);
        if (orders.isEmpty()) {
            // SkipWithError only marks the run as failed and does not leave the loop, so the
            // return is needed.
            state.SkipWithError("the service refused the orders");
            return;
        }
        QVariantList rows;
        QList<QString> ids;
        for (int i = 0; i < count; ++i) {
            rows.append(orderRow(orders.at(i), batch, i));
            // Read back from the row, so the ids given to process() match those in the export
            // answer.
            ids.append(rows.last().toMap().value(QStringLiteral("id")).toString());
        }
        // Sets the answer to the company's export request to the rows just built, with status 200.
        // It is armed anew in each iteration, because the rows carry that batch's order ids, and
        // before process() asks for them.
        s.server->armFault(
            QStringLiteral("quickbooks/invoices-export/%1").arg(s.company), 200, 1, { { "body", rows } });
        state.ResumeTiming();
        QBInvoicesProcessor processor;
        QEventLoop loop;
        QObject::connect(&processor, &IQBProcessor::finished, &loop, &QEventLoop::quit);
        processor.process(s.company, ids);
        loop.exec();
        if (!processor.errors().isEmpty()) {
            state.SkipWithError(qPrintable(processor.errors().first()));
            return;
        }
    }
    state.counters["orders"] = count;
}
// A fixed iteration count replaces the library's own search for one, so the number of orders added
// to the service is known beforehand.
BENCHMARK(exportInvoices)->Unit(benchmark::kMillisecond)->Iterations(Smoke::iterations(3));

// Per order: the two look-ups and the invoice to the stand-in, the history
// entry and the link to the service.
void bareRequests(benchmark::State &state)
{
    Service &s = service();
    if (!s.ready) {
        state.SkipWithError("the local service did not start");
        return;
    }
    // Must stay the same expression as in exportInvoices(), or the two times no longer cover equal
    // numbers of orders.
    const int count = int(Smoke::size(200, 3));
    const QString api = QBOnlineRequestSender::apiHost(false) + QStringLiteral("/v3/company/%1/").arg(realm);
    // The paths below are appended directly, so this address has to end with a slash.
    const QString app = HttpManager::instance()->getUrl();
    QNetworkAccessManager network;
    // Sends one request and blocks in a local event loop until its reply has finished, which keeps
    // one request in flight at a time. A null body means GET, any other POST.
    const auto call = [&network](QNetworkRequest request, const QByteArray *body) {
        QNetworkReply *reply = body ? network.post(request, *body) : network.get(request);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        reply->readAll();
        // By default the manager leaves finished replies to the caller, so without this they would
        // pile up until the manager is destroyed.
        reply->deleteLater();
        return status;
    };
    for (auto _ : state) {
        state.PauseTiming();
        const int batch = ++s.batch;
        // The requests of one order, built while the timer is paused so that the timed loop does
        // little but network work. The history entry has no body of its own, as its content is the
        // same for all orders.
        struct Bare
        {
            QNetworkRequest itemQuery, termsQuery, invoice, history, link;
            QByteArray invoiceBody, linkBody;
        };
        const QList<qint64> orders = invoicedOrders(s, batch, count);
        if (orders.isEmpty()) {
            state.SkipWithError("the service refused the orders");
            return;
        }
        QList<Bare> bares;
        for (int i = 0; i < count; ++i) {
            const QVariantMap row = orderRow(orders.at(i), batch, i);
            Bare bare;
            QBItemQuery item(nullptr);
            item.name = QStringLiteral("Freight");
            QBTermsQuery terms(nullptr);
            terms.name = QStringLiteral("Net 30");
            // Tolerant parsing encodes characters such as the space in "Net 30", should the query
            // text still hold them raw.
            bare.itemQuery = QNetworkRequest(QUrl(api + item.toQuery(), QUrl::TolerantMode));
            bare.termsQuery = QNetworkRequest(QUrl(api + terms.toQuery(), QUrl::TolerantMode));
            bare.invoice = QNetworkRequest(QUrl(api + QStringLiteral("invoice")));
            // The freight line: one unit at 1850.25, on item 30, the id under which "Freight" was
            // loaded.
            QJsonArray lines { QJsonObject { { "Amount", "1850.25" },
                { "Description",
                    row.value("pickupAddress").toString() + " - " + row.value("deliveryAddress").toString() },
                { "DetailType", "SalesItemLineDetail" },
                { "SalesItemLineDetail",
                    QJsonObject { { "ItemRef", QJsonObject { { "value", "30" } } },
                        { "TaxCodeRef", QJsonObject { { "value", "NON" } } }, { "UnitPrice", "1850.25" },
                        { "Qty", "1" } } } } };
            // Two fixed decimals: for c = 2 the amount is "136.50", from 3 units at "45.50".
            for (int c = 0; c < 3; ++c)
                lines.append(QJsonObject { { "Amount", QString::number(45.5 * (c + 1), 'f', 2) },
                    { "Description", QStringLiteral("Accessorial Fees: Detention, stop %1").arg(c + 1) },
                    { "DetailType", "SalesItemLineDetail" },
                    { "SalesItemLineDetail",
                        QJsonObject { { "ItemRef", QJsonObject { { "value", "30" } } },
                            { "TaxCodeRef", QJsonObject { { "value", "NON" } } }, { "UnitPrice", "45.50" },
                            { "Qty", QString::number(c + 1) } } } });
            // Term 3 is the loaded "Net 30", and the due date lies 30 days after 2024-01-10. The
            // "BB" prefix keeps these document numbers apart from the "BI" ones of the export.
            bare.invoiceBody = QJsonDocument(
                QJsonObject { { "CustomerRef", QJsonObject { { "value", "40" } } },
                    { "DocNumber", QStringLiteral("BB-%1-%2").arg(batch).arg(i) },
                    { "SalesTermRef", QJsonObject { { "value", "3" } } }, { "TxnDate", "2024-01-10" },
                    { "DueDate", "2024-02-09" },
                    { "Line",
                        lines } }).toJson(QJsonDocument::Compact);
            const uint orderId = row.value("id").toUInt();
            bare.history
                = QNetworkRequest(QUrl(app + QStringLiteral("quickbooks/update-history/%1").arg(orderId)));
            bare.link = QNetworkRequest(QUrl(app + QStringLiteral("quickbooks")));
            // The QuickBooks id is a fixed "9" and not taken from the invoice answer, so this body
            // can be built before any invoice is sent.
            bare.linkBody = QJsonDocument(QJsonObject { { "itemType", "INVOICE" }, { "itemId", int(orderId) },
                                              { "companyId", int(s.company) }, { "qbListId", "9" } })
                                .toJson(QJsonDocument::Compact);
            for (QNetworkRequest *request : { &bare.itemQuery, &bare.termsQuery, &bare.invoice }) {
                request->setRawHeader("Authorization", "Bearer " + s.config.accessToken().toUtf8());
                request->setRawHeader("Accept", "application/json");
                request->setRawHeader("Content-Type", "application/json;charset=UTF-8");
            }
            for (QNetworkRequest *request : { &bare.history, &bare.link }) {
                HttpRequest::setCommonHeaders(*request);
                HttpRequest::setAuthorizationHeader(*request);
                HttpRequest::setTenantHeader(*request);
                request->setRawHeader("Content-Type", "application/json");
            }
            bares.append(bare);
        }
        // Passing its address makes call() send a POST for the history entry.
        const QByteArray empty("{}");
        state.ResumeTiming();
        int failures = 0;
        // Keeps the order of steps within an order. Each comparison adds 0 or 1, and the sum is
        // judged after the loop, so a refusal does not cut the batch short.
        for (const Bare &bare : bares) {
            failures += call(bare.itemQuery, nullptr) != 200;
            failures += call(bare.termsQuery, nullptr) != 200;
            failures += call(bare.invoice, &bare.invoiceBody) != 200;
            failures += call(bare.history, &empty) != 200;
            failures += call(bare.link, &bare.linkBody) >= 300;
        }
        if (failures) {
            state.SkipWithError("the stand-in or the service refused a bare request");
            return;
        }
    }
    state.counters["orders"] = count;
}
BENCHMARK(bareRequests)->Unit(benchmark::kMillisecond)->Iterations(Smoke::iterations(3));

} // namespace

// The local event loops and the network manager need a Qt application object but no user
// interface, hence the Core kind.
int main(int argc, char **argv)
{
    return BenchmarkMain::run(argc, argv, BenchmarkMain::Application::Core);
}
