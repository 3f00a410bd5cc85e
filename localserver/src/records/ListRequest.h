#pragma once

#include "gate/Caller.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace httplib {
struct Request;
}

namespace localserver {

struct SortTerm
{
    std::string field;
    bool descending = false;
};

// The query items of "<path>/list", "<path>/list/search" and the exports:
// "limit" (0: all, up to maxAnswerRows in an answer), "page" (from 1), "skipCount", "fields" (dotted names give
// nested objects; "DISTINCT(x)" asks for one row per value of x), "sort"
// ("key||ASC,key2||DESC"), "search" (a filter), "showToolTipsAndColors",
// "idName" and "distinct". Malformed items throw HttpError 400; names are
// checked later, against the kind.
struct ListRequest
{
    std::int64_t limit = 0;
    std::int64_t page = 1;
    bool skipCount = false;
    std::vector<std::string> fields;
    std::string distinctField; // from a "DISTINCT(x)" field, or idName with distinct
    std::vector<SortTerm> sort;
    nlohmann::json search; // null when none
    bool hints = false;
    std::string idName = "id";
    bool distinct = false;
    std::map<std::string, std::string> items; // every query item, for the filters of a kind
    // A client's list: stored credentials answer only a marker and take no
    // sort. The server's own reads see the values.
    bool maskCredentials = false;
    // Whose list it is: a field this caller may not read is left out of the
    // rows and refused as a filter, sort or distinct key. The server's own
    // reads see every field; a client's list is its signed-in user's.
    Caller reader = Caller::service();

    // The most rows one list answer carries: "limit" 0 (all) or any larger
    // limit reads this many, and the pages after them the rest. An export
    // (a job writing a file) reads every row it is asked for.
    static constexpr std::int64_t maxAnswerRows = 5000;
    enum class Rows { Answer, Export };

    static ListRequest fromQuery(const httplib::Request &req, Rows rows = Rows::Answer);

    // The rows before the page: (page - 1) * limit, held at the largest
    // 64-bit number where it would not fit, so that a page far past the end
    // reads as empty instead of wrapping round to an early page.
    std::int64_t offset() const;
};

} // namespace localserver
