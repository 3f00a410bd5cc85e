/*
 * Builds the whole service and runs it on the loopback address. The Server constructor makes
 * Parts, which owns the database, the record store, the route objects and the HTTP server; it then
 * prepares the schema and the demo data, sets the request handlers and callbacks, and registers
 * the routes, with the general record routes last. A request meets the pre-routing handler first,
 * then a route, with the error and exception handlers filling in answers that failed. bind() comes
 * before run(), which serves until stop() is called from another thread; atomic flags in Parts
 * settle a race between the two.
 */
#include "app/Server.h"

#include "accounting/AccountingRoutes.h"
#include "api/Api.h"
#include "api/Authenticator.h"
#include "app/KindRulesSetup.h"
#include "auth/AccountStore.h"
#include "auth/CodeMailer.h"
#include "auth/LoginReply.h"
#include "auth/PasswordHasher.h"
#include "auth/ResetRoutes.h"
#include "auth/SignInBrake.h"
#include "auth/SignInRoutes.h"
#include "auth/VerificationCodes.h"
#include "carriers/CarrierRoutes.h"
#include "charges/ChargeRoutes.h"
#include "chat/ChatRoutes.h"
#include "claims/SafetyRecordRules.h"
#include "codes/CodeRoutes.h"
#include "comments/CommentAlertRoutes.h"
#include "comments/CommentRules.h"
#include "companies/InvoicingListRoutes.h"
#include "customers/CustomerRoutes.h"
#include "database/Database.h"
#include "database/Schema.h"
#include "demo/DemoChat.h"
#include "demo/DemoCopy.h"
#include "demo/DemoQuickBooks.h"
#include "demo/DemoQuickBooksDocuments.h"
#include "demo/DemoQuickBooksSync.h"
#include "demo/DemoSeed.h"
#include "dispatch/DispatchRoutes.h"
#include "dispatch/PlanningRoutes.h"
#include "dispatch/StartPointRoutes.h"
#include "dispatch/TruckAssignmentRoutes.h"
#include "dispatch/TruckMapRoutes.h"
#include "documents/DocumentTypeRoutes.h"
#include "drivers/DriverRoutes.h"
#include "eld/EldAccountRoutes.h"
#include "eld/EldAccountRules.h"
#include "eld/EldPortalRoutes.h"
#include "eld/HosStatusRoutes.h"
#include "events/EventBus.h"
#include "events/EventStream.h"
#include "exports/ExportRoutes.h"
#include "files/BlobStore.h"
#include "files/FileRoutes.h"
#include "files/FileStore.h"
#include "fuelcards/FuelCardRoutes.h"
#include "gate/ActionRights.h"
#include "gate/Caller.h"
#include "gate/Gate.h"
#include "http/AnswerEncoding.h"
#include "http/HttpError.h"
#include "http/HttpServer.h"
#include "http/Responses.h"
#include "http/SentBody.h"
#include "imports/ImportRoutes.h"
#include "inspections/VehicleInspectionRoutes.h"
#include "integrations/IntegrationRoutes.h"
#include "integrations/ProviderAccountRoutes.h"
#include "integrations/ServiceProviderKindRules.h"
#include "integrations/TollProviderRoutes.h"
#include "jobs/JobQueue.h"
#include "jobs/JobRoutes.h"
#include "jobs/ScheduledJobRoutes.h"
#include "jobs/ScheduledShortListRoutes.h"
#include "loadboards/LoadBoardRoutes.h"
#include "loadboards/TruckPostingRoutes.h"
#include "locations/LocationRoutes.h"
#include "mail/EmailRoutes.h"
#include "mail/MailSink.h"
#include "mail/RecipientListRoutes.h"
#include "maps/DistanceRoutes.h"
#include "maps/MapAccounts.h"
#include "maps/MapServiceRoutes.h"
#include "maps/MilesRoutes.h"
#include "maps/ReverseGeocodeRoutes.h"
#include "maps/RoutePlanner.h"
#include "maps/StateShapes.h"
#include "notifications/NotificationRoutes.h"
#include "orders/InvoiceSubmissionRoutes.h"
#include "orders/MovementRoutes.h"
#include "orders/MovementWaypointRoutes.h"
#include "orders/OrderChargeRoutes.h"
#include "orders/OrderDocumentRoutes.h"
#include "orders/OrderLegs.h"
#include "orders/OrderRoutes.h"
#include "orders/OrderRules.h"
#include "orders/RateConfRoutes.h"
#include "orders/StopRoutes.h"
#include "packet/PacketCipher.h"
#include "preferences/ConfigFileRoutes.h"
#include "preferences/HighlightSetRoutes.h"
#include "preferences/PreferenceRoutes.h"
#include "quickbooks/QboStandIn.h"
#include "quickbooks/QuickBooksImportRoutes.h"
#include "quickbooks/QuickBooksRoutes.h"
#include "records/AnswerMask.h"
#include "records/ChangeLogRoutes.h"
#include "records/CompanyContext.h"
#include "records/KindRegistry.h"
#include "records/ListRequest.h"
#include "records/PickListRoutes.h"
#include "records/QueryDomains.h"
#include "records/RecordHooks.h"
#include "records/RecordQuery.h"
#include "records/RecordRoutes.h"
#include "records/RecordSchema.h"
#include "records/RecordStore.h"
#include "records/kinds/Kinds.h"
#include "registry/CustomerRegistryRoutes.h"
#include "reports/MileageExports.h"
#include "reports/ReportRoutes.h"
#include "reports/ReportShortLists.h"
#include "reports/SmartRoutes.h"
#include "safety/SafetyRoutes.h"
#include "search/SearchRoutes.h"
#include "settlements/DriverPayRoutes.h"
#include "settlements/NachaRoutes.h"
#include "settlements/PayeePayRoutes.h"
#include "settlements/SettlementLedger.h"
#include "settlements/StoredSettlementRoutes.h"
#include "shapes/BodyReading.h"
#include "shapes/QueryReading.h"
#include "shop/PartRoutes.h"
#include "shop/ServiceRoutes.h"
#include "shop/StockOrderRoutes.h"
#include "shop/TransitionOrderRoutes.h"
#include "shop/WorkOrderRoutes.h"
#include "sinks/ActionLog.h"
#include "sinks/Sinks.h"
#include "sms/SmsRoutes.h"
#include "suggestions/SuggestionRoutes.h"
#include "tables/RecordTableRoutes.h"
#include "templates/MessageTemplateRoutes.h"
#include "testhooks/TestHooks.h"
#include "tokens/SigningSecret.h"
#include "tokens/TokenRoutes.h"
#include "tokens/TokenService.h"
#include "trailers/FleetRecordRoutes.h"
#include "trailers/TrailerRoutes.h"
#include "trucks/DriverCoordinatorRoutes.h"
#include "trucks/TruckRoutes.h"
#include "users/StaffAccounts.h"
#include "users/StaffChargeRoutes.h"
#include "users/StaffPayRoutes.h"
#include "users/StaffUserRoutes.h"
#include "util/Clock.h"
#include "util/Crypto.h"
#include "util/Log.h"
#include "util/ScratchFolder.h"
#include "widgets/WidgetRoutes.h"

