#include "DoorKinds.h"

#include "records/KindRegistry.h"
#include "records/kinds/Kinds.h"

namespace localserver::test {

void PrintTo(const DoorKind &kind, std::ostream *out)
{
    *out << kind.name();
}

std::vector<DoorKind> doorKinds()
{
    const KindRegistry kinds(describedKinds());
    std::vector<DoorKind> out;
    for (const auto &kind : kinds.kinds()) {
        if (kind->owned || kind->isView())
            continue;
        out.push_back({ {}, kind->path });
        for (const std::string &child : kind->children)
            if (const RecordKind *owned = kinds.findOwned(*kind, child); owned && !owned->isView())
                out.push_back({ kind->path, child });
    }
    return out;
}

} // namespace localserver::test
