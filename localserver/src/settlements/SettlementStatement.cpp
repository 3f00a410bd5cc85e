#include "settlements/SettlementStatement.h"

#include "exports/PdfDocument.h"
#include "records/KindRegistry.h"
#include "records/ListRequest.h"
#include "records/RecordQuery.h"
#include "records/RecordStore.h"
#include "settlements/DriverPayValues.h"

#include <cmath>
#include <cstdio>

namespace localserver {
namespace {

using driverpay::number;
using driverpay::real;
using driverpay::text;

// A date or date-time as the statement prints it: MM/dd/yyyy.
std::string statementDate(const nlohmann::json &row, const char *key)
{
    const std::string value = text(row, key);
    if (value.size() < 10 || value[4] != '-' || value[7] != '-')
        return value;
    return value.substr(5, 2) + "/" + value.substr(8, 2) + "/" + value.substr(0, 4);
}

std::string statementMiles(double miles)
{
    char out[32];
    std::snprintf(out, sizeof out, "%.3f", std::isfinite(miles) ? miles : 0.0);
    return out;
}

std::string statementAmount(const nlohmann::json &row, const char *key)
{
    return PdfDocument::money(real(row, key, 0));
}

double statementSum(const std::vector<nlohmann::json> &rows, const char *key)
{
    double total = 0;
    for (const auto &row : rows)
        total += real(row, key, 0);
    return total;
}

// The records of `scope` whose `field` names the settlement: by number or,
// as some pay runs stored it, by its text.
std::vector<nlohmann::json> statementItemsOf(RecordStore &store, const ListContext &context,
    const ListScope &scope, const char *field, std::int64_t id, std::vector<std::string> fields)
{
    ListRequest request;
    request.fields = std::move(fields);
    request.search = { { "$or",
        nlohmann::json::array(
            { { { field, { { "$eq", id } } } }, { { field, { { "$eq", std::to_string(id) } } } } }) } };
    request.sort = { { "id", false } };
    return queryRows(store, scope, request, context);
}

std::string statementName(const nlohmann::json &person)
{
    std::string name = text(person, "firstName");
    const std::string last = text(person, "lastName");
    if (!last.empty())
        name += (name.empty() ? "" : " ") + last;
    return name.empty() ? text(person, "name") : name;
}

} // namespace

std::string SettlementStatement::truckUnit(
    RecordStore &store, const ListContext &context, const std::string &tenant, std::int64_t truckId)
{
    if (!truckId)
        return {};
    const auto truck = store.read({ &store.kinds().get("trucks"), tenant, {}, 0 }, truckId, context);
    return truck ? text(*truck, "unitNumber") : std::string();
}

nlohmann::json SettlementStatement::fuelCardRow(const nlohmann::json &r)
{
    std::string place = text(r, "locationName");
    for (const char *key : { "city", "state" })
        if (!text(r, key).empty())
            place += (place.empty() ? "" : ", ") + text(r, key);
    return { { "date", text(r, "transactionDate") }, { "card", text(r, "cardNumber") },
        { "invoice", text(r, "invoice") }, { "place", place }, { "item", text(r, "item") },
        { "quantity", real(r, "quantity", 0) }, { "amount", real(r, "total", real(r, "amount", 0)) } };
}

nlohmann::json SettlementStatement::expressCodeRow(const nlohmann::json &r)
{
    const double used = real(r, "amountUsed", 0), fee = real(r, "fee", 0);
    return { { "date", text(r, "issuedDate") }, { "refNumber", text(r, "refNumber") },
        { "code", text(r, "code") }, { "comments", text(r, "comments") }, { "amountUsed", used },
        { "fee", fee }, { "total", used + fee } };
}

nlohmann::json SettlementStatement::tollRow(const nlohmann::json &r, const std::string &truck)
{
    return { { "date", text(r, "transactionDate") }, { "truck", truck }, { "plaza", text(r, "plaza") },
        { "location", text(r, "location") }, { "amount", real(r, "amount", 0) } };
}

SettlementStatement SettlementStatement::ofStored(RecordStore &store, const ListContext &context,
    const std::string &tenant, std::int64_t id, const nlohmann::json &s)
{
    SettlementStatement out;
    const auto top = [&](const char *path) { return ListScope { &store.kinds().get(path), tenant, {}, 0 }; };
    const auto read = [&](const char *path, std::int64_t key) {
        return key ? store.read(top(path), key, context) : std::nullopt;
    };
    const std::int64_t driverId = number(s, "driverId"), carrierId = number(s, "carrierId"),
                       userId = number(s, "UserID");
    const bool owner = driverId && text(s, "type") == "Owner";
    out.payee = driverId ? (owner ? "Owner" : "Driver") : carrierId ? "Carrier" : userId ? "Staff" : "";
    std::string name = text(s, "name");
    if (const auto driver = read("drivers", driverId))
        name = statementName(*driver);
    else if (const auto carrier = read("carriers", carrierId))
        name = text(*carrier, "name");
    else if (const auto user = read("users", userId))
        name = text(*user, "name");
    const auto vendor = read("vendors", number(s, "vendorId"));
    const std::string payTo = vendor ? text(*vendor, "name") : std::string();
    std::string company = text(s, "companyName");
    if (const auto invoicing = read("companies", number(s, "invoicingCompanyId")))
        company = text(*invoicing, "name");

    out.title = "Settlement " + std::to_string(id) + (name.empty() ? "" : " - " + name);
    if (owner)
        out.facts.push_back("Payee: " + (payTo.empty() ? name : payTo) + " (owner, for driver " + name + ")");
    else
        out.facts.push_back("Payee: " + (name.empty() ? std::string("-") : name) + " (" + out.payee + ")");
    if (!payTo.empty() && !owner)
        out.facts.push_back("Pay to: " + payTo);
    if (!company.empty())
        out.facts.push_back("Company: " + company);
    out.facts.push_back("Settlement date: " + statementDate(s, "date")
        + "    Cutoff date: " + statementDate(s, "cutoffDate"));
    for (const char *key : { "paycheck", "driverChargesDeductions", "driverChargesReimbursements",
             "driverChargesEarnings", "fuelCards", "moneyCodes", "tolls", "total" })
        out.figures[key] = real(s, key, 0);

    if (driverId) {
        // An owner is paid its share of its driver's movements.
        const std::int64_t moves = owner ? number(s, "pairedSettlementId") : id;
        const double share = real(s, "payValueOwner", 0);
        for (auto &m : statementItemsOf(store, context, top("settlement-movements"), "settlementId", moves,
                 { "loadNumber", "type", "status", "truck", "location", "locationEnd", "startDate", "endDate",
                     "distance", "payUnit", "paycheck" })) {
            const double gross = real(m, "payUnit", 0);
            out.movements.push_back({ { "loadNumber", text(m, "loadNumber") },
                { "type", text(m, "type", text(m, "status")) }, { "truck", text(m, "truck") },
                { "origin", text(m, "location") }, { "destination", text(m, "locationEnd") },
                { "startDate", text(m, "startDate") }, { "endDate", text(m, "endDate") },
                { "distance", real(m, "distance", 0) }, { "payUnit", gross },
                { "paycheck", owner ? std::round(gross * share) / 100 : real(m, "paycheck", 0) } });
        }
        const ListScope charges { store.kinds().findOwned(store.kinds().get("drivers"), "charges"), tenant,
            "drivers", driverId };
        for (auto &c : statementItemsOf(
                 store, context, charges, "settlementID", id, { "date", "type", "description", "rate" }))
            out.charges.push_back(std::move(c));
        for (const auto &f :
            statementItemsOf(store, context, top("fuel-card-transactions"), "settlementId", id,
                { "transactionDate", "cardNumber", "invoice", "locationName", "city", "state", "item",
                    "quantity", "amount", "total" }))
            out.fuelCards.push_back(fuelCardRow(f));
        for (const auto &e : statementItemsOf(store, context, top("express-codes"), "settlementId", id,
                 { "issuedDate", "refNumber", "code", "comments", "amountUsed", "fee" }))
            out.expressCodes.push_back(expressCodeRow(e));
        for (const auto &t : statementItemsOf(store, context, top("tolls"), "settlementId", id,
                 { "transactionDate", "truckId", "plaza", "location", "amount" }))
            out.tolls.push_back(tollRow(t, truckUnit(store, context, tenant, number(t, "truckId"))));
    } else if (carrierId) {
        const ListScope legs { store.kinds().findOwned(store.kinds().get("orders"), "movements"), tenant, {},
            0 };
        for (const auto &m : statementItemsOf(store, context, legs, "carrierSettlementId", id,
                 { "loadNumber", "status", "truckId", "origin", "destination", "dateFrom", "dateTo",
                     "distance", "payUnit" }))
            out.movements.push_back({ { "loadNumber", text(m, "loadNumber") }, { "type", text(m, "status") },
                { "truck", truckUnit(store, context, tenant, number(m, "truckId")) },
                { "origin", text(m, "origin") }, { "destination", text(m, "destination") },
                { "startDate", text(m, "dateFrom") }, { "endDate", text(m, "dateTo") },
                { "distance", real(m, "distance", 0) }, { "payUnit", real(m, "payUnit", 0) },
                { "paycheck", real(m, "payUnit", 0) } });
        for (auto &c : statementItemsOf(store, context, top("carrier-charges"), "settlementId", id,
                 { "date", "type", "description", "rate" }))
            out.charges.push_back(std::move(c));
    } else if (userId) {
        const ListScope charges { store.kinds().findOwned(store.kinds().get("users"), "charges"), tenant,
            "users", userId };
        for (auto &c : statementItemsOf(
                 store, context, charges, "settlementID", id, { "date", "type", "description", "rate" }))
            out.charges.push_back(std::move(c));
    }
    if (number(s, "negativeDriverChargeId") || number(s, "negativeCarrierChargeId")
        || number(s, "negativeUserChargeId"))
        out.note = "The negative total of " + PdfDocument::money(real(s, "total", 0))
            + " is carried to the next settlement as a deduction.";
    return out;
}

std::string SettlementStatement::pdf() const
{
    PdfDocument document;
    document.title = title;
    document.lines = facts;
    using Section = PdfDocument::Section;
    if (payee != "Staff") {
        Section section { "Movements (" + std::to_string(movements.size()) + ")",
            { "Load #", "Type", "Truck", "Origin", "Destination", "Start", "End", "Miles", "Gross Pay",
                "Paycheck" },
            { false, false, false, false, false, false, false, true, true, true }, {}, {}, "No movements" };
        for (const auto &m : movements)
            section.rows.push_back({ text(m, "loadNumber"), text(m, "type"), text(m, "truck"),
                text(m, "origin"), text(m, "destination"), statementDate(m, "startDate"),
                statementDate(m, "endDate"), statementMiles(real(m, "distance", 0)),
                statementAmount(m, "payUnit"), statementAmount(m, "paycheck") });
        section.totals.push_back(
            { "Total", "", "", "", "", "", "", statementMiles(statementSum(movements, "distance")),
                PdfDocument::money(statementSum(movements, "payUnit")),
                PdfDocument::money(statementSum(movements, "paycheck")) });
        document.sections.push_back(std::move(section));
    }
    {
        Section section { "Charges (" + std::to_string(charges.size()) + ")",
            { "Date", "Type", "Description", "Amount" }, { false, false, false, true }, {}, {},
            "No charges" };
        double deductions = 0, reimbursements = 0, earnings = 0;
        for (const auto &c : charges) {
            const std::string type = text(c, "type");
            (type == "Reimbursement"     ? reimbursements
                    : type == "Earnings" ? earnings
                                         : deductions)
                += real(c, "rate", 0);
            section.rows.push_back(
                { statementDate(c, "date"), type, text(c, "description"), statementAmount(c, "rate") });
        }
        section.totals = { { "Deductions", "", "", PdfDocument::money(deductions) },
            { "Reimbursements", "", "", PdfDocument::money(reimbursements) },
            { "Earnings", "", "", PdfDocument::money(earnings) } };
        document.sections.push_back(std::move(section));
    }
    if (payee == "Driver" || payee == "Owner") {
        Section fuel { "Fuel Cards (" + std::to_string(fuelCards.size()) + ")",
            { "Date", "Card", "Invoice", "Location", "Item", "Quantity", "Amount" },
            { false, false, false, false, false, true, true }, {}, {}, "No fuel-card transactions" };
        for (const auto &f : fuelCards)
            fuel.rows.push_back(
                { statementDate(f, "date"), text(f, "card"), text(f, "invoice"), text(f, "place"),
                    text(f, "item"), statementMiles(real(f, "quantity", 0)), statementAmount(f, "amount") });
        fuel.totals.push_back(
            { "Total", "", "", "", "", "", PdfDocument::money(statementSum(fuelCards, "amount")) });
        document.sections.push_back(std::move(fuel));

        Section codes { "Express Codes (" + std::to_string(expressCodes.size()) + ")",
            { "Issued", "Ref #", "Code", "Comments", "Amount Used", "Fee", "Total" },
            { false, false, false, false, true, true, true }, {}, {}, "No express codes" };
        for (const auto &e : expressCodes)
            codes.rows.push_back({ statementDate(e, "date"), text(e, "refNumber"), text(e, "code"),
                text(e, "comments"), statementAmount(e, "amountUsed"), statementAmount(e, "fee"),
                statementAmount(e, "total") });
        codes.totals.push_back(
            { "Total", "", "", "", PdfDocument::money(statementSum(expressCodes, "amountUsed")),
                PdfDocument::money(statementSum(expressCodes, "fee")),
                PdfDocument::money(statementSum(expressCodes, "total")) });
        document.sections.push_back(std::move(codes));

        Section paid { "Tolls (" + std::to_string(tolls.size()) + ")",
            { "Date", "Truck", "Plaza", "Location", "Amount" }, { false, false, false, false, true }, {}, {},
            "No tolls" };
        for (const auto &t : tolls)
            paid.rows.push_back({ statementDate(t, "date"), text(t, "truck"), text(t, "plaza"),
                text(t, "location"), statementAmount(t, "amount") });
        paid.totals.push_back({ "Total", "", "", "", PdfDocument::money(statementSum(tolls, "amount")) });
        document.sections.push_back(std::move(paid));
    }
    Section summary { "Totals", { "", "Amount" }, { false, true }, {}, {}, {} };
    const auto figure = [&](const char *label, const char *key) {
        summary.rows.push_back({ label, statementAmount(figures, key) });
    };
    figure("Paycheck", "paycheck");
    figure("Reimbursements", "driverChargesReimbursements");
    figure("Earnings", "driverChargesEarnings");
    figure("Deductions", "driverChargesDeductions");
    if (payee == "Driver" || payee == "Owner") {
        figure("Fuel cards", "fuelCards");
        figure("Express codes", "moneyCodes");
        figure("Tolls", "tolls");
    }
    summary.totals.push_back({ "Total", statementAmount(figures, "total") });
    document.sections.push_back(std::move(summary));
    if (!note.empty())
        document.sections.push_back({ note, {}, {}, {}, {}, {} });
    return document.write();
}

} // namespace localserver