#include <algorithm>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include <sys/stat.h>

namespace localserver {
namespace {

// Both ways of binding in bind() use this address, so only programs on the same machine can
// connect.
constexpr const char *host = "127.0.0.1";
// Shared by openDatabase and DemoSeed::removeData, so that a demo reset removes the same file the
// next open would use.
constexpr const char *databaseFile = "localserver.sqlite3";

// Gives the database that Parts owns. With the memory option nothing is read from or written to
// the data folder here; otherwise the folder is made first, since the file is opened inside it.
// create_directories returns true only when it made a folder, which is what limits the chmod to
// new ones, and it throws when the folder cannot be made.
std::unique_ptr<Database> openDatabase(const ServerOptions &options)
{
    if (options.memory)
        return Database::openMemory();
    // A folder made here is owner-only; one that exists is left as it is (it
    // may be shared), while the files in it are owner-only in any case.
    if (std::filesystem::create_directories(options.dataDir))
        ::chmod(options.dataDir.c_str(), 0700);
    return Database::openFile(options.dataDir / databaseFile);
}

// The answer to a body over the cap, however it was sent.
std::string bodyTooLarge(std::size_t cap)
{
    // Megabytes are counted in binary, and only a cap that divides evenly is given in them, so the
    // message never rounds: 5242880 gives "5 MB.", while 1500 gives "1500 bytes.".
    constexpr std::size_t megabyte = 1024 * 1024;
    return "The request body is larger than "
        + (cap % megabyte == 0 ? std::to_string(cap / megabyte) + " MB." : std::to_string(cap) + " bytes.");
}

// Turns the service's options into the limits the HTTP server is built with. It runs while Parts
// is being constructed, from the member initialiser of http, so it may read nothing but the
// options.
HttpServer::Limits httpLimits(const ServerOptions &options)
{
    HttpServer::Limits limits;
    limits.workers = std::size_t(options.threads);
    limits.headDeadline = options.headDeadline;
    // The whole request can never be due before its head: with a head deadline of 10 seconds and a
    // request deadline of 5, both become 10.
    limits.requestDeadline = std::max(options.requestDeadline, options.headDeadline);
    limits.writeTimeout = options.answerStall;
    limits.maxBodyBytes = options.maxBodyBytes;
    // The text is made once from the same cap the server enforces, so the message and the limit
    // cannot differ.
    limits.bodyTooLarge = bodyTooLarge(options.maxBodyBytes);
    return limits;
}

// In memory each start gets a new secret, so tokens signed by an earlier start no longer verify.
// With a data folder the secret is kept there and tokens can outlive a restart. Parts calls this
// after openDatabase, which has made the folder by then.
std::string signingSecret(const ServerOptions &options)
{
    return options.memory ? SigningSecret::generate() : SigningSecret::loadOrCreate(options.dataDir);
}

// Text for an answer that failed without a message of its own. Statuses not listed fall into two
// groups: 503 reads "Internal server error." and 409 reads "The request failed.".
const char *defaultMessage(int status)
{
    switch (status) {
    case 400:
        return "The request is malformed.";
    case 404:
        return "Not found.";
    case 405:
        return "This method is not allowed here.";
    case 413:
        return "The request body is too large.";
    case 414:
        return "The request address is too long.";
    default:
        return status >= 500 ? "Internal server error." : "The request failed.";
    }
}

} // namespace

// Owns everything the service is made of. Members are constructed in the order they are declared
// and destroyed in reverse, so a member must stand below each one it is built from; moving a line
// here can hand a constructor an object that does not exist yet.
struct Server::Parts
{
    // The initialisers run in the order of the member declarations below, not in the order written
    // here, and members with braces at their declaration are built in between. A new member that
    // takes others has to be placed by its declaration.
    explicit Parts(const ServerOptions &o)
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
        // The clock is moved only once all members exist, so a constructor that read the time
        // would not see startAt. Whatever must follow the chosen start time has to ask the clock
        // later.
        if (o.startAt)
            clock.startAt(*o.startAt);
        // Ages counted in SQL follow the service's clock, which tests move on.
        db->setClock([this] { return clock.nowSeconds(); });
    }

    // The set of parts that signing in and resetting a password share. It is called from the
    // initialisers of signIn and reset, while Parts is still half built; that works because the
    // seven members named here are declared above those two.
    SignInRoutes::Services services() { return { accounts, hasher, codes, mailer, tokens, reply, brake }; }

