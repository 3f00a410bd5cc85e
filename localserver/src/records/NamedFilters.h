#pragma once

#include <string>
#include <vector>

namespace localserver {

// A filter the client names instead of writing it: {"<name>": {"$sqlreplace":
// [ids]}} keeps the records one of whose `fields` holds one of the ids. The
// query is fixed here and the ids are bound; no request text becomes SQL.
//
// A filter over JSON lists (`jsonList`) keeps the records one of whose
// lists holds one of the ids (as a number or as the "id" of an object), and
// those whose lists are all empty when `emptyMatches`; it is also written
// {"<name>": {"$eq": id}}.
struct NamedFilter
{
    std::string kind; // path of the kind (or of the kind a view reads)
    std::string name;
    std::vector<std::string> fields;
    bool jsonList = false;
    bool emptyMatches = false;
};

// The named filter of the kind, or null: any other $sqlreplace is refused.
const NamedFilter *namedFilter(const std::string &kind, const std::string &name);

// A set of records the client names with "NOT INSQL" or "INSQL" instead of
// writing its SQL: {"id": {"$notinsql": "<name>"}} or {"id": {"$insql":
// "<name>"}} (or ["<name>"]). Each is a fixed query of the server; any other
// $notinsql or $insql is refused.
//   trailers "unassignedTrailers" (NOT INSQL): the active trailers that are on no truck.
//   multipoint-inspections "unassignedInspections" (NOT INSQL): the
//   inspections that no work order names.
//   vehicle-inspections "inboundOutboundFilter" (INSQL): the outbound
//   inspections that no inbound inspection links.
bool isNamedSet(const std::string &kind, const std::string &name, bool inSet = false);

} // namespace localserver
