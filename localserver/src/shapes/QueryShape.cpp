/*
 * Checks a request's query against the items declared for its path and refuses a value outside its
 * domain. checkQuery() asks the shape's QueryMatches which items each sent name stands for, hands
 * every non-empty text to queryShapeCheck(), and then compares the two ends of each period. A
 * value is wrapped in a one-member body and judged by checkBody(), so queries and bodies share one
 * set of domains; queryShapeRefuse() rewords the refusals. QueryMatches remembers the answers of
 * the path patterns behind a mutex, as the copies of a shape share it.
 */
#include "shapes/QueryShape.h"

#include <algorithm>

#include "http/HttpError.h"
#include "http/JsonBody.h"

namespace localserver {
namespace {

// The checks of the bodies name "the member"; a query's name its items.
[[noreturn]] void queryShapeRefuse(const HttpError &refused)
{
    // A sentence that starts with The member "page" goes on as The query item "page"; one that
    // starts otherwise keeps its words.
    std::string sentence = refused.what();
    const std::string member = "The member \"";
    if (sentence.rfind(member, 0) == 0)
        sentence = "The query item \"" + sentence.substr(member.size());
    // (A text or list past its bound is a bad item, not a body too large.)
    throw HttpError(refused.status() == 413 ? 400 : refused.status(), sentence);
}

// A relations item's object: each relation true, false or an object that
// names the relations of that relation's records.
bool queryShapeRelations(const nlohmann::json &named)
{
    // Text that is no JSON arrives as a discarded value, which is no object either, so it is
    // refused here too.
    if (!named.is_object())
        return false;
    // {"order": {"warehouse": true}} passes through the recursion and {"order": 1} does not; an
    // empty object names nothing and passes.
    for (const auto &[name, wanted] : named.items())
        if (name.empty() || (!wanted.is_boolean() && !queryShapeRelations(wanted)))
            return false;
    return true;
}

void queryShapeCheckValue(const QueryItem &item, const nlohmann::json &value, const BodyContext &context)
{
    const BodyShape one = BodyShape::of({ body::optional(item.name, item.domain) });
    try {
        checkBody(one, nlohmann::json { { item.name, value } }.dump(), context);
    } catch (const HttpError &refused) {
        queryShapeRefuse(refused);
    }
}

void queryShapeCheck(const QueryItem &item, const std::string &text, const BodyContext &context)
{
    using F = QueryItem::Form;
    switch (item.form) {
    case F::Value: {
        // The text reaches checkBody() as a JSON string whatever its domain, so a copy of the
        // domain is marked textual. The Json form keeps the domain as declared, since its parsed
        // value has a type of its own.
        BodyDomain domain = item.domain;
        domain.textual = true;
        QueryItem textual { item.paths, item.name, domain, item.form };
        queryShapeCheckValue(textual, text, context);
        return;
    }
    case F::Commas: {
        BodyDomain domain = item.domain;
        domain.textual = true;
        const QueryItem textual { item.paths, item.name, domain, F::Value };
        std::size_t start = 0;
        // "1,,7" gives "1", "" and "7", and the empty part is skipped. After the last part start
        // is set past the end, which ends the loop; a trailing comma leaves start at the end for
        // one more, empty part.
        while (start <= text.size()) {
            const std::size_t comma = text.find(',', start);
            const std::string part = text.substr(start, comma == std::string::npos ? comma : comma - start);
            start = comma == std::string::npos ? text.size() + 1 : comma + 1;
            if (!part.empty())
                queryShapeCheckValue(textual, part, context);
        }
        return;
    }
    case F::Json:
    case F::Filter:
    case F::Relations:
        break;
    }
    // (Read once, within the depth of every request's JSON.)
    const nlohmann::json value = JsonBody::parseOrDiscarded(text);
    if (item.form == F::Filter && !value.is_object())
        throw HttpError::badRequest("The query item \"" + item.name + "\" must be a JSON filter object.");
    if (item.form == F::Relations && !queryShapeRelations(value))
        throw HttpError::badRequest("The query item \"" + item.name
            + "\" must be a JSON object of relation names, each true, false or an object of its relations.");
    if (item.form == F::Json) {
        if (value.is_discarded())
            throw HttpError::badRequest("The query item \"" + item.name + "\" must be JSON.");
        queryShapeCheckValue(item, value, context);
    }
}

} // namespace

// Returns a copy, so a caller's list outlives a later clear() by another thread. The items are
// recognised by address and count alone: they must not be altered in place once asked for, or old
// answers would stand.
std::vector<std::size_t> QueryMatches::of(
    const std::vector<QueryItem> &items, const std::string &path, const std::string &name)
{
    std::lock_guard lock(m_mutex);
    if (m_of != items.data() || m_count != items.size()) {
        // Other items (a shape copied, then given more): known afresh.
        m_known.clear();
        m_byName.clear();
        // Positions are added in rising order, so each name's list, and each answer drawn from it,
        // keeps the order of declaration.
        for (std::size_t i = 0; i < items.size(); ++i)
            m_byName[items[i].name].push_back(i);
        m_of = items.data();
        m_count = items.size();
    }
    // The line break keeps the name "ab" with path "c" apart from "a" with "bc".
    const std::string key = name + '\n' + path;
    if (const auto known = m_known.find(key); known != m_known.end())
        return known->second;
    // Paths hold ids: what is known is forgotten now and then.
    if (m_known.size() > 20000)
        m_known.clear();
    std::vector<std::size_t> matched;
    if (const auto named = m_byName.find(name); named != m_byName.end())
        for (std::size_t i : named->second)
            if (std::regex_match(path, items[i].paths))
                matched.push_back(i);
    return m_known.emplace(key, std::move(matched)).first->second;
}

// Tries every pattern afresh, without the remembered answers that declaresQuery() and checkQuery()
// use.
std::set<std::string> declaredQuery(const QueryShape &shape, const std::string &path)
{
    std::set<std::string> names;
    for (const QueryItem &item : shape.items)
        if (std::regex_match(path, item.paths))
            names.insert(item.name);
    return names;
}

bool declaresQuery(const QueryShape &shape, const std::string &path, const std::string &name)
{
    return !shape.matches->of(shape.items, path, name).empty();
}

void checkQuery(const QueryShape &shape, const std::string &path,
    const std::multimap<std::string, std::string> &items, const BodyContext &context)
{
    // In the order the shape declares them, as every item sent is checked.
    std::vector<std::size_t> sent;
    // Steps from one name to the next, so a repeated name is asked for once; its items would
    // otherwise be checked again for each repeat. A name the path does not declare adds nothing
    // and is not refused here.
    for (auto it = items.begin(); it != items.end(); it = items.upper_bound(it->first))
        for (std::size_t i : shape.matches->of(shape.items, path, it->first))
            sent.push_back(i);
    // The map runs by name; sorting the positions makes the earliest declared bad item the one
    // that is refused.
    std::sort(sent.begin(), sent.end());
    for (std::size_t i : sent) {
        const QueryItem &item = shape.items[i];
        const auto [first, last] = items.equal_range(item.name);
        for (auto it = first; it != last; ++it)
            if (!it->second.empty())
                queryShapeCheck(item, it->second, context);
    }
    // Comes after the checks of the single items, as it relies on their form. A period with one
    // end missing or empty is open and is not compared.
    for (const QueryPeriod &period : shape.periods) {
        const auto from = items.find(period.from);
        const auto to = items.find(period.to);
        if (from == items.end() || to == items.end() || from->second.empty() || to->second.empty()
            || !std::regex_match(path, period.paths))
            continue;
        // (Both are dates or date-times by now: their days order as their texts.)
        if (from->second.substr(0, 10) > to->second.substr(0, 10))
            throw HttpError::badRequest("The query item \"" + period.from + "\" lies after \"" + period.to
                + "\": a period runs from its first day to its last.");
    }
}

} // namespace localserver
