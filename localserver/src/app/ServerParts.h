/*
 * Keeps the objects of the service in one struct whose declaration order decides their lifetimes:
 * C++ makes members from top to bottom and destroys them from bottom to top. The options, clock,
 * database, accounts, tokens and events come first, then the HTTP server with its authenticator
 * and Api, then the record store, and after it mostly route groups that take these in their
 * constructors. Some members are initialised in place and others in the constructor's list, but
 * only the position here counts. A member must stand below everything its constructor is given, or
 * it would be handed an object that isn't made yet.
 */
#pragma once

// The parts the service is made of, in the order they are made; shared by
// the sources of Server, each of which wires one concern of them together.
#include "app/Server.h"

#include "accounting/AccountingRoutes.h"
#include "api/Api.h"
#include "api/Authenticator.h"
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
#include "dispatch/DispatchRoutes.h"
#include "dispatch/PlanningRoutes.h"
#include "dispatch/StartPointRoutes.h"
#include "dispatch/TruckAssignmentRoutes.h"
#include "dispatch/TruckMapRoutes.h"
#include "documents/DocumentTypeRoutes.h"
#include "drivers/DriverRoutes.h"
#include "eld/EldAccountRoutes.h"
#include "eld/EldPortalRoutes.h"
#include "eld/HosStatusRoutes.h"
#include "events/EventBus.h"
#include "events/EventStream.h"
#include "exports/ExportRoutes.h"
#include "files/BlobStore.h"
#include "files/FileRoutes.h"
#include "files/FileStore.h"
#include "fuelcards/FuelCardRoutes.h"
#include "http/HttpServer.h"
#include "imports/ImportRoutes.h"
#include "inspections/VehicleInspectionRoutes.h"
#include "integrations/IntegrationRoutes.h"
#include "integrations/ProviderAccountRoutes.h"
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
#include "records/ChangeLogRoutes.h"
#include "records/CompanyContext.h"
#include "records/KindRegistry.h"
#include "records/PickListRoutes.h"
#include "records/RecordRoutes.h"
#include "records/RecordStore.h"
#include "registry/CustomerRegistryRoutes.h"
#include "reports/ReportRoutes.h"
#include "reports/ReportShortLists.h"
#include "reports/SmartRoutes.h"
#include "safety/SafetyRoutes.h"
#include "search/SearchRoutes.h"
#include "settlements/DriverPayRoutes.h"
#include "settlements/NachaRoutes.h"
#include "settlements/PayeePayRoutes.h"
#include "settlements/StoredSettlementRoutes.h"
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
#include "tokens/TokenRoutes.h"
#include "tokens/TokenService.h"
#include "trailers/FleetRecordRoutes.h"
#include "trailers/TrailerRoutes.h"
#include "trucks/DriverCoordinatorRoutes.h"
#include "trucks/TruckRoutes.h"
#include "users/StaffChargeRoutes.h"
#include "users/StaffPayRoutes.h"
#include "users/StaffUserRoutes.h"
#include "util/Clock.h"
#include "util/ScratchFolder.h"
#include "widgets/WidgetRoutes.h"

#include <atomic>
#include <memory>
#include <string>

namespace localserver {

// Server.h only declares this type and holds it by pointer, so just the sources that include this
// header depend on the parts. The atomic flags make it impossible to copy or move, and that
// matters: the clock callback given to the database captures this, and many members are built from
// their neighbours.
struct Server::Parts
{
    // If a member's constructor throws, the members already made are destroyed in reverse order
    // and the body doesn't run.
    explicit Parts(const ServerOptions &o);

    // The database's file in the data folder.
    static constexpr const char *databaseFile = "localserver.sqlite3";
    // The database in memory, or in its file of the data folder.
    static std::unique_ptr<Database> openDatabase(const ServerOptions &options);
    // The answer to a body over the cap, however it was sent.
    static std::string bodyTooLarge(std::size_t cap);
    // Static and fed only by its argument, so the initializer of http can call it while the rest
    // of Parts is still unmade.
    static HttpServer::Limits httpLimits(const ServerOptions &options);

    // Called while signIn and reset are being made, so all seven members named here must stay
    // declared above those two.
    SignInRoutes::Services services() { return { accounts, hasher, codes, mailer, tokens, reply, brake }; }

