#include "app/Server.h"

#include "app/KindRulesSetup.h"
#include "app/ServerParts.h"
#include "database/Schema.h"
#include "demo/DemoChat.h"
#include "demo/DemoCopy.h"
#include "demo/DemoQuickBooks.h"
#include "demo/DemoQuickBooksDocuments.h"
#include "demo/DemoQuickBooksSync.h"
#include "demo/DemoSeed.h"
#include "eld/EldAccountRules.h"
#include "integrations/ServiceProviderKindRules.h"
#include "records/RecordSchema.h"
#include "reports/MileageExports.h"
#include "settlements/SettlementLedger.h"
#include "util/Crypto.h"
#include "util/Log.h"

#include <chrono>
#include <stdexcept>
#include <thread>

namespace localserver {
namespace {

constexpr const char *host = "127.0.0.1";

} // namespace

Server::Server(const ServerOptions &options)
{
    crypto::initialise();
    log::setVerbose(options.verbose);
    // Only an explicit --reset-demo removes anything from a data folder.
    if (options.resetDemo && !options.memory) {
        DemoSeed::removeData(options.dataDir, Parts::databaseFile);
        log::info("demo data removed from " + options.dataDir.string() + "; seeding it afresh");
    }
    m = std::make_unique<Parts>(options);
    m->store.lists().setAnswerCap(options.maxListAnswerBytes);
    m->store.setContexts(
        [&companies = m->companies](const std::string &tenantId) { return companies.of(tenantId).list(); });
    KindRulesSetup::addTo(m->store);
    // The ELD accounts announce their changes on the company's event stream.
    m->store.rules().add("eld-providers", std::make_unique<EldAccountRules>(m->events));
    // So do the service accounts that switch the company's maps and trackers.
    m->store.rules().add("service-providers", std::make_unique<ServiceProviderKindRules>(m->events));
    // In memory every start seeds the same demo: it is seeded once and copied
    // (the copy holds the schema this program makes, too).
    // A service started on another day keeps the copy of that day's hour.
    const std::string demoVariant = std::string(options.testHooks ? "test-hooks" : "") + ":cost-"
        + std::to_string(int(options.effectiveHashCost()))
        + (options.startAt ? ":at-" + std::to_string(m->clock.nowSeconds() / 3600) : std::string());
    // Start-up runs alone, under the database's lock as every use does.
    auto startUp = m->db->lock();
    const bool copied = options.memory && options.demo && DemoCopy::restore(*m->db, m->blobs, demoVariant);
    if (!copied) {
        Schema::migrate(*m->db);
        RecordSchema::apply(*m->db, m->kinds);
        if (DemoSeed::state(*m->db) == DemoSeed::State::Older)
            log::warning(std::string(DemoSeed::olderVersionMessage));
    }
    if (options.demo && !copied) {
        const DemoSeed::Services demo { *m->db, m->accounts, m->hasher, m->store, m->companies, m->files,
            options.testHooks };
        if (options.memory)
            DemoCopy::seedAndWrite(demo, m->blobs, demoVariant);
        else
            DemoSeed::seed(demo);
    }
    // A settlement an earlier build posted kept nothing of what it was
    // counted by: from now on it keeps it, as every post does.
    if (!copied)
        if (const std::size_t kept = SettlementLedger::keepUnkept(m->store, m->companies))
            log::info(std::to_string(kept) + " stored settlements keep what they are counted by");
    if (options.demo) {
        DemoQuickBooks::seedRealms(m->qbo);
        DemoQuickBooksDocuments::seedRealms(m->qbo);
        DemoQuickBooksSync::seedRealms(m->qbo);
    }
    if (options.demo && DemoChat::seed(m->chat, m->store, m->companies, m->clock.nowSeconds() * 1000))
        log::info("demo chat seeded");
    if (options.demo) {
        const auto folder = (options.memory ? m->scratch.path() : options.dataDir) / "rate-confirmations";
        if (m->rateConfs.writeSamples("northwind", folder))
            log::info("sample rate confirmations in " + folder.string());
        const auto exports = (options.memory ? m->scratch.path() : options.dataDir) / "mileage-exports";
        if (MileageExports::writeSamples(exports))
            log::info("sample mileage exports in " + exports.string());
    }
    startUp.unlock();

    installHandlers(options);
    wireServices();
    registerRoutes();
}

const std::vector<std::string> &Server::undeclaredRoutes() const
{
    return m->api.undeclared();
}

const RecordDispatch &Server::recordDispatch() const
{
    return m->records.dispatchTable();
}

const std::vector<std::string> &Server::routesOpenToEveryone() const
{
    return m->api.openToEveryone();
}

const QueryShape &Server::queryShape() const
{
    return m->queries;
}

const std::vector<Api::Route> &Server::apiRoutes() const
{
    return m->api.routes();
}

const std::vector<std::string> &Server::unansweredRoutes() const
{
    return m->api.unanswered();
}

Server::~Server()
{
    stop();
}

int Server::bind()
{
    m->port = m->options.port == 0                    ? m->http.bind_to_any_port(host)
        : m->http.bind_to_port(host, m->options.port) ? m->options.port
                                                      : -1;
    if (m->port <= 0)
        throw std::runtime_error(
            "cannot listen on " + std::string(host) + ":" + std::to_string(m->options.port));
    return m->port;
}

void Server::run()
{
    m->runStarted = true;
    if (!m->stopRequested)
        m->http.listen_after_bind();
    m->http.finish();
    m->runEnded = true;
}

void Server::stop()
{
    if (!m)
        return;
    m->stopRequested = true;
    m->events.shutdown(); // ends the open streams, whose threads the pool joins
    m->jobs.shutdown();
    // A stop before run() has begun makes run() return at once; one while
    // run() is starting waits until it serves, which the HTTP server needs
    // to take the stop.
    while (m->runStarted && !m->runEnded && !m->http.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    m->http.stop();
}

EventBus &Server::events()
{
    return m->events;
}

} // namespace localserver
