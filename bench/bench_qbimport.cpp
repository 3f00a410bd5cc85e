// A QuickBooks vendor import over loopback: 2,500 vendors of the service's
// QuickBooks Online stand-in read in 25 pages of 100 and posted to the
// service in one request (which takes each one in and links it), against 26
// bare requests of the same sizes: the same 25 page queries and one POST of
// the same rows to the same import path.
//
// Goal: the import takes at most 1.5 times the bare requests.
#include "application/UiModules.h"
#include "common/DemoAccounts.h"
#include "common/LocalServer.h"
#include "common/QuickBooksCompany.h"
#include "integrations/quickbooks/QBImportVendorsProcessor.h"
#include "integrations/quickbooks/QBOnlineRequestSender.h"
#include "integrations/quickbooks/QuickBooksConfig.h"
#include "tools/http/HttpManager.h"
#include "tools/http/support/HttpTestSupport.h"
#include "tools/quickbooks/QBVendorQuery.h"
#include "tools/validators/LibphonenumberWebkitWrapper.h"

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

constexpr const char *realm = "bench-import-realm";

// vendors is the number put into the realm. It sets the expected count in importVendors, the rows
// of the bare POST and the end of its page queries, so all of them follow the one size chosen in
// service().
struct Service
{
    std::unique_ptr<LocalServer> server;
    QuickBooksConfig config;
    uint company = 0;
    int vendors = 0;
    bool ready = false;
};

// Ids count from 1 and names from 0: i = 0 gives Id "1", "Bench Vendor 0" and account number
// "B-0".
QJsonObject vendor(int i)
{
    return { { "Id", QString::number(i + 1) }, { "DisplayName", QStringLiteral("Bench Vendor %1").arg(i) },
        { "CompanyName", QStringLiteral("Bench Vendor %1 LLC").arg(i) }, { "GivenName", "Pat" },
        { "FamilyName", "Lee" },
        { "BillAddr",
            QJsonObject { { "Line1", "1 Bench Way" }, { "City", "Chicago" },
                { "CountrySubDivisionCode", "IL" }, { "PostalCode", "60601" }, { "Country", "USA" } } },
        { "PrimaryPhone", QJsonObject { { "FreeFormNumber", "(312) 555-0177" } } },
        { "PrimaryEmailAddr", QJsonObject { { "Address", "ap@bench.example.com" } } },
        { "AcctNum", QStringLiteral("B-%1").arg(i) }, { "TaxIdentifier", "XXXXXX1825" },
        { "Vendor1099", true } };
}

Service &service()
{
    static Service s;
    // Runs once, on the first call, and its outcome is kept. The realm is filled before the config
    // is loaded, and a failed sign-in or company ends the set-up at once.
    static const bool started = [] {
        s.server = HttpTestSupport::startService();
        if (!s.server->isRunning() || !HttpTestSupport::signIn(*s.server, DemoAccounts::admin))
            return false;
        s.company = addQuickBooksCompany(*s.server, QStringLiteral("Bench QuickBooks Import Co"),
            QVariantMap { { "type", "Online" }, { "loggedIn", true }, { "realmId", realm } });
        if (s.company == 0)
            return false;
        s.vendors = int(Smoke::size(2500, 150));
        QJsonArray vendors;
        for (int i = 0; i < s.vendors; ++i)
            vendors.append(vendor(i));
        const QJsonObject body { { "realmId", realm }, { "records", QJsonObject { { "Vendor", vendors } } } };
        s.server->exchange("POST", "/test/qbo/realms", QJsonDocument(body).toJson(QJsonDocument::Compact));
        QEventLoop loop;
        // Stands for failure until the config reports; only an empty text from its finished signal
        // makes the set-up succeed.
        QString error = QStringLiteral("(no answer)");
        QObject::connect(&s.config, &QuickBooksConfig::finished, &loop, [&](const QString &text) {
            error = text;
            loop.quit();
        });
        s.config.init(s.company);
        loop.exec();
        // The phone-number library loads on its first use, not in the runs.
        LibphonenumberWebkitWrapper::instance();
        return error.isEmpty();
    }();
    s.ready = started;
    return s;
}