    // A copy of the caller's options, and the first member because the initializer of http reads
    // it rather than the constructor's argument.
    ServerOptions options;
    // Stands above db, whose callback reads it for ages counted in SQL, so the clock is still
    // there while the database is being destroyed. Test hooks get this same clock, so moving it
    // moves time for the other parts as well.
    Clock clock;
    // Opening it also makes the data folder, which the secret below relies on. Later members take
    // *db, so the pointer must be neither reset nor replaced while they live.
    std::unique_ptr<Database> db;
    PasswordHasher hasher;
    AccountStore accounts;
    // Must precede codes and tokens: one is made with a value derived from it, the other with the
    // secret itself.
    std::string secret;
    VerificationCodes codes;
    TokenService tokens;
    // The one bus of the service: the event stream, the job queue, the records, the files, the
    // chat and the order legs are all given this object.
    EventBus events;
    // Needs tokens as well as events, and takes the limit on open streams and the interval of the
    // quiet-stream comment from the options.
    EventStream stream;
    // One cipher, made with the deployment's key, for the sign-in reply, the companies, the
    // provider and map accounts and the ELD portal. A second one with another key would split what
    // these can read of each other.
    PacketCipher cipher;
    LoginReply reply;
    // Null unless the testHooks option is set, so each use has to test it first. The mailer gets a
    // pointer to its outbox and the HTTP handlers keep a plain pointer to the object, so it must
    // stay in place as long as they do.
    std::unique_ptr<TestHooks> hooks;
    // Gets a null outbox when there are no test hooks; hooks must be declared above, since its
    // value is read here.
    CodeMailer mailer;
    SignInBrake brake { clock };
    // Declared above the authenticator and the routes, so it is destroyed after them. Its handlers
    // refer to those objects, so serving has to be over before Parts is destroyed.
    HttpServer http { httpLimits(options) };
    // The HTTP server ignores a stop that comes before it serves: run() and
    // stop() tell each other (see stop()).
    std::atomic<bool> runStarted { false };
    // Atomic, like its neighbours, because stop() may come from any thread while run() blocks
    // another.
    std::atomic<bool> runEnded { false };
    std::atomic<bool> stopRequested { false };
    // The error handler keeps a reference to it, to ask for a valid session on an unknown service
    // path before it answers 404.
    Authenticator authenticator;
    Api api;
    QueryShape queries;
    SignInRoutes signIn;
    ResetRoutes reset;
    TokenRoutes tokenRoutes;
    // Made with the testHooks option, so the set of kinds may depend on it, and declared above
    // store, which is built from it.
    KindRegistry kinds;
    CompanyContext companies;
    RecordStore store;
    RecordRoutes records;
    // Shared by the routes that are given a queue, from exports and order documents to NACHA
    // files, SMS, invoice submissions and reports. It stands above them and so outlives them. Its
    // caps come from the options: the size of one export and of all finished ones kept.
    JobQueue jobs;
    JobRoutes jobRoutes;
    // Its path is handed to both exports and imports, so it must come before either. With the
    // memory option it is made with an empty path instead of a folder in dataDir.
    ScratchFolder scratch;
    ExportRoutes exports;
    // Made with an empty path when the memory option is set, otherwise with the "files" folder of
    // dataDir.
    BlobStore blobs;
    FileStore files;
    // Must be ready before orderDocuments, whose initializer calls extension() on it.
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
    // Passed to truckRoutes, so it has to stay above it.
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
    // Initialised in place, as are most members down to truckPostings. Such a member can use only
    // what is declared above it, just like those in the constructor's list.
    CodeRoutes codeRoutes { store, records };
    IntegrationRoutes integrations { store, companies, records, events };
    PreferenceRoutes preferences { store, accounts, events };
    HighlightSetRoutes highlightSets { store };
    ConfigFileRoutes configFiles { store };
    // Also passed to the ELD accounts, the toll providers and the load boards, which must
    // therefore stay below it.
    ProviderAccountRoutes providerAccounts { store, companies, records, cipher, clock };
    EldAccountRoutes eldAccounts { store, companies, records, providerAccounts };
    TollProviderRoutes tollProviders { store, companies, records, providerAccounts };
    // Made before quickBooks, which takes it, and run by the service's clock rather than the
    // system's.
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
    // Has to precede invoiceSubmissions, which takes it, although its own initializer is in the
    // constructor's list.
    OrderRoutes orders;
    InvoiceSubmissionRoutes invoiceSubmissions { store, companies, accounts, jobs, orders };
    LoadBoardRoutes loadBoards { store, companies, accounts, jobs, providerAccounts };
    TruckPostingRoutes truckPostings { store, companies };
    ReverseGeocodeRoutes reverseGeocode { store, companies };
    MapAccounts mapAccounts;
    // One planner, built from the built-in state shapes, serves both the map services and the
    // distances.
    RoutePlanner planner;
    MapServiceRoutes mapServices;
    MilesRoutes miles;
    ImportRoutes imports;
    DistanceRoutes distances;
    RateConfRoutes rateConfs;
    ChatRoutes chat;
    CustomerRegistryRoutes customerRegistry;
    // The movements, their waypoints, the stops and the dispatch routes are built from this object
    // alone, so they work on the same legs. It must stay above those four.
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
    // Takes the database itself besides the record store, as do the two members that follow it,
    // though these go without the store.
    ReportRoutes reports { *db, store, companies, accounts, jobs, clock };
    ReportShortLists reportShortLists { *db, companies };
    SmartRoutes smartReports { *db, companies, accounts, clock };
    Sinks sinks;
    // Kept apart from options.port, where 0 is a request for any free port and not a port in use.
    int port = 0;
};

} // namespace localserver
