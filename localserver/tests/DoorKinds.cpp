/*
 * Lists the record kinds that tests run over as parameters, and works out which writes each one
 * accepts. doorKinds() walks the shared registry once, describedKindOf() leads an entry back to
 * its description, and doorKindsWhere() filters by that description. kindDoors() reads a dispatch
 * table it is given instead, and newestRecordOf() asks a running world where to write. A kind is
 * identified by owner path and own path together, so one child under two owners stays two entries.
 */
#include "DoorKinds.h"

#include "DemoWorld.h"

#include "records/KindRegistry.h"
#include "records/RecordDispatch.h"
#include "records/kinds/Kinds.h"

#include <cctype>

namespace localserver::test {

void PrintTo(const DoorKind &kind, std::ostream *out)
{
    *out << kind.name();
}

const KindRegistry &describedRegistry()
{
    // Built on the first call, so a table in another source file can use it while that file's
    // statics are still being initialised.
    static const KindRegistry kinds(describedKinds());
    return kinds;
}

std::vector<DoorKind> doorKinds()
{
    // Listed once a process: every table over the kinds names its cases
    // from it when the test program starts.
    static const std::vector<DoorKind> listed = [] {
        const KindRegistry &kinds = describedRegistry();
        std::vector<DoorKind> out;
        for (const auto &kind : kinds.kinds()) {
            // Owned kinds are added below through their owner; taken here as well they would be
            // listed as top-level. Skipping a view also skips its children.
            if (kind->owned || kind->isView())
                continue;
            out.push_back({ {}, kind->path });
            for (const std::string &child : kind->children)
                if (const RecordKind *owned = kinds.findOwned(*kind, child); owned && !owned->isView())
                    out.push_back({ kind->path, child });
        }
        return out;
    }();
    return listed;
}

const RecordKind *describedKindOf(const DoorKind &kind)
{
    const KindRegistry &kinds = describedRegistry();
    if (kind.owner.empty())
        return kinds.find(kind.kind);
    const RecordKind *owner = kinds.find(kind.owner);
    return owner ? kinds.findOwned(*owner, kind.kind) : nullptr;
}

std::vector<DoorKind> doorKindsWhere(bool (*keep)(const DoorKind &kind, const RecordKind *described))
{
    std::vector<DoorKind> out;
    for (const DoorKind &kind : doorKinds())
        if (keep(kind, describedKindOf(kind)))
            out.push_back(kind);
    return out;
}

std::string doorKindTestName(const ::testing::TestParamInfo<DoorKind> &info)
{
    std::string name;
    // GoogleTest accepts only letters, digits and underscores in a case name, so the slash of an
    // owned kind has to go.
    for (char c : info.param.name())
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

KindDoors kindDoors(const RecordDispatch &table, const DoorKind &kind)
{
    const std::string base = kind.owner.empty() ? kind.kind : kind.owner + "/:id/" + kind.kind;
    KindDoors doors;
    for (const RecordDispatch::Entry &entry : table.entries()) {
        if (!entry.kind || entry.kind->path != kind.kind || entry.ownerKind != kind.owner)
            continue;
        // Set before the service check, so a kind with service shapes alone is described yet has
        // no doors.
        doors.described = entry.kind;
        if (entry.shape.rights.rule == ShapeRights::Rule::Service)
            continue;
        const std::string &method = entry.shape.method;
        const std::string &shape = entry.shape.shape;
        // For "stops" under "orders" the base is "orders/:id/stops" and a record is
        // "orders/:id/stops/:id"; a singleton has no id, so its base is the record.
        const bool record = shape == base + "/:id" || (entry.kind->singleton && shape == base);
        doors.create = doors.create || (method == "POST" && shape == base && !entry.kind->singleton);
        doors.change = doors.change || (method == "PUT" && record);
        doors.patch = doors.patch || (method == "PATCH" && record);
        doors.bulk = doors.bulk || (method == "POST" && shape == base + "/bulk");
    }
    return doors;
}

DoorRecord newestRecordOf(DemoWorld &world, const DoorKind &kind, bool singleton)
{
    if (singleton)
        return { kind.kind, world.read(kind.kind).value("id", std::int64_t(0)) };
    if (kind.owner.empty())
        return { kind.kind, world.firstOf(kind.kind, nullptr, "id||DESC") };
    const nlohmann::json owners = world.read(
        kind.owner + "/list?limit=20&fields=id&sort=" + httplib::detail::encode_query_param("id||DESC"));
    std::string first;
    for (const nlohmann::json &row : DemoWorld::recordsOf(owners)) {
        const std::string path = kind.owner + "/" + std::to_string(row.value("id", 0)) + "/" + kind.kind;
        // Owners come newest first. If owner 9 holds nothing and owner 8 does, owner 8's path is
        // returned; if none does, owner 9's path goes back with id 0.
        if (first.empty())
            first = path;
        if (const std::int64_t id = world.firstOf(path, nullptr, "id||DESC"))
            return { path, id };
    }
    return { first, 0 };
}

} // namespace localserver::test
