#include "quickbooks/QuickBooksRoutes.h"

#include "auth/AccountStore.h"
#include "gate/Caller.h"
#include "gate/Gate.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "orders/OrderJson.h"
#include "quickbooks/QboStandIn.h"
#include "quickbooks/QuickBooksDocumentRows.h"
#include "quickbooks/QuickBooksItemLists.h"
#include "records/FieldDomainCheck.h"
#include "records/KindRegistry.h"
#include "records/ListRequest.h"
#include "records/RecordId.h"
#include "shapes/BodyReading.h"
#include "shapes/QueryReading.h"
#include "users/StaffAccounts.h"

#include <httplib.h>

#include <array>
#include <set>
#include <string_view>

namespace localserver {
namespace {

// The item types by number, as the client names them.
constexpr std::array<std::string_view, 15> itemTypes { "NONE", "COMPANY", "CUSTOMER", "DRIVER", "INVOICE",
    "ACCOUNT", "SETTLEMENT", "CARRIER", "PART", "SERVICE", "STOCK_ORDER", "WORK_ORDER_SR",
    "WORK_ORDER_INVOICE", "VENDOR", "STAFF" };

// An item type as a link names it: its word, its number or the number's digits.
std::vector<nlohmann::json> quickBooksItemTypeChoices()
{
    std::vector<nlohmann::json> choices;
    for (std::size_t i = 1; i < itemTypes.size(); ++i) {
        choices.emplace_back(std::string(itemTypes[i]));
        choices.emplace_back(i);
        choices.emplace_back(std::to_string(i));
    }
    return choices;
}

// The record kinds an export reads, with the item type of their links.
struct ExportKind
{
    std::string_view name;
    std::string_view path;
    std::int64_t itemType;
};
constexpr std::array<ExportKind, 11> exportKinds { { { "customers", "customers", 2 },
    { "vendors", "vendors", 13 }, { "carriers", "carriers", 7 }, { "drivers", "drivers", 3 },
    { "staff", "users", 14 }, { "invoices", "orders", 4 }, { "settlements", "settlements", 6 },
    { "parts", "parts", 8 }, { "services", "services", 9 }, { "stock-orders", "stock-orders", 10 },
    { "work-orders", "work-orders", 12 } } };

std::int64_t quickBooksIdOf(const nlohmann::json &value)
{
    return recordid::ofValue(value);
}

BodyReading quickBooksBodyOf(const httplib::Request &req)
{
    const BodyReading value = BodyReading::of(req);
    if (!value.is_object())
        throw HttpError::badRequest("The body must be a JSON object.");
    return value;
}

std::string quickBooksText(const nlohmann::json &record, const char *key)
{
    const auto it = record.find(key);
    if (it == record.end() || it->is_null())
        return {};
    if (it->is_string())
        return it->get<std::string>();
    return it->dump();
}

bool quickBooksFlag(const nlohmann::json &record, const char *key, bool absent = false)
{
    const auto it = record.find(key);
    if (it == record.end() || it->is_null())
        return absent;
    if (it->is_boolean())
        return it->get<bool>();
    return it->is_number() && it->get<double>() != 0;
}

// One export row of a record; "qbListId" is added by the caller.
nlohmann::json rowOf(std::string_view kind, std::int64_t id, const nlohmann::json &r)
{
    if (kind == "customers")
        return { { "id", id }, { "name", quickBooksText(r, "name") },
            { "companyName", quickBooksText(r, "companyName") },
            { "phoneNumber", quickBooksText(r, "phoneNumber") },
            { "billingEmail", quickBooksText(r, "billingEmail") },
            { "billingAddress", quickBooksText(r, "billingAddress") },
            { "billingCity", quickBooksText(r, "billingCity") },
            { "billingState", quickBooksText(r, "billingState") },
            { "billingZip", quickBooksText(r, "billingZip") },
            { "billingCountry", quickBooksText(r, "billingCountry") },
            { "paymentTerms", quickBooksText(r, "paymentTerms") },
            { "active", quickBooksFlag(r, "active", true) } };
    // Vendors send their flags as numbers, the other kinds as booleans.
    if (kind == "vendors")
        return { { "id", id }, { "name", quickBooksText(r, "name") },
            { "vendorName", quickBooksText(r, "vendorName") },
            { "firstName", quickBooksText(r, "firstName") }, { "lastName", quickBooksText(r, "lastName") },
            { "address", quickBooksText(r, "address") }, { "city", quickBooksText(r, "city") },
            { "state", quickBooksText(r, "state") }, { "zip", quickBooksText(r, "zip") },
            { "country", quickBooksText(r, "country") }, { "phoneNumber", quickBooksText(r, "phoneNumber") },
            { "email", quickBooksText(r, "email") }, { "accountNumber", quickBooksText(r, "accountNumber") },
            { "comments", quickBooksText(r, "comments") }, { "taxId", quickBooksText(r, "taxId") },
            { "active", quickBooksFlag(r, "active", true) ? 1 : 0 },
            { "f1099", quickBooksFlag(r, "f1099") ? 1 : 0 } };
    if (kind == "carriers")
        return { { "id", id }, { "name", quickBooksText(r, "name") },
            { "address", quickBooksText(r, "address") }, { "city", quickBooksText(r, "city") },
            { "state", quickBooksText(r, "state") }, { "zip", quickBooksText(r, "zip") },
            { "country", quickBooksText(r, "country") }, { "phoneNumber", quickBooksText(r, "phoneNumber") },
            { "email", quickBooksText(r, "email") }, { "taxId", quickBooksText(r, "taxId") },
            { "f1099", quickBooksFlag(r, "f1099") } };
    nlohmann::json row { { "id", id }, { "address", quickBooksText(r, "address") },
        { "city", quickBooksText(r, "city") }, { "state", quickBooksText(r, "state") },
        { "zip", quickBooksText(r, "zip") }, { "country", quickBooksText(r, "country") },
        { "gender", quickBooksText(r, "gender") }, { "hireDate", quickBooksText(r, "hireDate") },
        { "birthDate", quickBooksText(r, "birthDate") }, { "active", quickBooksFlag(r, "active", true) } };
    if (kind == "drivers") {
        row["firstName"] = quickBooksText(r, "firstName");
        row["lastName"] = quickBooksText(r, "lastName");
        row["phoneNumber"] = quickBooksText(r, "phone");
        row["email"] = quickBooksText(r, "email");
        row["emergencyContact"] = quickBooksText(r, "emergencyContact");
        row["emergencyPhoneNumber"] = quickBooksText(r, "emergencyPhoneNumber");
        return row;
    }
    // A user's one name splits at its first blank.
    const std::string name = quickBooksText(r, "name");
    const auto blank = name.find(' ');
    row["firstName"] = blank == std::string::npos ? name : name.substr(0, blank);
    row["lastName"] = blank == std::string::npos ? std::string() : name.substr(blank + 1);
    row["phoneNumber"] = quickBooksText(r, "phoneNumber");
    std::string email = quickBooksText(r, "email");
    row["email"] = email.empty() ? quickBooksText(r, "personalEmail") : email;
    return row;
}

} // namespace

std::optional<std::int64_t> QuickBooksRoutes::itemTypeOf(const nlohmann::json &value)
{
    if (value.is_number_integer()) {
        const std::int64_t number = value.get<std::int64_t>();
        if (number > 0 && number < std::int64_t(itemTypes.size()))
            return number;
        return std::nullopt;
    }
    if (!value.is_string())
        return std::nullopt;
    const std::string key = value.get<std::string>();
    for (std::size_t i = 1; i < itemTypes.size(); ++i)
        if (itemTypes[i] == key)
            return std::int64_t(i);
    const std::int64_t number = RecordRoutes::parseId(key);
    if (number > 0 && number < std::int64_t(itemTypes.size()))
        return number;
    return std::nullopt;
}

std::string QuickBooksRoutes::realmOf(const nlohmann::json &provider, std::int64_t id)
{
    const std::string own = quickBooksText(provider, "realmId");
    return own.empty() ? "9130" + std::to_string(1000000 + id) : own;
}

void QuickBooksRoutes::requireRight(const Session &session) const
{
    const auto member = m_accounts.membership(session.userId, session.tenantId);
    if (member
        && (member->userType == StaffAccounts::administrator
            || StaffAccounts::hasRight(member->rights, quickBooksRight)))
        return;
    throw HttpError::forbidden("You have no right to work with QuickBooks.");
}

RecordRoutes::Extension QuickBooksRoutes::answer()
{
    return [this](const Session &session, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &res) {
        const RecordKind &kind = *target.scope.kind;
        const auto &rest = target.rest;
        if (kind.owned)
            return false;
        if (kind.path == "quickbooks-providers") {
            const std::int64_t id = rest.size() == 2 ? RecordRoutes::parseId(rest[0]) : 0;
            if (!id || rest[1] != "token" || req.method != "GET")
                return false;
            requireRight(session);
            token(target, id, req, res);
            return true;
        }
        if (kind.path != "quickbooks")
            return false;
        if (rest.empty() && req.method == "POST") {
            requireRight(session);
            storeLink(target, req, res);
            return true;
        }
        if (rest.size() == 2 && rest[0] == "update-history" && req.method == "POST") {
            requireRight(session);
            updateHistory(session, target, RecordRoutes::parseId(rest[1]), res);
            return true;
        }
        if (rest.size() == 2 && rest[0] == "work-order-update-invoice-number" && req.method == "POST") {
            requireRight(session);
            updateWorkOrderNumber(target, RecordRoutes::parseId(rest[1]), req, res);
            return true;
        }
        if (rest.size() == 1 && rest[0] == "remove-item" && req.method == "POST") {
            requireRight(session);
            removeLink(target, req, res);
            return true;
        }
        if (rest.size() == 2 && req.method == "GET" && QuickBooksItemLists::isList(rest[0])) {
            requireRight(session);
            sendJson(res, 200,
                QuickBooksItemLists(m_store, m_companies).list(target, rest[0], RecordRoutes::parseId(rest[1])));
            return true;
        }
        constexpr std::string_view suffix = "-export";
        if (rest.size() == 2 && rest[0].size() > suffix.size()
            && rest[0].compare(rest[0].size() - suffix.size(), suffix.size(), suffix) == 0
            && (req.method == "GET" || req.method == "POST")) {
            requireRight(session);
            exportRows(target, rest[0].substr(0, rest[0].size() - suffix.size()),
                RecordRoutes::parseId(rest[1]), req, res);
            return true;
        }
        return false;
    };
}

void QuickBooksRoutes::token(
    const RecordTarget &target, std::int64_t id, const httplib::Request &req, httplib::Response &res)
{
    const auto context = m_companies.of(target.scope.tenantId).list();
    const auto provider = m_store.read(target.scope, id, context);
    if (!provider)
        throw HttpError::notFound("No QuickBooks provider " + std::to_string(id) + ".");
    if (!quickBooksFlag(*provider, "loggedIn"))
        throw HttpError(409, "QuickBooks is not connected for this company.");
    const std::string realm = realmOf(*provider, id);
    if (quickBooksText(*provider, "realmId").empty())
        m_store.transaction([&] { m_store.update(target.scope, id, { { "realmId", realm } }, context); });
    const bool refresh = QueryReading::of(req).value("refresh") == "true";
    sendJson(res, 200,
        { { "token", m_qbo.token(realm, quickBooksFlag(*provider, "sandbox"), refresh) },
            { "realmId", realm } });
}

std::optional<std::pair<std::int64_t, std::string>> QuickBooksRoutes::link(
    const ListScope &links, std::int64_t type, std::int64_t item, std::int64_t company)
{
    ListRequest request;
    request.fields = { "id", "qbListId" };
    request.skipCount = true;
    request.search = nlohmann::json::object();
    request.search["itemType"] = { { "$eq", type } };
    request.search["itemId"] = { { "$eq", item } };
    request.search["companyId"] = { { "$eq", company } };
    std::optional<std::pair<std::int64_t, std::string>> found;
    m_store.lists().forEachRow(
        links, request, m_companies.of(links.tenantId).list(), [](const std::vector<ListColumn> &) {},
        [&](const std::vector<nlohmann::json> &values) {
            if (values.size() < 2)
                return true;
            found = std::make_pair(
                quickBooksIdOf(values[0]), values[1].is_string() ? values[1].get<std::string>() : "");
            return false;
        });
    return found;
}

void QuickBooksRoutes::storeLink(
    const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const BodyReading body = quickBooksBodyOf(req);
    // The link's ids and QuickBooks id are of their fields' types, as on the
    // plain and bulk writes (its item type is named by its word here).
    nlohmann::json typed = nlohmann::json::object();
    for (const char *member : { "itemId", "companyId", "qbListId" })
        if (const auto it = body.find(member); it != body.end())
            typed[member] = *it;
    fielddomain::checkTypes(*target.scope.kind, typed);
    const auto type = itemTypeOf(body.value("itemType", nlohmann::json()));
    const std::int64_t item = quickBooksIdOf(body.value("itemId", nlohmann::json()));
    const std::int64_t company = quickBooksIdOf(body.value("companyId", nlohmann::json()));
    const std::string listId = quickBooksText(body.picked({ "qbListId" }), "qbListId");
    if (!type || !item || !company || listId.empty())
        throw HttpError::badRequest(
            "A link names its \"itemType\", \"itemId\", \"companyId\" and a \"qbListId\".");
    // That the link names records of the caller's company is its kind's rule
    // (QuickBooksLinkKindRules), on this road as on the plain and bulk writes.
    const auto context = m_companies.of(target.scope.tenantId).list();
    std::int64_t id = 0;
    bool replaced = false;
    m_store.transaction([&] {
        if (const auto existing = link(target.scope, *type, item, company)) {
            id = existing->first;
            replaced = true;
            m_store.update(target.scope, id, { { "qbListId", listId } }, context, &target.author);
        } else {
            id = m_store.create(target.scope,
                { { "itemType", *type }, { "itemId", item }, { "companyId", company },
                    { "qbListId", listId } },
                context, &target.author);
        }
    });
    sendJson(res, replaced ? 200 : 201, *m_store.read(target.scope, id, context));
}

void QuickBooksRoutes::updateHistory(
    const Session &session, const RecordTarget &target, std::int64_t orderId, httplib::Response &res)
{
    const ListScope orders { m_store.kinds().find("orders"), target.scope.tenantId, {}, 0 };
    if (!orderId || !m_store.exists(orders, orderId))
        throw HttpError::notFound("No order " + std::to_string(orderId) + ".");
    orderjson::writeHistory(
        m_store, m_companies, target.scope.tenantId, orderId, session.userId, "QB", "Exported to QuickBooks");
    sendJson(res, 200, { { "id", orderId } });
}

void QuickBooksRoutes::updateWorkOrderNumber(
    const RecordTarget &target, std::int64_t workOrderId, const httplib::Request &req, httplib::Response &res)
{
    const ListScope orders { m_store.kinds().find("work-orders"), target.scope.tenantId, {}, 0 };
    if (!workOrderId || !m_store.exists(orders, workOrderId))
        throw HttpError::notFound("No work order " + std::to_string(workOrderId) + ".");
    const std::string number
        = quickBooksText(quickBooksBodyOf(req).picked({ "invoiceNumber" }), "invoiceNumber");
    if (number.empty())
        throw HttpError::badRequest("\"invoiceNumber\" names the invoice number.");
    const auto context = m_companies.of(target.scope.tenantId).list();
    // The number QuickBooks gave the work order is a change of the work
    // order: its page's edit right, as a plain write of it asks.
    const nlohmann::json change = { { "invoiceNumber", number } };
    gate::requireWrite(Caller::current(), *orders.kind, {}, gate::Action::Edit);
    gate::requireFieldWrites(Caller::current(), *orders.kind, change, *m_store.read(orders, workOrderId, context));
    m_store.transaction([&] { m_store.update(orders, workOrderId, change, context, &target.author); });
    sendJson(res, 200, { { "id", workOrderId }, { "invoiceNumber", number } });
}

void QuickBooksRoutes::removeLink(
    const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const BodyReading body = quickBooksBodyOf(req);
    // The link's ids and QuickBooks id are of their fields' types, as on the
    // plain and bulk writes (its item type is named by its word here).
    nlohmann::json typed = nlohmann::json::object();
    for (const char *member : { "itemId", "companyId", "qbListId" })
        if (const auto it = body.find(member); it != body.end())
            typed[member] = *it;
    fielddomain::checkTypes(*target.scope.kind, typed);
    const auto type = itemTypeOf(body.value("itemType", nlohmann::json()));
    const std::int64_t item = quickBooksIdOf(body.value("itemId", nlohmann::json()));
    const std::int64_t company = quickBooksIdOf(body.value("companyId", nlohmann::json()));
    const auto existing = type ? link(target.scope, *type, item, company) : std::nullopt;
    if (!existing)
        throw HttpError::notFound("No such QuickBooks link.");
    m_store.transaction([&] { m_store.remove(target.scope, existing->first, &target.author); });
    sendJson(res, 200, { { "itemId", item }, { "companyId", company } });
}

void QuickBooksRoutes::exportRows(const RecordTarget &target, const std::string &kind, std::int64_t company,
    const httplib::Request &req, httplib::Response &res)
{
    const ExportKind *of = nullptr;
    for (const ExportKind &candidate : exportKinds)
        if (candidate.name == kind)
            of = &candidate;
    if (!of)
        throw HttpError::notFound("QuickBooks exports no " + kind + ".");
    const std::string &tenant = target.scope.tenantId;
    const ListScope companies { m_store.kinds().find("companies"), tenant, {}, 0 };
    if (!company || !m_store.exists(companies, company))
        throw HttpError::notFound("No company " + std::to_string(company) + ".");
    std::vector<std::int64_t> ids;
    if (req.method == "POST") {
        const BodyReading body = quickBooksBodyOf(req);
        const auto list = body.find("ids");
        if (list == body.end() || !list->is_array())
            throw HttpError::badRequest("\"ids\" lists the records to export.");
        for (const auto &value : *list)
            ids.push_back(quickBooksIdOf(value));
    } else {
        const std::size_t count = QueryReading::of(req).count("ids");
        for (std::size_t i = 0; i < count; ++i)
            ids.push_back(RecordRoutes::parseId(QueryReading::of(req).value("ids", i)));
    }
    const auto context = m_companies.of(tenant).list();
    const ListScope records { m_store.kinds().find(std::string(of->path)), tenant, {}, 0 };
    const QuickBooksDocumentRows documents(
        m_store, context, tenant, [&](std::int64_t itemType, std::int64_t itemId) {
            const auto linked = link(target.scope, itemType, itemId, company);
            return linked ? linked->second : std::string();
        });
    nlohmann::json provider = nlohmann::json::object();
    if (of->name == "settlements") {
        const ListScope providers { m_store.kinds().find("quickbooks-providers"), tenant, {}, 0 };
        ListRequest request;
        request.fields = { "id" };
        request.skipCount = true;
        request.search = nlohmann::json::object();
        request.search["companyId"] = { { "$eq", company } };
        m_store.lists().forEachRow(
            providers, request, context, [](const std::vector<ListColumn> &) {},
            [&](const std::vector<nlohmann::json> &values) {
                if (const auto found = values.empty()
                        ? std::nullopt
                        : m_store.read(providers, quickBooksIdOf(values[0]), context))
                    provider = *found;
                return false;
            });
    }
    nlohmann::json rows = nlohmann::json::array();
    std::set<std::int64_t> seen;
    for (const std::int64_t id : ids) {
        if (!id || !seen.insert(id).second)
            continue;
        const auto record = m_store.read(records, id, context);
        if (!record)
            continue;
        nlohmann::json row = of->name == "invoices" ? documents.invoice(id, *record)
            : of->name == "settlements"             ? documents.settlement(id, *record, provider)
            : of->name == "parts"                   ? documents.part(id, *record, company)
            : of->name == "services"                ? documents.service(id, *record, company)
            : of->name == "stock-orders"            ? documents.stockOrder(id, *record)
            : of->name == "work-orders"             ? documents.workOrder(id, *record)
                                                    : rowOf(of->name, id, *record);
        const auto linked = link(target.scope, of->itemType, id, company);
        row["qbListId"] = linked ? linked->second : std::string();
        rows.push_back(std::move(row));
    }
    sendJson(res, 200, rows);
}

std::vector<RecordShape> QuickBooksRoutes::shapes()
{
    const RecordRoutes::Extension a = answer();
    // The QuickBooks pages.
    const auto quickBooks = ShapeRights::named({ "QuickBooks" });
    std::vector<RecordShape> shapes {
        { "GET", "quickbooks-providers/:id/token", quickBooks, a },
        { "POST", "quickbooks", quickBooks, a },
        // A link let go: the item by its type's word (or number), its id
        // and its company; the QuickBooks id is of its field's type.
        { "POST", "quickbooks/remove-item", quickBooks, a,
            BodyShape::of({ body::required("itemType", body::oneOf(quickBooksItemTypeChoices())),
                body::required("itemId", body::field("quickbooks.itemId")),
                body::required("companyId", body::field("quickbooks.companyId")),
                body::optional("qbListId", body::field("quickbooks.qbListId")) }) },
        // The item lists, the exports, the history and the work orders'
        // invoice numbers, by the company's id: an export past the query's
        // length names its records in the body, a work order the number
        // QuickBooks gave its invoice; the history takes none.
        { "GET", "quickbooks/*/:id", quickBooks, a },
        { "POST", "quickbooks/*/:id", quickBooks, a,
            BodyShape::of({ body::optional("ids", body::ids({})),
                body::optional("invoiceNumber", body::field("work-orders.invoiceNumber")) }) },
    };
    // The export rows of records, as their records read (their masks), and
    // a settlement's bill by whom it pays, as its reader may see it: each
    // declared before the exports' shape, whose handler answers it.
    const std::pair<const char *, AnswerShape> exported[] = {
        { "customers-export", AnswerShape::of({ "customers" }) },
        { "vendors-export", AnswerShape::of({ "vendors" }) },
        { "carriers-export", AnswerShape::of({ "carriers" }) },
        { "drivers-export", AnswerShape::of({ "drivers" }) },
        { "staff-export", AnswerShape::of({ "users" }) },
        { "settlements-export",
            AnswerShape::drawing({ { "vendorId", "settlements", "vendorId", "id" },
                { "vendorQbListId", "settlements", "vendorId", "id" } }) },
    };
    std::vector<RecordShape> edge;
    for (const auto &[name, answers] : exported)
        for (const RecordShape &shape : shapes)
            if (shape.shape == "quickbooks/*/:id") {
                RecordShape declared = shape;
                declared.shape = std::string("quickbooks/") + name + "/:id";
                declared.answers = answers;
                edge.push_back(std::move(declared));
            }
    edge.insert(edge.end(), shapes.begin(), shapes.end());
    return edge;
}

} // namespace localserver
