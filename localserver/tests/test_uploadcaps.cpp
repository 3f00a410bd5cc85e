// An upload's form fields and a chat message keep the text caps every other
// write keeps: refused whole (413), nothing of them stored.
#include "RecordTest.h"

namespace localserver::test {
namespace {

class UploadCaps : public RecordTest
{
protected:
    ServerOptions options() const override
    {
        ServerOptions o = RecordTest::options();
        o.maxBodyBytes = 8u * 1024 * 1024; // room for texts past their caps
        return o;
    }
};

TEST_F(UploadCaps, FormFieldsOfAnUploadKeepTheirCaps)
{
    const Reply trucks = get("trucks/list", { { "limit", "1" }, { "sort", "id||ASC" } });
    ASSERT_FALSE(trucks.json["items"].empty()) << trucks.body;
    const std::string files
        = "trucks/" + std::to_string(trucks.json["items"][0]["id"].get<std::int64_t>()) + "/files";
    const auto count = [&] { return get(files + "/list").json.value("total", -1); };
    const int before = count();

    const Reply refused = sendForm("POST", files,
        { { "file", "%PDF-1.4 registration", "Registration.pdf", "application/pdf" },
            // "comments" is the form's name of the file's description.
            { "comments", std::string(3u << 20, 'x'), "", "" } });
    EXPECT_EQ(refused.status, 413) << refused.body.substr(0, 200);
    EXPECT_EQ(refused.message(),
        "The field \"description\" of files takes at most 1048576 bytes; this one holds 3145728.");
    EXPECT_EQ(count(), before);

    // Within the cap it is stored as before.
    const Reply stored = sendForm("POST", files,
        { { "file", "%PDF-1.4 registration", "Registration.pdf", "application/pdf" },
            { "comments", "Renewed in March", "", "" } });
    ASSERT_EQ(stored.status, 201) << stored.body;
    EXPECT_EQ(stored.json[0]["comments"], "Renewed in March");
    EXPECT_EQ(count(), before + 1);
}

TEST_F(UploadCaps, AChatMessageKeepsTheCapOfMessages)
{
    const Reply made = send("POST", "chat/channels",
        { { "type", "Channel" }, { "name", "Caps" }, { "members", { { { "userId", admin.userId } } } } });
    ASSERT_TRUE(made.status == 200 || made.status == 201) << made.body;
    const std::string messages
        = "chat/channels/" + std::to_string(made.json["id"].get<std::int64_t>()) + "/messages";

    const Reply large = send("POST", messages, { { "body", std::string(5u << 20, 'x') } });
    EXPECT_EQ(large.status, 413) << large.body.substr(0, 200);
    // Refused by the route's declared body, naming the member and its cap.
    EXPECT_EQ(large.message(), "The member \"body\" takes at most 1048576 bytes.");
    const Reply form = sendForm("POST", messages, { { "body", std::string(5u << 20, 'x'), "", "" } });
    EXPECT_EQ(form.status, 413) << form.body.substr(0, 200);
    const Reply list = get(messages);
    ASSERT_EQ(list.status, 200) << list.body;
    EXPECT_EQ(list.body.find("xxxx"), std::string::npos);

    EXPECT_EQ(send("POST", messages, { { "body", "Within the cap" } }).status, 201);
}

} // namespace
} // namespace localserver::test
