#include "imports/ImportBulk.h"

#include "gate/Caller.h"
#include "gate/Gate.h"

#include "http/HttpError.h"
#include "imports/ImportLayouts.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"
#include "util/DateTimeText.h"
#include "util/TimeZone.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>

namespace localserver {
namespace {

std::string importBulkFolded(const nlohmann::json &value)
{
    std::string text;
    if (value.is_string())
        text = value.get<std::string>();
    else if (value.is_number())
        text = value.dump();
    const auto from = text.find_first_not_of(" \t");
    if (from == std::string::npos)
        return {};
    text = text.substr(from, text.find_last_not_of(" \t") - from + 1);
    for (char &c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string importBulkText(const nlohmann::json &record, const char *name)
{
    const auto it = record.find(name);
    return it == record.end() || !it->is_string() ? std::string() : it->get<std::string>();
}

// A finite number, or the text of one.
std::optional<double> importBulkNumberOf(const nlohmann::json &value)
{
    if (value.is_number())
        return value.get<double>();
    if (value.is_string()) {
        const std::string &s = value.get_ref<const std::string &>();
        double out = 0;
        const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), out);
        if (error == std::errc() && end == s.data() + s.size() && !s.empty() && std::isfinite(out))
            return out;
    }
    return std::nullopt;
}

// What an import cell holds for a field or column of a kind: its value as
// the store takes it (null for an empty cell), or why it holds none.
struct ImportBulkCell
{
    nlohmann::json value;
    const char *problem = nullptr; // "is not a number"
};

std::string importBulkTrimmed(const std::string &text)
{
    const auto from = text.find_first_not_of(" \t\r\n");
    if (from == std::string::npos)
        return {};
    return text.substr(from, text.find_last_not_of(" \t\r\n") - from + 1);
}

// A finite number, or its text (blanks around it aside).
std::optional<double> importBulkFinite(const nlohmann::json &value)
{
    if (value.is_number()) {
        const double n = value.get<double>();
        return std::isfinite(n) ? std::optional<double>(n) : std::nullopt;
    }
    if (!value.is_string())
        return std::nullopt;
    const std::string text = importBulkTrimmed(value.get_ref<const std::string &>());
    const auto n = importBulkNumberOf(nlohmann::json(text));
    return n && std::isfinite(*n) ? n : std::nullopt;
}

bool importBulkBlank(const nlohmann::json &value)
{
    return value.is_null()
        || (value.is_string() && importBulkTrimmed(value.get_ref<const std::string &>()).empty());
}

// A cell read by the type of the field it fills. The words a file writes
// for yes and no are those the parse reads ("yes", "n", "x" ...).
ImportBulkCell importBulkRead(FieldType type, const nlohmann::json &value)
{
    if (importBulkBlank(value) && type != FieldType::Text && type != FieldType::Secret
        && type != FieldType::Json)
        return { nullptr };
    switch (type) {
    case FieldType::Integer: {
        if (value.is_number_integer())
            return { value };
        const auto n = importBulkFinite(value);
        if (!n || value.is_boolean())
            return { nullptr, "is not a whole number" };
        if (std::floor(*n) != *n || std::fabs(*n) >= 9.0e15)
            return { nullptr, "is not a whole number" };
        return { std::int64_t(*n) };
    }
    case FieldType::Number:
        if (const auto n = importBulkFinite(value); n && !value.is_boolean())
            return { *n };
        return { nullptr, "is not a number" };
    case FieldType::Bool: {
        if (value.is_boolean())
            return { value };
        if (value.is_number_integer() && (value.get<std::int64_t>() == 0 || value.get<std::int64_t>() == 1))
            return { value.get<std::int64_t>() == 1 };
        const std::string word = value.is_string() ? importBulkFolded(value) : std::string();
        if (word == "yes" || word == "y" || word == "true" || word == "1" || word == "x")
            return { true };
        if (word == "no" || word == "n" || word == "false" || word == "0")
            return { false };
        return { nullptr, "is neither yes nor no" };
    }
    case FieldType::Date:
    case FieldType::DateTime: {
        // Read as the store reads it (a date-time's wall clock in any zone
        // reads alike); the store puts it in the company's time.
        const std::string text
            = value.is_string() ? importBulkTrimmed(value.get_ref<const std::string &>()) : std::string();
        const bool reads = type == FieldType::Date
            ? datetime::parseDate(text.substr(0, 10)) && datetime::parseDateTime(text, 0)
            : datetime::parseDateTime(text, 0).has_value();
        if (reads)
            return { text };
        return { nullptr, type == FieldType::Date ? "is not a date" : "is not a date and time" };
    }
    case FieldType::Json:
        return { value };
    case FieldType::Text:
    case FieldType::Secret:
        if (value.is_string())
            return { value };
        if (value.is_number() || value.is_boolean())
            return { value.dump() };
        if (value.is_null())
            return { nullptr };
        return { nullptr, "is not a text" };
    }
    return { nullptr, "is not a value" };
}

// A cell of a file's column that fills no field of the kind (a provider's
// own figures), read by the column's type.
const char *importBulkColumnProblem(ImportColumn::Type type, const nlohmann::json &value)
{
    using T = ImportColumn::Type;
    switch (type) {
    case T::Number:
        return importBulkRead(FieldType::Number, value).problem;
    case T::Bool:
        return importBulkRead(FieldType::Bool, value).problem;
    case T::Date:
        return importBulkRead(FieldType::Date, value).problem;
    case T::DateTime:
        return importBulkRead(FieldType::DateTime, value).problem;
    case T::Text:
        return importBulkRead(FieldType::Text, value).problem;
    }
    return nullptr;
}

// The sentence of a cell the import cannot read, naming its column.
std::string importBulkCellRefusal(const std::string &column, const nlohmann::json &value, const char *problem)
{
    std::string shown = value.dump();
    if (shown.size() > 60)
        shown = shown.substr(0, 57) + "...";
    return "The column \"" + column + "\" holds " + shown + ", which " + problem + ".";
}

const char *payMethodName(const std::string &number)
{
    static const std::map<std::string, const char *> names { { "0", "None" }, { "1", "Miles" },
        { "2", "Percent" }, { "3", "FlatSalary" }, { "4", "LoadedMiles" }, { "5", "MovementFlat" },
        { "6", "GuaranteedMiles" } };
    const auto it = names.find(number);
    return it == names.end() ? nullptr : it->second;
}

const char *deductName(const std::string &number)
{
    if (number == "0")
        return "None";
    if (number == "1")
        return "Driver";
    if (number == "2")
        return "Owner";
    return nullptr;
}

// The company's day of a date-time, whether the text names its zone or is
// the company's time, as a stored one reads.
std::string storedDay(const nlohmann::json &record, const char *name, const std::string &zone)
{
    const std::string written = importBulkText(record, name);
    return TimeZone::dayOf(written, zone).substr(0, 10);
}

std::string importBulkCents(const nlohmann::json &record, const char *name)
{
    const auto amount = importBulkNumberOf(record.value(name, nlohmann::json()));
    return amount ? std::to_string(std::llround(*amount * 100)) : std::string();
}

// What makes two records of a kind one: its key text, or empty when the
// kind keeps no such key (or the record lacks it).
std::string matchKey(const std::string &kind, const nlohmann::json &record, const std::string &zone)
{
    if (kind == "drivers") {
        const std::string first = importBulkFolded(record.value("firstName", nlohmann::json()));
        const std::string last = importBulkFolded(record.value("lastName", nlohmann::json()));
        return first + '\n' + last + '\n' + importBulkFolded(record.value("licenseNumber", nlohmann::json()));
    }
    if (kind == "trucks" || kind == "trailers")
        return importBulkFolded(record.value("unitNumber", nlohmann::json()));
    if (kind == "carriers")
        return importBulkFolded(record.value("mcNumber", nlohmann::json()));
    if (kind == "customers" || kind == "vendors")
        return importBulkFolded(record.value("name", nlohmann::json()));
    if (kind == "locations") {
        const std::string name = importBulkFolded(record.value("name", nlohmann::json()));
        return name.empty() ? name
                            : name + '\n' + importBulkFolded(record.value("address", nlohmann::json()));
    }
    if (kind == "company-document-types" || kind == "driver-document-types")
        return importBulkFolded(record.value("name", nlohmann::json()));
    if (kind == "fuel-card-transactions") {
        return importBulkFolded(record.value("cardNumber", nlohmann::json())) + '\n'
            + storedDay(record, "transactionDate", zone) + '\n'
            + importBulkFolded(record.value("invoice", nlohmann::json())) + '\n'
            + importBulkCents(record, "amount");
    }
    if (kind == "tolls")
        return importBulkFolded(record.value("transponder", nlohmann::json())) + '\n'
            + storedDay(record, "transactionDate", zone) + '\n'
            + importBulkFolded(record.value("plaza", nlohmann::json())) + '\n'
            + importBulkCents(record, "amount");
    if (kind == "express-codes")
        return importBulkFolded(record.value("code", nlohmann::json()));
    return {};
}

std::string eldKey(const nlohmann::json &record)
{
    const auto provider = record.value("eldLinkProviderId", nlohmann::json());
    const std::string id = importBulkFolded(record.value("eldLinkId", nlohmann::json()));
    if (!provider.is_number_integer() || id.empty())
        return {};
    return std::to_string(provider.get<std::int64_t>()) + '\n' + id;
}

std::string describe(const std::string &kind, const nlohmann::json &record, const std::string &zone)
{
    if (kind == "drivers")
        return "The driver " + importBulkText(record, "firstName") + " " + importBulkText(record, "lastName")
            + " with license \"" + importBulkText(record, "licenseNumber") + "\" exists already.";
    if (kind == "carriers")
        return "The carrier " + importBulkText(record, "name") + " with MC number "
            + importBulkText(record, "mcNumber") + " exists already.";
    if (kind == "customers")
        return "The customer " + importBulkText(record, "name") + " exists already.";
    if (kind == "vendors")
        return "The vendor " + importBulkText(record, "name") + " exists already.";
    if (kind == "locations")
        return "The location " + importBulkText(record, "name") + " at \"" + importBulkText(record, "address")
            + "\" exists already.";
    if (kind == "fuel-card-transactions") {
        // Not every provider's file numbers its invoices: the amount tells
        // the purchase then.
        const std::string invoice = importBulkText(record, "invoice");
        std::string which = importBulkFolded(record.value("invoice", nlohmann::json())).empty()
            ? std::string()
            : ", invoice " + invoice;
        const auto paid = importBulkNumberOf(record.value("total", nlohmann::json()));
        if (const auto amount
            = paid && *paid != 0 ? paid : importBulkNumberOf(record.value("amount", nlohmann::json()));
            which.empty() && amount) {
            char written[32];
            std::snprintf(written, sizeof written, "%.2f", *amount);
            which = ", of $" + std::string(written);
        }
        return "The transaction of card " + importBulkText(record, "cardNumber") + " on "
            + storedDay(record, "transactionDate", zone) + which + ", is imported already.";
    }
    if (kind == "tolls")
        return "The toll of transponder " + importBulkText(record, "transponder") + " at "
            + importBulkText(record, "plaza") + " on " + storedDay(record, "transactionDate", zone)
            + " is imported already.";
    if (kind == "express-codes")
        return "The money code " + importBulkText(record, "code") + " is imported already.";
    return "The document type \"" + importBulkText(record, "name") + "\" exists already.";
}

// The rule of the kind a record breaks, or empty.
std::string importBulkRefusal(const std::string &kind, const nlohmann::json &record)
{
    // A value of another type is no empty cell: the store names its type.
    auto empty = [&](const char *name) {
        const nlohmann::json value = record.value(name, nlohmann::json());
        return (value.is_null() || value.is_string()) && importBulkFolded(value).empty();
    };
    if ((kind == "trucks" || kind == "trailers") && empty("unitNumber"))
        return std::string(kind == "trucks" ? "A truck" : "A trailer") + " needs a unit number.";
    // The names of drivers, carriers, customers and vendors are their kinds'
    // rules, which the row meets as it is stored.
    if (kind == "locations" && empty("name"))
        return "A location needs a name.";
    if ((kind == "company-document-types" || kind == "driver-document-types") && empty("name"))
        return "A document type needs a name.";
    if (kind == "fuel-card-transactions" && (empty("cardNumber") || empty("transactionDate")))
        return "A fuel-card transaction needs a card number and a date.";
    if (kind == "tolls" && (empty("transponder") || empty("transactionDate")))
        return "A toll needs a transponder and a transaction date.";
    if (kind == "express-codes" && empty("code"))
        return "A money code needs its code.";
    return {};
}

// Who an imported fuel-card purchase, toll or money code belongs to: the
// truck and driver the card or transponder is on, or the driver named.
class Holders
{
public:
    Holders(RecordStore &store, const ListScope &scope, const ListContext &context)
    {
        const std::string &kind = scope.kind->path;
        const char *path = kind == "tolls"     ? "transponders"
            : kind == "fuel-card-transactions" ? "fuel-cards"
                                               : "drivers";
        if (kind != "tolls" && kind != "fuel-card-transactions" && kind != "express-codes")
            return;
        const RecordKind *holders = store.kinds().find(path);
        if (!holders)
            return;
        ListRequest request;
        if (kind == "express-codes") {
            request.fields = { "id", "firstName", "lastName" };
        } else {
            m_number = kind == "tolls" ? "transponder" : "cardNumber";
            request.fields = { kind == "tolls" ? "transponderNumber" : "cardNumber", "truckId", "driverId" };
        }
        for (const auto &row : queryRows(store, { holders, scope.tenantId, {}, 0 }, request, context)) {
            if (kind == "express-codes") {
                const std::string name = importBulkFolded(row.value("firstName", nlohmann::json())) + " "
                    + importBulkFolded(row.value("lastName", nlohmann::json()));
                m_holders.emplace(name, nlohmann::json { { "driverId", row.value("id", nlohmann::json()) } });
            } else {
                m_holders.emplace(importBulkFolded(row.value(request.fields[0], nlohmann::json())),
                    nlohmann::json { { "truckId", row.value("truckId", nlohmann::json()) },
                        { "driverId", row.value("driverId", nlohmann::json()) } });
            }
        }
    }

