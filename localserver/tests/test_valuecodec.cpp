#include "database/Database.h"
#include "records/ValueCodec.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace localserver::test {
namespace {

// A stored value read as a JSON value is what its JSON text parses to: the
// same value, the same kind of number, and nothing (discarded) where the
// text would not parse; written straight into an answer, it is the text
// that writing that value gives.
TEST(ValueCodec, AStoredValueIsWhatItsJsonTextParsesTo)
{
    auto db = Database::openMemory();
    auto dbLock = db->lock();
    struct Case
    {
        const char *stored; // an SQL expression
        FieldType type;
    };
    const Case cases[] = {
        { "NULL", FieldType::Integer },
        { "0", FieldType::Integer },
        { "42", FieldType::Integer },
        { "-42", FieldType::Integer },
        { "9223372036854775807", FieldType::Integer },
        { "-9223372036854775808", FieldType::Integer },
        { "'17'", FieldType::Integer },
        { "2.5", FieldType::Integer },
        { "1000", FieldType::Number },
        { "1000.25", FieldType::Number },
        { "-0.0", FieldType::Number },
        { "0.1", FieldType::Number },
        { "1e300", FieldType::Number },
        { "1e-300", FieldType::Number },
        { "9e999", FieldType::Number },
        { "-9e999", FieldType::Number },
        { "NULL", FieldType::Number },
        { "1", FieldType::Bool },
        { "0", FieldType::Bool },
        { "2", FieldType::Bool },
        { "'plain'", FieldType::Text },
        { "''", FieldType::Text },
        { "'quote \" back \\ slash'", FieldType::Text },
        { "char(9, 10, 13, 8, 12, 1, 31, 127)", FieldType::Text },
        { "'nul' || char(0) || 'inside'", FieldType::Text },
        { "'Zürich ✓ 𝄞'", FieldType::Text },
        { "CAST(x'c328' AS TEXT)", FieldType::Text },         // a lead byte without its follower
        { "CAST(x'c0af' AS TEXT)", FieldType::Text },         // an overlong form
        { "CAST(x'eda080' AS TEXT)", FieldType::Text },       // a surrogate
        { "CAST(x'f4908080' AS TEXT)", FieldType::Text },     // past U+10FFFF
        { "CAST(x'e282' AS TEXT)", FieldType::Text },         // cut short
        { "CAST(x'80' AS TEXT)", FieldType::Text },           // a follower alone
        { "CAST(x'f09d849e' AS TEXT)", FieldType::Text },     // U+1D11E
        { "CAST(x'efbfbf' AS TEXT)", FieldType::Text },       // U+FFFF
        { "'2031-03-01'", FieldType::Date },
        { "'2031-03-01T08:00:00Z'", FieldType::DateTime },
        { "'c2VjcmV0'", FieldType::Secret },
        { "'{\"b\":[1,2.5,null],\"a\":\"x\"}'", FieldType::Json },
        { "'[1, 2'", FieldType::Json },
        { "''", FieldType::Json },
        { "'7'", FieldType::Json },
        { "NULL", FieldType::Json },
    };
    for (const Case &test : cases) {
        Statement row = db->prepare(std::string("SELECT ") + test.stored);
        ASSERT_TRUE(row.step()) << test.stored;
        std::string text;
        ValueCodec::appendJson(text, test.type, row, 0);
        const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
        const nlohmann::json read = ValueCodec::toJson(test.type, row, 0);
        EXPECT_EQ(read.type(), parsed.type()) << test.stored;
        if (!parsed.is_discarded()) {
            EXPECT_EQ(read, parsed) << test.stored;
        }
        EXPECT_EQ(read.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
            parsed.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace))
            << test.stored;
        // The same text written straight from the row.
        std::string written;
        ValueCodec::appendWritten(written, test.type, row, 0);
        EXPECT_EQ(written, read.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)) << test.stored;
    }
}

} // namespace
} // namespace localserver::test
