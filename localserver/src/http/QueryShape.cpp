/*
 * Checks a request's query by lending each item to the body checker: the item's text becomes a
 * JSON object of one member, and checkBody() judges it against a shape built from the item's
 * domain. A refusal comes back as an HttpError about a member and is reworded for a query before
 * it goes on. Periods come second, because comparing their days relies on the item checks having
 * passed.
 */
#include "http/QueryShape.h"

#include "http/HttpError.h"

namespace localserver {
namespace {

// The checks of the bodies name "the member"; a query's name its items.
[[noreturn]] void queryShapeRefuse(const HttpError &refused)
{
    // Only a sentence that starts with the member wording is changed, and the status stays: The
    // member "page" ... becomes The query item "page" ..., while other sentences pass as they are.
    std::string sentence = refused.what();
    const std::string member = "The member \"";
    if (sentence.rfind(member, 0) == 0)
        sentence = "The query item \"" + sentence.substr(member.size());
    throw HttpError(refused.status(), sentence);
}

} // namespace

void checkQuery(const QueryShape &shape, const std::string &path,
    const std::multimap<std::string, std::string> &items, const BodyContext &context)
{
    for (const QueryItem &item : shape.items) {
        const auto [first, last] = items.equal_range(item.name);
        if (first == last || !std::regex_match(path, item.paths))
            continue;
        BodyDomain domain = item.domain;
        // A query value is a string even for a number or a flag, so the copied domain is marked
        // textual before the shape is built from it.
        domain.textual = true;
        const BodyShape one = BodyShape::of({ body::optional(item.name, domain) });
        for (auto it = first; it != last; ++it) {
            if (it->second.empty())
                continue;
            try {
                checkBody(one, nlohmann::json { { item.name, it->second } }.dump(), context);
            } catch (const HttpError &refused) {
                queryShapeRefuse(refused);
            }
        }
    }
    // Only the first ten characters count: 2024-03-31T23:00 to 2024-03-31 passes as one day, while
    // 2024-04-01 to 2024-03-31 is refused.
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
