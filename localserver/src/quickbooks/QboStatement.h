#pragma once

#include <optional>
#include <string>
#include <vector>

namespace localserver {

// One statement of QuickBooks Online's query language as the stand-in reads
// it:
//   SELECT * | COUNT(*) FROM <Entity>
//     [WHERE <property> <op> <value> [AND ...]]
//     [ORDERBY <property> [ASC|DESC] [, ...]]
//     [STARTPOSITION n] [MAXRESULTS m]
// with the operators =, <, >, <=, >=, IN (<values>) and LIKE ('%' matches any
// text). "ORDER BY" is read as ORDERBY. Values are quoted texts with \' for
// an apostrophe, or bare words (true, false, numbers). Keywords and property
// names are read in any case; a property may name a member of a member
// ("MetaData.CreateTime").
struct QboStatement
{
    enum class Op { Equal, Less, Greater, LessOrEqual, GreaterOrEqual, In, Like };

    struct Condition
    {
        std::string field;
        Op op = Op::Equal;
        std::vector<std::string> values; // IN: any of them matches; else one
    };

    struct Order
    {
        std::string field;
        bool descending = false;
    };

    std::string entity;
    bool count = false; // COUNT(*): the number of matching records only
    std::vector<Condition> conditions;
    std::vector<Order> orders;
    long startPosition = 1;
    long maxResults = 100;

    // Empty for a statement the stand-in cannot read.
    static std::optional<QboStatement> parse(const std::string &text);
};

} // namespace localserver
