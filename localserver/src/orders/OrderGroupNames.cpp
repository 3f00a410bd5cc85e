#include "orders/OrderGroupNames.h"

#include "http/HttpError.h"
#include "http/JsonBody.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>

namespace localserver {

RecordRoutes::Extension OrderGroupNames::extension()
{
    return [](const Session &, const RecordTarget &target, const httplib::Request &req, httplib::Response &) {
        if (target.scope.kind->path != "order-groups" || !target.ownerPath.empty())
            return false;
        const bool create = req.method == "POST" && target.rest.empty();
        const bool update = (req.method == "PUT" || req.method == "PATCH") && target.rest.size() == 1;
        if (!create && !update)
            return false;
        const JsonBody body = JsonBody::parse(req);
        const auto name = body.json().is_object() ? body.json().find("name") : body.json().end();
        if (name != body.json().end() && name->is_string()) {
            const std::string &text = name->get_ref<const std::string &>();
            if (std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; }))
                throw HttpError::badRequest("The field \"name\" is required.");
        }
        // The generic create and update take it from here.
        return false;
    };
}

} // namespace localserver