    // A copy, and the first member, because the initialiser of http reads it through
    // httpLimits(options).
    ServerOptions options;
    // One clock for tokens, codes, events, jobs and the SQL functions, so that moving it in a test
    // moves them together.
    Clock clock;
    // Declared near the top so that the members built from it are destroyed before the database
    // closes.
    std::unique_ptr<Database> db;
    PasswordHasher hasher;
    AccountStore accounts;
    // The token service gets this secret as it is, while the verification codes get an HMAC of it
    // over a fixed label. The two uses therefore have different keys, and changing the label would
    // change the key that the codes depend on.
    std::string secret;
    VerificationCodes codes;
    TokenService tokens;
    EventBus events;
    EventStream stream;
    PacketCipher cipher;
    LoginReply reply;
    // Null unless the testHooks option is set, so each use has to test it first. It is built
    // before mailer, which is given the hooks' outbox or a null pointer.
    std::unique_ptr<TestHooks> hooks;
    CodeMailer mailer;
    SignInBrake brake { clock };
    // Declared above the route objects, so it is still there while they are destroyed; ~Server
    // stops it before any member goes.
    HttpServer http { httpLimits(options) };
    // The HTTP server ignores a stop that comes before it serves: run() and
    // stop() tell each other (see stop()).
    std::atomic<bool> runStarted { false };
    // Set once run() has finished with the HTTP server, so that a stop() coming later does not
    // wait for a server that will not serve again.
    std::atomic<bool> runEnded { false };
    // Set first in stop() and read in run() just before listening, which makes a stop that came
    // early count.
    std::atomic<bool> stopRequested { false };
    Authenticator authenticator;
    Api api;
    // Kept as a member because Api is given its address; it is empty until the Server constructor
    // fills it from the kinds.
    QueryShape queries;
    SignInRoutes signIn;
    ResetRoutes reset;
    TokenRoutes tokenRoutes;
    // Built with the testHooks option, so the set of kinds can depend on it. The store is built
    // from this registry, which therefore has to come first.
    KindRegistry kinds;
    CompanyContext companies;
    RecordStore store;
    RecordRoutes records;
    JobQueue jobs;
    JobRoutes jobRoutes;
    // The path is empty when the service runs in memory, and a "scratch" folder under the data
    // folder otherwise. Exports, imports and, in memory, the demo's sample files take their place
    // from its path().
    ScratchFolder scratch;
    ExportRoutes exports;
    // An empty path stands for the in-memory service here too, so uploaded files are not placed in
    // the data folder.
    BlobStore blobs;
    FileStore files;
    FileRoutes fileRoutes;
    OrderDocumentRoutes orderDocuments;
    OrderChargeRoutes orderCharges;
    MessageTemplateRoutes templates;
    InvoicingListRoutes invoicingList;
    ActionLog actionLog;
    PickListRoutes pickLists;
    SearchRoutes search;
    MailSink mailSink;
    EmailRoutes email;
    CommentAlertRoutes commentAlerts;
    DocumentTypeRoutes documentTypes;
    StartPointRoutes startPoints;
    TruckMapRoutes truckMap;
    WidgetRoutes widgetRoutes;
    HosStatusRoutes hosStatus;
    PlanningRoutes planning;
    TruckAssignmentRoutes truckAssignments;
    TruckRoutes truckRoutes;
    DriverCoordinatorRoutes driverCoordinators;
    SuggestionRoutes suggestions;
    StaffUserRoutes staffUsers;
    StaffPayRoutes staffPay;
    StaffChargeRoutes staffCharges;
    RecordTableRoutes recordTables;
    TransitionOrderRoutes transitionOrders;
    PartRoutes parts;
    StockOrderRoutes stockOrders;
    WorkOrderRoutes workOrders;
    ServiceRoutes serviceCatalogue;
    CarrierRoutes carriers;
    // From here on many members have their arguments at the declaration. They follow the same
    // order rule as the rest: providerAccounts has to stay above eldAccounts, tollProviders and
    // loadBoards, and orders above invoiceSubmissions.
    CodeRoutes codeRoutes { store, records };
    IntegrationRoutes integrations { store, companies, records, events };
    PreferenceRoutes preferences { store, accounts, events };
    HighlightSetRoutes highlightSets { store };
    ConfigFileRoutes configFiles { store };
    ProviderAccountRoutes providerAccounts { store, companies, records, cipher, clock };
    EldAccountRoutes eldAccounts { store, companies, records, providerAccounts };
    TollProviderRoutes tollProviders { store, companies, records, providerAccounts };
    QboStandIn qbo { clock };
    QuickBooksRoutes quickBooks { store, companies, accounts, qbo };
    QuickBooksImportRoutes quickBooksImports { store, companies, accounts };
    AccountingRoutes accountingRoutes { store, companies, accounts, records, clock };
    FuelCardRoutes fuelCards { store, companies, accounts, records };
    CommentRules commentRules { store, companies, accounts };
    SafetyRoutes safety { store, companies, accounts };
    VehicleInspectionRoutes vehicleInspections { store, companies, accounts, files, events, records };
    SafetyRecordRules safetyRecords { store, companies, accounts, records };
    ScheduledJobRoutes scheduledJobs { store, companies };
    ChangeLogRoutes changeLog { store, companies };
    DriverPayRoutes driverPay { store, companies, accounts };
    PayeePayRoutes payeePay { store, companies, accounts };
    StoredSettlementRoutes storedSettlements { store, companies, accounts, files, records };
    NachaRoutes nacha { store, companies, jobs, clock };
    ScheduledShortListRoutes scheduledShortList { store, companies };
    NotificationRoutes notifications { store, companies, events };
    RecipientListRoutes recipientLists { store, companies };
    SmsRoutes sms { store, companies, accounts, jobs };
    DriverRoutes drivers;
    OrderRoutes orders;
    InvoiceSubmissionRoutes invoiceSubmissions { store, companies, accounts, jobs, orders };
    LoadBoardRoutes loadBoards { store, companies, accounts, jobs, providerAccounts };
    TruckPostingRoutes truckPostings { store, companies };
    ReverseGeocodeRoutes reverseGeocode { store, companies };
    MapAccounts mapAccounts;
    RoutePlanner planner;
    MapServiceRoutes mapServices;
    MilesRoutes miles;
    ImportRoutes imports;
    DistanceRoutes distances;
    RateConfRoutes rateConfs;
    ChatRoutes chat;
    CustomerRegistryRoutes customerRegistry;
    // Movements, their waypoints, stops and dispatch are all built from this one object, so the
    // stopsMoved callback set on it in the Server constructor serves the four of them.
    OrderLegs legs;
    MovementRoutes movements;
    MovementWaypointRoutes movementWaypoints;
    StopRoutes stops;
    DispatchRoutes dispatch;
    EldPortalRoutes eldPortal;
    TrailerRoutes trailerRoutes;
    CustomerRoutes customerRoutes;
    LocationRoutes locationRoutes;
    FleetRecordRoutes fleetRecords;
    ChargeRoutes charges;
    ReportRoutes reports { *db, store, companies, accounts, jobs, clock };
    ReportShortLists reportShortLists { *db, companies };
    SmartRoutes smartReports { *db, companies, accounts, clock };
    Sinks sinks;
    // Zero until bind() runs; afterwards the port in use, or a value of zero or less when binding
    // failed.
    int port = 0;
};

