#include "records/kinds/Kinds.h"

namespace localserver {

void addCommentOwners(std::vector<RecordKind> &kinds)
{
    // The safety and shop records users comment on and file documents for.
    for (RecordKind &kind : kinds)
        if (!kind.owned
            && (kind.path == "inspections" || kind.path == "claims" || kind.path == "parts"
                || kind.path == "accidents" || kind.path == "tickets"))
            kind.attachments = true;
}

} // namespace localserver
