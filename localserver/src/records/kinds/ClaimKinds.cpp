#include "records/kinds/Kinds.h"

#include <algorithm>
#include <initializer_list>

namespace localserver {
namespace {

void claimKindsAddMissing(RecordKind &kind, std::initializer_list<FieldSpec> specs)
{
    for (const FieldSpec &spec : specs) {
        FieldSpec *known = nullptr;
        for (FieldSpec &f : kind.fields)
            if (f.name == spec.name)
                known = &f;
        if (!known)
            kind.fields.push_back(spec);
        else {
            // A record keeps it as its own field, with the record's type
            // (an order reference is an id, not the list's text).
            known->listed = false;
            known->type = spec.type;
        }
    }
}

void addRelation(RecordKind &kind, RelationSpec relation)
{
    for (const RelationSpec &r : kind.relations)
        if (r.name == relation.name)
            return;
    kind.relations.push_back(std::move(relation));
}

// What an accident and a claim keep beyond the columns of their lists: the
// places (locations), the claimant, PADA facility and towing company
// (vendors), the company, coordinator and the description.
void addRecordFields(RecordKind &kind)
{
    const auto id = [](const char *name, const char *label) { return field(name, FieldType::Integer, label); };
    if (kind.path == "accidents") {
        claimKindsAddMissing(kind,
            { text("description", "Description"), id("locationId", "Location"),
                id("towingLocationId", "Towing location"), id("claimantId", "Claimant"),
                id("padaCompanyId", "PADA facility"), id("companyId", "Company"), id("driverId", "Driver") });
        return;
    }
    claimKindsAddMissing(kind,
        { text("description", "Description"), id("locationId", "Location"), id("claimantId", "Claimant"),
            id("coordinatorId", "Coordinator"), id("companyId", "Company"),
            field("towing", FieldType::Bool, "Towing"), id("towingCompanyId", "Towing company"),
            id("towingLocationId", "Towing location"), id("driverId", "Driver"), id("orderId", "Order") });
    addRelation(kind, { "driver", "drivers", "driverId" });
    addRelation(kind, { "order", "orders", "orderId" });
}

} // namespace

void addClaimFields(std::vector<RecordKind> &kinds)
{
    // An accident and a claim linked from either side: one row a pair,
    // reached only through "accidents/<a>/claims/<c>" and
    // "claims/<c>/accidents/<a>".
    if (std::none_of(kinds.begin(), kinds.end(), [](const RecordKind &k) { return k.path == "claim-accident-links"; })) {
        RecordKind links;
        links.path = "claim-accident-links";
        links.defaultSort = { "id||ASC" };
        // Linked from either record's tab.
        declareWritable(links, { "claimId", "accidentId" });
        links.fields = { required(indexed(field("claimId", FieldType::Integer, "Claim"))),
            required(indexed(field("accidentId", FieldType::Integer, "Accident"))) };
        kinds.push_back(std::move(links));
    }
    const auto setCounter = [](RecordKind &kind, const char *tab, const char *key) {
        for (CounterSpec &c : kind.counters)
            if (c.tab == tab) {
                c = { tab, "claim-accident-links", key };
                return;
            }
        kind.counters.push_back({ tab, "claim-accident-links", key });
    };
    const auto addComputed = [](RecordKind &kind, const char *name, const char *expression) {
        for (const ComputedSpec &c : kind.computed)
            if (c.name == name)
                return;
        kind.computed.push_back({ name, FieldType::Text, expression, {} });
    };
    // The people of a claim (adjusters, the claimant's agents) are contacts
    // under it, "claims/<id>/contacts", counted on the claim's Contacts tab.
    for (RecordKind &kind : kinds) {
        // A claim's contact names its claim, as a customer's names its customer.
        if (kind.owned && kind.path == "contacts" && !kind.field("claimId")) {
            kind.fields.push_back(field("claimId", FieldType::Integer, "Claim"));
            // The contact's form names its claim (the kind's rules hold it to
            // the path's).
            declareWritable(kind, { "claimId" });
        }
        // The driver's, truck's and trailer's tabs name a record's equipment
        // by its unit numbers.
        if (!kind.owned && (kind.path == "accidents" || kind.path == "claims")) {
            addComputed(kind, "truckName",
                "SELECT t.\"unitNumber\" FROM \"rec_trucks\" t WHERE t.id = {truckId} AND t.tenant_id = {tenant_id}");
            addComputed(kind, "trailerName",
                "SELECT t.\"unitNumber\" FROM \"rec_trailers\" t WHERE t.id = {trailerId}"
                " AND t.tenant_id = {tenant_id}");
        }
        if (!kind.owned && kind.path == "accidents") {
            addRecordFields(kind);
            // The accident's page.
            declareWritable(kind,
                { "description", "locationDescription", "trailerId", "truckId", "driverId", "locationId",
                    "status", "caseNumber", "fileNumber", "claimantId", "dateOfLost", "insuranceReportedDate",
                    "damagesCost", "orderId", "towing", "companyId", "pada", "padaCompanyId",
                    "towingLocationId", "injury", "loses", "cargoDamage", "policeCalled", "dotRecordable",
                    "citation", "witnesses", "otherPassengers", "humanFatality", "bodilyInjury",
                    "towAwayAccident" });
            setCounter(kind, "claims", "accidentId");
            // The names the claim's Accidents tab lists them by.
            addComputed(kind, "accidentStatus", "{status}");
        }
        if (kind.owned || kind.path != "claims")
            continue;
        addRecordFields(kind);
        // The claim's page.
        declareWritable(kind,
            { "description", "orderId", "trailerId", "truckId", "driverId", "coordinatorId", "locationId",
                "status", "type", "caseNumber", "fileNumber", "claimantId", "dateOfLost", "preventable",
                "companyId", "towing", "towingCompanyId", "towingLocationId", "checkNumber", "amount",
                "amountClaimed", "amountPaidByOo", "amountPaidByIc", "amountPaidByAp", "amountDeclined",
                "amountSalvaged", "amountSubrogated" });
        setCounter(kind, "accidents", "claimId");
        // The names the accident's Claims tab lists them by.
        addComputed(kind, "claimType", "{type}");
        addComputed(kind, "descriptionShort", "substr({description}, 1, 100)");
        if (std::find(kind.children.begin(), kind.children.end(), "contacts") == kind.children.end())
            kind.children.push_back("contacts");
        if (!kind.counter("contacts"))
            kind.counters.push_back({ "contacts", "contacts", "" });
    }
}

} // namespace localserver
