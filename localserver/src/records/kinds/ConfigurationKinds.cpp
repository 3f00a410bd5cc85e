#include "records/kinds/Kinds.h"

namespace localserver {
namespace {

// A company-wide list of entries known by "name": GET "<path>" answers all of
// them, a create with a name already there updates that entry.
RecordKind namedList(std::string path, std::vector<FieldSpec> fields, int changeEvent)
{
    RecordKind kind;
    kind.path = std::move(path);
    kind.fields = { required(text("name")) };
    kind.fields.insert(kind.fields.end(), fields.begin(), fields.end());
    // Preferences write whole lists of them.
    for (const FieldSpec &field : kind.fields)
        kind.writable.push_back(field.name);
    kind.naturalKey = { "name" };
    kind.plainCollection = true;
    kind.defaultSort = { "name||ASC" };
    kind.changeEvent = changeEvent;
    return kind;
}

} // namespace

std::vector<RecordKind> configurationKinds()
{
    std::vector<RecordKind> kinds;

    RecordKind tableFields;
    tableFields.path = "table-fields";
    tableFields.fields = { indexed(required(text("tableName"))), required(text("fieldName")),
        withDefault(field("hidden", FieldType::Bool), false),
        withDefault(field("required", FieldType::Bool), false) };
    // Preferences' form settings.
    declareWritable(tableFields, { "tableName", "fieldName", "hidden", "required" });
    tableFields.naturalKey = { "tableName", "fieldName" };
    kinds.push_back(std::move(tableFields));

    RecordKind tableTabs;
    tableTabs.path = "table-tabs";
    tableTabs.fields = { indexed(required(text("tableName"))), required(text("tabName")),
        withDefault(field("hidden", FieldType::Bool), false) };
    // Preferences' tab settings.
    declareWritable(tableTabs, { "tableName", "tabName", "hidden" });
    tableTabs.naturalKey = { "tableName", "tabName" };
    kinds.push_back(std::move(tableTabs));

    // Highlight rules and dashboard widgets: whole lists of named entries, read at once.
    kinds.push_back(namedList("highlights",
        { text("warnValue"), text("earlyWarnValue"), text("notifyUserTypes"),
            withDefault(field("active", FieldType::Bool), true),
            withDefault(field("notification", FieldType::Bool), false),
            withDefault(text("warnColor"), "#eb5858"), withDefault(text("earlyWarnColor"), "#ff9933"),
            withDefault(text("failColor"), "#eb5858") },
        1002)); // HighlightsChanged
    kinds.push_back(namedList("widgets",
        { withDefault(field("active", FieldType::Bool), false), text("userTypes") }, 1003)); // WidgetsChanged

    // The texts the service fills for an order's dispatch message ("order")
    // and a driver's settlement message ("settlement"): {{field}} takes a value
    // of the record ("{{customer.name}}" through its relations) and
    // {{#flag}}...{{/flag}} shows its part only when the flag is set.
    RecordKind templates;
    templates.path = "message-templates";
    templates.fields = { required(text("name")), text("body") };
    // Preferences' message texts.
    declareWritable(templates, { "name", "body" });
    templates.naturalKey = { "name" };
    kinds.push_back(std::move(templates));

    RecordKind maps;
    maps.path = "service-providers/maps";
    maps.singleton = true;
    // Every signed-in program draws its maps with this key.
    maps.sharedCredentials = true;
    maps.fields
        = { withDefault(text("provider"), "google"), withDefault(field("avoidTolls", FieldType::Bool), false),
              withDefault(field("avoidHighways", FieldType::Bool), false),
              withDefault(field("highwayOnly", FieldType::Bool), false), field("password", FieldType::Secret),
              withDefault(field("closeBorders", FieldType::Bool), false),
              withDefault(text("routingType"), "Practical") };
    // The maps account's form in Preferences (through the service accounts'
    // route).
    declareWritable(maps,
        { "provider", "avoidTolls", "avoidHighways", "highwayOnly", "password", "closeBorders",
            "routingType" });
    maps.changeEvent = 1004; // ServiceProviderChanged, type 2: maps
    maps.changePayload = [](const nlohmann::json &record) {
        return nlohmann::json { { "type", 2 }, { "entity", { { "distinct", record } } } };
    };
    kinds.push_back(std::move(maps));

    // What users did in the program: "main/analytics" appends one record per action.
    RecordKind analytics;
    analytics.path = "main/analytics";
    analytics.fields = { indexed(field("userId", FieldType::Integer)), text("action"),
        indexed(field("createdAt", FieldType::DateTime)) };
    // Each program counts its own actions; who and when are the service's.
    declareWritable(analytics, { "action" });
    analytics.defaultSort = { "createdAt||ASC" };
    kinds.push_back(std::move(analytics));

    return kinds;
}

} // namespace localserver
