// The cells of an import save, made from the import layouts and the kind
// registry: for every layout (each kind's file, each provider's) the row its
// template writes is stored, and the same row with one cell its column
// cannot read ("12abc" or "NaN" for a number, 1.5 for a whole number,
// "maybe" for a yes or no, an object anywhere, an empty required text) is
// that row's error, naming the row and the column, and stores nothing.
#include "RecordTest.h"

#include "imports/ImportLayouts.h"
#include "records/KindRegistry.h"
#include "records/kinds/Kinds.h"

#include <gtest/gtest.h>

namespace localserver::test {
namespace {

class ImportCells : public RecordTest
{
};

// The fields a row is matched by: each takes a token of its own, so that
// no row of the test meets a record the company has.
constexpr const char *importCellsKeyFields[] = { "unitNumber", "name", "vendorName", "companyName",
    "mcNumber", "firstName", "lastName", "licenseNumber", "cardNumber", "invoice", "transponder", "code",
    "address" };

// A column's name in words, without an id's "Id": "unit number", "driver".
std::string importCellsWords(std::string_view field)
{
    if (field.ends_with("Id"))
        field.remove_suffix(2);
    std::string words;
    for (const char c : field) {
        if (std::isupper(static_cast<unsigned char>(c)))
            words += ' ';
        words += char(std::tolower(static_cast<unsigned char>(c)));
    }
    const auto last = words.rfind(' ');
    // "coDriver" speaks of the driver.
    return words.starts_with("co ") && last != std::string::npos ? words.substr(last + 1) : words;
}

std::string importCellsPath(const ImportLayout &layout)
{
    return layout.kind + "/bulk" + (layout.provider.empty() ? "" : "?provider=" + layout.provider);
}

// The row the layout's template writes, as the parse reads it.
nlohmann::json importCellsSample(const ImportLayout &layout, const std::string &token)
{
    nlohmann::json row = nlohmann::json::object();
    for (const ImportColumn &column : layout.columns) {
        if (!*column.sample)
            continue;
        std::string json;
        ImportLayouts::appendValue(json, column.type, column.sample);
        row[column.field] = nlohmann::json::parse(json);
        for (const char *key : importCellsKeyFields)
            if (std::string_view(column.field) == key)
                row[column.field] = std::string(column.sample) + " " + token;
    }
    return row;
}

// The kind's field a column fills, if any.
const FieldSpec *importCellsField(const KindRegistry &kinds, const ImportLayout &layout, const ImportColumn &column)
{
    const RecordKind *kind = kinds.find(layout.kind);
    if (!kind)
        return nullptr;
    const std::string name = !layout.provider.empty() && column.stored ? column.stored : column.field;
    const AliasSpec *alias = kind->alias(name);
    const FieldSpec *field = kind->field(alias ? alias->field : name);
    return field && !field->internal ? field : nullptr;
}

// The values the column cannot read, by what its cell fills.
std::vector<nlohmann::json> importCellsBadValues(const ImportColumn &column, const FieldSpec *field)
{
    const nlohmann::json object { { "a", 1 } };
    using T = ImportColumn::Type;
    const bool number = field ? field->type == FieldType::Number || field->type == FieldType::Integer
                              : column.type == T::Number;
    if (number) {
        std::vector<nlohmann::json> bad { "12abc", "NaN", object };
        if (field && field->type == FieldType::Integer)
            bad.push_back(1.5);
        return bad;
    }
    if (field ? field->type == FieldType::Bool : column.type == T::Bool)
        return { "maybe", object };
    if (field ? field->type == FieldType::Date || field->type == FieldType::DateTime
              : column.type == T::Date || column.type == T::DateTime)
        return { "12abc", object };
    if (field && field->type == FieldType::Json)
        return {};
    if (field && field->required && field->defaultValue.is_null())
        return { object, "" };
    return { object };
}

TEST_F(ImportCells, EveryColumnOfEveryLayoutReadsItsCellOrRefusesTheRow)
{
    const KindRegistry kinds(describedKinds());
    int token = 0;
    for (const ImportLayout *layout : ImportLayouts::all()) {
        const std::string what = layout->kind + (layout->provider.empty() ? "" : " of " + layout->provider);
        const auto total = [&] { return get(layout->kind + "/list", { { "fields", "id" } }).json.value("total", -1); };
        // The template's row is stored as it stands.
        const Reply sample = send(
            "POST", importCellsPath(*layout), nlohmann::json::array({ importCellsSample(*layout, std::to_string(++token)) }));
        ASSERT_EQ(sample.status, 200) << what << ": " << sample.body;
        EXPECT_EQ(sample.json.value("errorCount", -1), 0) << what << ": " << sample.body;
        EXPECT_EQ(sample.json.value("insertedCount", -1) + sample.json.value("updatedCount", -1), 1)
            << what << ": " << sample.body;
        const std::int64_t before = total();
        for (const ImportColumn &column : layout->columns) {
            const FieldSpec *field = importCellsField(kinds, *layout, column);
            for (const nlohmann::json &bad : importCellsBadValues(column, field)) {
                nlohmann::json row = importCellsSample(*layout, std::to_string(++token));
                row[column.field] = bad;
                const std::string which = what + ", " + column.field + " = " + bad.dump();
                const Reply saved = send("POST", importCellsPath(*layout), nlohmann::json::array({ row }));
                ASSERT_EQ(saved.status, 200) << which << ": " << saved.body;
                EXPECT_EQ(saved.json.value("errorCount", -1), 1) << which << ": " << saved.body;
                EXPECT_EQ(saved.json.value("insertedCount", -1) + saved.json.value("updatedCount", -1)
                        + saved.json.value("skippedCount", -1),
                    0)
                    << which << ": " << saved.body;
                if (!saved.json.contains("errorMessages") || saved.json["errorMessages"].empty())
                    continue;
                // The row and the column (or the field it fills) are named.
                const std::string message = saved.json["errorMessages"][0].get<std::string>();
                EXPECT_EQ(message.rfind("Record 1: ", 0), 0u) << which << ": " << message;
                bool named = message.find('"' + std::string(column.field) + '"') != std::string::npos
                    || (field && message.find('"' + field->name + '"') != std::string::npos);
                // Or the kind's own rule speaks of what the column holds, as
                // it does to the plain write ("A truck needs a unit number.",
                // "A driver needs a first and a last name.").
                const std::string words = importCellsWords(column.field);
                named = named || message.find(words) != std::string::npos
                    || message.find(" " + words.substr(words.rfind(' ') + 1)) != std::string::npos;
                EXPECT_TRUE(named) << which << ": " << message;
            }
        }
        EXPECT_EQ(total(), before) << what << ": a refused row was stored";
    }
}

// The request that stored a truck of nulls and an "active" of true.
TEST_F(ImportCells, ATruckOfUnreadableCellsIsNotMade)
{
    const nlohmann::json truck = { { "unitNumber", "SW-IMP-1" }, { "year", "12abc" }, { "active", "maybe" },
        { "mpG", "NaN" }, { "purchaseDate", { { "a", 1 } } } };
    const Reply saved = send("POST", "trucks/bulk", nlohmann::json::array({ truck }));
    ASSERT_EQ(saved.status, 200) << saved.body;
    EXPECT_EQ(saved.json["errorCount"], 1) << saved.body;
    EXPECT_EQ(saved.json["insertedCount"], 0) << saved.body;
    // As the plain write of the truck says it.
    const Reply plain = send("POST", "trucks", truck);
    ASSERT_EQ(plain.status, 400) << plain.body;
    EXPECT_EQ(saved.json["errorMessages"], nlohmann::json::array({ "Record 1: " + plain.message() }));
    const Reply found = get("trucks/list",
        { { "fields", "id" }, { "search", nlohmann::json { { "unitNumber", { { "$eq", "SW-IMP-1" } } } }.dump() } });
    EXPECT_EQ(found.json.value("total", -1), 0) << found.body;

    // Read as its column says, the same truck is made with what it holds.
    const Reply good = send("POST", "trucks/bulk",
        nlohmann::json::array({ { { "unitNumber", "SW-IMP-1" }, { "year", " 2019 " }, { "active", "No" },
            { "mpG", "6.5" }, { "purchaseDate", "2022-03-01" } } }));
    ASSERT_EQ(good.json.value("insertedCount", -1), 1) << good.body;
    const Reply made = get("trucks/list",
        { { "fields", "year,active,mpG,purchaseDate" },
            { "search", nlohmann::json { { "unitNumber", { { "$eq", "SW-IMP-1" } } } }.dump() } });
    ASSERT_EQ(made.json.value("total", -1), 1) << made.body;
    EXPECT_EQ(made.json["items"][0]["year"], 2019);
    EXPECT_EQ(made.json["items"][0]["active"], false);
    EXPECT_EQ(made.json["items"][0]["mpG"], 6.5);
    EXPECT_EQ(made.json["items"][0]["purchaseDate"], "2022-03-01");
}

} // namespace
} // namespace localserver::test