// Leaves the service ready for bind(), with nothing listening yet. The order matters: crypto and
// logging, then the demo reset, then Parts, then rules, schema and demo data, and last the
// handlers and routes. An exception on the way leaves no Server object, and what was built so far
// is destroyed.
Server::Server(const ServerOptions &options)
{
    // Comes before Parts, whose constructor already makes the signing secret and an HMAC.
    crypto::initialise();
    log::setVerbose(options.verbose);
    // Only an explicit --reset-demo removes anything from a data folder.
    if (options.resetDemo && !options.memory) {
        // Has to happen before Parts is made, since Parts opens the database file and loads the
        // secret from the same folder. In memory there is no folder to clear, so the option has no
        // effect.
        DemoSeed::removeData(options.dataDir, databaseFile);
        log::info("demo data removed from " + options.dataDir.string() + "; seeding it afresh");
    }
    // Opens the database and constructs every route object, but registers no route on them.
    m = std::make_unique<Parts>(options);
    m->store.lists().setAnswerCap(options.maxListAnswerBytes);
    m->store.setContexts(
        [&companies = m->companies](const std::string &tenantId) { return companies.of(tenantId).list(); });
    // The rules are in place before the demo is seeded and before the stored settlements are gone
    // through, as both are handed this store.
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
    // The variant names what a copy depends on. With test hooks, a hash cost of 4 and a start at
    // 7200 seconds it is "test-hooks:cost-4:at-2", as 7200 / 3600 is 2; without hooks or a start
    // time it is ":cost-4". Something new that alters the seeded data has to be added to it, or a
    // start could restore a copy that does not match its options.
    const bool copied = options.memory && options.demo && DemoCopy::restore(*m->db, m->blobs, demoVariant);
    // A restored copy already holds the schema and the demo, so these steps are skipped. Demo data
    // of an older version only causes a warning; the start goes on with it.
    if (!copied) {
        Schema::migrate(*m->db);
        RecordSchema::apply(*m->db, m->kinds);
        if (DemoSeed::state(*m->db) == DemoSeed::State::Older)
            log::warning(std::string(DemoSeed::olderVersionMessage));
    }
    if (options.demo && !copied) {
        const DemoSeed::Services demo { *m->db, m->accounts, m->hasher, m->store, m->companies, m->files,
            options.testHooks };
        // In memory the seeded demo is also written out under its variant, where the next start's
        // restore can find it. On a data folder there is nothing to write, and the seeding runs
        // straight on the open database.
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
    // Runs whether or not a copy was restored: the copy covers the database and the blobs, while
    // qbo is built from the clock alone and starts without these realms each time.
    if (options.demo) {
        DemoQuickBooks::seedRealms(m->qbo);
        DemoQuickBooksDocuments::seedRealms(m->qbo);
        DemoQuickBooksSync::seedRealms(m->qbo);
    }
    // The clock counts seconds and the chat seed is given milliseconds, so 7200 becomes 7200000.
    // The line is logged only when seed() returns true.
    if (options.demo && DemoChat::seed(m->chat, m->store, m->companies, m->clock.nowSeconds() * 1000))
        log::info("demo chat seeded");
    // Sample files go under the data folder, or under the scratch folder in memory, so that an
    // in-memory start leaves the data folder alone.
    if (options.demo) {
        const auto folder = (options.memory ? m->scratch.path() : options.dataDir) / "rate-confirmations";
        if (m->rateConfs.writeSamples("northwind", folder))
            log::info("sample rate confirmations in " + folder.string());
        const auto exports = (options.memory ? m->scratch.path() : options.dataDir) / "mileage-exports";
        if (MileageExports::writeSamples(exports))
            log::info("sample mileage exports in " + exports.string());
    }
    // Start-up's own database work ends here. Most of what follows only stores callbacks, which
    // reach the database later, while requests are served.
    startUp.unlock();

    auto &http = m->http;
    // Workers, time-outs and keep-alive are the HttpServer's (httpLimits).
    http.set_payload_max_length(options.maxBodyBytes);

    // A plain pointer, null when test hooks are off. The handlers below copy it; Parts owns both
    // the hooks and the HTTP server that keeps the handlers.
    TestHooks *hooks = m->hooks.get();
    const Authenticator &authenticator = m->authenticator;
    // The library calls this for each request before it looks for a route and before it reads the
    // body, which is why a body can still be refused here. Handled ends the request with the
    // answer already set; Unhandled lets it go on to the routes.
    http.set_pre_routing_handler(
        [hooks, bodyCap = options.maxBodyBytes](const httplib::Request &req, httplib::Response &res) {
            // These three stand before any return, so that a request refused below has begun them
            // as well.
            SentBody::begin();
            BodyReading::begin();
            QueryReading::begin();
            // The library hands its own, writable request to this handler.
            AnswerEncoding::preferGzip(const_cast<httplib::Request &>(req));
            // A compressed body would grow past the body's cap as the library
            // inflates it, before any cap is checked; no client sends one.
            const std::string encoding = req.get_header_value("Content-Encoding");
            // A missing header and "identity" both mean a plain body and pass; "gzip", for
            // example, is answered with 415.
            if (!encoding.empty() && encoding != "identity") {
                // The refused body has not been read. If the connection stayed open, its bytes
                // would be taken for the start of the next request.
                HttpServer::closeAfterAnswer();
                sendMessage(res, 415, "A request body is read only as it is, not compressed.");
                return httplib::Server::HandlerResponse::Handled;
            }
            // A body of no stated length grows as it arrives; room for the most
            // it may hold is taken at once (memory the system gives as it is
            // written), so that growing it never holds two copies.
            if (!req.has_header("Content-Length") && req.method != "GET" && req.method != "HEAD")
                const_cast<httplib::Request &>(req).body.reserve(bodyCap);
            // Test faults come last, so the refusal above holds with hooks on too. Without hooks
            // the condition is false and the request goes on as usual.
            return hooks && hooks->applyFault(req, res) ? httplib::Server::HandlerResponse::Handled
                                                        : httplib::Server::HandlerResponse::Unhandled;
        });
    // The library calls this for answers with an error status. It gives those without a body a
    // message, so that a client finds the same form of answer whether a route or the library
    // refused it. The checks go from the most specific to the general one.
    http.set_error_handler(
        httplib::Server::HandlerWithResponse([&authenticator, bodyCap = options.maxBodyBytes](
                                                 const httplib::Request &req, httplib::Response &res) {
            // A body read past its cap fails to read as if malformed.
            if (HttpServer::bodyPassedCap())
                res.status = 413;
            // A route that failed with its own message keeps it; Unhandled tells the library to
            // leave the answer as it is. The 413 above is set before this test, so the status is
            // right in either case.
            if (!res.body.empty())
                return httplib::Server::HandlerResponse::Unhandled;
            if (res.status == 413) {
                sendMessage(res, 413, bodyTooLarge(bodyCap));
                return httplib::Server::HandlerResponse::Handled;
            }
            // An unknown service path still asks for a valid session first.
            if (res.status == 404 && req.path.rfind(Api::base, 0) == 0) {
                // When the session check fails, its status and message replace the 404, so without
                // a session an unknown path answers as the check does. With a valid session
                // nothing is thrown and the 404 text below is sent. Both catches answer here,
                // because an exception must not leave this handler.
                try {
                    authenticator.authenticate(req);
                } catch (const HttpError &e) {
                    sendMessage(res, e.status(), e.what());
                    return httplib::Server::HandlerResponse::Handled;
                } catch (const std::exception &e) {
                    // Something other than a refusal went wrong, such as a failed database read.
                    // The detail goes to the log and the client gets only the general text.
                    log::error(std::string("request failed: ") + e.what());
                    sendMessage(res, 500, defaultMessage(500));
                    return httplib::Server::HandlerResponse::Handled;
                }
            }
            // The status stays as the library or the route set it; only the missing text is added.
            sendMessage(res, res.status, defaultMessage(res.status));
            return httplib::Server::HandlerResponse::Handled;
        }));
    // Called when a route throws something it did not turn into an answer itself. The error
    // arrives as an exception_ptr, so it has to be thrown again to learn its type; the last catch
    // takes what is not a std::exception.
    http.set_exception_handler(
        [](const httplib::Request &, httplib::Response &res, std::exception_ptr error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception &e) {
                log::error(std::string("request failed: ") + e.what());
            } catch (...) {
                log::error("request failed");
            }
            // The exception's text is kept out of the answer and stands in the log alone.
            sendMessage(res, 500, "Internal server error.");
        });
    // Runs once the answer is settled, so the status recorded and logged is the final one. A
    // failure to record is logged and swallowed, so that the test log cannot spoil an answer.
    http.set_post_routing_handler([hooks](const httplib::Request &req, httplib::Response &res) {
        if (hooks) {
            try {
                hooks->record(req, res);
            } catch (const std::exception &e) {
                log::error(std::string("request log failed: ") + e.what());
            }
        }
        if (log::verbose())
            log::info(req.method + ' ' + req.path + ' ' + std::to_string(res.status));
    });

    // These are references into Parts, captured by many callbacks below. They stay valid because
    // Parts is held by pointer and owns both the captured objects and the objects that keep the
    // callbacks.
    RecordStore &store = m->store;
    CompanyContext &companies = m->companies;
    // Lets the sign-in reply carry a company's list of any kind, named by its path. The list is
    // written by the same code that answers list requests, as JSON text, and parsed back into a
    // value so the reply can hold it.
    m->reply.setCompanyLists([&store, &companies](const std::string &tenantId, const std::string &path) {
        std::string items;
        store.lists().writeItems({ &store.kinds().get(path), tenantId, {}, 0 }, ListRequest {},
            companies.of(tenantId).list(), items);
        return nlohmann::json::parse(items);
    });
    // The reply gets the portal accounts and the count of active ones from the same static methods
    // of EldAccountRoutes, without needing that object itself.
    m->reply.setEldAccounts([&store, &companies](const std::string &tenantId) {
        return nlohmann::json { { "gpsTabView",
                                    EldAccountRoutes::portalAccounts(store, companies, tenantId) },
            { "activeCount", EldAccountRoutes::activeCount(store, tenantId) } };
    });
    m->reply.setStaffRecords([&store](const std::string &tenantId, std::int64_t accountId) {
        return StaffAccounts::recordOf(store.database(), tenantId, accountId);
    });
    ProviderAccountRoutes &providerAccounts = m->providerAccounts;
    // Finds the account whose portal is to be opened. A missing record, one whose provider is not
    // "ELD" or one switched off gives nullopt; a record with no "active" field counts as active,
    // while one with no "provider" field is turned away.
    m->eldPortal.setPortalLookup([&store, &companies, &providerAccounts](const std::string &tenantId,
                                     std::int64_t id) -> std::optional<nlohmann::json> {
        const RecordKind &kind = store.kinds().get("eld-providers");
        const auto record = store.read({ &kind, tenantId, {}, 0 }, id, companies.of(tenantId).list());
        if (!record || record->value("provider", nlohmann::json()) != "ELD" || !record->value("active", true))
            return std::nullopt;
        // The login and password are taken from the result of plain(), not from the stored record.
        // Reading them from the record directly would bypass that step.
        const nlohmann::json plain = providerAccounts.plain(kind, *record);
        // A key that is missing or holds something other than text, such as null, gives an empty
        // string, so the four fields below are present in each answer.
        const auto text = [&plain](const char *key) {
            const auto it = plain.find(key);
            return it != plain.end() && it->is_string() ? it->get<std::string>() : std::string();
        };
        return nlohmann::json { { "id", id }, { "name", text("name") }, { "login", text("login") },
            { "password", text("password") } };
    });
    // The portal shows the company's active trucks with their drivers and last positions.
    m->eldPortal.setFleetLookup([&store, &companies](const std::string &tenantId) {
        // Asks only for the fields the portal shows and only for active trucks, ordered by unit
        // number. A company with more than 1000 active trucks gets the first 1000.
        ListRequest request;
        request.fields = { "unitNumber", "driverName", "locationFullAddress", "locationDate" };
        request.search = { { "active", { { "$eq", true } } } };
        request.sort = { { "unitNumber", true } };
        request.limit = 1000;
        // Made an array at once, so that a company with no active trucks gets [] and not null.
        nlohmann::json trucks = nlohmann::json::array();
        for (auto &row : queryRows(store, { &store.kinds().get("trucks"), tenantId, {}, 0 }, request,
                 companies.of(tenantId).list()))
            trucks.push_back(std::move(row));
        return trucks;
    });
    // A write's check and its write are one transaction of the store; the
    // mail and events it sends go once it commits (RecordStore::afterCommit).
    m->api.setWriteScope(
        [&store = m->store](const std::function<void()> &answer) { store.transaction(answer); });
    AccountStore &accountsOfCallers = m->accounts;
    m->api.setCallers(
        [&accountsOfCallers](const Session &session) { return Caller::of(accountsOfCallers, session); });
    RecordRoutes &recordsOfBodies = m->records;
    m->api.setBodyContext(&m->store.kinds(),
        [&recordsOfBodies](const Session &session, const std::string &kind, std::int64_t id) {
            return recordsOfBodies.holds(session.tenantId, kind, id);
        });
    // Filled before its address is handed over on the next line. It is a member because a local
    // variable would be gone when the first request came.
    m->queries = queryDomains(m->store.kinds());
    m->api.setQueryShape(&m->queries);
    // Hides from an answer what the current caller may not see, using the company of the session.
    // The same function is given to Api and to the job routes, so a result fetched from a job is
    // masked like a direct answer; a change here reaches both.
    const auto answerMask = [&store = m->store, &companies = m->companies](
                                const Session &session, const AnswerShape &answers, httplib::Response &res) {
        AnswerMask(store, companies.of(session.tenantId).list())
            .applyToAnswer(Caller::current(), session.tenantId, answers, res);
    };
    m->api.setAnswerMask(answerMask);
    m->jobRoutes.maskResultsWith(answerMask);
    // Named routes are registered from here on, and all of them before the record routes at the
    // end of the constructor, which take whatever service path is left.
    m->signIn.registerOn(m->api);
    m->reset.registerOn(m->api);
    m->tokenRoutes.registerOn(m->api);
    EventStream &stream = m->stream;
    m->api.get("server-events",
        [&stream](const Session &session, const httplib::Request &req, httplib::Response &res) {
            stream.serve(session, req, res);
        });
    // A submission held for later is withdrawn through its job's path.
    // It asks what DELETE scheduled-jobs/<id> asks of the same job: a held
    // submission belongs to the invoicing screen.
    m->jobRoutes.cancelQueueWith(InvoiceSubmissionRoutes::scheduledQueue,
        [&submissions = m->invoiceSubmissions, &store = m->store](
            const std::string &tenantId, const std::string &id) {
            // Both checks stand before cancelScheduled, so that a caller who is refused leaves the
            // submission held. The caller is the one of the request being answered, so this has to
            // run on that request's thread.
            const Caller &caller = Caller::current();
            gate::requireWrite(caller, store.kinds().get("scheduled-jobs"), {}, gate::Action::Remove);
            gate::requireScheduling(caller, "Invoicing", "InvoicingFactoring");
            return submissions.cancelScheduled(tenantId, id);
        });
    m->jobRoutes.registerOn(m->api);
    m->smartReports.registerOn(m->api);
    m->reports.registerOn(m->api);
    m->reportShortLists.registerOn(m->api);
    m->scheduledShortList.registerOn(m->api);
    m->notifications.registerOn(m->api);
    // A user marks his own notifications read through their routes alone.
    m->records.closeWrites("notifications");
    m->recipientLists.registerOn(m->api);
    m->sms.registerOn(m->api);
    m->nacha.registerOn(m->api);
    // Before the file routes: they store a company file at once.
    m->records.addShapes(m->codeRoutes.shapes());
    // The shapes and watchers of the domains are gathered in RecordRoutes here and below, all
    // before records.registerOn. A new domain belongs above that call too.
    m->records.addShapes(m->integrations.shapes());
    m->records.addShapes(m->providerAccounts.shapes());
    m->records.addShapes(m->eldAccounts.shapes());
    m->records.addShapes(m->tollProviders.shapes());
    m->records.addShapes(m->quickBooksImports.shapes());
    m->records.addShapes(m->quickBooks.shapes());
    m->records.addShapes(m->sms.shapes());
    m->records.addShapes(m->accountingRoutes.shapes());
    m->records.addShapes(m->fuelCards.shapes());
    m->records.addShapes(m->commentRules.shapes());
    m->records.addShapes(m->safety.shapes());
    // A watcher is added beside the shapes because invoice submissions also follow records written
    // through other routes; driverPay further down does the same.
    m->records.addWatcher(m->invoiceSubmissions.watcher());
    m->records.addShapes(m->invoiceSubmissions.shapes());
    m->records.addShapes(m->vehicleInspections.shapes());
    m->records.addShapes(m->safetyRecords.shapes());
    m->records.addShapes(m->scheduledJobs.shapes());
    m->records.addShapes(m->changeLog.shapes());
    m->codeRoutes.registerOn(m->api);
    m->preferences.registerOn(m->api);
    m->highlightSets.registerOn(m->api);
    m->configFiles.registerOn(m->api);
    m->records.addShapes(m->highlightSets.shapes());
    m->records.addShapes(m->exports.shapes());
    m->records.addShapes(m->orderDocuments.shapes());
    m->records.addShapes(m->orderCharges.shapes());
    m->records.addShapes(m->fileRoutes.shapes());
    m->records.addShapes(m->templates.shapes());
    m->records.addShapes(m->invoicingList.shapes());
    m->records.addShapes(m->commentAlerts.shapes());
    m->records.addShapes(m->documentTypes.shapes());
    m->records.addShapes(m->startPoints.shapes());
    m->records.addShapes(m->truckMap.shapes());
    m->records.addShapes(m->widgetRoutes.shapes());
    m->records.addShapes(m->hosStatus.shapes());
    m->records.addShapes(m->planning.shapes());
    m->records.addShapes(m->truckAssignments.shapes());
    m->records.addShapes(m->truckRoutes.shapes());
    m->records.addShapes(m->driverCoordinators.shapes());
    m->records.addShapes(m->suggestions.shapes());
    m->records.addShapes(m->staffUsers.shapes());
    m->records.addShapes(m->storedSettlements.shapes());
    m->records.addShapes(m->payeePay.shapes());
    m->records.addWatcher(m->driverPay.watcher());
    m->records.addShapes(m->driverPay.shapes());
    m->records.addShapes(m->staffPay.shapes());
    m->records.addShapes(m->staffCharges.shapes());
    m->records.addShapes(m->carriers.shapes());
    m->records.addShapes(m->parts.shapes());
    m->records.addShapes(m->drivers.shapes());
    m->staffPay.registerOn(m->api);
    m->recordTables.registerOn(m->api);
    m->transitionOrders.registerOn(m->api);
    m->stockOrders.registerOn(m->api);
    m->workOrders.registerOn(m->api);
    m->serviceCatalogue.registerOn(m->api);
    m->parts.registerOn(m->api);
    m->records.addShapes(m->orders.shapes());
    m->orders.registerOn(m->api);
    // One order record: its routes create an order's stops and follow them.
    m->orders.setNewStops([parts = m.get()](const RecordTarget &order, std::int64_t id,
                              const nlohmann::json &stops) { parts->stops.addStops(order, id, stops); });
    // orders is declared above legs and stops and so could not be given them when it was built.
    // These callbacks close the circle afterwards; they hold a plain pointer to Parts, since an
    // owning one would keep Parts alive from inside itself.
    m->orders.setLegsChanged([parts = m.get()](const std::string &tenantId, std::int64_t id) {
        parts->legs.legsChanged(tenantId, id);
    });
    // Links invoicing an order to writing its invoice document, so that orders needs to know
    // nothing of the document routes.
    m->orders.setInvoiced([parts = m.get()](const ListScope &orders, std::int64_t id, std::int64_t userId) {
        parts->orderDocuments.writeInvoice(orders, id, userId);
    });
    // The way back from legs to orders, opposite to setLegsChanged above. The two point at each
    // other, so a change to either side has to avoid setting off the other without end.
    m->legs.setStopsMoved([parts = m.get()](const ListScope &orders, std::int64_t id) {
        parts->orders.stopsMoved(orders, id);
    });
    m->records.addShapes(m->miles.shapes());
    m->records.addShapes(m->movementWaypoints.shapes());
    m->records.addShapes(m->movements.shapes());
    m->records.addShapes(m->dispatch.shapes());
    m->records.addShapes(m->stops.shapes());
    m->stops.registerOn(m->api);
    m->mapServices.registerOn(http);
    m->records.addShapes(m->imports.shapes());
    // Unlike the other domains, charges builds its shapes with the help of the record routes,
    // which it is passed here and not in its constructor.
    m->records.addShapes(m->charges.shapes(m->records));
    m->records.addShapes(m->trailerRoutes.shapes());
    m->records.addShapes(m->customerRoutes.shapes());
    m->records.addShapes(m->locationRoutes.shapes());
    m->records.addShapes(m->fleetRecords.shapes());
    m->distances.registerOn(m->api);
    m->locationRoutes.registerOn(m->api);
    m->rateConfs.registerOn(m->api);
    m->loadBoards.registerOn(m->api);
    m->truckPostings.registerOn(m->api);
    m->reverseGeocode.registerOn(m->api);
    m->chat.registerOn(m->api);
    // A customer file posted to "customers/parse" is an import; JSON is the MC lookup.
    m->customerRegistry.setUploads(
        [&imports = m->imports](const Session &session, const httplib::Request &req, httplib::Response &res) {
            imports.parseUpload(session, "customers", req, res);
        });
    m->customerRegistry.registerOn(m->api);
    // Ties the document types to the store itself, so the hook is reached by removals made through
    // the store and not only by those of one route.
    m->store.onRemove(m->documentTypes.removeHook());
    m->search.registerOn(m->api);
    m->eldPortal.registerOn(m->api, http);
    m->providerAccounts.registerOn(http);
    m->nacha.registerPagesOn(http);
    m->qbo.registerOn(http);
    Sinks &sinks = m->sinks;
    // Every message leaves through one exit, which refuses a forged head,
    // keeps it for the tests and files it in the mail file.
    m->mailSink.setKeeper([&sinks](const nlohmann::json &message) { sinks.keepEmail(message); });
    MailSink &mailSink = m->mailSink;
    // Driver pay and payee pay get this function instead of the sink. The email routes were given
    // the same sink in their constructor, so messages from all three meet the keeper set above.
    const auto mailOut = [&mailSink](const nlohmann::json &message) { mailSink.send(message); };
    m->driverPay.setMailer(mailOut);
    m->payeePay.setMailer(mailOut);
    m->email.registerOn(m->api);
    ActionLog &actionLog = m->actionLog;
    // Sinks receives the actions and ActionLog stores and checks them; the two callbacks join them
    // without either type knowing the other. Both are set before the sinks' routes are registered.
    m->sinks.setActionRecorder([&actionLog](const Session &session, const nlohmann::json &actions) {
        actionLog.record(session, actions);
    });
    m->sinks.setActionCheck([&actionLog](const nlohmann::json &body) { actionLog.check(body); });
    m->sinks.registerOn(http, m->api);
    // Without test hooks none of this is registered, so the hook paths do not exist in an ordinary
    // run. The two counters are read from the HTTP server when asked for, not copied here.
    if (hooks) {
        hooks->setJobs(&m->jobs);
        hooks->setIdleConnections([&http] { return http.idleConnections(); });
        hooks->setAnswersBeingWritten([&http] { return http.answersBeingWritten(); });
        hooks->registerOn(http);
        m->sinks.registerHooksOn(http);
        m->eldPortal.registerHooksOn(http);
        m->qbo.registerHooksOn(http);
        NotificationRoutes &notifications = m->notifications;
        // A record stored through a hook does not pass the notification code by itself. The
        // callback hands on those of the "notifications" kind and ignores all others.
        RecordHooks::registerOn(http, m->store, m->companies,
            [&notifications](
                const std::string &tenantId, const std::string &path, const nlohmann::json &record) {
                if (path == "notifications")
                    notifications.stored(tenantId, record);
            });
        m->rateConfs.registerHooksOn(http);
        MileageExports::registerHooksOn(http);
        m->chat.registerHooksOn(http);
        m->sms.registerHooksOn(http);
        m->invoiceSubmissions.registerHooksOn(http);
        log::info("test hooks are on: /test/ paths are served");
    }
    m->pickLists.registerOn(m->api);
    AccountStore &accounts = m->accounts;
    // An account that no longer exists gives an empty string, so the caller needs no special case
    // for a deleted user.
    m->records.setEmailLookup([&accounts](std::int64_t userId) {
        const auto user = accounts.userById(userId);
        return user ? user->email : std::string();
    });
    // The membership is looked up for the company asked about, so an administrator of one company
    // does not count as one in another. No membership at all gives false.
    m->records.setCredentialReaders([&accounts](std::int64_t userId, const std::string &tenantId) {
        const auto member = accounts.membership(userId, tenantId);
        return member && member->userType == StaffAccounts::administrator;
    });
    // The service's own staff sign in to a company as the sign-ins its
    // "serviceStaff" setting names.
    m->records.setServiceStaff([&accounts](const Session &session) {
        // Each gap means no: an unknown user or company, a company without the setting, and a
        // setting that is not a list. The address is compared as a JSON string, exactly as
        // written, so an entry that differs in case does not match.
        const auto user = accounts.userById(session.userId);
        const auto tenant = accounts.tenant(session.tenantId);
        if (!user || !tenant)
            return false;
        const auto staff = tenant->settings.find("serviceStaff");
        return staff != tenant->settings.end() && staff->is_array()
            && std::find(staff->begin(), staff->end(), nlohmann::json(user->email)) != staff->end();
    });
    // Last: the described kinds answer every service path nothing above took.
    m->records.registerOn(m->api);
}

