// The record a change's path names, as its reader holds it: what a page
// sends back beside the members its save writes.
#include "records/RecordRoutes.h"

#include "gate/ActionRights.h"
#include "http/HttpError.h"
#include "http/JsonBody.h"

#include <httplib.h>

#include <algorithm>

namespace localserver {
namespace {

// One value as a read answers it and as it is sent back (5 and 5.0 alike).
bool recordRoutesSameAsRead(const nlohmann::json &sent, const nlohmann::json &read)
{
    if (sent.is_number() && read.is_number())
        return sent.get<double>() == read.get<double>();
    return sent == read;
}

} // namespace

std::optional<nlohmann::json> RecordRoutes::readAsAnswered(
    const Session &session, const RecordTarget &target, const httplib::Request &req) const
{
    try {
        gate::requireView(Caller::current(), m_store.kinds(), target);
        httplib::Request get = req;
        get.method = "GET";
        get.body.clear();
        get.params.clear();
        httplib::Response res;
        for (const RecordDispatch::Entry *entry : m_dispatch.candidates("GET", gate::shapeOf(target))) {
            if (!entry->shape.handler(session, target, get, res))
                continue;
            if (!entry->generic)
                maskAnswer(target, entry->shape.answers, res);
            break;
        }
        if (res.status != 200)
            return std::nullopt;
        nlohmann::json read = nlohmann::json::parse(res.body, nullptr, false);
        if (!read.is_object())
            return std::nullopt;
        return read;
    } catch (const HttpError &) {
        return std::nullopt;
    }
}

std::string RecordRoutes::withoutUnchangedAsRead(const BodyShape &shape, const Session &session,
    const RecordTarget &target, const httplib::Request &req, const std::string &text) const
{
    // A change of one record (its path, or a singleton's) sent back as read.
    const bool change = req.method == "PUT" || req.method == "PATCH";
    const bool onRecord = target.rest.size() == 1 || (target.rest.empty() && target.scope.kind->singleton);
    if (!change || !onRecord || shape.form != BodyShape::Form::Object)
        return text;
    nlohmann::json body = JsonBody::parseOrDiscarded(text);
    if (!body.is_object())
        return text;
    const auto declared = [&](const std::string &name) {
        return std::any_of(shape.members.begin(), shape.members.end(),
            [&](const BodyMember &member) { return member.name == name; });
    };
    const bool undeclared = std::any_of(
        body.items().begin(), body.items().end(), [&](const auto &item) { return !declared(item.key()); });
    if (!undeclared)
        return text;
    // A member the request does not write, sent as the record reads, is no
    // change; one sent changed stays, and the shape refuses it naming it.
    const std::optional<nlohmann::json> read = readAsAnswered(session, target, req);
    if (!read)
        return text;
    for (auto it = body.begin(); it != body.end();) {
        const auto held = read->find(it.key());
        if (!declared(it.key()) && held != read->end() && recordRoutesSameAsRead(*it, *held))
            it = body.erase(it);
        else
            ++it;
    }
    return body.dump();
}

} // namespace localserver
