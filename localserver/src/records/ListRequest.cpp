/*
 * Turns the query items of an HTTP list call into a ListRequest and works out how many rows lie
 * before its page. Numbers, sort directions and the search filter are parsed strictly and throw a
 * 400 when malformed, while flags simply read as false. Field names pass through unchecked, so a
 * request built here can still name fields the kind lacks.
 */
#include "records/ListRequest.h"

#include "http/HttpError.h"
#include "http/JsonBody.h"
#include "shapes/QueryReading.h"

#include <httplib.h>

#include <charconv>
#include <limits>

namespace localserver {
namespace {

std::string listRequestTrimmed(const std::string &text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Parts are trimmed and blank ones dropped, so "id, ,name," gives "id" and "name".
std::vector<std::string> split(const std::string &text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t pos = text.find(separator, start);
        const std::string part
            = listRequestTrimmed(text.substr(start, pos == std::string::npos ? pos : pos - start));
        if (!part.empty())
            parts.push_back(part);
        if (pos == std::string::npos)
            return parts;
        start = pos + 1;
    }
}

// A missing or blank item gives the fallback. The number must fill the whole text and fit 64 bits,
// so "12x" and "1.5" are refused.
std::int64_t listRequestNumber(const httplib::Request &req, const char *name, std::int64_t fallback)
{
    if (!QueryReading::of(req).has(name))
        return fallback;
    const std::string text = listRequestTrimmed(QueryReading::of(req).value(name));
    if (text.empty())
        return fallback;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw HttpError::badRequest(std::string("The query item \"") + name + "\" must be a whole number.");
    return value;
}

bool listRequestFlag(const httplib::Request &req, const char *name)
{
    const std::string value = QueryReading::of(req).value(name);
    return value == "true" || value == "1";
}

} // namespace

std::int64_t ListRequest::offset() const
{
    if (limit <= 0 || page <= 1)
        return 0;
    // Compares by division because the product itself could overflow. With limit 5000, page 3
    // passes and gives 2 * 5000 = 10000.
    if (page - 1 > std::numeric_limits<std::int64_t>::max() / limit)
        return std::numeric_limits<std::int64_t>::max();
    return (page - 1) * limit;
}

ListRequest ListRequest::fromQuery(const httplib::Request &req, Rows rows)
{
    ListRequest r;
    // The defaults of these two fields suit the server's own reads, so a request made from a
    // client's query must replace both.
    r.maskCredentials = true;
    r.reader = Caller::current();
    // emplace() keeps the first value where a name is repeated.
    for (const auto &[name, value] : QueryReading::of(req).items())
        r.items.emplace(name, value);
    // A negative limit counts as 0. For an answer, 0 then becomes maxAnswerRows; an export keeps 0
    // and reads all rows.
    r.limit = std::max<std::int64_t>(0, listRequestNumber(req, "limit", 0));
    if (rows == Rows::Answer && (r.limit == 0 || r.limit > maxAnswerRows))
        r.limit = maxAnswerRows;
    r.page = std::max<std::int64_t>(1, listRequestNumber(req, "page", 1));
    r.skipCount = listRequestFlag(req, "skipCount");
    r.hints = listRequestFlag(req, "showToolTipsAndColors");
    r.distinct = listRequestFlag(req, "distinct");
    if (QueryReading::of(req).has("idName"))
        r.idName = listRequestTrimmed(QueryReading::of(req).value("idName"));
    if (r.idName.empty())
        r.idName = "id";
    for (const std::string &field : split(QueryReading::of(req).value("fields"), ',')) {
        // "DISTINCT(" has 9 characters, so "DISTINCT(city)" with its 14 yields the 4 from position
        // 9, "city". An empty "DISTINCT()" fails the length test and stays an ordinary field name.
        if (field.size() > 10 && field.compare(0, 9, "DISTINCT(") == 0 && field.back() == ')')
            r.distinctField = listRequestTrimmed(field.substr(9, field.size() - 10));
        else
            r.fields.push_back(field);
    }
    // Runs after idName and "fields" are read: a named DISTINCT(x) wins over the plain flag.
    if (r.distinctField.empty() && r.distinct)
        r.distinctField = r.idName;
    for (const std::string &term : split(QueryReading::of(req).value("sort"), ',')) {
        const auto bars = term.find("||");
        SortTerm sort { listRequestTrimmed(term.substr(0, bars)), false };
        // The direction is matched in any case; "name" and "name||" both sort ascending.
        if (bars != std::string::npos) {
            std::string direction = listRequestTrimmed(term.substr(bars + 2));
            for (char &c : direction)
                c = char(std::toupper(static_cast<unsigned char>(c)));
            if (direction == "DESC")
                sort.descending = true;
            else if (direction != "ASC" && !direction.empty())
                throw HttpError::badRequest("The query item \"sort\" ends each term in ||ASC or ||DESC.");
        }
        r.sort.push_back(std::move(sort));
    }
    const std::string search = listRequestTrimmed(QueryReading::of(req).value("search"));
    if (!search.empty()) {
        auto parsed = JsonBody::parseValue(search);
        if (!parsed || !parsed->is_object())
            throw HttpError::badRequest("The query item \"search\" must be a JSON filter object.");
        r.search = std::move(*parsed);
    }
    return r;
}

} // namespace localserver
