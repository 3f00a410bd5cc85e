#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace localserver {

class Caller;
struct RecordTarget;

namespace gate {

struct NamedRight;

// The shape of a request to the records: "orders/:id/bids/:id/approve".
std::string shapeOf(const RecordTarget &target);

// The number of a right of the catalogue by its name ("OrderEdit");
// `administratorOnly` for "Administrator", `serviceOnly` (held by no one)
// for a name the catalogue's copy lacks.
int rightNumber(std::string_view name);
// The rights of the catalogue the records' shapes name besides
// gate::namedRights() (the tests hold both to the program's catalogue).
std::span<const NamedRight> shapeRights();

// 403 unless the caller holds one of the rights (an empty list lets everyone
// through).
void requireAny(const Caller &caller, std::initializer_list<int> rights);
void requireAny(const Caller &caller, const std::vector<int> &rights);

// 403 unless the caller may send e-mail of this configuration type
// ("General", "User", "Settlements", "Invoicing") as the company.
void requireMailing(const Caller &caller, std::string_view type);

// 403 unless the caller may schedule a job of this type and action (key
// names): settlements' jobs from the settlement pages, invoicing's from the
// invoicing screen.
void requireScheduling(const Caller &caller, std::string_view type, std::string_view action);

} // namespace gate
} // namespace localserver
