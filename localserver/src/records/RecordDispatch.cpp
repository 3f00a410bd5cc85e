/*
 * Sorts declared shapes into two indexes over one entry list, so that a request costs one hash
 * lookup plus a scan of the wildcard shapes alone. Both indexes hold positions in that list, and a
 * position doubles as the declaration rank. The lookup merges the two and hands out pointers into
 * the list, which a later add() can invalidate by reallocating it.
 */
#include "records/RecordDispatch.h"

#include <algorithm>

namespace localserver {
namespace {

bool recordDispatchHasWildcard(std::string_view shape)
{
    return shape == "*" || shape.find("/*") != std::string_view::npos || shape.rfind("*/", 0) == 0;
}

} // namespace

bool shapeMatches(std::string_view declared, std::string_view shape)
{
    for (;;) {
        const std::size_t a = declared.find('/');
        const std::size_t b = shape.find('/');
        const std::string_view want = declared.substr(0, a);
        const std::string_view have = shape.substr(0, b);
        if (want != "*" && want != have)
            return false;
        if (a == std::string_view::npos || b == std::string_view::npos)
            return a == b;
        declared.remove_prefix(a + 1);
        shape.remove_prefix(b + 1);
    }
}

void RecordDispatch::add(Entry entry)
{
    const std::size_t index = m_entries.size();
    if (recordDispatchHasWildcard(entry.shape.shape)) {
        m_wildcards.push_back(index);
    } else {
        m_exact[entry.shape.method + " " + entry.shape.shape].push_back(index);
    }
    m_entries.push_back(std::move(entry));
}

std::vector<const RecordDispatch::Entry *> RecordDispatch::candidates(
    std::string_view method, std::string_view shape) const
{
    std::vector<std::size_t> found;
    std::string key;
    key.reserve(method.size() + 1 + shape.size());
    key.append(method).append(" ").append(shape);
    if (const auto it = m_exact.find(key); it != m_exact.end())
        found.insert(found.end(), it->second.begin(), it->second.end());
    for (const std::size_t index : m_wildcards) {
        const RecordShape &declared = m_entries[index].shape;
        if (declared.method == method && shapeMatches(declared.shape, shape))
            found.push_back(index);
    }
    // Wildcard hits were appended after exact ones, so sorting the positions restores declaration
    // order.
    std::sort(found.begin(), found.end());
    std::vector<const Entry *> out;
    out.reserve(found.size());
    for (const std::size_t index : found)
        out.push_back(&m_entries[index]);
    return out;
}

} // namespace localserver
