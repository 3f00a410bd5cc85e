/*
 * Posts a claim, uploads files to it under seven type names, and then changes the type of one
 * stored file. That last part starts from a file filed as RC, so the accepted change can be told
 * from the refused ones.
 */
#include "RecordTest.h"

namespace localserver::test {
namespace {

// The files of insurance claims and the types they are filed under.
class ClaimFiles : public RecordTest
{
};

TEST_F(ClaimFiles, TypesAreChecked)
{
    const std::int64_t claim = send("POST", "claims", nlohmann::json::object()).json.value("id", 0);
    ASSERT_NE(claim, 0);
    const std::string files = "claims/" + std::to_string(claim) + "/files";
    const auto upload = [&](const std::string &type) {
        return sendForm("POST", files,
            { { "file", "%PDF-1.4\n", "rc.pdf", "application/pdf" }, { "type", type, "", "" } });
    };
    for (const char *type : { "None", "RC", "BOL", "ClaimReport", "ReleaseLetter", "Invoice", "Other" })
        EXPECT_EQ(upload(type).status, 201) << type;
    EXPECT_EQ(upload("Photo").status, 400);
    // The case of a type name counts: "RC" passes above and "rc" is refused.
    EXPECT_EQ(upload("rc").status, 400);
    const Reply filed = upload("RC");
    ASSERT_EQ(filed.status, 201) << filed.body;
    // An upload answers an array even for a single file, hence element 0.
    const std::string file = files + "/" + std::to_string(filed.json[0].value("id", 0));
    EXPECT_EQ(send("PUT", file, { { "type", "Invoice" } }).status, 200);
    EXPECT_EQ(send("PUT", file, { { "type", "Receipt" } }).status, 400);
    EXPECT_EQ(send("PUT", file, { { "type", 3 } }).status, 400);
    // The refused PUTs came after the accepted one, so Invoice here shows that they left the
    // stored type alone.
    EXPECT_EQ(get(file).json["type"], "Invoice");
}

} // namespace
} // namespace localserver::test
