#include "records/Enumerations.h"
#include "records/FieldDomainCheck.h"
#include "records/kinds/Kinds.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

namespace localserver {
namespace {

// A field of one kind ("kind" set) or of every kind that has it.
struct DomainField
{
    const char *kind; // nullptr: every kind
    const char *field;
};

// Amounts a user writes that may fall below 0, by what their pages take:
// a toll's amount (a refund of the toll pass), what a settlement posts
// (deductions above the pay give a negative total, posted unchanged), and
// the percent margins of the shop (a price under the cost). Every other
// number a user writes is 0 or more: money, miles, weights, sizes, counts,
// hours and odometers, ids.
constexpr DomainField signedNumbers[] = {
    { "tolls", "amount" },
    { "settlements", "total" },
    { "settlements", "paycheck" },
    { "warehouses", "margin" },
    { "work-orders", "margin" },
};

// Numbers the service writes from a member of a route's body (a leg's
// driver pay that its pay dialog sets, a work order's totals that its page
// sends): they keep the domain a user's number has, which the route's body
// declares by naming the field.
constexpr DomainField routeSetNumbers[] = {
    { "movements", "driverPayValue" },
    { "movements", "driverPayValue2" },
    { "movements", "driver2PayValue" },
    { "movements", "driver2PayValue2" },
    { "work-orders", "subtotal" },
    { "work-orders", "taxTotal" },
};

// Ranges of their own.
struct DomainRange
{
    DomainField at;
    double min;
    double max;
};

constexpr DomainRange ranges[] = {
    // Degrees of a place on the map.
    { { nullptr, "latitude" }, -90, 90 },
    { { nullptr, "longitude" }, -180, 180 },
    { { nullptr, "lat" }, -90, 90 },
    { { nullptr, "lng" }, -180, 180 },
    { { nullptr, "lon" }, -180, 180 },
    // A vehicle's model year.
    { { nullptr, "year" }, 1900, 2100 },
};

// JSON values that are lists (of codes of a fixed list) or objects (a
// leg's miles by state are the router's answer, kept as it came). A JSON field whose ids name records of
// the company is a list of those ids, whatever this says.
constexpr DomainField jsonLists[] = {
    { "drivers", "cdlClassifications" },
    { "drivers", "licenseTypes" },
    { "drivers", "licenseRestrictions" },
    { "drivers", "stopFeeTypes" },
    { "charges-codes", "moveStatuses" },
    { "wire-codes", "moveStatuses" },
    { "vehicle-inspections", "stickerTypes" },
};

// Objects, with the keys they may hold (none named: any key).
struct DomainObject
{
    DomainField at;
    std::initializer_list<const char *> keys;
};

const DomainObject jsonObjects[] = {
    // What a scheduled job works on: its records, their company, who
    // scheduled it, and for a factoring submission its billing type and the
    // submission's own parameters (its rules check the records).
    { { "scheduled-jobs", "jobParams" }, { "ids", "companyId", "userId", "billingType", "params" } },
    // Each provider's own settings.
    { { "load-board-providers", "additionalData" }, {} },
    { { "service-providers", "additionalData" }, {} },
};

template<class Table> bool fieldDomainsListed(const Table &table, const RecordKind &kind, const FieldSpec &field)
{
    return std::any_of(std::begin(table), std::end(table), [&](const DomainField &at) {
        return (!at.kind || kind.path == at.kind) && field.name == at.field;
    });
}

// JSON objects whose items are numbers, by key (a leg's miles by state, as
// the router answered them).
constexpr DomainField numberObjects[] = {
    { "movements", "milesPerState" },
};

// Fields its page marks mandatory that a new record may still leave out (an
// order the service makes from a tender, a toll the pass's statement
// brings): once written, they hold a value.
constexpr DomainField mandatoryFields[] = {
    { "orders", "rate" },
    { "orders", "customerId" },
    { "tolls", "transponder" },
    { "tolls", "transactionDate" },
};

// Addresses and phone numbers that their names do not tell.
constexpr DomainField emailFields[] = {
    { "email-smtp-providers", "emailFrom" },
    { "email-smtp-providers", "emailReplyTo" },
};

// The ceiling of a number by what it counts, from its name: miles and what
// a truck's meters read, a port, a whole count or an id, else money (an
// amount, a rate, a weight or size, a count of things).
struct DomainCeiling
{
    std::initializer_list<const char *> parts; // any of them in the name, case aside
    double ceiling;
};

const DomainCeiling ceilings[] = {
    // What a truck's meters read: the pages take eight digits.
    { { "odometer", "enginehours", "nextoilchange", "nextpm" }, 1e8 },
    { { "miles", "mileage", "distance" }, 1e7 },
    { { "margin", "percent" }, 1e3 },
    { { "port" }, 65535 },
};

constexpr double moneyCeiling = 1e9;       // 999,999,999 and cents
constexpr double idCeiling = 9007199254740991; // the largest whole number a JSON double holds

std::string fieldDomainsLower(const std::string &text)
{
    std::string lower;
    for (char c : text)
        lower += char(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

double fieldDomainsCeiling(const FieldSpec &field)
{
    const std::string name = fieldDomainsLower(field.name);
    const bool endsId = name.size() > 2 && name.compare(name.size() - 2, 2, "id") == 0;
    if (field.type == FieldType::Integer && (!field.names.empty() || endsId))
        return idCeiling;
    for (const DomainCeiling &ceiling : ceilings)
        for (const char *part : ceiling.parts)
            if (name.find(part) != std::string::npos)
                return ceiling.ceiling;
    return moneyCeiling;
}

FieldDomain::Form fieldDomainsForm(const RecordKind &kind, const FieldSpec &field)
{
    const std::string name = fieldDomainsLower(field.name);
    const auto ends = [&](const char *part) {
        const std::size_t size = std::strlen(part);
        return name.size() >= size && name.compare(name.size() - size, size, part) == 0;
    };
    if (ends("email") || fieldDomainsListed(emailFields, kind, field))
        return FieldDomain::Form::Email;
    if (ends("phone") || ends("phonenumber") || ends("fax") || ends("faxnumber"))
        return FieldDomain::Form::Phone;
    return FieldDomain::Form::Any;
}

std::vector<std::string> fieldDomainsKeys(const Enumeration &list)
{
    std::vector<std::string> keys;
    for (const EnumerationKey &key : list.keys)
        keys.emplace_back(key.key);
    return keys;
}

// A field a user writes that holds a key of a fixed list takes only the
// keys of its list (records/Enumerations.h), its owner's where owners differ.
void fieldDomainsChoose(const RecordKind &kind, FieldSpec &field)
{
    if (!field.writable)
        return;
    FieldDomain &domain = field.domain;
    if (const Enumeration *list = enumerations::of(kind, field.name))
        domain.choices = fieldDomainsKeys(*list);
    for (const EnumeratedField &at : enumerations::fields())
        if (!at.owner.empty() && at.kind == kind.path && at.field == field.name)
            domain.choicesUnder.emplace_back(std::string(at.owner), fieldDomainsKeys(*at.list));
}

void declareDomain(const RecordKind &kind, FieldSpec &field)
{
    FieldDomain &domain = field.domain;
    domain.mandatory = field.required || fieldDomainsListed(mandatoryFields, kind, field);
    const bool namesRecords = !field.names.empty() && field.names != outsideIds;
    switch (field.type) {
    case FieldType::Text:
        domain.maxBytes = fielddomain::textCap(field);
        domain.idText = namesRecords;
        fieldDomainsChoose(kind, field);
        domain.form = fieldDomainsForm(kind, field);
        break;
    case FieldType::Secret:
        // A password, key or token is capped as a text of its name is.
        domain.maxBytes = fielddomain::textCap(field);
        break;
    case FieldType::Json:
        domain.maxBytes = fielddomain::textCap(field);
        if (namesRecords)
            domain.shape = FieldDomain::Shape::IdList;
        else if (fieldDomainsListed(jsonLists, kind, field))
            domain.shape = FieldDomain::Shape::List;
        for (const DomainObject &object : jsonObjects)
            if ((!object.at.kind || kind.path == object.at.kind) && field.name == object.at.field) {
                domain.shape = FieldDomain::Shape::Object;
                domain.keys.assign(object.keys.begin(), object.keys.end());
            }
        if (fieldDomainsListed(numberObjects, kind, field)) {
            domain.shape = FieldDomain::Shape::MilesByState;
            domain.ceiling = 1e7; // miles
        }
        break;
    case FieldType::Integer:
    case FieldType::Number:
        // What the service books itself (totals, counters, what a rule
        // recounts) may take any value its rules give it.
        if (!field.writable && !fieldDomainsListed(routeSetNumbers, kind, field))
            break;
        domain.ceiling = fieldDomainsCeiling(field);
        if (!fieldDomainsListed(signedNumbers, kind, field))
            domain.min = 0;
        // An order's charge's rate is a discount or credit too (only
        // detention and lumper are above 0, checked by the charge's rules);
        // the charges of drivers, trucks, trailers and staff are amounts.
        if (kind.owned && kind.path == "charges" && field.name == "rate")
            domain.anySignUnder = { "orders" };
        for (const DomainRange &range : ranges)
            if ((!range.at.kind || kind.path == range.at.kind) && field.name == range.at.field) {
                domain.min = range.min;
                domain.max = range.max;
            }
        break;
    case FieldType::Bool:
    case FieldType::Date:
    case FieldType::DateTime:
        break; // their type says it (dates: the window of every date)
    }
}

} // namespace

void declareDomains(std::vector<RecordKind> &kinds)
{
    for (RecordKind &kind : kinds) {
        if (kind.isView())
            continue;
        for (FieldSpec &field : kind.fields)
            if (!field.internal)
                declareDomain(kind, field);
    }
}

} // namespace localserver
