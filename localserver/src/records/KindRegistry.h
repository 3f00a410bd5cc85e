#pragma once

#include "records/RecordKind.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace localserver {

// Every described kind of record. The constructor checks the descriptions
// (names that are safe SQL identifiers, relations and counters that point to
// described kinds and fields) and throws std::logic_error on a mistake, so a
// bad description stops the server at start, never a request.
class KindRegistry
{
public:
    static constexpr const char *ownerKindField = "ownerKind";
    static constexpr const char *ownerIdField = "ownerId";

    explicit KindRegistry(std::vector<RecordKind> kinds);

    const RecordKind *find(std::string_view path) const; // top-level kinds
    const RecordKind *findOwned(const RecordKind &owner, std::string_view segment) const;
    // A kind by the name an id field (FieldSpec::names, one of its "a|b")
    // or an answer's shape gives it: a top-level kind, else an owned kind as
    // "<owner>/<kind>"; null when none.
    const RecordKind *findNamed(std::string_view path) const;
    const RecordKind &get(std::string_view path) const; // throws when absent
    const std::vector<std::unique_ptr<RecordKind>> &kinds() const { return m_kinds; }

    // The kinds whose to-one relations point at `path` (for the "still used" check).
    std::vector<std::pair<const RecordKind *, const RelationSpec *>> referencesTo(
        const std::string &path) const;

    // The longest top-level kind path that `segments` start with, and how many
    // segments it took; null when none.
    std::pair<const RecordKind *, std::size_t> longestPrefix(const std::vector<std::string> &segments) const;

private:
    void check(const RecordKind &kind) const;

    std::vector<std::unique_ptr<RecordKind>> m_kinds;
    std::map<std::string, const RecordKind *, std::less<>> m_byPath;
};

} // namespace localserver
