/*
 * Builds the record kinds for outside carriers: the carrier itself, its contacts, its insurance
 * policies and its charges. Each builder fills a RecordKind with fields, the names clients may
 * write, and sorting, and carrierKinds() returns the four in one vector. The three dependent kinds
 * point back to their carrier through a required, indexed "carrierId". addCarrierFields() works
 * differently: it extends the "settlements" kind inside a list that already exists, so that kind
 * must be in the list before the call. The carrier's settlements counter names the very field
 * added there.
 */
#include "records/kinds/Kinds.h"

#include <algorithm>

namespace localserver {
namespace {

// The carrier record that the other kinds here refer to by id. Its field list and its writable
// list name the same 29 fields, so a field added to one needs a decision about the other.
RecordKind carriersKind()
{
    RecordKind carriers;
    carriers.path = "carriers";
    carriers.fields = { indexed(required(text("name", "Name"))), text("legalName", "Legal name"),
        text("scac", "SCAC"), text("address", "Address"), text("city", "City"),
        indexed(text("state", "State")), text("zip", "ZIP"), text("country", "Country"),
        text("usdot", "USDOT"), text("mcNumber", "MC number"), text("phoneNumber", "Phone"),
        text("faxNumber", "Fax"), text("email", "E-mail"), text("taxId", "Tax id"),
        text("website", "Website"), text("eldProvider", "ELD provider"),
        text("ferrowProvider", "TMS provider"), text("factoringCompany", "Factoring company"),
        text("macropointId", "Macropoint id"), field("contractDate", FieldType::Date, "Contract date"),
        field("creditCheckDate", FieldType::Date, "Credit check date"),
        field("safetyRatingDate", FieldType::Date, "Safety rating date"),
        withDefault(field("daysToPay", FieldType::Integer, "Days to pay"), 0),
        withDefault(text("safetyRating", "Safety rating"), "None"),
        indexed(withDefault(field("active", FieldType::Bool, "Active"), true)),
        withDefault(field("monitorIns", FieldType::Bool, "Insurance monitored"), false),
        withDefault(field("certInsOnFile", FieldType::Bool, "Insurance certificate on file"), false),
        withDefault(field("f1099", FieldType::Bool, "1099"), false),
        withDefault(field("creditApproved", FieldType::Bool, "Credit approved"), false) };
    // The carrier's page and the carriers' import.
    declareWritable(carriers,
        { "name", "legalName", "scac", "address", "city", "state", "zip", "country", "usdot", "mcNumber",
            "phoneNumber", "faxNumber", "email", "taxId", "website", "eldProvider", "ferrowProvider",
            "factoringCompany", "macropointId", "contractDate", "creditCheckDate", "safetyRatingDate",
            "daysToPay", "safetyRating", "active", "monitorIns", "certInsOnFile", "f1099",
            "creditApproved" });
    // Each entry gives the counter's name, the path of the counted kind and the field that ties it
    // to the carrier. The contacts, insurance and charges kinds below declare carrierId
    // themselves; settlements get theirs from addCarrierFields(), so renaming the field means
    // changing all of these places.
    carriers.counters = { { "files", "files", "" }, { "contacts", "carrier-contacts", "carrierId" },
        { "insurance", "carrier-insurance", "carrierId" }, { "charges", "carrier-charges", "carrierId" },
        { "settlements", "settlements", "carrierId" }, { "comments", "comments", "" } };
    // Both hints test the same condition, active equal to false, so that the grey colour and the
    // tooltip appear together. Change one condition and the other must follow.
    carriers.hints = { { HintSpec::Kind::Color, {}, { { "active", { { "$eq", false } } } }, "#9e9e9e" },
        { HintSpec::Kind::ToolTip, {}, { { "active", { { "$eq", false } } } }, "Inactive carrier" } };
    carriers.defaultSort = { "name||ASC" };
    // Files and photos are kinds for records with attachments, and the "files" counter above
    // counts on this flag being set.
    carriers.attachments = true;
    return carriers;
}

// The people to call at a carrier; one of them may be the primary contact.
RecordKind carrierContactsKind()
{
    // carrierId is required because a contact has no meaning without its carrier, and indexed
    // because contacts are looked up and counted by it.
    RecordKind contacts;
    contacts.path = "carrier-contacts";
    contacts.fields = { indexed(required(field("carrierId", FieldType::Integer, "Carrier"))),
        required(text("name", "Name")), text("title", "Title"), text("phone", "Phone"), text("fax", "Fax"),
        text("email", "E-mail"), text("tollFreeNumber", "Toll-free number"),
        text("afterHoursNumber", "After hours number"), text("comments", "Notes"),
        withDefault(field("isPrimary", FieldType::Bool, "Primary"), false) };
    // The contact's form.
    declareWritable(contacts,
        { "carrierId", "name", "title", "phone", "fax", "email", "tollFreeNumber", "afterHoursNumber",
            "comments", "isPrimary" });
    // Higher ids come first, so of contacts 3 and 8 the list starts with 8.
    contacts.defaultSort = { "id||DESC" };
    return contacts;
}

// A carrier's insurance policies: cargo, liability and company workers.
RecordKind carrierInsuranceKind()
{
    // One record is one policy, with its kind of cover in the required "type", so a carrier with
    // cargo and liability cover has two records. An amount left out is stored as 0.
    RecordKind insurance;
    insurance.path = "carrier-insurance";
    insurance.fields = { indexed(required(field("carrierId", FieldType::Integer, "Carrier"))),
        required(text("type", "Type")), field("date", FieldType::Date, "Date"), text("company", "Company"),
        text("policy", "Policy"), withDefault(field("amount", FieldType::Number, "Amount"), 0),
        text("agentName", "Agent name"), text("agentPhone", "Agent phone"),
        text("agentEmail", "Agent e-mail") };
    // The policy's form.
    declareWritable(insurance,
        { "carrierId", "type", "date", "company", "policy", "amount", "agentName", "agentPhone",
            "agentEmail" });
    insurance.defaultSort = { "id||DESC" };
    return insurance;
}

// Deductions, reimbursements and earnings of outside carriers, paid through
// carrier settlements; the expense account belongs to one invoicing company.
RecordKind carrierChargesKind()
{
    RecordKind charges;
    charges.path = "carrier-charges";
    // settlementId and negativeSettlementId are separate fields, each indexed, so a charge can
    // name the settlement that pays it and another that carries a negative rest. Neither is in the
    // writable list below, and "active" is left out of it too.
    charges.fields = { indexed(required(field("carrierId", FieldType::Integer, "Carrier"))),
        indexed(field("date", FieldType::Date, "Date")), withDefault(text("type", "Type"), "None"),
        withDefault(field("rate", FieldType::Number, "Rate"), 0), text("description", "Description"),
        field("accountId", FieldType::Integer, "Expense account"),
        field("companyId", FieldType::Integer, "Invoicing company"),
        indexed(field("settlementId", FieldType::Integer, "Settlement")),
        indexed(field("negativeSettlementId", FieldType::Integer, "Negative settlement")),
        withDefault(field("active", FieldType::Bool, "Active"), true) };
    // The charge's form; the settlements that pay it (or carry its negative
    // rest) and whether it is still active are the pay run's.
    declareWritable(
        charges, { "carrierId", "date", "type", "rate", "description", "accountId", "companyId" });
    // The first word of each relation is the name the computed fields use: "{account.name}" goes
    // through "account" to the record whose id is in accountId. Renaming a relation therefore
    // breaks the template that mentions it.
    charges.relations = { { "account", "accounts", "accountId" }, { "company", "companies", "companyId" } };
    charges.computed = { { "invoicingCompany", FieldType::Text, "{company.name}", "Invoicing company" },
        { "expenseAccount", FieldType::Text, "{account.name}", "Expense account" } };
    // The id settles ties between charges of one date: with charges 4 and 9 on the same day, 9 is
    // listed first.
    charges.defaultSort = { "date||DESC", "id||DESC" };
    return charges;
}

// Returns the first kind with this path that is not owned, or null when there is none. The pointer
// refers to an element of the caller's vector, so adding kinds to that vector may leave it
// dangling.
RecordKind *findKind(std::vector<RecordKind> &kinds, const std::string &path)
{
    // The path alone is not enough, since owned kinds carry paths too; the owned flag keeps a kind
    // of that sort from being taken for the standalone one.
    const auto it = std::find_if(
        kinds.begin(), kinds.end(), [&](const RecordKind &kind) { return kind.path == path && !kind.owned; });
    return it == kinds.end() ? nullptr : &*it;
}

} // namespace

// Makes a fresh vector on each call, so the caller is free to alter the kinds it gets.
std::vector<RecordKind> carrierKinds()
{
    std::vector<RecordKind> kinds;
    kinds.push_back(carriersKind());
    kinds.push_back(carrierContactsKind());
    kinds.push_back(carrierInsuranceKind());
    kinds.push_back(carrierChargesKind());
    return kinds;
}

// Changes the list in place and does nothing when it holds no standalone "settlements" kind, so a
// call made too early is silently lost.
void addCarrierFields(std::vector<RecordKind> &kinds)
{
    // Carrier settlements share the pay runs' kind: they name their carrier
    // and carry the PDFs of the run as files.
    if (RecordKind *settlements = findKind(kinds, "settlements")) {
        // The check keeps the field from being added twice, whether the kind already declares it
        // or this function runs again on the same list.
        if (!settlements->field("carrierId"))
            settlements->fields.push_back(indexed(field("carrierId", FieldType::Integer, "Carrier")));
        settlements->attachments = true;
    }
}

} // namespace localserver
