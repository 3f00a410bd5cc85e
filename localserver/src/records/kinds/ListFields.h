#pragma once

#include "records/RecordKind.h"

#include <span>
#include <vector>

namespace localserver {

// A field that the client's lists show: its name and type, for a code
// field the codes demo records take in turn (comma-separated), and the
// title its column carries (in exports).
struct ListField
{
    const char *name;
    FieldType type;
    const char *codes = nullptr;
    const char *label = nullptr;
};

// The fields the lists of one path show.
struct ListKind
{
    const char *path;
    std::span<const ListField> fields;
};

std::span<const ListKind> ordersListFields();
std::span<const ListKind> fleetListFields();
std::span<const ListKind> partnersListFields();
std::span<const ListKind> safetyListFields();
std::span<const ListKind> shopListFields();
std::span<const ListKind> accountingListFields();
std::span<const ListKind> administrationListFields();

// Every path with the fields its lists show.
std::vector<ListKind> listKinds();

// Gives every kind the fields its lists show (a described field or computed
// one of the same name, in any case, stays as it is) and describes the kinds
// that only lists need, then the read-only views over them.
void addListFields(std::vector<RecordKind> &kinds);

} // namespace localserver
