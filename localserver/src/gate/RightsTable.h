#pragma once

#include "records/RecordKind.h"

#include <span>
#include <string_view>
#include <vector>

namespace localserver::gate {

// The rights of the service's records, by the numbers the program knows its
// rights by. The service keeps its own copy of the program's catalogue (it
// shares no code with the program): a kind's view, add, edit and delete
// rights, and the rights that guard single fields. Each right is declared: 0
// is no right (a write that asks it is refused), `everyone` lets every user
// of the company through, for the reason the row gives.
struct KindRow
{
    std::string_view kind; // top-level kind, or "<owner>/<owned>"
    int add = 0;
    int edit = 0;
    int remove = 0;
    // Reading its lists and records (0 on an owned kind: its owner's).
    int view = 0;
    // Why the rights marked `everyone` are every user's.
    std::string_view open = {};
};

// A right only an administrator holds (the company's settings), and one no
// signed-in user holds (what the service alone writes, such as an order's
// history).
constexpr int administratorOnly = -1;
constexpr int serviceOnly = -2;
// Written through routes that check the rights of their pages themselves:
// the gate lets every user of the company through to a single write, and
// refuses a bulk write, which no such route checks.
constexpr int checkedByItsRoute = -3;
// Every user of the company, for the reason its row gives.
constexpr int everyone = -4;

// Rights numbered from here stand for any one of several rights of the
// catalogue (a kind shown by pages that ask different rights); the catalogue's
// own numbers stay far below.
constexpr int eitherRightBase = 1 << 20;
// The rights one of which holds such a right; empty for any other number.
std::span<const int> eitherRights(int right);

// Every top-level kind, and the owned kinds whose rights are not their owner's.
std::span<const KindRow> kindRows();
// The row of a kind ("orders", "orders/movements"); null for none.
const KindRow *kindRow(std::string_view kind);

// A right of the catalogue that the service checks, by the name the program
// knows it by ("DriverFinancialDataView") and its number.
struct NamedRight
{
    std::string_view name;
    int number = 0;
};
std::span<const NamedRight> namedRights();

// The fields a user without the kind's view right reads of its records
// (besides "id"); empty for a kind every user reads whole.
std::vector<std::string_view> pickerFields(std::string_view kind);

// The right that reads the records a record's tab lists under it (a
// driver's charges), besides the record's own view right; 0 for none.
int ownedViewRight(std::string_view ownerKind, std::string_view ownedKind);

// Marks the fields of the described kinds with the rights that read and
// write them.
void addFieldRights(std::vector<RecordKind> &kinds);

} // namespace localserver::gate
