/*
 * Turns two kinds of request into mail messages and hands each to the sink, answering with the
 * number the sink returns. One handler reads a multipart form, the other a JSON test of an
 * account's settings; both build the complete message first and throw at the first problem, so a
 * refused request never reaches the sink. The two messages have nearly the same members. No mail
 * server is contacted here: the outcome of a test follows from the typed settings and, for hosted
 * accounts, from the stored connection state.
 */
#include "mail/EmailRoutes.h"

#include "api/Api.h"
#include "auth/EmailAddress.h"
#include "database/Database.h"
#include "gate/ActionRights.h"
#include "gate/Caller.h"
#include "http/HttpError.h"
#include "http/JsonBody.h"
#include "http/Responses.h"
#include "mail/MailSink.h"
#include "records/KindRegistry.h"
#include "records/RecordId.h"
#include "records/RecordRoutes.h"
#include "records/RecordStore.h"
#include "shapes/BodyReading.h"
#include "tokens/TokenPair.h"
#include "util/Crypto.h"
#include "util/Encoding.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <set>

namespace localserver {
namespace {

constexpr const char *emailTypes[] = { "General", "User", "Settlements", "Invoicing" };

bool hasLineBreak(const std::string &text)
{
    return text.find_first_of("\r\n") != std::string::npos;
}

std::string emailField(const httplib::Request &req, const std::string &name)
{
    // A field that was not sent and one sent empty both read as empty text; callers that must tell
    // them apart ask has_file() first.
    const auto it = req.files.find(name);
    return it == req.files.end() ? std::string() : it->second.content;
}

// A comma list of addresses; each checked.
nlohmann::json addresses(const httplib::Request &req, const std::string &name)
{
    nlohmann::json list = nlohmann::json::array();
    const std::string text = emailField(req, name);
    if (text.empty())
        return list;
    if (hasLineBreak(text))
        throw HttpError::badRequest("The field \"" + name + "\" may not hold a line break.");
    std::size_t start = 0;
    // The bound is inclusive so that a trailing comma still yields a last, empty piece, which goes
    // through the same address check. For "a,b" the pieces start at 0 and 2, and start becomes 4,
    // past the size of 3. Clamping npos to the size matters: npos + 1 would wrap to 0 and the loop
    // would begin again.
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        std::string address = text.substr(start, comma - start);
        // Only spaces are trimmed. A piece of nothing but spaces needs its own case, since
        // substr() throws when it starts at npos.
        const auto first = address.find_first_not_of(' ');
        address = first == std::string::npos
            ? std::string()
            : address.substr(first, address.find_last_not_of(' ') - first + 1);
        if (!emailaddress::isPlain(address))
            throw HttpError::badRequest("\"" + address + "\" in \"" + name + "\" is not an e-mail address.");
        list.push_back(address);
        start = comma + 1;
    }
    return list;
}

nlohmann::json links(const httplib::Request &req)
{
    if (!req.has_file("urls"))
        return nlohmann::json::array();
    const auto value = JsonBody::parseValue(emailField(req, "urls"));
    // Exactly two members, both present, means no further member can slip in. contains() comes
    // before each operator[], because reading a missing key of a const JSON object is undefined.
    const bool valid
        = value && value->is_array() && std::all_of(value->begin(), value->end(), [](const auto &link) {
              return link.is_object() && link.size() == 2 && link.contains("url") && link["url"].is_string()
                  && link.contains("name") && link["name"].is_string();
          });
    if (!valid)
        throw HttpError::badRequest("The field \"urls\" must be a list of {\"url\", \"name\"}.");
    return *value;
}

} // namespace