    // Fills the record's truck and driver where it names none.
    void link(const RecordKind &kind, nlohmann::json &record, const nlohmann::json &given) const
    {
        if (m_holders.empty())
            return;
        const std::string key = m_number ? importBulkFolded(record.value(m_number, nlohmann::json()))
                                         : importBulkFolded(given.value("issuedTo", nlohmann::json()));
        const auto found = m_holders.find(key);
        if (key.empty() || found == m_holders.end())
            return;
        for (const auto &[field, id] : found->second.items())
            if (kind.field(field) && !id.is_null() && record.value(field, nlohmann::json()).is_null())
                record[field] = id;
    }

private:
    const char *m_number = nullptr;
    std::map<std::string, nlohmann::json> m_holders;
};

// What an imported purchase shows as its own record would: its driver (the
// card's, else the one the file names, by name) with the driver's own name,
// the total paid (amount less discount plus fees) and the kind of purchase
// its item says (ULSD is fuel).
class ImportBulkFuelPurchases
{
public:
    ImportBulkFuelPurchases(RecordStore &store, const ListScope &scope, const ListContext &context)
    {
        if (scope.kind->path != "fuel-card-transactions")
            return;
        const RecordKind *drivers = store.kinds().find("drivers");
        if (!drivers)
            return;
        m_active = true;
        ListRequest request;
        request.fields = { "id", "firstName", "lastName" };
        for (const auto &row : queryRows(store, { drivers, scope.tenantId, {}, 0 }, request, context)) {
            const std::string first = row.value("firstName", std::string());
            const std::string last = row.value("lastName", std::string());
            const std::string name = first + (first.empty() || last.empty() ? "" : " ") + last;
            const std::int64_t id = row.value("id", std::int64_t(0));
            m_byId.emplace(id, name);
            m_byName.emplace(importBulkFolded(nlohmann::json(name)), id);
        }
    }

