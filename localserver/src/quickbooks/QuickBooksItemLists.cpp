/*
 * Builds the lists of records that can be linked to QuickBooks, each row with an id, a readable
 * name and the QuickBooks id it is linked to with one company. A list name is looked up in a fixed
 * table that gives the record kind and the item type of its links. list() reads the company's
 * links into a map first, then the records, and joins the two by record id. The fields asked for
 * and the name made of them are chosen in two separate functions that have to agree.
 */
#include "quickbooks/QuickBooksItemLists.h"

#include "http/HttpError.h"
#include "records/KindRegistry.h"
#include "records/ListRequest.h"
#include "records/RecordQuery.h"
#include "records/RecordStore.h"

#include <array>
#include <map>
#include <string_view>
#include <tuple>
#include <unordered_map>

namespace localserver {
namespace {

struct ListKind
{
    // The name a list is asked for by, which can differ from the record path: "staff" lists
    // "users" and "invoices" lists "orders".
    std::string_view name;
    std::string_view path;
    std::int64_t itemType;
};
// The item types are those the links are stored and searched under, and the import uses the same
// numbers for vendors, customers, accounts and carriers. A wrong number would show linked records
// as unlinked.
constexpr std::array<ListKind, 12> listKinds { { { "vendors", "vendors", 13 }, { "carriers", "carriers", 7 },
    { "customers", "customers", 2 }, { "drivers", "drivers", 3 }, { "staff", "users", 14 },
    { "accounts", "accounts", 5 }, { "invoices", "orders", 4 }, { "settlements", "settlements", 6 },
    { "parts", "parts", 8 }, { "services", "services", 9 }, { "stock-orders", "stock-orders", 10 },
    { "work-orders", "work-orders", 12 } } };

const ListKind *kindNamed(const std::string &name)
{
    // The pointer leads into a table that lives as long as the program, so callers may keep it; an
    // unknown name gives null.
    for (const ListKind &kind : listKinds)
        if (kind.name == name)
            return &kind;
    return nullptr;
}

std::string quickBooksItemListsText(const nlohmann::json &row, const char *key)
{
    const auto it = row.find(key);
    if (it == row.end() || it->is_null())
        return {};
    if (it->is_string())
        return it->get<std::string>();
    return it->dump();
}

// Missing, null and other unreadable values give 0, which the callers take as no id.
std::int64_t quickBooksItemListsNumber(const nlohmann::json &row, const char *key)
{
    const auto it = row.find(key);
    if (it == row.end())
        return 0;
    if (it->is_number_integer())
        return it->get<std::int64_t>();
    if (it->is_string())
        return RecordRoutes::parseId(it->get<std::string>());
    return 0;
}

// The texts joined by one blank, leaving out the empty ones.
std::string quickBooksItemListsJoined(std::initializer_list<std::string> parts)
{
    std::string out;
    // The blank goes in only once there is text before it, so "" and "Smith" give "Smith" without
    // a leading blank.
    for (const std::string &part : parts)
        if (!part.empty())
            out += (out.empty() ? "" : " ") + part;
    return out;
}

// The fields a kind's list reads and the row name made of them.
std::vector<std::string> quickBooksItemListsFieldsOf(std::string_view kind)
{
    // Must cover whatever nameOf() reads for the kind. Settlements also need the three payee ids,
    // which list() uses when the name is empty.
    if (kind == "drivers")
        return { "id", "firstName", "lastName" };
    if (kind == "invoices")
        return { "id", "orderNumber" };
    if (kind == "settlements")
        return { "id", "date", "name", "type", "driverId", "carrierId", "UserID" };
    if (kind == "stock-orders")
        return { "id", "invoiceNumber", "vendorName" };
    if (kind == "work-orders")
        return { "id", "invoiceNumber", "customerName" };
    return { "id", "name" };
}

std::string nameOf(std::string_view kind, const nlohmann::json &row)
{
    if (kind == "drivers")
        return quickBooksItemListsJoined(
            { quickBooksItemListsText(row, "firstName"), quickBooksItemListsText(row, "lastName") });
    if (kind == "invoices")
        return quickBooksItemListsText(row, "orderNumber");
    // A driver's pay and the share of it paid to the driver's owner are two
    // settlements of one date and name: the owner's says so.
    if (kind == "settlements")
        return quickBooksItemListsJoined(
            { quickBooksItemListsText(row, "date").substr(0, 10), quickBooksItemListsText(row, "name"),
                quickBooksItemListsText(row, "type") == "Owner" ? "(Owner)" : "" });
    if (kind == "stock-orders" || kind == "work-orders") {
        std::string number = quickBooksItemListsText(row, "invoiceNumber");
        // An order without an invoice number is still recognizable by its id: order 15 with the
        // vendor name "Tires" is listed as "#15 Tires".
        if (number.empty())
            number = "#" + quickBooksItemListsText(row, "id");
        return quickBooksItemListsJoined(
            { number, quickBooksItemListsText(row, kind == "stock-orders" ? "vendorName" : "customerName") });
    }
    return quickBooksItemListsText(row, "name");
}

} // namespace

bool QuickBooksItemLists::isList(const std::string &kind)
{
    return kindNamed(kind) != nullptr;
}

nlohmann::json QuickBooksItemLists::list(
    const RecordTarget &target, const std::string &kindName, std::int64_t company) const
{
    const ListKind *kind = kindNamed(kindName);
    if (!kind)
        throw HttpError::notFound("QuickBooks lists no " + kindName + ".");
    const std::string &tenant = target.scope.tenantId;
    const ListScope companies { m_store.kinds().find("companies"), tenant, {}, 0 };
    if (!company || !m_store.exists(companies, company))
        throw HttpError::notFound("No company " + std::to_string(company) + ".");
    const auto context = m_companies.of(tenant).list();

    // The company's links of the kind, read once.
    std::unordered_map<std::int64_t, std::string> links;
    {
        // Reads the links through the scope the request came with, while the records further down
        // are read through a scope of their own kind.
        ListRequest request;
        request.fields = { "itemId", "qbListId" };
        request.skipCount = true;
        request.search = nlohmann::json::object();
        request.search["itemType"] = { { "$eq", kind->itemType } };
        request.search["companyId"] = { { "$eq", company } };
        for (const nlohmann::json &row : queryRows(m_store, target.scope, request, context))
            links[quickBooksItemListsNumber(row, "itemId")] = quickBooksItemListsText(row, "qbListId");
    }

    ListRequest request;
    request.fields = quickBooksItemListsFieldsOf(kind->name);
    request.skipCount = true;
    request.sort = { SortTerm { "id", false } };
    // Accounts and invoices are narrowed to the company, and orders count as invoices only in the
    // status "Invoiced". The other kinds are listed for the whole tenant, and the company decides
    // only which links are shown.
    if (kind->name == "accounts") {
        request.search = nlohmann::json::object();
        request.search["companyId"] = { { "$eq", company } };
    } else if (kind->name == "invoices") {
        request.search = nlohmann::json::object();
        request.search["status"] = { { "$eq", "Invoiced" } };
        request.search["invoicingCompanyId"] = { { "$eq", company } };
    }
    // A pay run that keeps no payee name is named by its driver, carrier or user.
    std::map<std::pair<std::string, std::int64_t>, std::string> payees;
    const auto payee = [&](const nlohmann::json &row) {
        // The first id that is set decides, in the order driver, carrier, user. The empty name key
        // marks drivers, whose name is put together from two fields.
        for (const auto &[key, path, nameKey] : { std::tuple { "driverId", "drivers", "" },
                 std::tuple { "carrierId", "carriers", "name" }, std::tuple { "UserID", "users", "name" } }) {
            const std::int64_t payeeId = quickBooksItemListsNumber(row, key);
            if (!payeeId)
                continue;
            const auto known = payees.find({ path, payeeId });
            if (known != payees.end())
                return known->second;
            const ListScope scope { m_store.kinds().find(path), tenant, {}, 0 };
            const auto record = m_store.read(scope, payeeId, context);
            std::string name;
            if (record)
                name = *nameKey ? quickBooksItemListsText(*record, nameKey)
                                : quickBooksItemListsJoined({ quickBooksItemListsText(*record, "firstName"),
                                    quickBooksItemListsText(*record, "lastName") });
            // An empty name is remembered as well, so a payee whose record is gone is looked for
            // only once.
            payees[{ path, payeeId }] = name;
            return name;
        }
        return std::string();
    };
    const ListScope records { m_store.kinds().find(std::string(kind->path)), tenant, {}, 0 };
    nlohmann::json rows = nlohmann::json::array();
    // The row is taken by non-const reference because a settlement's missing name is filled in
    // below.
    for (nlohmann::json &row : queryRows(m_store, records, request, context)) {
        const std::int64_t id = quickBooksItemListsNumber(row, "id");
        const auto link = links.find(id);
        // Has to happen before nameOf(), which reads "name" from the row.
        if (kind->name == "settlements" && quickBooksItemListsText(row, "name").empty())
            row["name"] = payee(row);
        // A record without a link stays in the list with an empty "qbListId", so that it can be
        // told apart from the linked ones.
        rows.push_back({ { "id", id }, { "name", nameOf(kind->name, row) },
            { "qbListId", link == links.end() ? std::string() : link->second } });
    }
    return rows;
}

} // namespace localserver
