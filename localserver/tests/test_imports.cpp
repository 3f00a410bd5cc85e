/*
 * Checks three read-only answers of the record service over HTTP: spreadsheet import templates,
 * the ELD accounts offered to drivers and trucks, and the counts shown before a group is deleted.
 * The tests share the RecordTest fixture, whose get and seed reach a service holding demo data.
 * The driver counts are worked out again from the driver list, while the truck counts are fixed
 * numbers that depend on that demo data.
 */
#include "RecordTest.h"

#include <algorithm>
#include <map>

namespace localserver::test {
namespace {

using Imports = RecordTest;

// An absent header comes back as an empty string, so the searches below fail as ordinary
// expectations instead of dereferencing end().
std::string header(const Reply &reply, const std::string &name)
{
    const auto found = reply.headers.find(name);
    return found == reply.headers.end() ? std::string() : found->second;
}

TEST_F(Imports, EveryImportedKindHasASpreadsheetTemplate)
{
    for (const char *kind :
        { "customers", "locations", "carriers", "trailers", "vendors", "drivers", "trucks" }) {
        const Reply reply = get(std::string(kind) + "/parse-template");
        ASSERT_EQ(reply.status, 200) << kind << ' ' << reply.body;
        // An XLSX is a ZIP archive.
        EXPECT_EQ(reply.body.substr(0, 2), "PK") << kind;
        EXPECT_NE(header(reply, "Content-Type").find("spreadsheetml"), std::string::npos) << kind;
        EXPECT_NE(header(reply, "Content-Disposition").find(std::string(kind) + " import template.xlsx"),
            std::string::npos)
            << header(reply, "Content-Disposition");
    }
    // Kinds without an import have none.
    EXPECT_NE(get("orders/parse-template").status, 200);
}

TEST_F(Imports, EldProvidersAreTheCompanysActiveAccounts)
{
    for (const char *kind : { "drivers", "trucks" }) {
        const Reply north = get(std::string(kind) + "/eld-providers");
        ASSERT_EQ(north.status, 200) << north.body;
        ASSERT_TRUE(north.json.is_array());
        // Demo ELD and Samsara are active, Old logs is not.
        std::map<std::string, std::string> providers;
        for (const auto &row : north.json) {
            EXPECT_TRUE(row["id"].is_number_integer());
            providers[row.value("name", "")] = row.value("provider", "");
        }
        // For a missing account operator[] inserts an empty string, which fails the comparison.
        // The inactive account is looked up with count, which inserts nothing.
        EXPECT_EQ(providers["Demo ELD"], "ELD") << north.body;
        EXPECT_EQ(providers["Samsara"], "Samsara") << north.body;
        EXPECT_EQ(providers.count("Old logs"), 0u) << north.body;

        const Reply blueCanyon = get(std::string(kind) + "/eld-providers", {}, true);
        ASSERT_EQ(blueCanyon.status, 200) << blueCanyon.body;
        EXPECT_EQ(blueCanyon.json, nlohmann::json::array());
    }
}

TEST_F(Imports, AGroupsDeleteWarningCountsItsMembersAndTheirDefaults)
{
    // Kept as a JSON value: dump() writes it into the path, and it compares directly with the ids
    // in the driver records.
    const auto firstDriverGroup = get("driver-groups/list", { { "sort", "id||ASC" } }).json["items"][0]["id"];
    const Reply driverWarning = get("driver-groups/" + firstDriverGroup.dump() + "/delete-warning");
    ASSERT_EQ(driverWarning.status, 200) << driverWarning.body;
    // The drivers in the group and those defaulting to it, as their records tell.
    int assigned = 0;
    int defaults = 0;
    const Reply drivers
        = get("drivers/list", { { "fields", "id,groupIds,defaultGroupId" }, { "limit", "1000" } });
    for (const auto &driver : drivers.json["items"]) {
        // The default applies only when the key is missing. A stored null comes through as null,
        // and is_array then leaves that driver out.
        const nlohmann::json groups = driver.value("groupIds", nlohmann::json::array());
        if (groups.is_array() && std::find(groups.begin(), groups.end(), firstDriverGroup) != groups.end())
            ++assigned;
        if (driver.value("defaultGroupId", nlohmann::json()) == firstDriverGroup)
            ++defaults;
    }
    // Without this floor, an empty driver list and a warning of 0 and 0 would agree and pass.
    EXPECT_GE(assigned, 3);
    EXPECT_EQ(
        driverWarning.json, (nlohmann::json { { "assignedCount", assigned }, { "defaultCount", defaults } }));

    const auto firstTruckGroup = get("truck-groups/list", { { "sort", "id||ASC" } }).json["items"][0]["id"];
    const Reply truckWarning = get("truck-groups/" + firstTruckGroup.dump() + "/delete-warning");
    EXPECT_EQ(truckWarning.json, (nlohmann::json { { "assignedCount", 2 }, { "defaultCount", 2 } }));

    // A group nobody is in, and one the company does not have.
    const auto empty = seed("driver-groups", { { { "name", "Empty" } } });
    EXPECT_EQ(get("driver-groups/" + std::to_string(empty[0]) + "/delete-warning").json,
        (nlohmann::json { { "assignedCount", 0 }, { "defaultCount", 0 } }));
    EXPECT_EQ(get("driver-groups/999999/delete-warning").status, 404);
    // Another company's group answers 404 like an unknown id, so its existence is not revealed.
    EXPECT_EQ(get("driver-groups/" + firstDriverGroup.dump() + "/delete-warning", {}, true).status, 404);
}

} // namespace
} // namespace localserver::test
