#include "records/RecordText.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace localserver::test {
namespace {

// A record's text is the text of the JSON object of its members, whatever
// the order in which they were appended (with their names written here or
// before), set anew or set under new names
// (before, between and after the appended ones, as texts or embedded
// records), and every member reads back as it was last set.
TEST(RecordText, IsTheTextOfTheObjectOfItsMembers)
{
    struct Set
    {
        const char *name;
        const char *text; // JSON; an embedded record {"id":<text>} when embed
        bool embed = false;
    };
    struct Case
    {
        std::vector<const char *> appended; // by name, each with the text 1
        std::vector<Set> sets;
    };
    const Case cases[] = {
        { {}, {} },
        { { "a", "c", "e" }, {} },
        { {}, { { "b", "2" }, { "a", "1" }, { "c", "null" } } },
        { { "b", "d" }, { { "a", "\"x\"" }, { "c", "3" }, { "e", "[1,2]" } } },
        { { "b", "d" }, { { "d", "4" }, { "b", "\"y\"" } } },
        { { "driverId", "id", "name" }, { { "driver", "7", true }, { "tender", "null" }, { "coDriver", "8", true } } },
        { { "b", "d" }, { { "c", "1", true }, { "c", "2" }, { "c", "3", true }, { "b", "5", true } } },
        { { "b" }, { { "a", "1" }, { "a", "2" }, { "aa", "{}" }, { "B", "true" } } },
        { { "a", "b", "c", "d" }, { { "c", "3" }, { "b", "2" }, { "ab", "7" }, { "e", "9" }, { "a", "0" } } },
        { { "a", "b", "c" }, { { "c", "3", true }, { "c", "4" }, { "bb", "5", true }, { "0", "[]" } } },
        { { "Zürich", "a\"q", "b\\", "tab\t" }, { { "a\"q", "\"x\"" }, { "a", "1" } } },
    };
    for (const Case &c : cases) {
        RecordText record;
        nlohmann::json expected = nlohmann::json::object();
        bool known = false; // every other member's name written before, as a list's columns are
        for (const char *name : c.appended) {
            if (known)
                record.appendWritten(name, RecordText::writtenName(name), [](std::string &text) { text += '1'; });
            else
                record.append(name, "1");
            known = !known;
            expected[name] = 1;
        }
        for (const Set &set : c.sets) {
            if (set.embed) {
                auto embedded = std::make_shared<RecordText>();
                embedded->append("id", set.text);
                record.set(set.name, std::move(embedded));
                expected[set.name] = { { "id", nlohmann::json::parse(set.text) } };
            } else {
                record.set(set.name, set.text);
                expected[set.name] = nlohmann::json::parse(set.text);
            }
        }
        SCOPED_TRACE(expected.dump());
        EXPECT_EQ(record.text(), expected.dump());
        EXPECT_EQ(record.empty(), expected.empty());
        for (const auto &[name, value] : expected.items()) {
            const std::optional<std::string_view> text = record.find(name);
            const RecordText *embedded = record.object(name);
            if (value.is_object() && value.contains("id")) {
                EXPECT_FALSE(text) << name;
                ASSERT_NE(embedded, nullptr) << name;
                EXPECT_EQ(embedded->text(), value.dump()) << name;
            } else {
                ASSERT_TRUE(text) << name;
                EXPECT_EQ(*text, value.dump()) << name;
                EXPECT_EQ(embedded, nullptr) << name;
            }
        }
        EXPECT_FALSE(record.find("zz"));
        EXPECT_EQ(record.object("zz"), nullptr);
    }
}

} // namespace
} // namespace localserver::test
