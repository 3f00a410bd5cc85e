/*
 * Holds a handler's query reads to what the path being served declares. begin() empties a
 * per-thread slot, keep() fills it, and of() takes the slot's content into a reader, which asks
 * declaresQuery about each name. With the slot empty, any name may be read.
 */
#include "shapes/QueryReading.h"

#include "shapes/QueryShape.h"

#include <httplib.h>

namespace localserver {
namespace {

std::shared_ptr<const void> &queryReadingOfRequest()
{
    // Typed void because Kept is private to QueryReading and can't be named here; only keep()
    // fills it, so the cast in of() is sound.
    thread_local std::shared_ptr<const void> kept;
    return kept;
}

} // namespace

QueryReading::QueryReading(const httplib::Request &req, std::shared_ptr<const Kept> kept)
    : m_req(req)
    , m_kept(std::move(kept))
{ }

void QueryReading::begin()
{
    queryReadingOfRequest().reset();
}

void QueryReading::keep(std::string route, const QueryShape &shape, std::string path)
{
    queryReadingOfRequest()
        = std::make_shared<const Kept>(Kept { std::move(route), &shape, std::move(path) });
}

QueryReading QueryReading::of(const httplib::Request &req)
{
    // The reader shares ownership, so a later begin() or keep() on this thread leaves its
    // declarations intact.
    return QueryReading(req, std::static_pointer_cast<const Kept>(queryReadingOfRequest()));
}

void QueryReading::check(const std::string &name) const
{
    if (m_kept && !declaresQuery(*m_kept->shape, m_kept->path, name))
        throw QueryReadingUndeclared(
            m_kept->route + " reads the query item \"" + name + "\", which its path does not declare.");
}

bool QueryReading::has(const std::string &name) const
{
    check(name);
    return m_req.has_param(name);
}

std::string QueryReading::value(const std::string &name, std::size_t index) const
{
    check(name);
    return m_req.get_param_value(name, index);
}

std::size_t QueryReading::count(const std::string &name) const
{
    check(name);
    return m_req.get_param_value_count(name);
}

std::multimap<std::string, std::string> QueryReading::items() const
{
    // Undeclared items are skipped here, not thrown on; a repeated name keeps one entry per value.
    std::multimap<std::string, std::string> items;
    for (const auto &[name, value] : m_req.params)
        if (!m_kept || declaresQuery(*m_kept->shape, m_kept->path, name))
            items.emplace(name, value);
    return items;
}

} // namespace localserver
