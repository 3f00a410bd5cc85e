/*
 * Checks the user rights bitmap that demoRightsHex builds as hex text, first by itself and then
 * inside the access token of a demo sign-in. Right n is a bit of byte n / 8, counted from the high
 * bit, so right 0 is 0x80 of the first byte. rightCount gives totals, while the sign-in test also
 * looks at single bits.
 */
#include "ServerFixture.h"

#include "demo/DemoRights.h"
#include "util/Encoding.h"

#include <bit>

namespace localserver::test {
namespace {

// Expects whole bytes of two hex digits each: "4040" gives 1 + 1 = 2. std::stoul throws on text
// that is not hex.
int rightCount(const std::string &hex)
{
    int count = 0;
    for (std::size_t i = 0; i < hex.size(); i += 2)
        count += std::popcount(unsigned(std::stoul(hex.substr(i, 2), nullptr, 16)));
    return count;
}

TEST(DemoRights, CoordinatorHoldsTheDefaultRightsOfItsType)
{
    // Worked out from the coordinator's bit numbers apart from this code.
    EXPECT_EQ(demoRightsHex(1), "7ff807ff8fdd1f006000e73e783e003c48000001ba30150800001d001e380180");
}

TEST(DemoRights, EveryTypeHoldsAsManyRightsAsItsDefaults)
{
    // Indexed by user type. Type 4 holds no rights, so its string is empty and the checks below
    // must accept that.
    const int expected[] = { 1, 92, 55, 105, 0, 63, 32, 233, 91 };
    for (int type = 0; type <= 8; ++type) {
        const std::string hex = demoRightsHex(type);
        EXPECT_EQ(rightCount(hex), expected[type]) << "type " << type;
        // Lower case, whole bytes, no trailing zero byte.
        EXPECT_EQ(hex.size() % 2, 0u) << "type " << type;
        EXPECT_EQ(hex.find_first_not_of("0123456789abcdef"), std::string::npos) << "type " << type;
        EXPECT_TRUE(hex.empty() || hex.substr(hex.size() - 2) != "00") << "type " << type;
    }
    EXPECT_EQ(demoRightsHex(9), "");
}

TEST(DemoRights, DataEntryDiffersFromCoordinatorInThreeRights)
{
    const std::string coordinator = demoRightsHex(1);
    const std::string dataEntry = demoRightsHex(8);
    // Stops here on unequal lengths, since the loop reads both strings at the same offsets.
    ASSERT_EQ(coordinator.size(), dataEntry.size());
    int differing = 0;
    for (std::size_t i = 0; i < coordinator.size(); i += 2) {
        const auto a = unsigned(std::stoul(coordinator.substr(i, 2), nullptr, 16));
        const auto b = unsigned(std::stoul(dataEntry.substr(i, 2), nullptr, 16));
        // XOR counts rights gained as well as lost. With totals of 92 and 91, three differences
        // mean two lost and one gained.
        differing += std::popcount(a ^ b);
    }
    EXPECT_EQ(differing, 3);
}

using DemoRightsSignIn = ServerTest;

TEST_F(DemoRightsSignIn, AccessTokenCarriesTheDemoRights)
{
    const Credentials c = client().signIn("safety@northwind.example.com");
    ASSERT_FALSE(c.accessToken.empty());
    const auto first = c.accessToken.find('.');
    const auto second = c.accessToken.find('.', first + 1);
    // The token's middle part, between the two dots, holds the claims.
    const auto payload = encoding::fromBase64Url(c.accessToken.substr(first + 1, second - first - 1));
    ASSERT_TRUE(payload);
    const auto claims = nlohmann::json::parse(*payload);
    EXPECT_EQ(claims["userType"], 2);
    // The Safety type's defaults and, ticked for Sam Safety, who writes the
    // trucks' vehicle inspections, Vehicle Inspection View, Add and Edit
    // (175, 172, 173) but not Delete (174).
    const std::string rights = claims["userRights"].get<std::string>();
    // Right 172 is in byte 21, at hex offset 42, under mask 0x80 >> 4 = 0x08. A right past the end
    // counts as not held, because trailing zero bytes are dropped.
    const auto holds = [&](int right) {
        const std::size_t byte = std::size_t(right / 8) * 2;
        return byte + 2 <= rights.size()
            && (std::stoul(rights.substr(byte, 2), nullptr, 16) & (0x80u >> (right % 8))) != 0;
    };
    // Together with the loops below, this total rules out any right beyond the defaults and the
    // three added.
    EXPECT_EQ(rightCount(rights), rightCount(demoRightsHex(2)) + 3) << rights;
    const std::string defaults = demoRightsHex(2);
    // Each hex digit covers four rights.
    for (int right = 0; right < int(defaults.size()) * 4; ++right)
        if (std::stoul(defaults.substr(std::size_t(right / 8) * 2, 2), nullptr, 16) & (0x80u >> (right % 8))) {
            EXPECT_TRUE(holds(right)) << right;
        }
    for (const int right : { 172, 173, 175 })
        EXPECT_TRUE(holds(right)) << right;
    EXPECT_FALSE(holds(174));
}

TEST(DemoRights, AddedRightsJoinTheTypesDefaults)
{
    EXPECT_EQ(demoRightsHex(2, {}), demoRightsHex(2));
    EXPECT_EQ(rightCount(demoRightsHex(2, { 172, 173, 175 })), rightCount(demoRightsHex(2)) + 3);
    // A right the type holds already counts once.
    EXPECT_EQ(demoRightsHex(2, { 1 }), demoRightsHex(2));
    // One beyond the defaults' last byte lengthens the string.
    EXPECT_EQ(demoRightsHex(0, { 9 }), "4040");
}

} // namespace
} // namespace localserver::test
