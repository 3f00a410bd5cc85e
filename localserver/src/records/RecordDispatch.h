#pragma once

#include "records/RecordShape.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace localserver {

struct RecordKind;

// The table the records' router answers from: every declared shape with its
// rights and handler, in the order they were declared (the extensions'
// shapes first, the kinds' generic shapes last), and the extensions that
// still match their paths themselves.
class RecordDispatch
{
public:
    struct Entry
    {
        RecordShape shape;
        // The kind the shape names, and its owner's path for an owned kind.
        const RecordKind *kind = nullptr;
        std::string ownerKind;
        bool generic = false; // one of the kinds' generic shapes
        // Not empty: an extension that matches its paths itself (its name on
        // stillUndeclaredExtensions()); `shape` holds only its handler.
        std::string undeclared;
    };

    void add(Entry entry);
    // The entries a request of the shape may reach, in declaration order:
    // those declaring it, and every extension that matches paths itself.
    std::vector<const Entry *> candidates(std::string_view method, std::string_view shape) const;
    const std::vector<Entry> &entries() const { return m_entries; }

    // The extensions still registered without declared shapes, by the names
    // Server gives them. Each converted extension leaves this list; one
    // registered that way but missing from it is named by unlisted().
    static const std::vector<std::string_view> &stillUndeclaredExtensions();
    const std::vector<std::string> &unlisted() const { return m_unlisted; }

private:
    std::vector<Entry> m_entries;
    std::unordered_map<std::string, std::vector<std::size_t>> m_exact; // "METHOD shape"
    std::vector<std::size_t> m_wildcards;
    std::vector<std::size_t> m_undeclared;
    std::vector<std::string> m_unlisted;
};

} // namespace localserver
