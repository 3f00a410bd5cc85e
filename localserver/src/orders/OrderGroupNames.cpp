/*
 * Puts one check in front of the generic writes of order groups: create, PUT and PATCH share a
 * handler that throws 400 for a blank name and otherwise returns false, which leaves the write to
 * them.
 */
#include "orders/OrderGroupNames.h"

#include "http/HttpError.h"
#include "http/JsonBody.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>

namespace localserver {

std::vector<RecordShape> OrderGroupNames::shapes()
{
    const auto named = [](const Session &, const RecordTarget &, const httplib::Request &req,
                           httplib::Response &) {
        const JsonBody body = JsonBody::parse(req);
        // A body that is no object yields end(), so it passes here like a missing name.
        const auto name = body.json().is_object() ? body.json().find("name") : body.json().end();
        if (name != body.json().end() && name->is_string()) {
            const std::string &text = name->get_ref<const std::string &>();
            // An empty text counts as blank too, since all_of holds for no characters.
            if (std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; }))
                throw HttpError::badRequest("The field \"name\" is required.");
        }
        // The generic create and update take it from here.
        return false;
    };
    return {
        { "POST", "order-groups", ShapeRights::kindAdd(), named },
        { "PUT", "order-groups/:id", ShapeRights::kindEdit(), named },
        { "PATCH", "order-groups/:id", ShapeRights::kindEdit(), named },
    };
}

} // namespace localserver
