// How the HTTP server treats every request before and after its route, and
// the answers of a request no route takes or that fails.
#include "app/ServerParts.h"

#include "http/AnswerEncoding.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "http/SentBody.h"
#include "shapes/BodyReading.h"
#include "shapes/QueryReading.h"
#include "util/Log.h"

#include <httplib.h>

namespace localserver {
namespace {

const char *defaultMessage(int status)
{
    switch (status) {
    case 400:
        return "The request is malformed.";
    case 404:
        return "Not found.";
    case 405:
        return "This method is not allowed here.";
    case 413:
        return "The request body is too large.";
    case 414:
        return "The request address is too long.";
    default:
        return status >= 500 ? "Internal server error." : "The request failed.";
    }
}

} // namespace

void Server::installHandlers(const ServerOptions &options)
{
    auto &http = m->http;
    // Workers, time-outs and keep-alive are the HttpServer's (httpLimits).
    http.set_payload_max_length(options.maxBodyBytes);

    TestHooks *hooks = m->hooks.get();
    const Authenticator &authenticator = m->authenticator;
    http.set_pre_routing_handler(
        [hooks, bodyCap = options.maxBodyBytes](const httplib::Request &req, httplib::Response &res) {
            SentBody::begin();
            BodyReading::begin();
            QueryReading::begin();
            // The library hands its own, writable request to this handler.
            AnswerEncoding::preferGzip(const_cast<httplib::Request &>(req));
            // A compressed body would grow past the body's cap as the library
            // inflates it, before any cap is checked; no client sends one.
            const std::string encoding = req.get_header_value("Content-Encoding");
            if (!encoding.empty() && encoding != "identity") {
                HttpServer::closeAfterAnswer();
                sendMessage(res, 415, "A request body is read only as it is, not compressed.");
                return httplib::Server::HandlerResponse::Handled;
            }
            // A body of no stated length grows as it arrives; room for the most
            // it may hold is taken at once (memory the system gives as it is
            // written), so that growing it never holds two copies.
            if (!req.has_header("Content-Length") && req.method != "GET" && req.method != "HEAD")
                const_cast<httplib::Request &>(req).body.reserve(bodyCap);
            return hooks && hooks->applyFault(req, res) ? httplib::Server::HandlerResponse::Handled
                                                        : httplib::Server::HandlerResponse::Unhandled;
        });
    http.set_error_handler(
        httplib::Server::HandlerWithResponse([&authenticator, bodyCap = options.maxBodyBytes](
                                                 const httplib::Request &req, httplib::Response &res) {
            // A body read past its cap fails to read as if malformed.
            if (HttpServer::bodyPassedCap())
                res.status = 413;
            if (!res.body.empty())
                return httplib::Server::HandlerResponse::Unhandled;
            if (res.status == 413) {
                sendMessage(res, 413, Parts::bodyTooLarge(bodyCap));
                return httplib::Server::HandlerResponse::Handled;
            }
            // An unknown service path still asks for a valid session first.
            if (res.status == 404 && req.path.rfind(Api::base, 0) == 0) {
                try {
                    authenticator.authenticate(req);
                } catch (const HttpError &e) {
                    sendMessage(res, e.status(), e.what());
                    return httplib::Server::HandlerResponse::Handled;
                } catch (const std::exception &e) {
                    log::error(std::string("request failed: ") + e.what());
                    sendMessage(res, 500, defaultMessage(500));
                    return httplib::Server::HandlerResponse::Handled;
                }
            }
            sendMessage(res, res.status, defaultMessage(res.status));
            return httplib::Server::HandlerResponse::Handled;
        }));
    http.set_exception_handler(
        [](const httplib::Request &, httplib::Response &res, std::exception_ptr error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception &e) {
                log::error(std::string("request failed: ") + e.what());
            } catch (...) {
                log::error("request failed");
            }
            sendMessage(res, 500, "Internal server error.");
        });
    http.set_post_routing_handler([hooks](const httplib::Request &req, httplib::Response &res) {
        if (hooks) {
            try {
                hooks->record(req, res);
            } catch (const std::exception &e) {
                log::error(std::string("request log failed: ") + e.what());
            }
        }
        if (log::verbose())
            log::info(req.method + ' ' + req.path + ' ' + std::to_string(res.status));
    });
}

} // namespace localserver
