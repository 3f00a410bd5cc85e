#include "shop/PartRoutes.h"

#include "auth/AccountStore.h"
#include "http/HttpError.h"
#include "http/JsonBody.h"
#include "users/StaffAccounts.h"

#include <httplib.h>

#include <regex>

namespace localserver {
namespace {

constexpr int addRight = 134;
constexpr int editRight = 135;
constexpr int deleteRight = 136;
constexpr int viewRight = 137;

bool categoryForm(const std::string &text)
{
    static const std::regex form(R"((\d+\.){1,3})");
    return text.empty() || std::regex_match(text, form);
}

} // namespace

void PartRoutes::checkPart(const nlohmann::json &body)
{
    if (!body.is_object())
        return; // the record routes refuse it themselves
    if (const auto it = body.find("category"); it != body.end() && !it->is_null()
        && (!it->is_string() || !categoryForm(it->get<std::string>())))
        throw HttpError::badRequest("\"category\" must be a category id such as 2.5.6.");
    if (const auto it = body.find("warranty"); it != body.end() && !it->is_null()
        && (!it->is_number_integer() || it->get<std::int64_t>() < 0 || it->get<std::int64_t>() > 65535))
        throw HttpError::badRequest("\"warranty\" must be a whole number of months from 0 to 65535.");
    if (body.contains("quantity"))
        throw HttpError::badRequest("\"quantity\" is the sum of the part's stock and cannot be written.");
}

void PartRoutes::requireRight(const Session &session, int right, const char *what) const
{
    const auto member = m_accounts.membership(session.userId, session.tenantId);
    if (!member
        || (member->userType != StaffAccounts::administrator && !StaffAccounts::hasRight(member->rights, right)))
        throw HttpError::forbidden(std::string("You have no right to ") + what + " parts.");
}

RecordRoutes::Extension PartRoutes::extension()
{
    return [this](const Session &session, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &) {
        if (!target.ownerPath.empty() || target.scope.kind->path != "parts")
            return false;
        const std::string &method = req.method;
        const bool creating = method == "POST" && target.rest.empty();
        const bool changing = (method == "PUT" || method == "PATCH") && target.rest.size() == 1;
        if (creating)
            requireRight(session, addRight, "add");
        else if (changing)
            requireRight(session, editRight, "edit");
        else if (method == "DELETE" && target.rest.size() == 1)
            requireRight(session, deleteRight, "delete");
        else if (method == "GET" && !target.rest.empty() && target.rest[0] != "list")
            // The lists also serve the part search of the work, stock and
            // transition orders, whose users hold those orders' rights.
            requireRight(session, viewRight, "view");
        if (creating || changing) {
            if (const auto body = JsonBody::parseValue(req.body.empty() ? std::string("{}") : req.body))
                checkPart(*body);
        }
        return false; // the record routes store it
    };
}

} // namespace localserver
