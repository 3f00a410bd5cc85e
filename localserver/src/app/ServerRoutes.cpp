// The parts of the service wired to each other, and their routes registered
// in the order the HTTP server and the records' dispatch try them.
#include "app/ServerParts.h"

#include "gate/ActionRights.h"
#include "gate/Caller.h"
#include "gate/Gate.h"
#include "records/AnswerMask.h"
#include "records/ListRequest.h"
#include "records/QueryDomains.h"
#include "records/RecordHooks.h"
#include "records/RecordQuery.h"
#include "reports/MileageExports.h"
#include "users/StaffAccounts.h"
#include "util/Log.h"

#include <httplib.h>

#include <algorithm>

namespace localserver {

// Hands the parts the callbacks through which they reach each other. The lambdas hold references
// or pointers into m, so the parts in m must outlive whoever keeps a callback. What a lambda looks
// up, such as a company's lists or a record kind, is read when it is called, so later changes to
// the data are seen.
void Server::wireServices()
{
    RecordStore &store = m->store;
    CompanyContext &companies = m->companies;
    // The path picks the record kind and the tenant picks both the rows and the company lists. A
    // default ListRequest is passed, so the reply carries no field choice, search or sort from a
    // client.
    m->reply.setCompanyLists([&store, &companies](const std::string &tenantId, const std::string &path) {
        std::string items;
        store.lists().writeItems({ &store.kinds().get(path), tenantId, {}, 0 }, ListRequest {},
            companies.of(tenantId).list(), items);
        // writeItems produces text, and the reply needs a JSON value. Text that is not valid JSON
        // would throw here rather than yield an empty list.
        return nlohmann::json::parse(items);
    });
    // Both values are worked out anew on a call, so the tab's accounts and the active count follow
    // the store instead of a copy taken at start.
    m->reply.setEldAccounts([&store, &companies](const std::string &tenantId) {
        return nlohmann::json { { "gpsTabView",
                                    EldAccountRoutes::portalAccounts(store, companies, tenantId) },
            { "activeCount", EldAccountRoutes::activeCount(store, tenantId) } };
    });
    m->reply.setStaffRecords([&store](const std::string &tenantId, std::int64_t accountId) {
        return StaffAccounts::recordOf(store.database(), tenantId, accountId);
    });
    ProviderAccountRoutes &providerAccounts = m->providerAccounts;
    m->eldPortal.setPortalLookup([&store, &companies, &providerAccounts](const std::string &tenantId,
                                     std::int64_t id) -> std::optional<nlohmann::json> {
        const RecordKind &kind = store.kinds().get("eld-providers");
        const auto record = store.read({ &kind, tenantId, {}, 0 }, id, companies.of(tenantId).list());
        // A record without a "provider" compares as null and is turned away, while one without
        // "active" counts as active. For example, { "provider": "ELD" } passes, and { "provider":
        // "ELD", "active": false } gives nullopt, the same answer as an id that is not found.
        if (!record || record->value("provider", nlohmann::json()) != "ELD" || !record->value("active", true))
            return std::nullopt;
        // The name, login and password below come from what providerAccounts.plain makes of the
        // record, not from the record as the store returned it. The conversion comes after the
        // checks, so a record that is turned away is never converted.
        const nlohmann::json plain = providerAccounts.plain(kind, *record);
        // A field that is absent, null or not text becomes an empty string, so the portal gets all
        // three text keys and reading them does not throw on a missing one.
        const auto text = [&plain](const char *key) {
            const auto it = plain.find(key);
            return it != plain.end() && it->is_string() ? it->get<std::string>() : std::string();
        };
        return nlohmann::json { { "id", id }, { "name", text("name") }, { "login", text("login") },
            { "password", text("password") } };
    });
    // The portal shows the company's active trucks with their drivers and last positions.
    m->eldPortal.setFleetLookup([&store, &companies](const std::string &tenantId) {
        // These four fields are what the portal gets of a truck; a further column on its page
        // needs its field named here as well.
        ListRequest request;
        request.fields = { "unitNumber", "driverName", "locationFullAddress", "locationDate" };
        request.search = { { "active", { { "$eq", true } } } };
        request.sort = { { "unitNumber", true } };
        // The cap works together with the sort: with 1,200 active trucks the portal gets 1,000 of
        // them, chosen by their place in the unitNumber order.
        request.limit = 1000;
        // Started as an array so that a company without active trucks answers [] and not null.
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
    // The caller is worked out from the session through the account store on a call, so a change
    // to a user's membership needs no new wiring to be noticed here.
    m->api.setCallers(
        [&accountsOfCallers](const Session &session) { return Caller::of(accountsOfCallers, session); });
    RecordRoutes &recordsOfBodies = m->records;
    // The check takes the tenant from the session and the kind and id as arguments, so an id named
    // in a body is looked for in the signed-in company and not in one that the body names.
    m->api.setBodyContext(&m->store.kinds(),
        [&recordsOfBodies](const Session &session, const std::string &kind, std::int64_t id) {
            return recordsOfBodies.holds(session.tenantId, kind, id);
        });
    // Kept in a member because the API is given its address on the next line; a local would be
    // gone once this method returns.
    m->queries = queryDomains(m->store.kinds());
    m->api.setQueryShape(&m->queries);
    // One mask serves both direct answers and job results, so a result fetched through a job is
    // cut down in the same way as the answer itself. It is built per call with the lists of the
    // session's company.
    const auto answerMask = [&store = m->store, &companies = m->companies](
                                const Session &session, const AnswerShape &answers, httplib::Response &res) {
        // The session supplies only the tenant here. Whose rights apply comes from
        // Caller::current(), so the mask must run while the request's caller is the current one.
        AnswerMask(store, companies.of(session.tenantId).list())
            .applyToAnswer(Caller::current(), session.tenantId, answers, res);
    };
    m->api.setAnswerMask(answerMask);
    m->jobRoutes.maskResultsWith(answerMask);
}

// Two separate orders run through this method: registerOn calls set the order of the routes, and
// addShapes calls set the order in which the records try their shapes. Before moving a line, check
// it against the others of its own sort. Callbacks a part needs are mostly set close to its
// registration.
void Server::registerRoutes()
{
    auto &http = m->http;
    // Null when the service runs without test hooks; the block of hook registrations further down
    // depends on this pointer.
    TestHooks *hooks = m->hooks.get();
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
            // The callback receives a tenant and a job id but no session, so the rights are
            // checked against the current caller.
            const Caller &caller = Caller::current();
            // Neither gate call returns anything that is looked at, so a refusal has to leave by
            // an exception. Both must stay ahead of cancelScheduled, or a caller without the
            // rights would have withdrawn the submission before being refused.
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
    // Orders and legs notify each other: a change to an order's legs goes to legs.legsChanged, and
    // moved stops come back through orders.stopsMoved below. Callbacks let both directions be
    // joined here, once the two parts exist.
    m->orders.setLegsChanged([parts = m.get()](const std::string &tenantId, std::int64_t id) {
        parts->legs.legsChanged(tenantId, id);
    });
    // The invoice document belongs to another part, so the orders pass on the scope, the order's
    // id and the user who acted, and orderDocuments writes it.
    m->orders.setInvoiced([parts = m.get()](const ListScope &orders, std::int64_t id, std::int64_t userId) {
        parts->orderDocuments.writeInvoice(orders, id, userId);
    });
    // The return direction of the pair above. Anyone changing stopsMoved or legsChanged should
    // check that one does not set off the other without end.
    m->legs.setStopsMoved([parts = m.get()](const ListScope &orders, std::int64_t id) {
        parts->orders.stopsMoved(orders, id);
    });
    m->records.addShapes(m->miles.shapes());
    m->records.addShapes(m->movementWaypoints.shapes());
    m->records.addShapes(m->movements.shapes());
    m->records.addShapes(m->dispatch.shapes());
    m->records.addShapes(m->stops.shapes());
    m->stops.registerOn(m->api);
    // Registered on the HTTP server itself and not on m->api, which is where wireServices put the
    // caller lookup, the write scope and the answer mask. The same goes for the other
    // registrations that take http alone.
    m->mapServices.registerOn(http);
    m->records.addShapes(m->imports.shapes());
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
            // The kind is fixed to "customers" here, so the upload's target does not depend on
            // anything the request says.
            imports.parseUpload(session, "customers", req, res);
        });
    m->customerRegistry.registerOn(m->api);
    // The hook sits on the store and not on a route, so the document types hear of a removal from
    // the place where records are removed.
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
    // The two pay parts receive a plain function and know nothing of the sink. It refers to
    // m->mailSink, so the keeper set above applies to their messages too.
    const auto mailOut = [&mailSink](const nlohmann::json &message) { mailSink.send(message); };
    m->driverPay.setMailer(mailOut);
    m->payeePay.setMailer(mailOut);
    m->email.registerOn(m->api);
    ActionLog &actionLog = m->actionLog;
    // Recording takes the session, so that the actions can be filed with who sent them, while the
    // check below sees the body alone.
    m->sinks.setActionRecorder([&actionLog](const Session &session, const nlohmann::json &actions) {
        actionLog.record(session, actions);
    });
    // Nothing is returned from the check, so a body can be rejected only by an exception.
    m->sinks.setActionCheck([&actionLog](const nlohmann::json &body) { actionLog.check(body); });
    m->sinks.registerOn(http, m->api);
    // Without hooks none of the registrations in this block happen, so their paths are not served
    // by these parts. A new test path belongs inside the block.
    if (hooks) {
        hooks->setJobs(&m->jobs);
        // Passed as functions because the counts change while the server runs; a number read here
        // would stay at its value from start-up.
        hooks->setIdleConnections([&http] { return http.idleConnections(); });
        hooks->setAnswersBeingWritten([&http] { return http.answersBeingWritten(); });
        hooks->registerOn(http);
        m->sinks.registerHooksOn(http);
        m->eldPortal.registerHooksOn(http);
        m->qbo.registerHooksOn(http);
        NotificationRoutes &notifications = m->notifications;
        // A record stored through these hooks does not pass through the notification routes, so
        // the callback tells them of it. It is called with the path of the kind, and anything but
        // "notifications" is ignored.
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
    // A user id that is no longer found gives an empty string, so the records need no separate
    // case for a missing account.
    m->records.setEmailLookup([&accounts](std::int64_t userId) {
        const auto user = accounts.userById(userId);
        return user ? user->email : std::string();
    });
    // Being an administrator is a matter of one company: a user who is one in company A and has
    // another type in company B gets true for A and false for B. Without a membership the answer
    // is false.
    m->records.setCredentialReaders([&accounts](std::int64_t userId, const std::string &tenantId) {
        const auto member = accounts.membership(userId, tenantId);
        return member && member->userType == StaffAccounts::administrator;
    });
    // The service's own staff sign in to a company as the sign-ins its
    // "serviceStaff" setting names.
    m->records.setServiceStaff(
        [&accounts](const Session &session) { return StaffAccounts::isServiceStaff(accounts, session); });
    // Last: the described kinds answer every service path nothing above took.
    m->records.registerOn(m->api);
}

} // namespace localserver
