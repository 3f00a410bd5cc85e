#include "records/kinds/Kinds.h"

#include <algorithm>

namespace localserver {

void addClaimFields(std::vector<RecordKind> &kinds)
{
    // The people of a claim (adjusters, the claimant's agents) are contacts
    // under it, "claims/<id>/contacts", counted on the claim's Contacts tab.
    for (RecordKind &kind : kinds) {
        // A claim's contact names its claim, as a customer's names its customer.
        if (kind.owned && kind.path == "contacts" && !kind.field("claimId"))
            kind.fields.push_back(field("claimId", FieldType::Integer, "Claim"));
        if (kind.owned || kind.path != "claims")
            continue;
        if (std::find(kind.children.begin(), kind.children.end(), "contacts") == kind.children.end())
            kind.children.push_back("contacts");
        if (!kind.counter("contacts"))
            kind.counters.push_back({ "contacts", "contacts", "" });
    }
}

} // namespace localserver
