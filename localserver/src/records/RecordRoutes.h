#pragma once

#include "gate/Gate.h"
#include "records/CompanyContext.h"
#include "records/ListRequest.h"
#include "records/RecordDispatch.h"
#include "records/RecordStore.h"
#include "tokens/TokenPair.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace httplib {
struct Request;
struct Response;
} // namespace httplib

namespace localserver {

class Api;
class EventBus;

// Where a request to a described kind goes: the kind, its tenant (and owner),
// and the path segments after the kind's own ("list", "17", "17/counters").
struct RecordTarget
{
    ListScope scope;
    std::vector<std::string> rest;
    std::string ownerPath; // "orders/5" for an owned kind, else empty
    ChangeAuthor author;   // the signed-in user, named in the change log
};

// The generic paths of every described kind, under "/api/app/":
//   GET    <path>/list | <path>/list/search | <path>              lists
//   POST   <path> | <path>/bulk                                   create, bulk create and update
//   GET    <path>/<id>[?relations=...&mergeRelations=...]          one record
//   PUT    <path>/<id> (PATCH too) | DELETE <path>/<id>
//   GET    <path>/<id>/counters?tabs=a,b
//   GET|PUT <path> of a singleton kind
// and the same under "<owner path>/<id>/<owned kind>". Extensions (exports,
// files, photos, message templates) declare the shapes they answer, each with
// its rights (RecordShape); the router checks them before it calls the
// shape's handler, and answers a shape nobody declared with 404. Registered
// last, because it answers every path under the base that nothing else took.
class RecordRoutes
{
public:
    using Extension = ShapeHandler;

    RecordRoutes(RecordStore &store, CompanyContext &companies, EventBus &events)
        : m_store(store)
        , m_companies(companies)
        , m_events(events)
    { }

    // The shapes an extension answers, in front of those declared after them
    // and of the kinds' generic shapes.
    void addShapes(std::vector<RecordShape> shapes);
    // The kind's records are written by routes of its own, outside the
    // records' paths (whose writes they close): the table declares no
    // generic write of it, so that no door of it is offered that a client
    // cannot pass.
    void closeWrites(std::string kindPath) { m_closedWrites.push_back(std::move(kindPath)); }
    // Told of every request to the records before it is answered (the jobs
    // that fell due meanwhile run then).
    using Watcher = std::function<void(const RecordTarget &)>;
    void addWatcher(Watcher watcher) { m_watchers.push_back(std::move(watcher)); }
    // The table requests are answered from (the kinds' generic shapes are in
    // it once registerOn() ran).
    const RecordDispatch &dispatchTable() const { return m_dispatch; }

    // The e-mail address of a user, for the change log.
    void setEmailLookup(std::function<std::string(std::int64_t userId)> lookup)
    {
        m_emailOf = std::move(lookup);
    }
    // Whether a user of a tenant edits its accounts at outside services and
    // so may read their stored credentials (see FieldSpec::credential).
    void setCredentialReaders(std::function<bool(std::int64_t userId, const std::string &tenantId)> mayRead)
    {
        m_mayReadCredentials = std::move(mayRead);
    }
    // Whether a session is the service's own staff signed in to the company
    // (the shapes declared ShapeRights::service()).
    void setServiceStaff(std::function<bool(const Session &)> isStaff)
    {
        m_serviceStaff = std::move(isStaff);
    }
    void registerOn(Api &api);

    // Whether the tenant holds a record of the kind ("drivers"; an owned kind
    // as "orders/movements", of any owner): what the bodies' id members name.
    bool holds(const std::string &tenantId, const std::string &kindPath, std::int64_t id) const;
    // What the check of a body of the tenant reads.
    BodyContext bodyContext(const std::string &tenantId) const;

    // Publishes the kind's change event, if it has one.
    void changed(const ListScope &scope, const nlohmann::json &record);

    static std::int64_t parseId(const std::string &text); // 0 when not a record id
    // The record a body's value names: an id as a number or a text, or an
    // object with its "id"; 0 when it names none.
    static std::int64_t idOfValue(const nlohmann::json &value);

    // The query of "<path>/list" as the kind reads it: the codes a client's
    // filter names by number (an order's status) become their key names.
    // A list and its export read the same rows.
    static ListRequest listRequestOf(const RecordKind *kind, const httplib::Request &req,
        ListRequest::Rows rows = ListRequest::Rows::Answer);
    // What turns the codes a filter names by number into a kind's key names
    // (an order's status, a job's type): given by the domains where the
    // service is put together, once for the process.
    using FilterKeys = std::function<void(const RecordKind &kind, nlohmann::json &filter)>;
    static void setFilterKeys(std::vector<FilterKeys> keys);

    // The most records one bulk write takes; more answer 413 and store none.
    static constexpr std::size_t maxBulkRecords = 1000;
    static void requireBulkSize(const nlohmann::json &items);