    void complete(nlohmann::json &record) const
    {
        if (!m_active)
            return;
        const auto number = [&](const char *name) {
            const auto it = record.find(name);
            return it != record.end() && it->is_number() ? it->get<double>() : 0.0;
        };
        // A figure the file gave that is no number stays as given: the
        // store refuses the row with its sentence.
        const auto unset = [&](const char *name) {
            const auto it = record.find(name);
            return it == record.end() || it->is_null() || (it->is_number() && it->get<double>() == 0);
        };
        // The record's amount is before the discount and the fees, its total
        // what was paid; a file gives one of them.
        if (unset("total") && number("amount") != 0)
            record["total"]
                = std::round((number("amount") - number("discount") + number("fees")) * 100) / 100;
        else if (unset("amount") && number("total") != 0)
            record["amount"]
                = std::round((number("total") + number("discount") - number("fees")) * 100) / 100;
        if (!record.contains("type") || record["type"].is_null()) {
            const std::string item = importBulkFolded(record.value("item", nlohmann::json()));
            static const std::pair<const char *, const char *> kinds[]
                = { { "ulsd", "Fuel" }, { "dsl", "Fuel" }, { "diesel", "Fuel" }, { "bdsl", "Fuel" },
                      { "gas", "Fuel" }, { "unl", "Fuel" }, { "rfr", "Reefer" }, { "reefer", "Reefer" },
                      { "ulsr", "Reefer" }, { "cadv", "CashAdvance" }, { "cash", "CashAdvance" } };
            for (const auto &[code, kind] : kinds)
                if (item == code)
                    record["type"] = kind;
        }
        std::int64_t driver = record.value("driverId", nlohmann::json()).is_number_integer()
            ? record["driverId"].get<std::int64_t>()
            : 0;
        // The file's driver name is stored as given beside the name the
        // service reads from the driver.
        const nlohmann::json given = record.contains("driverNameGiven")
            ? record["driverNameGiven"]
            : record.value("driverName", nlohmann::json());
        if (!driver)
            if (const auto found = m_byName.find(importBulkFolded(given));
                found != m_byName.end() && !found->first.empty()) {
                driver = found->second;
                record["driverId"] = driver;
            }
        if (const auto named = m_byId.find(driver); driver && named != m_byId.end())
            record["driverName"] = named->second;
    }

private:
    bool m_active = false;
    std::map<std::int64_t, std::string> m_byId;
    std::map<std::string, std::int64_t> m_byName;
};

// A TCS purchase splits its amount into product groups and names no item:
// the group of the largest amount is the purchase's item and type (the
// first of equal ones), and its quantity and price per gallon are the
// purchase's, whichever group the file lists first. A group without a price
// (oil) is priced at its amount over its quantity; one without a quantity
// (cash, checks) gives none.
void importBulkTcsProduct(const nlohmann::json &given, nlohmann::json &out)
{
    struct Group
    {
        const char *field;
        const char *quantity;
        const char *price;
        const char *item;
        const char *type;
    };
    static constexpr Group groups[] = { { "fuelAmount", "fuelQuantity", "fuelPpg", "ULSD", "Fuel" },
        { "bioAmount", "bioQuantity", "bioPpg", "BDSL", "Fuel" },
        { "reeferAmount", "reeferQuantity", "reeferPpg", "RFR", "Reefer" },
        { "oilAmount", "oilQuantity", nullptr, "OIL", "NonFuel" },
        { "defAmount", "defQuantity", "defPpg", "DEF", "NonFuel" },
        { "gasAmount", "gasQuantity", "gasPpg", "UNRG", "Fuel" },
        { "cash", nullptr, nullptr, "CADV", "CashAdvance" },
        { "checkAmount", nullptr, nullptr, "CADV", "CashAdvance" } };
    const auto number = [&](const char *name) {
        return name ? importBulkNumberOf(given.value(name, nlohmann::json())) : std::nullopt;
    };
    const Group *largest = nullptr;
    double most = 0;
    for (const Group &group : groups) {
        const auto amount = number(group.field);
        if (amount && std::abs(*amount) > most) {
            most = std::abs(*amount);
            largest = &group;
        }
    }
    if (!largest)
        return;
    if (out.value("type", nlohmann::json()).is_null())
        out["type"] = largest->type;
    if (!out.value("item", nlohmann::json()).is_null())
        return;
    out["item"] = largest->item;
    const auto quantity = number(largest->quantity);
    auto price = number(largest->price);
    if (!price && largest->quantity && quantity && *quantity != 0)
        price = std::round(*number(largest->field) / *quantity * 1000) / 1000;
    out["quantity"] = quantity ? nlohmann::json(*quantity) : nlohmann::json(0);
    out["yourUnitPrice"] = price ? nlohmann::json(*price) : nlohmann::json(0);
}

// An EFS row's Amt is its quantity at the discounted unit price: the
// purchase's amount is before the discount, so it is the row's retail
// amount (Amt with the discount where the file gives no retail amount).
// The total then follows as for every purchase, less the discount once.
void importBulkEfsAmount(nlohmann::json &out)
{
    const auto number
        = [&](const char *name) { return importBulkNumberOf(out.value(name, nlohmann::json())); };
    if (const auto total = number("total"); total && *total != 0)
        return;
    const auto discounted = number("amount");
    if (!discounted)
        return;
    const auto retail = number("retailAmount");
    out["amount"] = retail && *retail != 0
        ? *retail
        : std::round((*discounted + number("discount").value_or(0)) * 100) / 100;
}

// The provider's own record of a purchase: the fields the file filled.
nlohmann::json providerRecord(const nlohmann::json &given)
{
    nlohmann::json transaction = nlohmann::json::object();
    if (given.is_object())
        for (const auto &[key, value] : given.items())
            if (!value.is_null())
                transaction[key] = value;
    return { { "transaction", transaction } };
}

} // namespace

std::vector<std::string_view> ImportBulk::readsItself(const RecordKind &kind)
{
    // A purchase's driver name is the one the import read from its driver,
    // else the file's as given.
    if (kind.path == "fuel-card-transactions")
        return { "driverName" };
    return {};
}

std::vector<std::string_view> ImportBulk::sets(const RecordKind &kind)
{
    std::vector<std::string_view> names { "provider", "total", "originalDiscount", "fuelCardTransactionId",
        "eldLinkProviderId", "eldLinkId" };
    for (const std::string_view name : readsItself(kind))
        names.push_back(name);
    return names;
}

nlohmann::json ImportBulk::stored(
    const RecordKind &kind, const nlohmann::json &record, const Options &options, std::string &refusal)
{
    refusal.clear();
    nlohmann::json out = nlohmann::json::object();
    if (!record.is_object())
        return out;
    // A provider's file names its fields its own way; its layout says where
    // each is stored.
    const ImportLayout *layout
        = options.provider.empty() ? nullptr : ImportLayouts::find(kind.path, options.provider);
    // The columns of the kind's file, by which a cell that fills no field is read.
    const ImportLayout *columns = layout ? layout : ImportLayouts::find(kind.path);
    // Every cell the row cannot keep is named, so that one look at the
    // answer mends the file.
    const auto refuse
        = [&](const std::string &sentence) { refusal += (refusal.empty() ? "" : " ") + sentence; };
    for (const auto &[written, value] : record.items()) {
        std::string key = written;
        nlohmann::json given = value;
        const ImportColumn *column = nullptr;
        if (columns)
            for (const ImportColumn &c : columns->columns)
                if (written == c.field) {
                    column = &c;
                    break;
                }
        if (layout && column && column->stored)
            key = column->stored;
        if (kind.path == "drivers") {
            if (key == "payMethod" || key == "fuelCardDeducted" || key == "deductTolls") {
                // A file numbers the pay methods; a number that names none
                // meets the field's list as the plain write does.
                const std::string number
                    = value.is_string() ? importBulkTrimmed(value.get<std::string>()) : value.dump();
                if (const char *name = key == "payMethod" ? payMethodName(number) : deductName(number))
                    given = name;
            } else if (key == "mvrDate") {
                key = "lastMVRDate";
            }
        } else if (kind.path == "fuel-card-transactions" && key == "unitPrice") {
            key = "yourUnitPrice";
        }
        if (key == "eld") {
            if (value.is_object() && !value.value("eldId", nlohmann::json()).is_null()) {
                const auto &id = value["eldId"];
                out["eldLinkId"] = id.is_string() ? id.get<std::string>() : id.dump();
                out["eldLinkProviderId"] = options.providerId ? nlohmann::json(options.providerId)
                                                              : value.value("providerId", nlohmann::json());
            }
            continue;
        }
        const AliasSpec *alias = kind.alias(key);
        const FieldSpec *field = kind.field(alias ? alias->field : key);
        // A name the service computes over its own field (a record as read)
        // goes to the store under its own name, which checks it against the
        // record as the read answers it; the import's own reading of a name
        // stays the field's.
        const std::vector<std::string_view> itself = readsItself(kind);
        const bool computed = gate::isComputedAlias(kind, key)
            && std::find(itself.begin(), itself.end(), std::string_view(key)) == itself.end();
        const std::string target = computed ? key : field ? field->name : key;
        if (!field || field->internal || key == "id") {
            // A provider's own figure is kept in its record of the purchase:
            // it too must read as its column says.
            if (column)
                if (const char *problem = importBulkColumnProblem(column->type, value))
                    refuse(importBulkCellRefusal(written, value, problem));
            continue;
        }
        const ImportBulkCell cell = importBulkRead(field->type, given);
        if (cell.problem && written != field->name) {
            // A column of the file's own name: its name is the user's.
            refuse(importBulkCellRefusal(written, value, cell.problem));
            continue;
        }
        if (cell.problem) {
            // The row then meets the plain write's check of the field, which
            // refuses the value with the field's own sentence.
            out[target] = given;
            continue;
        }
        nlohmann::json coerced = cell.value;
        // An id of 0 names no record.
        if (field->type == FieldType::Integer && coerced == 0 && field->name.ends_with("Id"))
            coerced = nullptr;
        // An empty cell leaves a field with a default to its default.
        if (coerced.is_null() && (field->required || !field->defaultValue.is_null()))
            continue;
        out[target] = coerced;
    }
    if (kind.path == "fuel-card-transactions" && !options.provider.empty())
        out["provider"] = options.provider;
    if (kind.path == "fuel-card-transactions" && options.provider == "TcsIMAP")
        importBulkTcsProduct(record, out);
    if (kind.path == "fuel-card-transactions" && options.provider == "EfsIMAP")
        importBulkEfsAmount(out);
    return out;
}

namespace {

// The records of the company a batch's rows match by the import's keys
// (matchKey(), an ELD link), as the save goes: a row the save stores is
// known to the rows after it.
class ImportBulkMatches
{
public:
    // What a row names: the record it updates (trucks and trailers by unit
    // number, any record by its ELD link) or skips as the same; 0 for a new one.
    struct Match
    {
        std::string key;
        std::string link;
        std::int64_t target = 0;
        bool same = false; // a record of the same keys, which the import skips
    };