nlohmann::json EmailRoutes::read(const Session &session, const httplib::Request &req)
{
    if (!req.is_multipart_form_data())
        throw HttpError::badRequest("An e-mail is sent as multipart/form-data.");
    std::size_t attached = 0;
    nlohmann::json files = nlohmann::json::array();
    for (const auto &[name, part] : req.files) {
        // A part is an attachment when it is named "file" or carries a file name. The loop that
        // fills "fields" uses the exact opposite test, so each part counts as one or the other.
        if (name != "file" && part.filename.empty())
            continue;
        attached += part.content.size();
        // The message describes an attachment by name, type, size and hash; its bytes are not
        // carried along.
        files.push_back({ { "name", part.filename }, { "type", part.content_type },
            { "size", part.content.size() }, { "sha256", encoding::hex(crypto::sha256(part.content)) } });
    }
    // The limit applies to the sum of all attachments, and a total of exactly the limit still
    // passes.
    if (attached > attachmentLimit)
        throw HttpError(413, "The attachments are larger than 25 MB.");

    const std::string type = emailField(req, "type");
    if (std::find(std::begin(emailTypes), std::end(emailTypes), type) == std::end(emailTypes))
        throw HttpError::badRequest("\"" + type + "\" is not an e-mail configuration type.");
    // Runs after the type is known to be one of the four, so the rights check is asked only about
    // a listed type.
    gate::requireMailing(Caller::current(), type);
    nlohmann::json message = { { "tenantId", session.tenantId }, { "userId", session.userId },
        { "type", type }, { "to", addresses(req, "to") }, { "cc", addresses(req, "cc") },
        { "bcc", addresses(req, "bcc") } };
    // Each address receives the message once: named again (in another
    // letter case too, or among the copies) it is left out where it repeats.
    std::set<std::string> named;
    // One set serves all three lists, and their order decides who keeps a repeated address: with A
    // and B in "to" and a and C in "cc", "cc" is left with C alone. The address stays as it was
    // typed; only the key is lowercased.
    for (const char *list : { "to", "cc", "bcc" }) {
        nlohmann::json once = nlohmann::json::array();
        for (const nlohmann::json &address : message[list]) {
            std::string key = address.get<std::string>();
            // The lambda takes unsigned char because tolower() is undefined for the negative
            // values a plain char can have.
            std::transform(
                key.begin(), key.end(), key.begin(), [](unsigned char c) { return char(std::tolower(c)); });
            if (named.insert(key).second)
                once.push_back(address);
        }
        // Assigned only after the inner loop, which is still iterating over the old list.
        message[list] = std::move(once);
    }
    if (named.empty())
        throw HttpError::badRequest("The message has no recipient.");
    // Counts distinct addresses over the three lists, so 1001 entries with one repeat still pass.
    // A message with only "bcc" recipients passes the test above as well.
    if (named.size() > recipientLimit)
        throw HttpError::badRequest("A message goes to at most " + std::to_string(recipientLimit)
            + " recipients; this one names " + std::to_string(named.size()) + ".");
    const std::string subject = emailField(req, "subject");
    if (hasLineBreak(subject))
        throw HttpError::badRequest("The subject may not hold a line break.");
    // Sending the field at all makes it count: an id that parses to 0 is refused rather than
    // ignored. The lookup is limited to the session's tenant.
    if (req.has_file("companyId")) {
        const std::string text = emailField(req, "companyId");
        const std::int64_t id = RecordRoutes::parseId(text);
        const RecordKind *companies = m_store.kinds().find("companies");
        if (!id || !companies || !m_store.exists({ companies, session.tenantId, {}, 0 }, id))
            throw HttpError::badRequest("There is no company " + text + ".");
        message["companyId"] = id;
    }
    message["subject"] = subject;
    message["body"] = emailField(req, "body");
    message["urls"] = links(req);
    message["files"] = files;
    // The names of the form fields sent, in name order.
    nlohmann::json fields = nlohmann::json::array();
    for (const auto &[name, part] : req.files)
        if (part.filename.empty() && name != "file")
            fields.push_back(name);
    message["fields"] = fields;
    return message;
}

void EmailRoutes::registerOn(Api &api)
{
    using namespace body;
    api.post("send/email", BodyShape::bytes("a form: the message's fields and its files"),
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            sendJson(res, 200, { { "id", m_sink.send(read(session, req)) } });
        });
    // The account under test as its form holds it, saved or not.
    std::vector<BodyMember> account { optional("id", id("email-smtp-providers")) };
    // Each member takes its shape from the field of the same name in the stored kind, so a test
    // accepts the values a saved account would.
    for (const char *name : { "type", "authType", "emailFrom", "senderDisplayName", "emailReplyTo",
             "emailSmtpHost", "emailSmtpPort", "emailSmtpEncryption", "emailSmtpUsername",
             "emailSmtpPassword", "userId", "companyId" })
        account.push_back(optional(name, field(std::string("email-smtp-providers.") + name)));
    api.post("send/test-email",
        BodyShape::of({ required("emailConfig", object(account)), required("emailTo", address()) }),
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            sendJson(res, 200, { { "id", m_sink.send(readTest(session, req)) } });
        });
}

