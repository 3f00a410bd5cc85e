#include "carriers/CarrierRoutes.h"

#include "auth/AccountStore.h"
#include "drivers/DriverRules.h"
#include "http/HttpError.h"
#include "http/JsonBody.h"
#include "http/Responses.h"
#include "records/KindRegistry.h"
#include "records/ListRequest.h"
#include "records/RecordQuery.h"
#include "users/StaffAccounts.h"
#include "util/DateTimeText.h"

#include <httplib.h>

#include <array>
#include <map>
#include <string_view>

namespace localserver {
namespace {

constexpr const char *carrierRefused = "You do not have permission to perform the action";

// The records under a carrier, by their segment: the kind that keeps them.
const std::map<std::string, std::string, std::less<>> &subKinds()
{
    static const std::map<std::string, std::string, std::less<>> kinds
        = { { "contacts", "carrier-contacts" }, { "insurance", "carrier-insurance" },
              { "charges", "carrier-charges" }, { "settlements", "settlements" } };
    return kinds;
}

constexpr std::array<std::string_view, 4> safetyRatings { "None", "Satisfactory", "Conditional",
    "Unsatisfactory" };
constexpr std::array<std::string_view, 3> insuranceTypes { "Cargo", "Liability", "CompanyWorkers" };
constexpr std::array<std::string_view, 4> carrierChargeTypes { "None", "Deduction", "Reimbursement",
    "Earnings" };

template<std::size_t N>
bool carrierOneOf(const std::array<std::string_view, N> &keys, const nlohmann::json &value)
{
    if (!value.is_string())
        return false;
    for (std::string_view key : keys)
        if (value.get<std::string>() == key)
            return true;
    return false;
}

template<std::size_t N> std::string carrierListed(const std::array<std::string_view, N> &keys)
{
    std::string text;
    for (std::size_t i = 0; i < N; ++i)
        text += std::string(i == 0 ? "" : i + 1 == N ? " or " : ", ") + std::string(keys[i]);
    return text;
}

nlohmann::json carrierBodyOf(const httplib::Request &req)
{
    const auto value = JsonBody::parseValue(req.body.empty() ? std::string("{}") : req.body);
    if (!value || !value->is_object())
        throw HttpError::badRequest("The request body must be a JSON object.");
    return *value;
}

bool blank(const nlohmann::json &value)
{
    if (!value.is_string())
        return true;
    for (char c : value.get<std::string>())
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
            return false;
    return true;
}

void checkName(const nlohmann::json &body, bool creating)
{
    const auto it = body.find("name");
    if (it == body.end() ? creating : blank(*it))
        throw HttpError::badRequest("\"name\" is required.");
}

void checkDates(const nlohmann::json &body, std::initializer_list<const char *> members)
{
    for (const char *member : members) {
        const auto it = body.find(member);
        if (it == body.end() || it->is_null())
            continue;
        if (!it->is_string() || !datetime::parseDate(it->get<std::string>()))
            throw HttpError::badRequest(
                std::string("\"") + member + "\" must be a date (YYYY-MM-DD) or null.");
    }
}

std::int64_t carrierIdOf(const nlohmann::json &value)
{
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    if (value.is_number_unsigned())
        return std::int64_t(value.get<std::uint64_t>());
    return 0;
}

nlohmann::json withCondition(nlohmann::json search, const std::string &key, std::int64_t id)
{
    nlohmann::json own = { { key, { { "$eq", id } } } };
    if (search.is_null() || (search.is_object() && search.empty()))
        return own;
    return { { "$and", nlohmann::json::array({ std::move(own), std::move(search) }) } };
}

} // namespace

void CarrierRoutes::checkCarrier(const nlohmann::json &body, bool creating)
{
    checkName(body, creating);
    if (const auto it = body.find("safetyRating");
        it != body.end() && !it->is_null() && !carrierOneOf(safetyRatings, *it))
        throw HttpError::badRequest("\"safetyRating\" must be " + carrierListed(safetyRatings) + ".");
    if (const auto it = body.find("daysToPay"); it != body.end() && !it->is_null()) {
        if (!it->is_number_integer() || it->get<std::int64_t>() < 0)
            throw HttpError::badRequest("\"daysToPay\" must be a whole number of 0 or more.");
    }
    checkDates(body, { "contractDate", "creditCheckDate", "safetyRatingDate" });
}

void CarrierRoutes::checkContact(const nlohmann::json &body, bool creating)
{
    checkName(body, creating);
}

void CarrierRoutes::checkInsurance(const nlohmann::json &body, bool creating)
{
    const auto it = body.find("type");
    if ((it == body.end() && creating) || (it != body.end() && !carrierOneOf(insuranceTypes, *it)))
        throw HttpError::badRequest("\"type\" must be " + carrierListed(insuranceTypes) + ".");
    checkDates(body, { "date" });
    if (const auto amount = body.find("amount");
        amount != body.end() && !amount->is_null() && !amount->is_number())
        throw HttpError::badRequest("\"amount\" must be a number.");
}

void CarrierRoutes::normaliseChargeType(nlohmann::json &body)
{
    const auto it = body.find("type");
    if (it == body.end())
        return;
    if (it->is_number_integer() && it->get<std::int64_t>() >= 0 && it->get<std::int64_t>() < 4) {
        *it = std::string(carrierChargeTypes[std::size_t(it->get<std::int64_t>())]);
        return;
    }
    if (!carrierOneOf(carrierChargeTypes, *it))
        throw HttpError::badRequest(
            "\"type\" must be " + carrierListed(carrierChargeTypes) + ", or its number 0 to 3.");
}

bool CarrierRoutes::hasRight(const Session &session, int right) const
{
    const auto member = m_accounts.membership(session.userId, session.tenantId);
    return member
        && (member->userType == StaffAccounts::administrator
            || StaffAccounts::hasRight(member->rights, right));
}

RecordRoutes::Extension CarrierRoutes::answer()
{
    return [this](const Session &session, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &res) {
        if (!target.ownerPath.empty())
            return false;
        const std::string &path = target.scope.kind->path;
        if (path == "settlements" && target.rest.size() == 1 && req.method == "DELETE") {
            // The carrier charges a settlement paid are open again; the
            // settlement itself goes the drivers' way, which checks the right.
            const std::int64_t id = RecordRoutes::parseId(target.rest[0]);
            if (id && hasRight(session, DriverRules::settlementDeleteRight)
                && m_store.exists(target.scope, id)) {
                const RecordKind &charges = m_store.kinds().get("carrier-charges");
                m_store.transaction([&] {
                    for (const char *column : { "settlementId", "negativeSettlementId" }) {
                        auto freed = m_store.database().prepare("UPDATE \"" + charges.table() + "\" SET \""
                            + column + "\" = NULL WHERE tenant_id = ? AND \"" + column + "\" = ?");
                        freed.bindAll(target.scope.tenantId, id);
                        freed.step();
                    }
                });
            }
            return false;
        }
        return path == "carriers" && carrier(session, target, req, res);
    };
}

bool CarrierRoutes::carrier(
    const Session &session, const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const auto &rest = target.rest;
    const std::string &method = req.method;
    const bool writing = method == "POST" || method == "PUT" || method == "PATCH" || method == "DELETE";
    if (rest.empty()) {
        if (method != "POST")
            return false;
        if (!hasRight(session, carrierEditRight))
            throw HttpError::forbidden(carrierRefused);
        checkCarrier(carrierBodyOf(req), true);
        return false; // stored the generic way
    }
    const std::int64_t id = RecordRoutes::parseId(rest[0]);
    if (!id)
        return false;
    if (rest.size() == 1) {
        if (!writing)
            return false;
        if (!hasRight(session, carrierEditRight))
            throw HttpError::forbidden(carrierRefused);
        if (method != "DELETE")
            checkCarrier(carrierBodyOf(req), false);
        return false;
    }
    if (subKinds().find(rest[1]) == subKinds().end())
        return false;
    if (!m_store.exists(target.scope, id))
        throw HttpError::notFound("No carriers record " + rest[0] + ".");
    return subRecord(session, target, id, req, res);
}

void CarrierRoutes::listOf(const RecordTarget &target, const std::string &kind, const std::string &key,
    std::int64_t carrierId, const httplib::Request &req, httplib::Response &res)
{
    const ListScope scope { &m_store.kinds().get(kind), target.scope.tenantId, {}, 0 };
    ListRequest request = ListRequest::fromQuery(req);
    request.search = withCondition(std::move(request.search), key, carrierId);
    res.body.clear();
    m_store.lists().writeList(scope, request, m_companies.of(target.scope.tenantId).list(), res.body);
    res.status = 200;
    res.set_header("Content-Type", "application/json");
}

void CarrierRoutes::checkAccount(const RecordTarget &target, const nlohmann::json &charge)
{
    const std::int64_t accountId = carrierIdOf(charge.value("accountId", nlohmann::json()));
    if (!accountId)
        return;
    const ListScope accounts { &m_store.kinds().get("accounts"), target.scope.tenantId, {}, 0 };
    const auto account = m_store.read(accounts, accountId, m_companies.of(target.scope.tenantId).list());
    if (!account)
        throw HttpError::badRequest("No accounts record " + std::to_string(accountId) + ".");
    const std::int64_t companyId = carrierIdOf(charge.value("companyId", nlohmann::json()));
    const std::int64_t owner = carrierIdOf(account->value("companyId", nlohmann::json()));
    if (companyId && owner && companyId != owner)
        throw HttpError::badRequest("The expense account belongs to another invoicing company.");
}

bool CarrierRoutes::subRecord(const Session &session, const RecordTarget &target, std::int64_t carrierId,
    const httplib::Request &req, httplib::Response &res)
{
    const std::string &segment = target.rest[1];
    const std::string &kindPath = subKinds().find(segment)->second;
    const std::vector<std::string> rest(target.rest.begin() + 2, target.rest.end());
    const std::string &method = req.method;
    const bool read = method == "GET" || method == "HEAD";
    if (read && (rest.empty() || (rest[0] == "list" && rest.size() <= 2))) {
        listOf(target, kindPath, "carrierId", carrierId, req, res);
        return true;
    }
    if (segment == "settlements")
        return false;

    RecordTarget sub = target;
    sub.scope = { &m_store.kinds().get(kindPath), target.scope.tenantId, {}, 0 };
    sub.rest = rest;
    const auto context = m_companies.of(target.scope.tenantId).list();
    const std::int64_t id = rest.size() == 1 ? RecordRoutes::parseId(rest[0]) : 0;
    if (!rest.empty() && !id)
        return false;
    std::optional<nlohmann::json> stored;
    if (id) {
        stored = m_store.read(sub.scope, id, context);
        if (!stored || carrierIdOf(stored->value("carrierId", nlohmann::json())) != carrierId)
            throw HttpError::notFound(
                "No " + segment + " record " + rest[0] + " of carrier " + std::to_string(carrierId) + ".");
    }
    if (read) {
        if (!id)
            return false;
        sendJson(res, 200, m_records.readRecord(sub, id, req));
        return true;
    }
    const bool charges = segment == "charges";
    if (!(hasRight(session, carrierEditRight) || (charges && hasRight(session, settlementsRight))))
        throw HttpError::forbidden(carrierRefused);
    const bool creating = rest.empty() && method == "POST";
    const bool updating = id && (method == "PUT" || method == "PATCH");
    const bool removing = id && method == "DELETE";
    if (!creating && !updating && !removing)
        return false;
    if (charges && stored
        && (carrierIdOf(stored->value("settlementId", nlohmann::json()))
            || carrierIdOf(stored->value("negativeSettlementId", nlohmann::json()))))
        throw HttpError(409, "The charge belongs to a settlement and can not be changed.");
    if (removing) {
        m_store.transaction([&] { m_store.remove(sub.scope, id, &sub.author); });
        m_records.changed(sub.scope, { { "id", id } });
        sendJson(res, 200, { { "id", id } });
        return true;
    }

    nlohmann::json body = carrierBodyOf(req);
    body.erase("id");
    body["carrierId"] = carrierId;
    if (segment == "contacts") {
        checkContact(body, creating);
    } else if (segment == "insurance") {
        checkInsurance(body, creating);
    } else {
        // Links to settlements are the pay runs' to set.
        body.erase("settlementId");
        body.erase("negativeSettlementId");
        normaliseChargeType(body);
        nlohmann::json merged = stored ? *stored : nlohmann::json::object();
        merged.update(body);
        checkAccount(target, merged);
    }
    const bool primary = segment == "contacts" && body.value("isPrimary", nlohmann::json(false)) == true;
    std::int64_t saved = id;
    m_store.transaction([&] {
        if (primary) {
            // One primary contact a carrier: the others give it up.
            ListRequest others;
            others.fields = { "id" };
            others.search = { { "$and",
                { { { "carrierId", { { "$eq", carrierId } } } },
                    { { "isPrimary", { { "$eq", true } } } } } } };
            for (const auto &row : queryRows(m_store, sub.scope, others, context))
                if (row["id"].get<std::int64_t>() != id)
                    m_store.update(sub.scope, row["id"].get<std::int64_t>(), { { "isPrimary", false } },
                        context, &sub.author);
        }
        if (saved)
            m_store.update(sub.scope, saved, body, context, &sub.author);
        else
            saved = m_store.create(sub.scope, body, context, &sub.author);
    });
    const nlohmann::json record = *m_store.read(sub.scope, saved, context);
    m_records.changed(sub.scope, record);
    sendJson(res, creating ? 201 : 200, record);
    return true;
}

std::vector<RecordShape> CarrierRoutes::shapes()
{
    const RecordRoutes::Extension a = answer();
    std::vector<RecordShape> shapes = {
        { "DELETE", "settlements/:id", ShapeRights::kindRemove(), a },
        { "POST", "carriers", ShapeRights::kindAdd(), a },
        { "PUT", "carriers/:id", ShapeRights::kindEdit(), a },
        { "PATCH", "carriers/:id", ShapeRights::kindEdit(), a },
        { "DELETE", "carriers/:id", ShapeRights::kindRemove(), a },
    };
    // The carrier page's tabs; its settlements tab is shown with the right
    // to view settlements, and its charges are booked by the pay runs too.
    for (const auto &[segment, kind] : subKinds()) {
        const std::string base = "carriers/:id/" + segment;
        const bool settlements = segment == "settlements";
        const ShapeRights read
            = settlements ? ShapeRights::named({ "SettlementView" }) : ShapeRights::kindView();
        for (const std::string shape : { base, base + "/list", base + "/list/search" })
            shapes.push_back({ "GET", shape, read, a });
        if (settlements)
            continue;
        const ShapeRights write = segment == "charges" ? ShapeRights::named({ "CarrierEdit", "Settlements" })
                                                       : ShapeRights::named({ "CarrierEdit" });
        shapes.push_back({ "GET", base + "/:id", read, a });
        shapes.push_back({ "POST", base, write, a });
        for (const char *method : { "PUT", "PATCH", "DELETE" })
            shapes.push_back({ method, base + "/:id", write, a });
    }
    return shapes;
}

} // namespace localserver
