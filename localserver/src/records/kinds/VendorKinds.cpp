/*
 * Completes the "vendors" kind inside a list of kinds built beforehand: it gains the payee and
 * bank fields, the right to write them, a files counter and attachments. The kind is looked up
 * first and changed in place, so the call has an effect only when the list already holds a
 * "vendors" kind that is not owned.
 */
#include "records/kinds/Kinds.h"

#include <algorithm>

namespace localserver {
namespace {

// The pointer refers to an element of the vector itself, so it holds only until kinds are added or
// removed; null means no match.
RecordKind *vendorKind(std::vector<RecordKind> &kinds)
{
    const auto it = std::find_if(kinds.begin(), kinds.end(),
        [](const RecordKind &kind) { return kind.path == "vendors" && !kind.owned; });
    return it == kinds.end() ? nullptr : &*it;
}

} // namespace

void addVendorFields(std::vector<RecordKind> &kinds)
{
    RecordKind *vendors = vendorKind(kinds);
    if (!vendors)
        return;
    // The payee's profile and the bank data its NACHA payments are made to.
    const FieldSpec fields[] = { text("vendorName", "Vendor name"), text("firstName", "First name"),
        text("lastName", "Last name"), text("address", "Address"), text("city", "City"),
        text("state", "State"), text("zip", "ZIP"), text("country", "Country"), text("phoneNumber", "Phone"),
        text("faxNumber", "Fax"), text("email", "E-mail"), text("mcNumber", "MC number"),
        text("usdot", "USDOT"), text("taxId", "Tax id"), text("comments", "Comments"),
        text("bankName", "Bank name"), text("bankNumber", "Bank number"),
        text("originatorIdentifier", "Originator identifier"), guarded(text("accountNumber", "Account number")),
        guarded(text("routing", "Routing number")), withDefault(text("type", "Type"), "NA"),
        withDefault(text("businessType", "Business type"), "None"),
        withDefault(field("f1099", FieldType::Bool, "1099"), false) };
    // A field the lists described first takes its real description (a new
    // vendor's type is "NA").
    for (const FieldSpec &spec : fields) {
        // Searched anew for each spec, since a push_back may invalidate earlier iterators. A
        // "type" still marked listed is overwritten where it stands; one not so marked keeps its
        // own description and default.
        const auto listed = std::find_if(vendors->fields.begin(), vendors->fields.end(),
            [&](const FieldSpec &field) { return field.name == spec.name; });
        if (listed == vendors->fields.end())
            vendors->fields.push_back(spec);
        else if (listed->listed)
            *listed = spec;
    }
    // The vendor's page and the vendors' import.
    for (const FieldSpec &spec : fields)
        vendors->writable.push_back(spec.name);
    // An existing "files" counter stays as it was described.
    if (std::none_of(vendors->counters.begin(), vendors->counters.end(),
            [](const CounterSpec &counter) { return counter.tab == "files"; }))
        vendors->counters.push_back({ "files", "files", "" });
    vendors->attachments = true;
}

} // namespace localserver