// This and the following accessors return references into Parts, filled by the constructor. They
// are valid only as long as the Server lives, so a caller that needs the lists longer has to copy
// them.
const std::vector<std::string> &Server::undeclaredRoutes() const
{
    return m->api.undeclared();
}

// Comes from the record routes and not from Api, since those decide for themselves which shape
// answers a path.
const RecordDispatch &Server::recordDispatch() const
{
    return m->records.dispatchTable();
}

const std::vector<std::string> &Server::routesOpenToEveryone() const
{
    return m->api.openToEveryone();
}

// The same object Api was given, so what is read here is what requests are held to.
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

// Stopping comes first, so that streams, jobs and the HTTP server end while the parts they use
// still exist. A thread inside run() uses Parts until it returns, so it must have left run()
// before the Server is destroyed.
Server::~Server()
{
    stop();
}

// Takes the port without serving yet and returns the one in use, which with port 0 is the free
// port the system chose. It has to succeed before run() is called, as run() listens on the socket
// made here.
int Server::bind()
{
    // Two ways lead to one number: the library returns a port or a negative value for any port,
    // but only true or false for a fixed one, which is turned into that port or -1. A fixed port
    // that is already taken thus gives -1 and the throw below.
    m->port = m->options.port == 0                    ? m->http.bind_to_any_port(host)
        : m->http.bind_to_port(host, m->options.port) ? m->options.port
                                                      : -1;
    if (m->port <= 0)
        throw std::runtime_error(
            "cannot listen on " + std::string(host) + ":" + std::to_string(m->options.port));
    return m->port;
}

