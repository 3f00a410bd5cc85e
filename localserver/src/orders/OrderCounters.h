#pragma once

#include "records/CompanyContext.h"
#include "records/RecordStore.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace localserver {

// The counters of an order's tabs, as GET "orders/<id>/counters[?tabs=a,b]"
// answers them: {"tab": count, ...}, every counter of the kind without
// "tabs". 404 when the company has no such order, 400 for a tab the kind does
// not count or a "tabs" naming none.
//
// Whether the order exists and every count are one statement: SELECT
// EXISTS(...), (SELECT COUNT ...), ... Its text depends on the kind, the
// company (and its day) and the tabs, not on the order: it is kept once
// written, with which of its values are the order's id, and only the id is
// bound anew.
class OrderCounters
{
public:
    OrderCounters(RecordStore &store, CompanyContext &companies)
        : m_store(store)
        , m_companies(companies)
    { }

    // The answer's JSON text; the scope is the orders of a company (no owner).
    std::string answer(const ListScope &scope, std::int64_t id, bool all, const std::string &tabs);

private:
    // The statement of the orders of one kind, company and tabs: its values
    // by the number of their parameter (?1, ?2, ...), with those that are the
    // order's id (as a number, or as its text when true).
    struct Counting
    {
        std::string sql;
        std::vector<SqlValue> values;
        std::vector<std::pair<std::size_t, bool>> ids;
        // The answer's members by name, each with its column (a tab named twice: its last).
        std::vector<std::pair<std::string, int>> members;
    };
    // The statement for the order; throws 400 for a tab the kind does not count.
    SqlFragment write(const ListScope &scope, std::int64_t id, const std::vector<std::string> &tabs,
        const ListContext &context);
    // The statement for any order, from what write() gives for two; nullopt
    // when more than the id differs between them.
    std::optional<Counting> counting(const ListScope &scope, std::int64_t id, const std::vector<std::string> &tabs,
        const ListContext &context);
    // Runs the statement with the values: the answer's text, or 404.
    std::string answerOf(
        const Counting &counting, const RecordKind &kind, std::int64_t id, const std::vector<SqlValue> &values);
    [[noreturn]] void refuse(const ListScope &scope, std::int64_t id, const std::string &message);

    RecordStore &m_store;
    CompanyContext &m_companies;
    // By kind, company, its day and the tabs asked ("" for all); used under
    // the database's lock.
    std::map<std::tuple<const RecordKind *, std::string, std::string, std::string>, Counting> m_kept;
};

} // namespace localserver