nlohmann::json EmailRoutes::readTest(const Session &session, const httplib::Request &req)
{
    // The body is its declared shape: the account under test and one address.
    const BodyReading body = BodyReading::of(req);
    const BodyReading config = body["emailConfig"];
    const std::string to = body["emailTo"].get<std::string>();
    const auto text = [&config](const char *member) {
        const auto it = config.find(member);
        return it != config.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    // Only a missing "authType" means Default. One that is present but not text reads as empty and
    // ends in the last branch, a 400.
    const std::string authType = config.contains("authType") ? text("authType") : std::string("Default");
    if (authType == "Custom") {
        const std::string host = text("emailSmtpHost");
        const auto port = config.value("emailSmtpPort", nlohmann::json());
        // A port that is missing, or given as text or a fraction, becomes 0 and fails the range
        // check below.
        const std::int64_t portNumber = port.is_number_integer() ? port.get<std::int64_t>() : 0;
        if (host.empty() || portNumber <= 0 || portNumber > 65535 || text("emailSmtpUsername").empty()
            || text("emailSmtpPassword").empty())
            throw HttpError::badRequest("A custom server needs its host, port, username and password.");
        // The mail server's failures are the request's own (422): a 502 would
        // read as this service being down, which the client retries for two
        // minutes, and a 401 as the session running out, which it renews.
        const std::string address = host + ":" + std::to_string(portNumber);
        // The size test keeps host.size() - 8 from wrapping around for short hosts. "mail.invalid"
        // has 12 characters, so the comparison starts at 4 and matches.
        if (host.size() >= 8 && host.compare(host.size() - 8, 8, ".invalid") == 0)
            throw HttpError(422, "Could not connect to " + address);
        if (text("emailSmtpPassword") == "wrong")
            throw HttpError(422, "Authentication failed");
    } else if (authType == "Gmail" || authType == "Outlook" || authType == "MicrosoftExchange"
        || authType == "Yahoo") {
        // The stored row decides, not the typed settings: an account not yet saved has no id and
        // so counts as not connected. Binding the type as well means a row connected under another
        // provider does not count.
        const auto id = config.value("id", nlohmann::json());
        const std::int64_t recordId = recordid::ofValue(id);
        bool connected = false;
        if (const RecordKind *kind = m_store.kinds().find("email-smtp-providers"); kind && recordId > 0) {
            Database &db = m_store.database();
            auto guard = db.lock();
            auto statement = db.prepare("SELECT 1 FROM \"" + kind->table()
                + "\" WHERE tenant_id = ?1 AND id = ?2 AND \"loggedIn\" = 1 AND \"authType\" = ?3 LIMIT 1");
            statement.bindAll(session.tenantId, recordId, authType);
            connected = statement.step();
        }
        if (!connected)
            throw HttpError(409, "The " + authType + " account is not connected. Connect it first.");
    } else if (authType != "Default") {
        throw HttpError::badRequest("\"authType\" must be the key of an e-mail provider.");
    }
    // The typed settings are not copied into the message; "fields" holds only the names of the two
    // body members. Without a "companyId" the member is null here, whereas read() leaves it out.
    return { { "tenantId", session.tenantId }, { "userId", session.userId }, { "type", "Test" },
        { "to", nlohmann::json::array({ to }) }, { "cc", nlohmann::json::array() },
        { "bcc", nlohmann::json::array() }, { "companyId", config.value("companyId", nlohmann::json()) },
        { "subject", "Test email" },
        { "body", "This is a test email sent through the " + authType + " account." },
        { "urls", nlohmann::json::array() },
        { "fields", nlohmann::json::array({ "emailConfig", "emailTo" }) },
        { "files", nlohmann::json::array() } };
}

} // namespace localserver
