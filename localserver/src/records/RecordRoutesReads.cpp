// The generic reads of a kind: its lists, one record with its relations, and
// the tab counters of a record.
#include "records/RecordRoutes.h"

#include "gate/Gate.h"
#include "http/HttpError.h"
#include "http/JsonBody.h"
#include "http/Responses.h"
#include "records/JsonText.h"
#include "records/KindRegistry.h"
#include "shapes/QueryReading.h"

#include <httplib.h>

#include <algorithm>
#include <memory>

namespace localserver {
namespace {

HttpError recordRoutesNoRecord(const RecordKind &kind, std::int64_t id)
{
    // Returned, not thrown, so each caller writes the throw itself and the compiler sees its path
    // end there.
    return HttpError::notFound("No " + kind.path + " record " + std::to_string(id) + ".");
}

// A record tree as the text readText() gives, embedded records as records.
RecordText recordRoutesTextOf(const nlohmann::json &tree)
{
    // Values are kept as JSON text, so a string keeps its quotes. An object becomes a nested
    // RecordText, while an array is dumped whole, with the records in it.
    RecordText text;
    for (const auto &[name, value] : tree.items()) {
        if (value.is_object())
            text.set(name, std::make_shared<const RecordText>(recordRoutesTextOf(value)));
        else
            text.set(name, value.dump());
    }
    return text;
}

std::vector<RecordRoutes::FilterKeys> &recordRoutesFilterKeys()
{
    // One list for the whole process, made on first use and shared by setFilterKeys() and
    // listRequestOf().
    static std::vector<RecordRoutes::FilterKeys> keys;
    return keys;
}

} // namespace

ListRequest RecordRoutes::listRequestOf(
    const RecordKind *kind, const httplib::Request &req, ListRequest::Rows rows)
{
    // With a null kind the request stays as the query gives it, and no filter keys run.
    ListRequest request = ListRequest::fromQuery(req, rows);
    if (kind)
        for (const FilterKeys &keys : recordRoutesFilterKeys())
            keys(*kind, request.search);
    return request;
}

void RecordRoutes::setFilterKeys(std::vector<FilterKeys> keys)
{
    // Replaces the whole list: a second call drops the keys of the first.
    recordRoutesFilterKeys() = std::move(keys);
}

void RecordRoutes::list(
    const RecordTarget &target, const httplib::Request &req, httplib::Response &res, bool plain)
{
    const ListRequest request = listRequestOf(target.scope.kind, req);
    const auto company = m_companies.of(target.scope.tenantId);
    // Written straight into the reply's body: the page exists once, as text.
    res.body.clear();
    // answerGeneric() asks for the plain form on the bare kind path and on "list" with one more
    // part; "list" alone gets writeList().
    if (plain)
        m_store.lists().writeItems(target.scope, request, company.list(), res.body);
    else
        m_store.lists().writeList(target.scope, request, company.list(), res.body);
    res.status = 200;
    res.set_header("Content-Type", "application/json");
}

void RecordRoutes::read(
    const RecordTarget &target, std::int64_t id, const httplib::Request &req, httplib::Response &res)
{
    sendJson(res, 200, readRecord(target, id, req));
}

std::vector<std::string> RecordRoutes::relationsOf(
    const RecordKind &kind, const httplib::Request &req, std::initializer_list<std::string_view> unnamed)
{
    // Starts from the kind's defaults, which the query replaces or, with mergeRelations=true,
    // amends. With defaults a and c, {"a":false,"b":true} gives b alone when replacing, and c, b
    // when merging.
    std::vector<std::string> relations = kind.defaultRelations;
    if (QueryReading::of(req).has("relations")) {
        const auto named = JsonBody::parseValue(QueryReading::of(req).value("relations"));
        if (!named || !named->is_object())
            throw HttpError::badRequest(
                "The query item \"relations\" must be a JSON object of relation names.");
        if (QueryReading::of(req).value("mergeRelations") != "true")
            relations.clear();
        for (const auto &[name, wanted] : named->items()) {
            // Skipped before the check for unknown names, so a name the caller lists in unnamed is
            // neither added nor refused. When merging, a default of that name stays.
            if (std::find(unnamed.begin(), unnamed.end(), name) != unnamed.end())
                continue;
            const auto it = std::find(relations.begin(), relations.end(), name);
            // Only a literal false turns a relation off; null, 0 or the string "false" turn it on.
            const bool on = !(wanted.is_boolean() && !wanted.get<bool>());
            if (on && it == relations.end())
                relations.push_back(name);
            else if (!on && it != relations.end())
                relations.erase(it);
            // A name the kind does not know is refused even when it is sent as false.
            if (!kind.relation(name))
                throw HttpError::badRequest("Unknown relation \"" + name + "\" for " + kind.path + ".");
        }
    }
    return relations;
}

nlohmann::json RecordRoutes::readTree(
    const RecordTarget &target, std::int64_t id, const std::vector<std::string> &relations)
{
    // The tree comes back unmasked; readRecord() and readRecordText() pass it through answerOf()
    // before it leaves.
    auto record = m_store.read(target.scope, id, m_companies.of(target.scope.tenantId).list(), relations);
    if (!record)
        throw recordRoutesNoRecord(*target.scope.kind, id);
    return std::move(*record);
}

nlohmann::json RecordRoutes::readRecord(
    const RecordTarget &target, std::int64_t id, const httplib::Request &req)
{
    return answerOf(target, readTree(target, id, relationsOf(*target.scope.kind, req)));
}

RecordText RecordRoutes::readRecordText(const RecordTarget &target, std::int64_t id,
    const httplib::Request &req, std::initializer_list<std::string_view> unnamed)
{
    const RecordKind &kind = *target.scope.kind;
    // Masking fields works on a JSON tree, so this reader's record is read as a tree, masked, then
    // turned into text. Other readers get the store's text without a parse.
    if (gate::masks(Caller::current(), m_store.kinds(), kind)) {
        // A reader who misses fields gets the record through its masked tree.
        return recordRoutesTextOf(answerOf(target, readTree(target, id, relationsOf(kind, req, unnamed))));
    }
    const std::vector<std::string> relations = relationsOf(kind, req, unnamed);
    auto record = m_store.readText(target.scope, id, m_companies.of(target.scope.tenantId).list(), relations);
    if (!record)
        throw recordRoutesNoRecord(kind, id);
    // From here only stored credentials can still need hiding, as the branch above took the
    // callers with masked fields.
    if (!masksCredentials(target))
        return std::move(*record);
    for (const FieldSpec &field : kind.fields) {
        if (!field.isCredential())
            continue;
        // A text other than "" (a string's text starts with its quote).
        const std::optional<std::string_view> text = record->find(field.name);
        // The text "" is two characters long, so an empty credential stays empty and shows that
        // none is stored. A null fails the quote test and stays as well.
        if (text && text->size() > 2 && text->front() == '"') {
            std::string marker;
            // The marker has to be JSON text like its neighbours, so it is written through
            // jsontext and not set raw.
            jsontext::appendAsWritten(marker, credentialMarker);
            record->set(field.name, std::move(marker));
        }
    }
    return std::move(*record);
}

void RecordRoutes::counters(
    const RecordTarget &target, std::int64_t id, const httplib::Request &req, httplib::Response &res)
{
    sendJson(res, 200, countersOf(target, id, req));
}

nlohmann::json RecordRoutes::countersOf(
    const RecordTarget &target, std::int64_t id, const httplib::Request &req)
{
    const RecordKind &kind = *target.scope.kind;
    // Checked first, so a missing record answers 404 and not a row of zero counts.
    if (!m_store.exists(target.scope, id))
        throw recordRoutesNoRecord(kind, id);
    const auto company = m_companies.of(target.scope.tenantId);
    nlohmann::json answer = nlohmann::json::object();
    std::string tabs = QueryReading::of(req).value("tabs");
    // An absent "tabs" means all counters; one sent empty names none and is refused at the end.
    if (!QueryReading::of(req).has("tabs")) {
        // Without "tabs": every counter of the kind.
        for (const CounterSpec &counter : kind.counters)
            tabs += (tabs.empty() ? "" : ",") + counter.tab;
    }
    std::size_t start = 0;
    // The bound includes the size, where substr still gives an empty text; the last piece moves
    // start past it and ends the loop. "a,,b" gives a, an empty piece that is skipped, then b.
    while (start <= tabs.size()) {
        const std::size_t comma = tabs.find(',', start);
        const std::string tab = tabs.substr(start, comma == std::string::npos ? comma : comma - start);
        start = comma == std::string::npos ? tabs.size() + 1 : comma + 1;
        if (tab.empty())
            continue;
        const CounterSpec *counter = kind.counter(tab);
        if (!counter)
            throw HttpError::badRequest("Unknown tab \"" + tab + "\" for " + kind.path + ".");
        // A kind owned by this one is counted within the record's own scope. Otherwise the
        // counter's kind is looked up by itself and filtered: for record 7, the counter's key must
        // equal 7.
        const RecordKind *other = m_store.kinds().findOwned(kind, counter->kind);
        ListRequest request;
        ListScope scope { other, target.scope.tenantId, kind.path, id };
        if (!other) {
            scope = { m_store.kinds().find(counter->kind), target.scope.tenantId, {}, 0 };
            request.search = { { counter->key, { { "$eq", id } } } };
        }
        // Keyed by tab, so a tab named twice is counted twice but answered once.
        answer[tab] = m_store.lists().count(scope, request, company.list());
    }
    // Reached by "tabs=" or "tabs=,". A kind without counters, asked without "tabs", answers an
    // empty object instead.
    if (answer.empty() && QueryReading::of(req).has("tabs"))
        throw HttpError::badRequest("The query item \"tabs\" names no tab.");
    return answer;
}

} // namespace localserver