void importVendors(benchmark::State &state)
{
    Service &s = service();
    if (!s.ready) {
        state.SkipWithError("the local service did not start");
        return;
    }
    for (auto _ : state) {
        QBImportVendorsProcessor processor;
        QEventLoop loop;
        // Stays 0 if the processor never reports a count, so an import that finishes without
        // reading anything is caught below even when it gives no error.
        int read = 0;
        // Connected before process() starts the work, so that the count cannot be missed.
        QObject::connect(&processor, &IQBProcessor::initialized, &loop, [&](int count) { read = count; });
        QObject::connect(&processor, &IQBProcessor::finished, &loop, &QEventLoop::quit);
        // The list of ids is left empty and All is passed, as the import is to cover the whole
        // realm.
        processor.process(s.company, {}, IQBProcessor::All);
        loop.exec();
        if (!processor.errors().isEmpty() || read != s.vendors) {
            // An error of the processor goes first; the fixed text is for the case where it
            // finished without one but read another number than the realm holds.
            state.SkipWithError(processor.errors().isEmpty() ? "not every vendor was read"
                                                             : qPrintable(processor.errors().first()));
            return;
        }
    }
    state.counters["vendors"] = s.vendors;
}
BENCHMARK(importVendors)->Unit(benchmark::kMillisecond)->Iterations(Smoke::iterations(3));

// The rows of the import, as the processor posts them.
QByteArray importBody(int count)
{
    // The values are those of vendor() as they look after the import: text in capitals, "(312)
    // 555-0177" as "+13125550177", "XXXXXX1825" as "00-0001825", and qbListId equal to the
    // vendor's Id, i + 1. If they drift from what the processor posts, the two benchmarks no
    // longer send bodies of the same size.
    QJsonArray rows;
    for (int i = 0; i < count; ++i)
        rows.append(QJsonObject { { "name", QStringLiteral("BENCH VENDOR %1").arg(i) },
            { "vendorName", QStringLiteral("BENCH VENDOR %1 LLC").arg(i) }, { "firstName", "PAT" },
            { "lastName", "LEE" }, { "address", "1 BENCH WAY" }, { "city", "CHICAGO" }, { "state", "IL" },
            { "country", "USA" }, { "zip", "60601" }, { "taxId", "00-0001825" },
            { "phoneNumber", "+13125550177" }, { "email", "ap@bench.example.com" }, { "comments", "" },
            { "active", true }, { "f1099", true }, { "accountNumber", QStringLiteral("B-%1").arg(i) },
            { "qbListId", QString::number(i + 1) } });
    return QJsonDocument(rows).toJson(QJsonDocument::Compact);
}

void bareRequests(benchmark::State &state)
{
    Service &s = service();
    if (!s.ready) {
        state.SkipWithError("the local service did not start");
        return;
    }
    // Ends in a slash because the text of each query is appended to it directly.
    const QString api = QBOnlineRequestSender::apiHost(false) + QStringLiteral("/v3/company/%1/").arg(realm);
    const QUrl importUrl(HttpManager::instance()->getUrl()
        + QStringLiteral("quickbooks/vendors-import/%1/bulk?type=All").arg(s.company));
    QNetworkAccessManager network;
    int requests = 0;
    for (auto _ : state) {
        // Building the rows is not part of the bare requests, so it happens with the clock
        // stopped.
        state.PauseTiming();
        const QByteArray body = importBody(s.vendors);
        state.ResumeTiming();
        int failures = 0;
        // Sends nothing itself: it blocks until the given reply is finished, notes a status other
        // than 200 and frees the reply. Calling it straight after each request is what keeps them
        // one at a time.
        const auto wait = [&](QNetworkReply *reply) {
            QEventLoop loop;
            QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
            loop.exec();
            failures += reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200;
            // The pages are read as the parser reads them.
            QJsonDocument::fromJson(reply->readAll());
            reply->deleteLater();
        };
        // Reset in each iteration, so the counter shows the requests of one iteration and not
        // their sum.
        requests = 0;
        // Positions count from 1, so with pages of 100 the queries start at 1, 101, 201 and so on.
        for (int start = 1;; start += 100) {
            QBVendorQuery query(start, 100, nullptr);
            QNetworkRequest request(QUrl(api + query.toQuery()));
            request.setRawHeader("Authorization", "Bearer " + s.config.accessToken().toUtf8());
            request.setRawHeader("Accept", "application/json");
            wait(network.get(request));
            ++requests;
            if (start + 100 > s.vendors + 1)
                break;
        }
        QNetworkRequest post(importUrl);
        post.setRawHeader("Authorization", "Bearer " + HttpManager::instance()->getAccessToken().toUtf8());
        post.setRawHeader("X-Tenant-ID", "northwind");
        post.setRawHeader("Content-Type", "application/json");
        wait(network.post(post, body));
        ++requests;
        if (failures) {
            state.SkipWithError("a bare request was refused");
            return;
        }
    }
    state.counters["requests"] = requests;
}
BENCHMARK(bareRequests)->Unit(benchmark::kMillisecond)->Iterations(Smoke::iterations(3));

} // namespace

// Nothing is prepared here; the first benchmark to call service() pays for the set-up before its
// timed loop begins.
int main(int argc, char **argv)
{
    return BenchmarkMain::run(argc, argv, BenchmarkMain::Application::Gui);
}
