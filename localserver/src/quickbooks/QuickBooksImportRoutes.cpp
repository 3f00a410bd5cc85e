/*
 * Answers two kinds of requests below the "quickbooks" path: reading chosen accounts with their
 * QuickBooks links, and taking in arrays of vendors, customers or accounts. answer() picks the
 * request apart, asks the QuickBooks right and hands over to accountRows() or importRows(). An
 * import runs each row through key check, field mapping, rights, domain check, write and link, in
 * a transaction of its own, and turns a refusal into an error text so that the next row still
 * runs. Links holds one company's links in memory for the length of a request and is kept in step
 * with what the rows write. Parents of accounts are set in a second pass, since a parent may stand
 * after its child in the array.
 */
#include "quickbooks/QuickBooksImportRoutes.h"

#include "auth/AccountStore.h"
#include "gate/Caller.h"
#include "gate/Gate.h"
#include "http/HttpError.h"
#include "http/JsonBody.h"
#include "http/Responses.h"
#include "quickbooks/QuickBooksRoutes.h"
#include "records/FieldDomainCheck.h"
#include "records/KindRegistry.h"
#include "records/ListRequest.h"
#include "records/ValueCodec.h"
#include "shapes/BodyReading.h"
#include "shapes/QueryReading.h"
#include "users/StaffAccounts.h"

#include <httplib.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

