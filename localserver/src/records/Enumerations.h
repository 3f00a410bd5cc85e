#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace localserver {

struct RecordKind;

// One key of a fixed list and the number the program names it by.
struct EnumerationKey
{
    std::string_view key;
    int number;
};

// A fixed list of keys as the program declares it. A numbered list is one
// of the program's enumerations: its records hold the key ("Dispatcher"),
// its filters may name it by its number (1), and its lists sort by number.
// A list of codes ("BE", a late reason) has no numbers.
struct Enumeration
{
    std::string_view name; // the program's name of it ("UserModel::Type")
    std::vector<EnumerationKey> keys;
    bool numbered = true;

    const EnumerationKey *byNumber(long long number) const;
    const EnumerationKey *byKey(std::string_view key) const;
};

// A field that holds a key of one enumeration: under every owner, or
// (`owner` set) under that owner only, where owners keep other lists (an
// order's charges and a driver's).
struct EnumeratedField
{
    std::string_view kind; // a kind's path, or a view's
    std::string_view field;
    const Enumeration *list;
    std::string_view owner = {};
};

namespace enumerations {

// Every field that holds a key of a fixed list, each once.
std::span<const EnumeratedField> fields();

// The enumeration of a field (or a computed field) of the kind under
// `ownerKind`: the owner's own first, then the one of every owner; a view's
// fields by its own path, then by its source's.
const Enumeration *of(const RecordKind &kind, std::string_view field, std::string_view ownerKind = {});
const Enumeration *of(std::string_view kindPath, std::string_view field, std::string_view ownerKind = {});

// SQL giving the number of the key that `sql` holds (NULL for a value of
// no key), so that comparisons and sorts go by the list's order.
std::string numberSql(const Enumeration &list, const std::string &sql);

} // namespace enumerations
} // namespace localserver