    ImportBulkMatches(
        RecordStore &store, const ListScope &scope, const ListContext &context, const std::string &zone)
        : m_kind(scope.kind->path)
        , m_zone(zone)
        , m_updates(m_kind == "trucks" || m_kind == "trailers")
    {
        ListRequest request;
        request.fields = { "id" };
        for (const char *name : { "firstName", "lastName", "licenseNumber", "unitNumber", "mcNumber", "name",
                 "cardNumber", "transactionDate", "invoice", "amount", "eldLinkId", "eldLinkProviderId",
                 "address", "transponder", "plaza", "code" })
            if (scope.kind->field(name))
                request.fields.push_back(name);
        for (const auto &row : queryRows(store, scope, request, context)) {
            const std::int64_t id = row.value("id", std::int64_t(0));
            if (const std::string key = matchKey(m_kind, row, m_zone);
                !key.empty() && key.find_first_not_of('\n') != std::string::npos)
                m_known.emplace(key, id);
            if (const std::string key = eldKey(row); !key.empty())
                m_linked.emplace(key, id);
        }
    }

    Match find(const nlohmann::json &record) const
    {
        Match match { matchKey(m_kind, record, m_zone), eldKey(record) };
        const auto known = m_known.find(match.key);
        if (const auto found = m_linked.find(match.link); !match.link.empty() && found != m_linked.end())
            match.target = found->second;
        else if (m_updates && known != m_known.end())
            match.target = known->second;
        match.same = !match.target && !m_updates && !match.key.empty() && known != m_known.end();
        return match;
    }