namespace localserver {
namespace {

// The item types the link records are stored under. The item lists of the QuickBooks pages use the
// same numbers, so a change here alone would make existing links unfindable.
constexpr std::int64_t quickBooksImportCustomerItem = 2;
constexpr std::int64_t quickBooksImportAccountItem = 5;
constexpr std::int64_t quickBooksImportVendorItem = 13;
constexpr std::int64_t quickBooksImportCarrierItem = 7;

// The position in this array is the number the class travels as: the export sends the position and
// the import looks the name up by it. Reordering or inserting in the middle changes the meaning of
// every number exchanged.
constexpr std::array<std::string_view, 6> accountClasses { "None", "Asset", "Equity", "Expense", "Liability",
    "Revenue" };
// The account types by key name, each with its class.
constexpr std::array<std::pair<std::string_view, std::string_view>, 16> quickBooksImportAccountTypes {
    { { "None", "None" }, { "Expense", "Expense" }, { "OtherExpense", "Expense" }, { "Income", "Revenue" },
        { "OtherIncome", "Revenue" }, { "CostOfGoodsSold", "Expense" }, { "FixedAsset", "Asset" },
        { "OtherAsset", "Asset" }, { "OtherCurrentAsset", "Asset" }, { "LongTermLiability", "Liability" },
        { "OtherCurrentLiability", "Liability" }, { "Bank", "Asset" }, { "AccountsReceivable", "Asset" },
        { "Equity", "Equity" }, { "AccountsPayable", "Liability" }, { "CreditCard", "Liability" } }
};
// Indexed by the number a customer row sends, so 2 is stored as "Net30". The refusal text in
// quickBooksImportFieldsOf() spells out the range 0 to 4 and has to follow the size of this array.
constexpr std::array<std::string_view, 5> quickBooksImportPaymentTerms { "None", "Net15", "Net30", "Net60",
    "DueOnReceipt" };
// The type only decides which rights are asked before the first row. Whether a row is added or
// changed depends on its own "id", not on this word.
constexpr std::array<std::string_view, 5> importTypes { "None", "New", "Existing", "All", "CompleteOrder" };

// The import kinds: the record path, the item type of their links and the
// word a refused row is named by.
struct ImportKind
{
    // Used twice: as the part of the path before "-import", and as the path the record kind is
    // looked up by in the registry.
    std::string_view name;
    std::int64_t itemType;
    std::string_view word;
};
constexpr std::array<ImportKind, 3> importKinds { { { "vendors", quickBooksImportVendorItem, "Vendor" },
    { "customers", quickBooksImportCustomerItem, "Customer" },
    { "accounts", quickBooksImportAccountItem, "Account" } } };

// The keys the program posts of each kind's row; a row that holds another
// is refused, naming it, and nothing of it is taken.
std::vector<std::string_view> quickBooksImportKeys(std::string_view kind)
{
    // Accounts are the fallback, which holds because importRows() has already turned away a name
    // that is not in importKinds. "id", "qbListId" and "parentListId" are accepted here but are no
    // stored fields; importRows() reads them itself.
    if (kind == "vendors")
        return { "name", "vendorName", "firstName", "lastName", "address", "city", "state", "country", "zip",
            "taxId", "phoneNumber", "email", "comments", "active", "f1099", "accountNumber", "qbListId", "id" };
    if (kind == "customers")
        return { "active", "name", "companyName", "phoneNumber", "billingEmail", "billingAddress", "billingCity",
            "billingState", "billingZip", "billingCountry", "billingActive", "paymentTerms", "qbListId", "id" };
    return { "name", "companyId", "accountType", "accountNumber", "accountClass", "parentListId", "active",
        "qbListId", "id" };
}

void quickBooksImportRequireKeys(std::string_view kind, const nlohmann::json &row)
{
    // Gathers the unknown keys first, so that one refusal names them together, as in: The import
    // takes no "foo", "bar". Each key is cut to 80 characters to keep the answer short whatever
    // the row holds.
    const std::vector<std::string_view> keys = quickBooksImportKeys(kind);
    std::string unknown;
    for (const auto &item : row.items())
        if (std::find(keys.begin(), keys.end(), item.key()) == keys.end())
            unknown += (unknown.empty() ? "\"" : ", \"") + item.key().substr(0, 80) + "\"";
    if (!unknown.empty())
        throw HttpError::badRequest("The import takes no " + unknown + ".");
}

// Each value of the row's fields outside its field's domain, all named in
// one refusal (the store would name the first alone).
void quickBooksImportRequireValues(const RecordKind &kind, const nlohmann::json &fields, const ValueCodec &codec)
{
    std::string refused;
    for (const auto &item : fields.items()) {
        // A key the kind does not know, or knows as internal, is passed over here; this function
        // judges values only.
        const FieldSpec *field = kind.field(item.key());
        if (!field || field->internal)
            continue;
        // The catch sits inside the loop so that a refused field does not hide the ones after it.
        // Within one field the type is checked first, and the domain only if the type passed.
        try {
            fielddomain::checkType(kind.path, *field, item.value(), &codec);
            fielddomain::check(kind.path, *field, item.value(), {}, &codec);
        } catch (const HttpError &error) {
            refused += (refused.empty() ? "" : " ") + std::string(error.what());
        }
    }
    if (!refused.empty())
        throw HttpError::badRequest(refused);
}

// The value as text: a missing key and a null both give "", a string comes without quotes, and
// anything else is written as JSON, so 42 gives "42" and true gives "true".
std::string quickBooksImportText(const nlohmann::json &record, const char *key)
{
    const auto it = record.find(key);
    if (it == record.end() || it->is_null())
        return {};
    if (it->is_string())
        return it->get<std::string>();
    return it->dump();
}

// Takes an id as a JSON integer or as a string. Null, a boolean or a fraction gives 0, which the
// callers treat as no id.
std::int64_t quickBooksImportIdOf(const nlohmann::json &value)
{
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    if (value.is_string())
        return RecordRoutes::parseId(value.get<std::string>());
    return 0;
}

// The links of one item type with a company, both ways.
class Links
{
public:
    // Reads the company's links of the item type once, so that the lookups made for each row need
    // no query of their own.
    Links(RecordStore &store, const ListScope &scope, const ListContext &context, std::int64_t itemType,
        std::int64_t company)
        : m_store(store)
        , m_scope(scope)
        , m_context(context)
        , m_itemType(itemType)
        , m_company(company)
    {
        ListRequest request;
        request.fields = { "id", "itemId", "qbListId" };
        request.skipCount = true;
        request.search = nlohmann::json::object();
        request.search["itemType"] = { { "$eq", itemType } };
        request.search["companyId"] = { { "$eq", company } };
        m_store.lists().forEachRow(
            scope, request, context, [](const std::vector<ListColumn> &) {},
            [&](const std::vector<nlohmann::json> &values) {
                // The values come in the order of request.fields: the link record's id, the item's
                // id, the QuickBooks id.
                if (values.size() < 3)
                    return true;
                const std::string listId = values[2].is_string() ? values[2].get<std::string>() : "";
                m_byItem[quickBooksImportIdOf(values[1])] = { quickBooksImportIdOf(values[0]), listId };
                // Should two items carry the same QuickBooks id, the first one read keeps it;
                // try_emplace does not overwrite.
                m_byListId.try_emplace(listId, quickBooksImportIdOf(values[1]));
                return true;
            });
    }

