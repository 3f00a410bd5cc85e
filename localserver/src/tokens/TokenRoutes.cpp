#include "tokens/TokenRoutes.h"

#include "api/Api.h"
#include "http/HttpError.h"
#include "http/JsonBody.h"
#include "http/Responses.h"
#include "shapes/BodyReading.h"
#include "tokens/TokenService.h"

#include <httplib.h>

namespace localserver {

void TokenRoutes::registerOn(Api &api)
{
    api.openPost("auth/refresh-token", [this](const httplib::Request &req, httplib::Response &res) {
        const auto body = JsonBody::parse(req);
        const auto token = body.optionalString("refreshToken");
        if (!token)
            throw HttpError::badRequest("The field \"refreshToken\" is required.");
        const std::string key = req.get_header_value("Idempotency-Key");
        if (key.size() > TokenService::maximumIdempotencyKeyLength)
            throw HttpError::badRequest("The Idempotency-Key header is too long.");
        const auto outcome = m_tokens.refresh(*token, key);
        if (const auto *reason = std::get_if<std::string>(&outcome))
            throw HttpError::unauthorized(*reason);
        sendJson(res, 200, { { "token", std::get<TokenPair>(outcome).toJson() } });
    });

    // The refresh token of the session that ends with the sign-out.
    api.post("auth/logout", BodyShape::of({ body::optional("refreshToken", body::text(16u << 10).orNull()) }),
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const std::optional<std::string> token = BodyReading::of(req).optionalString("refreshToken");
            if (token) {
                if (const auto owner = m_tokens.sessionOfRefreshToken(*token);
                    owner && owner->userId == session.userId)
                    m_tokens.revokeSession(owner->id);
            }
            m_tokens.revokeSession(session.id);
            sendJson(res, 200, nlohmann::json::object());
        });
}

} // namespace localserver
