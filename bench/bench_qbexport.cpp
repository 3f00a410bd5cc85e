// A QuickBooks customer export over loopback: 500 new customers sent to the
// service's QuickBooks Online stand-in one at a time, each linked in the
// service afterwards, against 1,000 bare POSTs of the same customer bodies
// to the stand-in, one at a time.
//
// Goal: the export takes at most 1.5 times the bare POSTs.
#include "common/DemoAccounts.h"
#include "common/LocalServer.h"
#include "common/QuickBooksCompany.h"
#include "integrations/quickbooks/QBCustomersProcessor.h"
#include "integrations/quickbooks/QBOnlineRequestSender.h"
#include "integrations/quickbooks/QuickBooksConfig.h"
#include "tools/http/support/HttpTestSupport.h"
#include "tools/quickbooks/QBCustomer.h"

#include <QEventLoop>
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

constexpr const char *realm = "bench-export-realm";

// Shared by both benchmarks. config supplies the access token for the bare POSTs, and batch
// numbers every iteration of either benchmark so that their customers get different names.
struct Service
{
    std::unique_ptr<LocalServer> server;
    QuickBooksConfig config;
    uint company = 0;
    int batch = 0;
    bool ready = false;
};

Service &service()
{
    static Service s;
    // Runs once, on the first call. The order matters: the company needs a signed-in session, and
    // the config is loaded for the company's id.
    static const bool started = [] {
        s.server = HttpTestSupport::startService();
        if (!s.server->isRunning() || !HttpTestSupport::signIn(*s.server, DemoAccounts::admin))
            return false;
        s.company = addQuickBooksCompany(*s.server, QStringLiteral("Bench QuickBooks Co"),
            QVariantMap { { "type", "Online" }, { "loggedIn", true }, { "realmId", realm } });
        if (s.company == 0)
            return false;
        // The terms the customers name.
        s.server->exchange("POST", "/test/qbo/realms",
            QByteArray("{\"realmId\": \"") + realm
                + "\", \"records\": {\"Term\": [{\"Id\": \"3\", \"Name\": \"Net 30\"}]}}");
        QEventLoop loop;
        // Starts out non-empty so that only an answer with an empty text counts as success; the
        // signal overwrites it.
        QString error = QStringLiteral("(no answer)");
        QObject::connect(&s.config, &QuickBooksConfig::finished, &loop, [&](const QString &text) {
            error = text;
            loop.quit();
        });
        s.config.init(s.company);
        loop.exec();
        return error.isEmpty();
    }();
    s.ready = started;
    return s;
}

// The batch and the index make the name unique: batch 2 and i = 5 give "Bench Customer 2-5". All
// other fields but companyName are the same for every customer.
QVariantMap customerRecord(int batch, int i)
{
    return { { "name", QStringLiteral("Bench Customer %1-%2").arg(batch).arg(i) },
        { "companyName", QStringLiteral("Bench Customer %1-%2 LLC").arg(batch).arg(i) },
        { "phoneNumber", "312-555-0100" }, { "billingEmail", "ap@bench.example.com" },
        { "billingAddress", "1 Bench Way" }, { "billingCity", "Chicago" }, { "billingState", "IL" },
        { "billingZip", "60601" }, { "billingCountry", "USA" }, { "paymentTerms", "Net30" },
        { "active", true } };
}

void exportNewCustomers(benchmark::State &state)
{
    Service &s = service();
    if (!s.ready) {
        state.SkipWithError("the local service did not start");
        return;
    }
    const int count = int(Smoke::size(500, 3));
    for (auto _ : state) {
        // Storing the customers is preparation, so the clock stands still until their ids are
        // known.
        state.PauseTiming();
        QVariantList records;
        const int batch = ++s.batch;
        for (int i = 0; i < count; ++i)
            records.append(customerRecord(batch, i));
        // The processor is given ids and not records, so they are taken from what the service
        // returned for the stored customers.
        QList<QString> ids;
        for (const QVariant &stored :
            s.server->addRecords(QStringLiteral("northwind"), QStringLiteral("customers"), records))
            ids.append(stored.toMap().value(QStringLiteral("id")).toString());
        state.ResumeTiming();
        // A new processor for each iteration keeps the errors of one export out of the check of
        // the next.
        QBCustomersProcessor processor;
        QEventLoop loop;
        QObject::connect(&processor, &IQBProcessor::finished, &loop, &QEventLoop::quit);
        processor.process(s.company, ids);
        loop.exec();
        if (!processor.errors().isEmpty()) {
            state.SkipWithError(qPrintable(processor.errors().first()));
            return;
        }
    }
    state.counters["customers"] = count;
}
// The iteration count is fixed because each iteration adds customers to the service. This line
// runs before main, so Smoke::iterations has to work without an application.
BENCHMARK(exportNewCustomers)->Unit(benchmark::kMillisecond)->Iterations(Smoke::iterations(3));

void barePosts(benchmark::State &state)
{
    Service &s = service();
    if (!s.ready) {
        state.SkipWithError("the local service did not start");
        return;
    }
    const int count = int(Smoke::size(1000, 6));
    const QUrl url(
        QBOnlineRequestSender::apiHost(false) + QStringLiteral("/v3/company/%1/customer").arg(realm));
    QNetworkAccessManager network;
    for (auto _ : state) {
        state.PauseTiming();
        const int batch = ++s.batch;
        // The bodies are built and serialised with the clock stopped, which leaves only the
        // requests in the measured time.
        QList<QByteArray> bodies;
        for (int i = 0; i < count; ++i) {
            QBCustomer customer(nullptr);
            const QVariantMap record = customerRecord(batch, i);
            customer.name = record.value("name").toString();
            customer.companyName = record.value("companyName").toString();
            customer.phone = record.value("phoneNumber").toString();
            customer.email = record.value("billingEmail").toString();
            customer.address = record.value("billingAddress").toString();
            customer.city = record.value("billingCity").toString();
            customer.state = record.value("billingState").toString();
            customer.postalCode = record.value("billingZip").toString();
            customer.country = record.value("billingCountry").toString();
            customer.setActive(true);
            bodies.append(customer.toJson().toUtf8());
        }
        state.ResumeTiming();
        int failures = 0;
        for (const QByteArray &body : bodies) {
            QNetworkRequest request(url);
            request.setRawHeader("Authorization", "Bearer " + s.config.accessToken().toUtf8());
            request.setRawHeader("Accept", "application/json");
            request.setRawHeader("Content-Type", "application/json;charset=UTF-8");
            QNetworkReply *reply = network.post(request, body);
            // Each post gets its own loop and is waited for before the next is sent, so there is
            // never more than one in flight.
            QEventLoop loop;
            QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
            loop.exec();
            // Failures are only added up here and reported after the last post. A reply with no
            // HTTP status gives 0 and is counted as well.
            failures += reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200;
            reply->readAll();
            reply->deleteLater();
        }
        if (failures) {
            state.SkipWithError("the stand-in refused a bare post");
            return;
        }
    }
    state.counters["posts"] = count;
}
BENCHMARK(barePosts)->Unit(benchmark::kMillisecond)->Iterations(Smoke::iterations(3));

} // namespace

// The service is started by the first benchmark that calls service(), not here, since its set-up
// waits in an event loop and needs the running application.
int main(int argc, char **argv)
{
    return BenchmarkMain::run(argc, argv, BenchmarkMain::Application::Core);
}
