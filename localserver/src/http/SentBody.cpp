/*
 * Keeps one sent body per thread, tagged with the address of its request; of() returns it only
 * when that address matches, and otherwise the request's current body.
 */
#include "http/SentBody.h"

#include <httplib.h>

namespace localserver {

namespace {

struct SentBodyKept
{
    const httplib::Request *request = nullptr;
    std::string body;
};

SentBodyKept &sentBodyKept()
{
    thread_local SentBodyKept kept;
    return kept;
}

} // namespace

void SentBody::begin()
{
    SentBodyKept &kept = sentBodyKept();
    // A later request may lie at the same address, so the tag must be cleared before it is served.
    kept.request = nullptr;
    kept.body.clear();
}

void SentBody::replace(const httplib::Request &req, std::string reading)
{
    SentBodyKept &kept = sentBodyKept();
    // The library hands its own, writable request to the handlers.
    std::string &body = const_cast<httplib::Request &>(req).body;
    // Only the first replacement keeps the body; a second one would otherwise store an earlier
    // reading as what was sent.
    if (kept.request != &req) {
        kept.request = &req;
        kept.body = std::move(body);
    }
    body = std::move(reading);
}

const std::string &SentBody::of(const httplib::Request &req)
{
    const SentBodyKept &kept = sentBodyKept();
    return kept.request == &req ? kept.body : req.body;
}

} // namespace localserver
