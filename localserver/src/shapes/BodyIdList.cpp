/*
 * Checks that one member of a JSON body is a list of record ids within the size limit, throwing an
 * HttpError at the first fault and leaving the JSON as it was.
 */
#include "shapes/BodyIdList.h"

#include "http/HttpError.h"
#include "records/RecordId.h"
#include "shapes/BodyShape.h"

namespace localserver::body {

void requireIdList(const nlohmann::json &object, const std::string &member)
{
    const auto found = object.find(member);
    // A value that is no object has no members to find, so it passes here too.
    if (found == object.end())
        return;
    const nlohmann::json &ids = *found;
    if (!ids.is_array())
        throw HttpError::badRequest("The member \"" + member + "\" must be a list of ids.");
    if (ids.size() > maxBodyIds)
        throw HttpError(413,
            "The member \"" + member + "\" takes at most " + std::to_string(maxBodyIds) + " ids at once.");
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (!recordid::ofValue(ids[i]))
            throw HttpError::badRequest(
                "The member \"" + member + "[" + std::to_string(i) + "]\" must be the id of a record.");
}

} // namespace localserver::body
