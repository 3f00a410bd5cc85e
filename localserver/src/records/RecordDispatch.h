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
// shapes first, the kinds' generic shapes last). What no entry declares is
// answered by none.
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
    };

    void add(Entry entry);
    // The entries a request of the shape may reach: those declaring it, in
    // declaration order.
    std::vector<const Entry *> candidates(std::string_view method, std::string_view shape) const;
    const std::vector<Entry> &entries() const { return m_entries; }

private:
    std::vector<Entry> m_entries;
    std::unordered_map<std::string, std::vector<std::size_t>> m_exact; // "METHOD shape"
    std::vector<std::size_t> m_wildcards;
};

} // namespace localserver
