#pragma once

#include <optional>
#include <string>
#include <vector>

namespace localserver {

// One statement of QuickBooks Online's query language as the stand-in reads
// it: SELECT * FROM <Entity> [WHERE <field> = <value> | <field> IN (<values>)
// [AND ...]] [STARTPOSITION n] [MAXRESULTS m]. Values are quoted texts with
// \' for an apostrophe, or bare words (true, false, numbers). Keywords and
// field names are read in any case.
struct QboStatement
{
    struct Condition
    {
        std::string field;
        std::vector<std::string> values; // any of them matches
    };

    std::string entity;
    std::vector<Condition> conditions;
    long startPosition = 1;
    long maxResults = 100;

    // Empty for a statement the stand-in cannot read.
    static std::optional<QboStatement> parse(const std::string &text);
};

} // namespace localserver
