#pragma once

#include "records/RecordRoutes.h"

#include <nlohmann/json.hpp>

#include <set>
#include <string>

namespace localserver {

class Api;

// The rules of the company's highlighting presets, under "/api/app/":
//   GET  highlight-set-highlights/<set>       the preset's own rules, each
//        with "override": true
//   POST highlight-set-highlights/<set>/bulk  [{"name", "warnValue", ...}]
//        replaces them ([] clears); a name that is no highlight rule 400
//   DELETE highlight-sets/<set> while a truck group follows the preset 409
// A preset of another company, or none, answers 404.
class HighlightSetRoutes
{
public:
    explicit HighlightSetRoutes(RecordStore &store)
        : m_store(store)
    { }

    void registerOn(Api &api);
    // The shapes it answers under the records' paths, each with the rights
    // its page asks; the router calls answer() only for those.
    std::vector<RecordShape> shapes();
    RecordRoutes::Extension answer();

    // 400 unless every row names one of the thirty rules, with numbers as
    // thresholds and "#rrggbb" colours.
    static void checkRules(const nlohmann::json &rows);
    // The names of the thirty highlight rules.
    static const std::set<std::string> &ruleNames();

private:
    void requireSet(const std::string &tenantId, std::int64_t id);

    RecordStore &m_store;
};

} // namespace localserver