    // Whether the record the row names was there before it.
    bool held(const Match &match) const { return m_known.count(match.key) || m_linked.count(match.link); }

    void remember(const Match &match, std::int64_t id)
    {
        if (!match.key.empty())
            m_known[match.key] = id;
        if (!match.link.empty())
            m_linked[match.link] = id;
    }

    std::int64_t sameAs(const Match &match) const
    {
        const auto known = m_known.find(match.key);
        return match.same && known != m_known.end() ? known->second : 0;
    }

private:
    std::string m_kind;
    std::string m_zone;
    bool m_updates;
    std::map<std::string, std::int64_t> m_known;
    std::map<std::string, std::int64_t> m_linked;
};

// A batch's rows as the import reads them, with the records they match.
class ImportBulkRows
{
public:
    ImportBulkRows(RecordStore &store, const ListScope &scope, const ListContext &context,
        const std::string &zone, const ImportBulk::Options &options)
        : m_kind(*scope.kind)
        , m_options(options)
        , m_holders(store, scope, context)
        , m_purchases(store, scope, context)
        , m_matches(store, scope, context, zone)
    { }

    ImportBulkMatches &matches() { return m_matches; }
    const ImportBulkMatches &matches() const { return m_matches; }

    // The record a row stores, or null with `refusal` the sentence that
    // keeps it from being stored.
    nlohmann::json read(const nlohmann::json &given, std::string &refusal) const
    {
        nlohmann::json record = ImportBulk::stored(m_kind, given, m_options, refusal);
        if (!refusal.empty())
            return {};
        if (given.is_object())
            m_holders.link(m_kind, record, given);
        m_purchases.complete(record);
        refusal = importBulkRefusal(m_kind.path, record);
        return refusal.empty() ? record : nlohmann::json();
    }

private:
    const RecordKind &m_kind;
    const ImportBulk::Options &m_options;
    const Holders m_holders;
    const ImportBulkFuelPurchases m_purchases;
    ImportBulkMatches m_matches;
};

} // namespace

std::vector<nlohmann::json> ImportBulk::named(
    const ListScope &scope, const nlohmann::json &records, const Options &options)
{
    const auto company = m_companies.of(scope.tenantId);
    const auto context = company.list();
    const ImportBulkRows rows(m_store, scope, context, company.codec.zone(), options);
    std::vector<nlohmann::json> named;
    for (const nlohmann::json &given : records) {
        std::string refusal;
        const nlohmann::json record = rows.read(given, refusal);
        if (!refusal.empty()) {
            named.emplace_back();
            continue;
        }
        const auto match = rows.matches().find(record);
        const std::int64_t id = match.target ? match.target : rows.matches().sameAs(match);
        const auto held = id ? m_store.read(scope, id, context) : std::nullopt;
        named.push_back(held ? *held : nlohmann::json());
    }
    return named;
}

nlohmann::json ImportBulk::save(
    const ListScope &scope, const nlohmann::json &records, const Options &options, const ChangeAuthor *author)
{
    const RecordKind &kind = *scope.kind;
    const auto company = m_companies.of(scope.tenantId);
    const auto context = company.list();
    ImportBulkRows rows(m_store, scope, context, company.codec.zone(), options);
    // A provider's purchase is kept as the provider wrote it too; the
    // transaction names that record.
    const RecordKind *originalKind = kind.path == "fuel-card-transactions" && !options.provider.empty()
        ? m_store.kinds().find("fuel-card-provider-transactions")
        : nullptr;
    const std::optional<ListScope> originals = originalKind
        ? std::optional<ListScope>(ListScope { originalKind, scope.tenantId, {}, 0 })
        : std::nullopt;
    int inserted = 0, updated = 0, skipped = 0, errors = 0;
    nlohmann::json skippedMessages = nlohmann::json::array();
    nlohmann::json errorMessages = nlohmann::json::array();
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::string row = "Record " + std::to_string(i + 1) + ": ";
        std::string refusal;
        nlohmann::json record = rows.read(records[i], refusal);
        if (!refusal.empty()) {
            ++errors;
            errorMessages.push_back(row + refusal);
            continue;
        }
        const ImportBulkMatches::Match match = rows.matches().find(record);
        std::int64_t target = match.target;
        if (match.same) {
            ++skipped;
            skippedMessages.push_back(row + describe(kind.path, record, company.codec.zone()));
            continue;
        }
        try {
            // A row that changes a record asks the edit right, a new one the add right.
            if (author)
                gate::requireWrite(Caller::current(), kind, scope.ownerKind,
                    target ? gate::Action::Edit : gate::Action::Add);
            m_store.transaction([&] {
                // What the import makes of a row beside its cells: the
                // provider, the total, the provider's own record and the ELD
                // account a record came from.
                const WriteOptions row { author, {}, {}, sets(kind) };
                if (target) {
                    m_store.update(scope, target, record, context, row);
                } else {
                    if (originals)
                        record["fuelCardTransactionId"]
                            = m_store.create(*originals, providerRecord(records[i]), context,
                                WriteOptions { author, {}, {}, { "transaction" } });
                    target = m_store.create(scope, record, context, row);
                }
            });
        } catch (const HttpError &e) {
            ++errors;
            errorMessages.push_back(row + e.what());
            continue;
        }
        if (rows.matches().held(match))
            ++updated;
        else
            ++inserted;
        rows.matches().remember(match, target);
    }
    return { { "insertedCount", inserted }, { "updatedCount", updated }, { "skippedCount", skipped },
        { "errorCount", errors }, { "skippedMessages", skippedMessages },
        { "errorMessages", errorMessages } };
}

} // namespace localserver
