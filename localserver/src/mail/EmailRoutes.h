#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>

namespace httplib {
struct Request;
}

namespace localserver {

class Api;
class MailSink;
class RecordStore;
struct Session;

// E-mail the client hands to the service:
//   POST send/email   multipart form data: "file" parts (the attachments) and
//                     the fields type, to, cc, bcc (comma lists), companyId,
//                     subject, body and urls (a JSON array of {url, name})
// 400 {"message"} for no recipient, an address that is not one e-mail
// address, CR or LF in an address or the subject, an unknown type, a
// companyId the company does not have, malformed urls; 413 for more than
// `attachmentLimit` bytes of attachments, 400 for more than `recipientLimit`
// addresses in to, cc and bcc together. An address named again (in another
// letter case, or in another of the lists) receives the message once, where
// it is first named. An accepted message answers 200
// {"id"} and goes to the service's one mail sink (mail/MailSink.h). No mail
// leaves the machine.
//   POST send/test-email   {"emailConfig": an account as "email-smtp-providers"
//                          holds it (with "id" when saved), "emailTo"}: a Custom
//                          account needs host, port, username and password
//                          (400); a host ending in ".invalid" gives 422 "Could
//                          not connect to <host>:<port>", the password "wrong"
//                          422 "Authentication failed"; a hosted account that is
//                          not connected 409 {"message"}.
class EmailRoutes
{
public:
    static constexpr std::size_t attachmentLimit = 25u * 1024 * 1024;
    // As many as the bulk e-mail page's list holds.
    static constexpr std::size_t recipientLimit = 1000;

    EmailRoutes(RecordStore &store, MailSink &sink)
        : m_store(store)
        , m_sink(sink)
    { }

    void registerOn(Api &api);

    // The message a valid request describes; throws HttpError otherwise.
    nlohmann::json read(const Session &session, const httplib::Request &req);
    // The same for a test of an account's settings as typed.
    nlohmann::json readTest(const Session &session, const httplib::Request &req);

private:
    RecordStore &m_store;
    MailSink &m_sink;
};

} // namespace localserver