    // One record as GET "<path>/<id>" answers it, with the relations the
    // query names; 404 when absent.
    nlohmann::json readRecord(const RecordTarget &target, std::int64_t id, const httplib::Request &req);
    // The same record as its JSON text, which is what writing readRecord()'s
    // record gives. The names of `unnamed` are left out of the query's
    // relations, as if it did not name them (relations the record answers itself).
    RecordText readRecordText(const RecordTarget &target, std::int64_t id, const httplib::Request &req,
        std::initializer_list<std::string_view> unnamed = {});
    // The tab counters of one record as GET "<path>/<id>/counters" answers
    // them; 404 when absent, 400 for a tab the kind does not count.
    nlohmann::json countersOf(const RecordTarget &target, std::int64_t id, const httplib::Request &req);

private:
    // The relations a read embeds: the kind's own and those the query names.
    static std::vector<std::string> relationsOf(const RecordKind &kind, const httplib::Request &req,
        std::initializer_list<std::string_view> unnamed = {});
    // Whether a read answers the kind's stored credentials as a marker.
    bool masksCredentials(const RecordTarget &target) const;
    // The rights of the generic paths (reads, create, change, delete, the
    // kinds of Preferences), before an extension that matches its paths
    // itself takes the request: 403 when the caller lacks them.
    void checkRights(const RecordTarget &target, const httplib::Request &req) const;
    // 403 unless the caller holds the rights a shape declares.
    // `routeWords`: another declaration of the shape reads the body as its
    // own words, not as a record of the kind.
    void requireShape(const Session &session, const RecordDispatch::Entry &entry, const RecordTarget &target,
        const httplib::Request &req, bool routeWords = false) const;
    void requireFieldWrites(
        const RecordTarget &target, const httplib::Request &req, gate::Action action) const;
    // The kinds of Preferences (accounts with outside services, API keys,
    // message templates), which only an administrator changes.
    static bool isPreferencesKind(std::string_view path);
    void declareGeneric();
    void declareGenericOf(const RecordKind &kind, const std::string &base, const std::string &ownerKind);
    // The parts of a path between its slashes, empty ones too ("a//b" has three).
    static std::vector<std::string> pathParts(const std::string &path);
    // The kind a declared shape names, and its owner's path.
    std::pair<const RecordKind *, std::string> kindOfShape(const std::string &shape) const;
    // Whether a declared shape is a record's own path ("<kind>", "<kind>/:id").
    bool isRecordPath(const std::string &shape) const;
    // Refuses a body that is not the shape of the declarations it reaches
    // (their bodies, RecordShape::body); the handler then reads it as checked.
    void requireBodies(const std::vector<const RecordDispatch::Entry *> &candidates, const Session &session,
        const RecordTarget &target, const httplib::Request &req) const;
    // The record the target names as its caller reads it (GET of its path),
    // or nullopt when he reads none.
    std::optional<nlohmann::json> readAsAnswered(
        const Session &session, const RecordTarget &target, const httplib::Request &req) const;
    // A change's body without the members its shape does not take that are
    // sent as the record reads (no change).
    std::string withoutUnchangedAsRead(const BodyShape &shape, const Session &session,
        const RecordTarget &target, const httplib::Request &req, const std::string &text) const;
    bool answerGeneric(const RecordTarget &target, const httplib::Request &req, httplib::Response &res);
    // An extension's answer about the kind, without what its caller may not
    // read and with stored credentials as markers where reads mask them.
    // (The records and drawn figures its shape declares, AnswerShape.)
    void maskAnswer(const RecordTarget &target, const AnswerShape &answers, httplib::Response &res) const;
    // A stored record (or an array or page of them) as its caller may read
    // it: credentials as markers where they are masked, fields it may not
    // read left out (embedded records too).
    nlohmann::json answerOf(const RecordTarget &target, nlohmann::json answer) const;
    nlohmann::json readTree(
        const RecordTarget &target, std::int64_t id, const std::vector<std::string> &relations);
    void dispatch(const Session &session, const httplib::Request &req, httplib::Response &res);
    // `ownerMissing` tells of an owner path that names no record (404 once
    // the rights passed).
    RecordTarget resolve(const Session &session, const std::string &path, bool &ownerMissing);
    void list(const RecordTarget &target, const httplib::Request &req, httplib::Response &res, bool plain);
    void create(const RecordTarget &target, const httplib::Request &req, httplib::Response &res);
    void bulk(const RecordTarget &target, const httplib::Request &req, httplib::Response &res);
    void read(
        const RecordTarget &target, std::int64_t id, const httplib::Request &req, httplib::Response &res);
    void update(
        const RecordTarget &target, std::int64_t id, const httplib::Request &req, httplib::Response &res);
    void remove(const RecordTarget &target, std::int64_t id, httplib::Response &res);
    void counters(
        const RecordTarget &target, std::int64_t id, const httplib::Request &req, httplib::Response &res);

    RecordStore &m_store;
    CompanyContext &m_companies;
    EventBus &m_events;
    RecordDispatch m_dispatch;
    std::vector<Watcher> m_watchers;
    std::vector<std::string> m_closedWrites;
    std::function<bool(const Session &)> m_serviceStaff;
    std::function<std::string(std::int64_t)> m_emailOf;
    std::function<bool(std::int64_t, const std::string &)> m_mayReadCredentials;
};

} // namespace localserver