// Serves on the calling thread and returns after a stop. It is meant for one call after bind().
void Server::run()
{
    // Set before stopRequested is read, while stop() writes stopRequested before it reads
    // runStarted. Whatever the timing, at least one side sees the other: either run() skips
    // listening, or stop() knows it has to wait for the server to be up. Swapping the two steps on
    // either side would lose that.
    m->runStarted = true;
    if (!m->stopRequested)
        m->http.listen_after_bind();
    // Called even when listening was skipped, and before runEnded is set, so that the flag means
    // the HTTP server's work is over.
    m->http.finish();
    m->runEnded = true;
}

// Ends the service from any thread. It can be called again, as the destructor does after an
// explicit stop.
void Server::stop()
{
    if (!m)
        return;
    // Comes before everything else, so that a run() starting at this moment already sees it.
    m->stopRequested = true;
    m->events.shutdown(); // ends the open streams, whose threads the pool joins
    // Jobs are told to end before the wait below, so they wind down while the HTTP server is still
    // finishing.
    m->jobs.shutdown();
    // A stop before run() has begun makes run() return at once; one while
    // run() is starting waits until it serves, which the HTTP server needs
    // to take the stop.
    while (m->runStarted && !m->runEnded && !m->http.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // If run() has not begun, the library ignores this call and stopRequested alone keeps the
    // service from starting.
    m->http.stop();
}

// Gives code outside the service the same bus that the event stream serves from, so an event
// published here reaches connected clients. The reference is valid only while the Server lives.
EventBus &Server::events()
{
    return m->events;
}

} // namespace localserver
