/*
 * Builds the service's objects from one ServerOptions value. Small helpers first turn the options
 * into what single members need: an open database, the signing secret, the HTTP limits and the
 * text for a body that is too large. The constructor then passes members made earlier to the ones
 * made later, so that the routes work on one store, one set of accounts and one clock. With the
 * memory option the database, the secret and the folders for files each take a path that leaves
 * the data folder alone.
 */
#include "app/ServerParts.h"

#include "maps/StateShapes.h"
#include "records/kinds/Kinds.h"
#include "tokens/SigningSecret.h"
#include "util/Crypto.h"

#include <algorithm>
#include <filesystem>

#include <sys/stat.h>

namespace localserver {
namespace {

// Runs after openDatabase, because db is declared above secret, so the data folder that
// loadOrCreate is given has been made by then. With the memory option the secret is generated for
// this run instead, as nothing may be kept on disk.
std::string signingSecret(const ServerOptions &options)
{
    return options.memory ? SigningSecret::generate() : SigningSecret::loadOrCreate(options.dataDir);
}

} // namespace

// Throws if the folder can't be made, which ends the construction of Parts. dataDir is used as
// given, so it must already name a folder when memory is off.
std::unique_ptr<Database> Server::Parts::openDatabase(const ServerOptions &options)
{
    // Returns before any folder is made, so a run in memory leaves dataDir untouched.
    if (options.memory)
        return Database::openMemory();
    // A folder made here is owner-only; one that exists is left as it is (it
    // may be shared), while the files in it are owner-only in any case.
    if (std::filesystem::create_directories(options.dataDir))
        ::chmod(options.dataDir.c_str(), 0700);
    return Database::openFile(options.dataDir / databaseFile);
}

// Whole megabytes are named as such, anything else in bytes: 33554432 gives "32 MB.", 1500000
// gives "1500000 bytes.". Both the limits of the HTTP server and the error handler take their text
// from here, so a client reads the same sentence either way.
std::string Server::Parts::bodyTooLarge(std::size_t cap)
{
    constexpr std::size_t megabyte = 1024 * 1024;
    return "The request body is larger than "
        + (cap % megabyte == 0 ? std::to_string(cap / megabyte) + " MB." : std::to_string(cap) + " bytes.");
}

HttpServer::Limits Server::Parts::httpLimits(const ServerOptions &options)
{
    HttpServer::Limits limits;
    // The cast checks nothing, so threads must not be negative: -1 would turn into the largest
    // std::size_t.
    limits.workers = std::size_t(options.threads);
    limits.headDeadline = options.headDeadline;
    // Both deadlines count from the request's first byte, so the one for head and body can't end
    // before the one for the head alone. With a head deadline of 10 s, a request deadline of 5 s
    // is raised to 10 s, while the default of 60 s stays.
    limits.requestDeadline = std::max(options.requestDeadline, options.headDeadline);
    limits.writeTimeout = options.answerStall;
    // The same option also goes to the library in installHandlers; the two caps and the text below
    // have to agree.
    limits.maxBodyBytes = options.maxBodyBytes;
    limits.bodyTooLarge = bodyTooLarge(options.maxBodyBytes);
    return limits;
}

// Members are made in the order of their declaration in ServerParts.h, whatever the order of this
// list. Those with an initializer there, such as brake and http, are missing here but are made in
// their place between the others: signIn can take brake, and api can take http. The verification
// codes get an HMAC of the secret and a label, not the secret itself, which goes to the tokens.
Server::Parts::Parts(const ServerOptions &o)
    : options(o)
    , db(openDatabase(o))
    , hasher(o.effectiveHashCost())
    , accounts(*db)
    , secret(signingSecret(o))
    , codes(*db, clock, crypto::hmacSha256(secret, "verification codes"))
    , tokens(*db, clock, accounts, secret, o.tokenLifetime)
    , events(*db, clock)
    , stream(events, tokens, o.keepAlive, o.maxEventStreams)
    , cipher(PacketKey::fromDeployment())
    , reply(cipher, FERROW_LOCALSERVER_VERSION)
    , hooks(o.testHooks ? std::make_unique<TestHooks>(clock, events, accounts) : nullptr)
    , mailer(hooks ? &hooks->outbox() : nullptr, o.mailFile)
    , authenticator(tokens, accounts)
    , api(http, authenticator)
    , signIn(services())
    , reset(services())
    , tokenRoutes(tokens)
    , kinds(describedKinds(o.testHooks))
    , companies(*db, cipher, clock)
    , store(*db, kinds)
    , records(store, companies, events)
    , jobs(events, clock, 2, JobQueue::Caps { o.maxExportBytes, o.maxKeptExportBytes })
    , jobRoutes(jobs)
    , scratch(o.memory ? std::filesystem::path() : o.dataDir / "scratch")
    , exports(store, companies, jobs, scratch.path())
    , blobs(o.memory ? std::filesystem::path() : o.dataDir / "files")
    , files(store, blobs)
    , fileRoutes(files, store, companies, events)
    , orderDocuments(store, companies, files, events, jobs, fileRoutes.extension())
    , orderCharges(store, companies, accounts)
    , templates(store, companies)
    , invoicingList(store, companies)
    , actionLog(store, companies)
    , pickLists(store, companies)
    , search(store, companies)
    , mailSink(o.mailFile)
    , email(store, mailSink)
    , commentAlerts(store, companies)
    , documentTypes(store, companies)
    , startPoints(store, companies)
    , truckMap(store, companies)
    , widgetRoutes(store, companies, accounts)
    , hosStatus(store, companies)
    , planning(store, companies)
    , truckAssignments(store, companies, records)
    , truckRoutes(store, companies, accounts, records, truckAssignments)
    , driverCoordinators(store, companies)
    , suggestions(store, companies)
    , staffUsers(store, companies, accounts, records)
    , staffPay(store, companies, records)
    , staffCharges(store, companies, accounts, records)
    , recordTables(store, companies, accounts)
    , transitionOrders(store, companies, accounts)
    , parts(store, companies, accounts)
    , stockOrders(store, companies, accounts)
    , workOrders(store, companies, accounts)
    , serviceCatalogue(store, companies, accounts)
    , carriers(store, companies, accounts, records)
    , drivers(store, companies, accounts, records)
    , orders(store, companies, accounts, records)
    , mapAccounts(store, companies, cipher)
    , planner(StateShapes::builtIn())
    , mapServices(mapAccounts, planner)
    , miles(store, companies)
    , imports(store, companies, accounts, scratch.path())
    , distances(store, companies, planner)
    , rateConfs(store, companies)
    , chat(*db, store, companies, accounts, events)
    , legs(store, companies, events, accounts)
    , movements(legs)
    , movementWaypoints(legs)
    , stops(legs)
    , dispatch(legs)
    , eldPortal(accounts, cipher)
    , trailerRoutes(store, companies, accounts)
    , customerRoutes(store, companies, accounts, records)
    , locationRoutes(store, companies, accounts, records)
    , fleetRecords(accounts)
    , charges(store, companies, accounts)
{
    // Tests whether a moment was given, not its value, so a start at 0 counts too. All members
    // exist by now, so a constructor among them that reads the clock does so before this start is
    // set.
    if (o.startAt)
        clock.startAt(*o.startAt);
    // Ages counted in SQL follow the service's clock, which tests move on.
    db->setClock([this] { return clock.nowSeconds(); });
}

} // namespace localserver