    std::string listIdOf(std::int64_t item) const
    {
        const auto found = m_byItem.find(item);
        return found == m_byItem.end() ? std::string() : found->second.second;
    }
    std::int64_t itemOf(const std::string &listId) const
    {
        // An empty id never matches. Links without a QuickBooks id are kept under "" in the map,
        // and without this test each row lacking an id would resolve to one of them.
        const auto found = m_byListId.find(listId);
        return listId.empty() || found == m_byListId.end() ? 0 : found->second;
    }
    // Links the item to `listId`, replacing its earlier link.
    void store(std::int64_t item, const std::string &listId, const ChangeAuthor &author)
    {
        // An item has one link per company, so an existing link record is changed rather than a
        // second one added, and nothing is written when the id is the same. The record is written
        // before the map, so a write that throws leaves the map as it was.
        if (const auto found = m_byItem.find(item); found != m_byItem.end()) {
            if (found->second.second != listId)
                m_store.update(m_scope, found->second.first, { { "qbListId", listId } }, m_context, &author);
            found->second.second = listId;
        } else {
            const std::int64_t id = m_store.create(m_scope,
                { { "itemType", m_itemType }, { "itemId", item }, { "companyId", m_company },
                    { "qbListId", listId } },
                m_context, &author);
            m_byItem[item] = { id, listId };
        }
        // Makes an item linked during this import findable by its QuickBooks id, which the parent
        // pass at the end of importRows() depends on.
        m_byListId.try_emplace(listId, item);
    }

private:
    RecordStore &m_store;
    ListScope m_scope;
    ListContext m_context;
    std::int64_t m_itemType;
    std::int64_t m_company;
    // Item id to the link record's own id and its QuickBooks id; the record id is what store()
    // needs to update the link.
    std::map<std::int64_t, std::pair<std::int64_t, std::string>> m_byItem;
    // QuickBooks id to item id, the opposite direction, used to find parents and carriers.
    std::map<std::string, std::int64_t> m_byListId;
};

// Copies the keys of `row` that `keys` names into `fields`.
void copy(nlohmann::json &fields, const nlohmann::json &row, std::initializer_list<const char *> keys)
{
    // A key missing from the row stays out of `fields`, so an update does not touch it; a key sent
    // as null is copied as null.
    for (const char *key : keys)
        if (const auto it = row.find(key); it != row.end())
            fields[key] = *it;
}

// True for true and for a number other than 0. Everything else, including null and the text
// "true", counts as false.
bool truthy(const nlohmann::json &value)
{
    if (value.is_boolean())
        return value.get<bool>();
    return value.is_number() && value.get<double>() != 0;
}

// The stored fields of one imported row; throws HttpError 400 for a value
// the record cannot hold.
nlohmann::json quickBooksImportFieldsOf(
    std::string_view kind, const nlohmann::json &row, std::int64_t company)
{
    // Builds the result from named keys only and never copies the row whole, so "id" and the link
    // keys cannot reach the record as fields.
    nlohmann::json fields = nlohmann::json::object();
    if (kind == "vendors") {
        copy(fields, row,
            { "name", "vendorName", "firstName", "lastName", "address", "city", "state", "country", "zip",
                "taxId", "phoneNumber", "email", "comments", "active", "f1099", "accountNumber" });
        return fields;
    }
    if (kind == "customers") {
        copy(fields, row,
            { "name", "companyName", "phoneNumber", "active", "billingEmail", "billingAddress", "billingCity",
                "billingState", "billingZip", "billingCountry" });
        // The flag may come as a boolean or a number and is stored as a boolean. A row without the
        // key leaves both the flag and the profile alone.
        if (const auto it = row.find("billingActive"); it != row.end()) {
            const bool own = truthy(*it);
            fields["billingActive"] = own;
            // Without billing information of its own the customer's
            // profile is what it is billed at.
            if (!own)
                for (const auto &[profile, billing] : { std::pair { "address", "billingAddress" },
                         { "city", "billingCity" }, { "state", "billingState" }, { "zip", "billingZip" },
                         { "country", "billingCountry" }, { "email", "billingEmail" } })
                    if (row.contains(billing))
                        fields[profile] = row[billing];
        }
        if (const auto it = row.find("paymentTerms"); it != row.end()) {
            // Anything but an integer becomes -1 and so falls into the same refusal as a number
            // out of range: null, "2" and 5 are all refused, while 0 to 4 pass. The test must
            // stand before the array is indexed.
            const std::int64_t terms = it->is_number_integer() ? it->get<std::int64_t>() : -1;
            if (terms < 0 || terms >= std::int64_t(quickBooksImportPaymentTerms.size()))
                throw HttpError::badRequest("\"paymentTerms\" must be a number from 0 to 4.");
            fields["paymentTerms"] = std::string(quickBooksImportPaymentTerms[std::size_t(terms)]);
        }
        return fields;
    }
    copy(fields, row, { "name", "accountNumber", "active" });
    // The company in the path decides. A row may leave "companyId" out, but one that names a
    // different company is refused rather than moved.
    if (const auto it = row.find("companyId"); it != row.end() && quickBooksImportIdOf(*it) != company)
        throw HttpError::badRequest("The account belongs to another company.");
    fields["companyId"] = company;
    // The type is required: a missing or null one reads as "", which is not in the table, and the
    // row is refused.
    const std::string type = quickBooksImportText(row, "accountType");
    const auto knownType = std::find_if(quickBooksImportAccountTypes.begin(),
        quickBooksImportAccountTypes.end(), [&](const auto &entry) { return entry.first == type; });
    if (knownType == quickBooksImportAccountTypes.end())
        throw HttpError::badRequest("\"accountType\" names no account type: " + type + ".");
    fields["accountType"] = type;
    // A class that is none or unknown is the type's.
    const auto classIt = row.find("accountClass");
    // A missing class, or one that is not an integer, becomes 0 and so takes the class of the
    // account type. For "CreditCard", a class of 3 stores "Expense", while 0, 9 or no class stores
    // "Liability".
    const std::int64_t number
        = classIt != row.end() && classIt->is_number_integer() ? classIt->get<std::int64_t>() : 0;
    fields["accountClass"] = number > 0 && number < std::int64_t(accountClasses.size())
        ? std::string(accountClasses[std::size_t(number)])
        : std::string(knownType->second);
    return fields;
}

// QuickBooks Online hides the digits of a tax id: the program sends what
// it could read as zeros in the shape of the kind ("000-00-1234" for a
// person, "00-0001234" for a business).
bool maskedTaxId(const std::string &taxId)
{
    // The length test belongs to the business shape only: "00-0001234" has ten characters, so a
    // longer or shorter text starting with "00-000" is not taken for a hidden number.
    return taxId.rfind("000-00-", 0) == 0 || (taxId.size() == 10 && taxId.rfind("00-000", 0) == 0);
}

bool sameIgnoringCase(const std::string &a, const std::string &b)
{
    // Sizes are compared first because this form of std::equal reads as many characters of `b` as
    // `a` has. The casts are needed since std::tolower is undefined for a negative char.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// What of `fields` changes the stored record: QuickBooks knows less of a
// record than the service does, so a text it sends empty, a text that is
// the stored one in other letter case and a tax id it hides leave the stored
// value as it is.
nlohmann::json changedFields(const nlohmann::json &fields, const nlohmann::json &stored)
{
    nlohmann::json changed = nlohmann::json::object();
    for (const auto &[key, value] : fields.items()) {
        const std::string before = quickBooksImportText(stored, key.c_str());
        // An empty value passes only where the stored one is empty too, so it can never erase
        // anything.
        if (value.is_null() || (value.is_string() && value.get<std::string>().empty())) {
            if (before.empty())
                changed[key] = value;
            continue;
        }
        // With "ACME Inc" stored, "Acme Inc" is dropped and "Acme Incorporated" is kept. A hidden
        // tax id is dropped only when one is stored; on a record without any it goes through.
        // Numbers and booleans are not compared and stay in the result even when equal.
        if (value.is_string() && !before.empty()
            && (sameIgnoringCase(value.get<std::string>(), before)
                || (key == "taxId" && maskedTaxId(value.get<std::string>()))))
            continue;
        changed[key] = value;
    }
    return changed;
}

} // namespace

// The returned function captures `this`, so this object has to outlive the routes it is registered
// with.
RecordRoutes::Extension QuickBooksImportRoutes::answer()
{
    return [this](const Session &session, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &res) {
        const RecordKind &kind = *target.scope.kind;
        const auto &rest = target.rest;
        // Each path that returns false does so without touching the response.
        if (kind.owned || kind.path != "quickbooks" || rest.empty())
            return false;
        if (rest.size() == 2 && rest[0] == "accounts-export"
            && (req.method == "GET" || req.method == "POST")) {
            // The right is asked before the company is looked up, so a caller without it gets 403
            // whether or not the company exists.
            requireRight(session);
            accountRows(target, RecordRoutes::parseId(rest[1]), req, res);
            return true;
        }
        constexpr std::string_view suffix = "-import";
        // The name must be longer than the suffix, which both keeps the subtraction below from
        // wrapping and rules out an empty kind: "vendors-import" has 14 characters, less 7 leaves
        // "vendors".
        if (rest.size() == 3 && rest[2] == "bulk" && req.method == "POST" && rest[0].size() > suffix.size()
            && rest[0].compare(rest[0].size() - suffix.size(), suffix.size(), suffix) == 0) {
            requireRight(session);
            importRows(target, rest[0].substr(0, rest[0].size() - suffix.size()),
                RecordRoutes::parseId(rest[1]), req, res);
            return true;
        }
        return false;
    };
}

void QuickBooksImportRoutes::requireRight(const Session &session) const
{
    // An administrator passes without holding the right itself; a user with no membership in the
    // tenant is refused.
    const auto member = m_accounts.membership(session.userId, session.tenantId);
    if (member
        && (member->userType == StaffAccounts::administrator
            || StaffAccounts::hasRight(member->rights, QuickBooksRoutes::quickBooksRight)))
        return;
    throw HttpError::forbidden("You have no right to work with QuickBooks.");
}

void QuickBooksImportRoutes::accountRows(
    const RecordTarget &target, std::int64_t company, const httplib::Request &req, httplib::Response &res)
{
    const std::string &tenant = target.scope.tenantId;
    const ListScope companies { m_store.kinds().find("companies"), tenant, {}, 0 };
    // The company is looked for within the caller's tenant, and an id of 0 is refused without a
    // lookup.
    if (!company || !m_store.exists(companies, company))
        throw HttpError::notFound("No company " + std::to_string(company) + ".");
    std::vector<std::int64_t> ids;
    if (req.method == "POST") {
        const BodyReading body = BodyReading::of(req);
        const auto list = body.is_object() ? body.find("ids") : nlohmann::json::const_iterator();
        if (!body.is_object() || list == body.end() || !list->is_array())
            throw HttpError::badRequest("\"ids\" lists the accounts to export.");
        // An entry that is no id becomes 0 and is dropped in the loop below instead of failing the
        // request.
        for (const auto &value : *list)
            ids.push_back(quickBooksImportIdOf(value));
    } else {
        const std::size_t count = QueryReading::of(req).count("ids");
        for (std::size_t i = 0; i < count; ++i)
            ids.push_back(RecordRoutes::parseId(QueryReading::of(req).value("ids", i)));
    }
    const auto context = m_companies.of(tenant).list();
    const ListScope accounts { m_store.kinds().find("accounts"), tenant, {}, 0 };
    const Links links(m_store, target.scope, context, quickBooksImportAccountItem, company);
    nlohmann::json rows = nlohmann::json::array();
    // Repeated ids, zeros and accounts that cannot be read are left out, so the answer can be
    // shorter than the request: 7, 7, 0, 9 gives at most the rows of 7 and 9. Callers should match
    // rows by "id", not by position.
    std::set<std::int64_t> seen;
    for (const std::int64_t id : ids) {
        if (!id || !seen.insert(id).second)
            continue;
        const auto record = m_store.read(accounts, id, context);
        if (!record)
            continue;
        const std::int64_t parent = quickBooksImportIdOf(record->value("parentId", nlohmann::json()));
        const std::string accountClass = quickBooksImportText(*record, "accountClass");
        // The class goes out as its position in accountClasses, "Expense" as 3; a name not found
        // there goes out as 0.
        const auto classIt = std::find(accountClasses.begin(), accountClasses.end(), accountClass);
        // A parent without a link still makes the row a subaccount, with an empty "parentListId".
        // "active" is true for a record that does not hold the field.
        rows.push_back({ { "id", id }, { "name", quickBooksImportText(*record, "name") },
            { "accountNumber", quickBooksImportText(*record, "accountNumber") },
            { "accountType", quickBooksImportText(*record, "accountType") },
            { "accountClass", classIt == accountClasses.end() ? 0 : classIt - accountClasses.begin() },
            { "subaccount", parent != 0 },
            { "parentListId", parent ? links.listIdOf(parent) : std::string() },
            { "active", record->value("active", true) }, { "qbListId", links.listIdOf(id) } });
    }
    sendJson(res, 200, rows);
}

void QuickBooksImportRoutes::importRows(const RecordTarget &target, const std::string &kindName,
    std::int64_t company, const httplib::Request &req, httplib::Response &res)
{
    const auto kind = std::find_if(
        importKinds.begin(), importKinds.end(), [&](const ImportKind &k) { return k.name == kindName; });
    if (kind == importKinds.end())
        throw HttpError::notFound("QuickBooks imports no " + kindName + ".");
    const std::string type = QueryReading::of(req).value("type");
    if (std::find(importTypes.begin(), importTypes.end(), type) == importTypes.end())
        throw HttpError::badRequest("\"type\" is None, New, Existing, All or CompleteOrder.");
    const std::string &tenant = target.scope.tenantId;
    const ListScope companies { m_store.kinds().find("companies"), tenant, {}, 0 };
    if (!company || !m_store.exists(companies, company))
        throw HttpError::notFound("No company " + std::to_string(company) + ".");
    // An empty body counts as an empty array and gets an answer without errors. One element that
    // is no object refuses the whole body, before anything is written.
    const auto parsed = JsonBody::parseValue(req.body.empty() ? std::string("[]") : req.body);
    if (!parsed || !parsed->is_array()
        || !std::all_of(
            parsed->begin(), parsed->end(), [](const nlohmann::json &row) { return row.is_object(); }))
        throw HttpError::badRequest("An import is a JSON array of records.");
    const auto context = m_companies.of(tenant).list();
    const ListScope records { m_store.kinds().find(std::string(kind->name)), tenant, {}, 0 };
    // The rows are the kind's own writes: the rights its pages ask (adding
    // for new rows, changing for linked ones, and the rights of the fields
    // a row sets), as a plain write of the kind asks them.
    const Caller &caller = Caller::current();
    const RecordKind &described = *records.kind;
    // These checks stand outside the per-row try, so a missing right fails the whole request. The
    // checks inside the loop still matter: a row with an "id" under type "New" needs the right to
    // edit, which was not asked here.
    if (type == "New")
        gate::requireWrite(caller, described, {}, gate::Action::Add);
    else if (type == "Existing")
        gate::requireWrite(caller, described, {}, gate::Action::Edit);
    else
        gate::requireBulk(caller, described, {});
    // Not const, unlike in the export, because every row with a QuickBooks id adds to it or
    // changes it.
    Links links(m_store, target.scope, context, kind->itemType, company);
    // QuickBooks keeps carriers as vendors: one linked to a carrier here is
    // that carrier, not a vendor to take in.
    std::optional<Links> carriers;
    if (kind->itemType == quickBooksImportVendorItem)
        carriers.emplace(m_store, target.scope, context, quickBooksImportCarrierItem, company);
    nlohmann::json errors = nlohmann::json::array();
    // Accounts whose parent is named by its link, placed once every row is in.
    std::vector<std::pair<std::int64_t, std::string>> parents;
    for (const nlohmann::json &row : *parsed) {
        const std::string name = quickBooksImportText(row, "name");
        const auto givenId = row.find("id");
        // Only a row without an "id" is skipped this way, and it leaves no error text. A row that
        // names a vendor by id is taken even if its QuickBooks id is also a carrier's.
        if (carriers && (givenId == row.end() || givenId->is_null())
            && carriers->itemOf(quickBooksImportText(row, "qbListId")))
            continue;
        try {
            // The record and its link are written in one transaction per row, so the two belong
            // together and a refused row does not involve its neighbours.
            m_store.transaction([&] {
                quickBooksImportRequireKeys(kind->name, row);
                const nlohmann::json fields = quickBooksImportFieldsOf(kind->name, row, company);
                std::int64_t id = 0;
                if (const auto it = row.find("id"); it != row.end() && !it->is_null()) {
                    id = quickBooksImportIdOf(*it);
                    // An id that is zero, negative or unreadable is treated like one that is not
                    // stored: the row is refused, and no new record is added in its place.
                    const auto stored = id > 0 ? m_store.read(records, id, context) : std::nullopt;
                    if (!stored)
                        throw HttpError::notFound("No " + std::string(kind->name) + " record "
                            + quickBooksImportText(row, "id") + ".");
                    // Rights and domains are checked on the changes alone. A value QuickBooks
                    // merely echoes, or hides, then asks no right to that field and cannot get the
                    // row refused.
                    const nlohmann::json changed = changedFields(fields, *stored);
                    gate::requireWrite(caller, described, {}, gate::Action::Edit);
                    gate::requireFieldWrites(caller, described, changed, *stored);
                    quickBooksImportRequireValues(described, changed, context.codec);
                    m_store.update(records, id, changed, context, &target.author);
                } else {
                    gate::requireWrite(caller, described, {}, gate::Action::Add);
                    gate::requireFieldWrites(caller, described, fields, nullptr);
                    quickBooksImportRequireValues(described, fields, context.codec);
                    id = m_store.create(records, fields, context, &target.author);
                }
                // A row without a QuickBooks id leaves an earlier link as it is.
                const std::string listId = quickBooksImportText(row, "qbListId");
                if (!listId.empty())
                    links.store(id, listId, target.author);
                // Comes last in the transaction, so an account whose row was refused earlier on is
                // not given a parent. An account that names no parent is noted too, with "".
                if (kind->itemType == quickBooksImportAccountItem)
                    parents.emplace_back(id, quickBooksImportText(row, "parentListId"));
            });
        } catch (const HttpError &error) {
            // Only an HttpError becomes a row's text; any other exception leaves the loop and ends
            // the request.
            errors.push_back(std::string(kind->word) + " \"" + name + "\": " + error.what());
        }
    }
    // By now the links include those the rows have just stored. If row 1 names parent "80" and row
    // 2 is the account linked to "80", the lookup succeeds here, where it would have found nothing
    // during row 1.
    for (const auto &[account, parentListId] : parents) {
        const std::int64_t parent = links.itemOf(parentListId);
        // A parent the service did not take in leaves the account at the top.
        m_store.transaction([&, account = account] {
            m_store.update(records, account,
                { { "parentId", parent && parent != account ? nlohmann::json(parent) : nlohmann::json() } },
                context, &target.author);
        });
    }
    // The status is 200 even if every row was refused; the caller has to read "errorMessages" to
    // learn of it.
    sendJson(res, 200, nlohmann::json::array({ { { "errorMessages", errors } } }));
}

std::vector<RecordShape> QuickBooksImportRoutes::shapes()
{
    // One function serves all three shapes. The "*" matches any word, so it is answer() that
    // insists on the "-import" suffix and importRows() that insists on a known kind.
    const RecordRoutes::Extension a = answer();
    const auto quickBooks = ShapeRights::named({ "QuickBooks" });
    return {
        { "GET", "quickbooks/accounts-export/:id", quickBooks, a },
        { "POST", "quickbooks/accounts-export/:id", quickBooks, a,
            BodyShape::of({ body::required("ids", body::ids("accounts")) }) },
        // The rows QuickBooks holds, each the record of the kind the path
        // names, checked by the kind's rules and its fields' domains.
        { "POST", "quickbooks/*/:id/bulk", quickBooks, a, BodyShape::record() },
    };
}

} // namespace localserver
