#pragma once

#include "records/ColumnResolver.h"
#include "records/SqlFragment.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace localserver {

class ValueCodec;
struct NamedFilter;

// Compiles the list filter language into a parameterised SQL condition:
//   {C: {"$op": value, ...}, ...}, {"$and": [...]}, {"$or": [...]}
// with the operators $eq $ne $gt $lt $gte $lte, the text tests $starts $ends
// $cont $excl (LIKE with its wildcards escaped), $in $notin $containsfrom (the
// list forms the client writes: SQL-quoted texts, comma lists, NULL), $isnull
// $notnull, the date-only forms ($eqD ... $lteD) and the company-date forms
// ($eqSD ... $lteSD, where "now()" is today in the company's time zone).
// Column names resolve against the kind's description; values are always
// bound, read by the field's type: numbers as numbers, a key of a numbered
// list by the list's order, a value of another type refused naming the field. $insql, $notinsql and
// $sqlreplace carry SQL text: refused with 400, as is any unknown name, operator or malformed value, except
// the $sqlreplace of a named filter (NamedFilters.h), which runs a fixed query.
class FilterCompiler
{
public:
    static constexpr int maximumTerms = 500;
    static constexpr int maximumValues = 10000;

    FilterCompiler(ColumnResolver &columns, const ValueCodec &codec, std::string today, std::string tenantId)
        : m_columns(columns)
        , m_codec(codec)
        , m_today(std::move(today))
        , m_tenantId(std::move(tenantId))
    { }

    SqlFragment compile(const nlohmann::json &filter);

private:
    SqlFragment node(const nlohmann::json &filter, int depth);
    SqlFragment group(const std::string &op, const nlohmann::json &items, int depth);
    SqlFragment condition(const std::string &column, const nlohmann::json &operators);
    std::optional<SqlFragment> throughRelation(const std::string &column, const nlohmann::json &operators);
    SqlFragment term(const std::string &name, const ResolvedColumn &column, bool dateCast,
        const std::string &op, const nlohmann::json &value);
    std::optional<SqlFragment> enumeratedTerm(const std::string &name, const ResolvedColumn &column,
        const std::string &op, const nlohmann::json &value);
    SqlFragment listTerm(const std::string &name, const ResolvedColumn &column, const std::string &op,
        const nlohmann::json &value);
    SqlFragment dateTerm(const ResolvedColumn &column, const std::string &comparison,
        const nlohmann::json &value, bool companyDate);
    SqlFragment namedTerm(const NamedFilter &filter, const nlohmann::json &value);
    SqlFragment jsonListTerm(const NamedFilter &filter, const std::vector<nlohmann::json> &items);
    std::optional<SqlFragment> namedSetTerm(const std::string &name, const nlohmann::json &operators);
    SqlFragment likeTerm(const ResolvedColumn &column, const std::string &pattern, bool negate);
    std::vector<nlohmann::json> listItems(const std::string &op, const nlohmann::json &value);
    void count(std::size_t values);

    ColumnResolver &m_columns;
    const ValueCodec &m_codec;
    std::string m_today;
    std::string m_tenantId;
    int m_terms = 0;
    std::size_t m_values = 0;
};

} // namespace localserver
