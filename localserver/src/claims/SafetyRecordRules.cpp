/*
 * Answers what accidents and claims need beyond plain records: the links between them, a claim's
 * driver charges and counters, and the rights for adding and editing. answer() sorts a request in
 * a fixed order: paths of the link kind get a 404, claimCharges() takes its reads of a claim,
 * links() takes the other three-part paths, and creates and edits only have their rights checked.
 * A true result means the response is written; false hands the request on to the record routes. A
 * link is one row, found from either side.
 */
#include "claims/SafetyRecordRules.h"

#include "http/HttpError.h"
#include "http/JsonBody.h"
#include "http/Responses.h"
#include "orders/JsonMembers.h"
#include "records/CompanyContext.h"
#include "records/KindRegistry.h"
#include "records/ListRequest.h"
#include "records/RecordQuery.h"
#include "records/RecordStore.h"
#include "shapes/QueryReading.h"
#include "trailers/FleetRights.h"

#include <httplib.h>

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace localserver {
namespace {

// Linking and unlinking ask for the edit right of the record named first in the path, not for an
// add right.
constexpr int accidentAdd = 163;
constexpr int accidentEdit = 164;
constexpr int claimAdd = 44;
constexpr int safetyRecordRulesClaimEdit = 45;

} // namespace

RecordRoutes::Extension SafetyRecordRules::answer()
{
    // The handler captures this, so the object must outlive every shape that holds a copy.
    return [this](const Session &session, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &res) {
        const RecordKind &kind = *target.scope.kind;
        // The links are kept by the paths of their two records only.
        if (kind.path == "claim-accident-links")
            throw HttpError::notFound("Not found.");
        if (kind.owned || (kind.path != "accidents" && kind.path != "claims"))
            return false;
        // Must come before the three-part test below: claims/5/driver-charges/list has three parts
        // too, and links() would turn it down, as its middle part is not "accidents".
        if (kind.path == "claims" && claimCharges(target, req, res))
            return true;
        if (target.rest.size() == 3)
            return links(session, target, req, res);
        // A create has nothing after the kind's path and an edit has the id alone. A DELETE of a
        // record matches neither and goes on without a rights check here.
        const bool create = target.rest.empty() && req.method == "POST";
        const bool update = target.rest.size() == 1 && (req.method == "PUT" || req.method == "PATCH");
        if (!create && !update)
            return false;
        if (kind.path == "accidents")
            fleetright::require(m_accounts, session, create ? accidentAdd : accidentEdit,
                create ? "add accidents" : "edit accidents");
        else
            fleetright::require(m_accounts, session, create ? claimAdd : safetyRecordRulesClaimEdit,
                create ? "add claims" : "edit claims");
        return false; // the record routes store it, under the kinds' rules
    };
}

// Handles three reads of one claim: the record, its list of charges and its counters. It returns
// false for the rest, such as claims/5/accidents/list, which links() then takes.
bool SafetyRecordRules::claimCharges(
    const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const auto &rest = target.rest;
    if (req.method != "GET" || rest.empty())
        return false;
    const std::int64_t id = RecordRoutes::parseId(rest[0]);
    const bool record = rest.size() == 1;
    const bool list = rest.size() == 3 && rest[1] == "driver-charges" && rest[2] == "list";
    const bool counters = rest.size() == 2 && rest[1] == "counters";
    if (!id || (!record && !list && !counters))
        return false;
    const std::string &tenant = target.scope.tenantId;
    const ListContext context = m_companies.of(tenant).list();
    // The charges of drivers that name the claim.
    const ListScope chargeScope { m_store.kinds().findOwned(m_store.kinds().get("drivers"), "charges"),
        tenant, {}, 0 };
    // Charges belong to drivers, so the claim's are found by this filter on their claimId, not by
    // their owner.
    const nlohmann::json ofThis = { { "claimId", { { "$eq", id } } } };
    const auto countCharges = [&] {
        ListRequest request;
        request.search = ofThis;
        return m_store.lists().count(chargeScope, request, context);
    };
    if (record) {
        nlohmann::json claim = m_records.readRecord(target, id, req);
        const auto driver = claim.find("driver");
        // A claim read without a driver object is left as it is; a payToOwnerId of 7 gives
        // hasOwner true and 0 gives false.
        if (driver != claim.end() && driver->is_object())
            (*driver)["extraData"] = { { "hasOwner", members::idOf(*driver, "payToOwnerId") != 0 } };
        if (QueryReading::of(req).value("extraData") == "true")
            claim["extraData"] = { { "countCharges", countCharges() } };
        sendJson(res, 200, claim);
        return true;
    }
    // The record case has returned above, so this guards the list and the counters: without it an
    // unknown claim would show no charges instead of answering 404.
    if (!m_store.read(target.scope, id, context))
        throw HttpError::notFound("No claims record " + rest[0] + ".");
    if (list) {
        ListRequest request = ListRequest::fromQuery(req);
        // The client's own search is joined by $and, so it can narrow the claim's charges but not
        // replace the filter on the claim.
        request.search
            = request.search.is_null() ? ofThis : nlohmann::json { { "$and", { request.search, ofThis } } };
        res.body.clear();
        m_store.lists().writeList(chargeScope, request, context, res.body);
        res.status = 200;
        res.set_header("Content-Type", "application/json");
        return true;
    }
    // The counters of the claim's own tabs, and its charges.
    httplib::Request others = req;
    // "charges" is taken out of the tabs and counted here. For tabs=charges,files countersOf() is
    // asked for files and charges is added; for tabs=charges countersOf() is skipped; with no tabs
    // item both run.
    bool charges = !QueryReading::of(req).has("tabs");
    if (QueryReading::of(req).has("tabs")) {
        std::string kept;
        const std::string tabs = QueryReading::of(req).value("tabs");
        std::size_t start = 0;
        // After the last part start is set past the end, which ends the loop; empty parts, as in
        // "a,,b", are dropped.
        while (start <= tabs.size()) {
            const std::size_t comma = tabs.find(',', start);
            const std::string tab = tabs.substr(start, comma == std::string::npos ? comma : comma - start);
            start = comma == std::string::npos ? tabs.size() + 1 : comma + 1;
            if (tab == "charges")
                charges = true;
            else if (!tab.empty())
                kept += (kept.empty() ? "" : ",") + tab;
        }
        others.params.erase("tabs");
        if (!kept.empty())
            others.params.emplace("tabs", kept);
    }
    // Once "charges" is taken out the copy may have no tabs left, and would then look like a
    // request that never named any; hence the test on both requests.
    nlohmann::json answer = !QueryReading::of(req).has("tabs") || QueryReading::of(others).has("tabs")
        ? m_records.countersOf(target, id, others)
        : nlohmann::json::object();
    if (charges)
        answer["charges"] = countCharges();
    // Comes about for a list such as "," that names nothing; without a tabs item charges is set,
    // so the answer holds at least that.
    if (answer.empty())
        throw HttpError::badRequest("The query item \"tabs\" names no tab.");
    sendJson(res, 200, answer);
    return true;
}

// Serves accidents/7/claims/3 and claims/3/accidents/7 with the same code: ownKey is the member
// for the record named first, otherKey the one for the second, so both paths meet in one row with
// accidentId 7 and claimId 3.
bool SafetyRecordRules::links(
    const Session &session, const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const bool fromAccident = target.scope.kind->path == "accidents";
    const std::string other = fromAccident ? "claims" : "accidents";
    if (target.rest[1] != other)
        return false;
    const std::int64_t id = RecordRoutes::parseId(target.rest[0]);
    if (!id)
        return false;
    const ListContext context = m_companies.of(target.scope.tenantId).list();
    if (!m_store.read(target.scope, id, context))
        throw HttpError::notFound("No " + target.scope.kind->path + " record " + target.rest[0] + ".");
    const ListScope otherScope { m_store.kinds().find(other), target.scope.tenantId, {}, 0 };
    const ListScope linkScope { m_store.kinds().find("claim-accident-links"), target.scope.tenantId, {}, 0 };
    const char *ownKey = fromAccident ? "accidentId" : "claimId";
    const char *otherKey = fromAccident ? "claimId" : "accidentId";
    const auto linkedRows = [&](nlohmann::json search) {
        ListRequest request;
        request.search = std::move(search);
        return queryRows(m_store, linkScope, request, context);
    };

    if (target.rest[2] == "list" && req.method == "GET") {
        nlohmann::json ids = nlohmann::json::array();
        for (const nlohmann::json &row : linkedRows({ { ownKey, { { "$eq", id } } } }))
            ids.push_back(row.value(otherKey, nlohmann::json()));
        ListRequest request = ListRequest::fromQuery(req);
        // Links to claims 3 and 9 give {"id":{"$in":[3,9]}}. With no links the filter asks for id
        // 0, which stands for no record, so that the list comes out empty rather than unfiltered.
        const nlohmann::json mine = ids.empty() ? nlohmann::json { { "id", { { "$eq", 0 } } } }
                                                : nlohmann::json { { "id", { { "$in", ids } } } };
        request.search
            = request.search.is_null() ? mine : nlohmann::json { { "$and", { request.search, mine } } };
        res.body.clear();
        m_store.lists().writeList(otherScope, request, context, res.body);
        res.status = 200;
        res.set_header("Content-Type", "application/json");
        return true;
    }
    if (req.method != "POST" && req.method != "DELETE")
        return false;
    if (fromAccident)
        fleetright::require(m_accounts, session, accidentEdit, "edit accidents");
    else
        fleetright::require(m_accounts, session, safetyRecordRulesClaimEdit, "edit claims");
    const std::int64_t otherId = RecordRoutes::parseId(target.rest[2]);
    // Read in the same tenant's scope as the first record, so a record of another company answers
    // 404 and is not linked.
    if (!otherId || !m_store.read(otherScope, otherId, context))
        throw HttpError::notFound("No " + other + " record " + target.rest[2] + ".");
    const nlohmann::json pair
        = { { "$and", { { { ownKey, { { "$eq", id } } } }, { { otherKey, { { "$eq", otherId } } } } } } };
    // The lookup and the write share a transaction, as the create relies on the lookup having
    // found no link. The return inside ends the lambda only; the response is sent after it.
    m_store.transaction([&] {
        const auto existing = linkedRows(pair);
        if (req.method == "POST") {
            if (existing.empty())
                m_store.create(linkScope, { { ownKey, id }, { otherKey, otherId } }, context);
            return;
        }
        // Removes every row found for the pair; with none there is nothing to do and the answer is
        // still 200.
        for (const nlohmann::json &row : existing)
            m_store.remove(linkScope, row.value("id", std::int64_t(0)));
    });
    // "id" is the record named first in the path, not the link's own: accidents/7/claims/3 answers
    // {"id":7,"claimId":3}.
    sendJson(res, 200, { { "id", id }, { otherKey, otherId } });
    return true;
}

// A path handled in answer() needs its shape here as well, or the router does not pass it on.
std::vector<RecordShape> SafetyRecordRules::shapes()
{
    const RecordRoutes::Extension a = answer();
    const auto claims = ShapeRights::named({ "ClaimView" });
    const auto accidents = ShapeRights::named({ "AccidentsView" });
    std::vector<RecordShape> shapes = {
        { "GET", "claims/:id", claims, a },
        { "GET", "claims/:id/counters", claims, a },
        { "GET", "claims/:id/driver-charges/list", claims, a },
        { "GET", "claims/:id/accidents/list", claims, a },
        { "POST", "claims/:id/accidents/:id", ShapeRights::named({ "ClaimEdit" }), a,
            BodyShape::none("the path's accident is linked to the claim") },
        { "DELETE", "claims/:id/accidents/:id", ShapeRights::named({ "ClaimEdit" }), a },
        { "GET", "accidents/:id/claims/list", accidents, a },
        { "POST", "accidents/:id/claims/:id", ShapeRights::named({ "AccidentsEdit" }), a,
            BodyShape::none("the path's claim is linked to the accident") },
        { "DELETE", "accidents/:id/claims/:id", ShapeRights::named({ "AccidentsEdit" }), a },
        { "POST", "claims", ShapeRights::kindAdd(), a },
        { "POST", "accidents", ShapeRights::kindAdd(), a },
    };
    for (const char *method : { "PUT", "PATCH" }) {
        shapes.push_back({ method, "claims/:id", ShapeRights::kindEdit(), a });
        shapes.push_back({ method, "accidents/:id", ShapeRights::kindEdit(), a });
    }
    // The links between claims and accidents are kept by the paths of their
    // two records only: their own paths answer 404 to whoever passes the
    // kind's rights.
    const std::string links = "claim-accident-links";
    for (const std::string &shape :
        { links, links + "/list", links + "/list/search", links + "/:id", links + "/:id/counters" })
        shapes.push_back({ "GET", shape, ShapeRights::kindView(), a });
    shapes.push_back({ "POST", links, ShapeRights::kindAdd(), a });
    shapes.push_back({ "POST", links + "/bulk", ShapeRights::kindBulk(), a });
    shapes.push_back({ "PUT", links + "/:id", ShapeRights::kindEdit(), a });
    shapes.push_back({ "PATCH", links + "/:id", ShapeRights::kindEdit(), a });
    shapes.push_back({ "DELETE", links + "/:id", ShapeRights::kindRemove(), a });
    return shapes;
}

} // namespace localserver
