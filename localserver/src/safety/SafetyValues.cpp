/*
 * Checks single fields of a safety record's JSON body and answers a bad value with an error that
 * names the field. Each check looks its field up first and passes one that is absent or null, so a
 * partial update is judged only by what it gives. The checks of keys, state and amount read the
 * body alone; the reference check also reads the store, in the write's own tenant and context.
 */
#include "safety/SafetyValues.h"

#include "http/HttpError.h"
#include "records/KindRegistry.h"
#include "records/KindRules.h"
#include "records/RecordId.h"
#include "records/RecordRoutes.h"
#include "records/RecordStore.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace localserver::safetyvalues {

void checkEnums(const nlohmann::json &body, std::initializer_list<Enumeration> enums)
{
    for (const Enumeration &e : enums) {
        const auto it = body.find(e.field);
        if (it == body.end() || it->is_null())
            continue;
        if (it->is_string()
            && std::find(e.keys.begin(), e.keys.end(), it->get<std::string>()) != e.keys.end())
            continue;
        std::string keys;
        for (const std::string_view key : e.keys)
            keys += (keys.empty() ? "" : ", ") + std::string(key);
        throw HttpError::badRequest("\"" + std::string(e.field) + "\" must be one of " + keys + ".");
    }
}

void checkState(const nlohmann::json &body)
{
    const auto it = body.find("state");
    if (it == body.end() || it->is_null())
        return;
    // A value that is no string becomes "?", whose single character fails the length test below;
    // an empty string passes as no state.
    const std::string code = it->is_string() ? it->get<std::string>() : std::string("?");
    const bool valid = code.empty() || (code.size() == 2 && std::all_of(code.begin(), code.end(), [](char c) {
        return std::isalpha(static_cast<unsigned char>(c)) != 0;
    }));
    if (!valid)
        throw HttpError::badRequest("\"state\" must be a state code of two letters.");
}

void checkAmount(const nlohmann::json &body)
{
    const auto it = body.find("amount");
    if (it == body.end() || it->is_null())
        return;
    if (!it->is_number() || it->get<double>() < 0)
        throw HttpError::badRequest("\"amount\" must be a number of 0 or more.");
}

void checkReference(const KindWrite &write, const char *name, const char *path)
{
    const auto it = write.body.find(name);
    if (it == write.body.end() || it->is_null())
        return;
    const std::int64_t id = recordid::ofValue(*it);
    const RecordKind *kind = write.store.kinds().find(path);
    // The store is read only for a non-zero id and a known kind; otherwise the reference counts as
    // not found.
    const auto record = id && kind
        ? write.store.read({ kind, write.scope.tenantId, {}, 0 }, id, write.context)
        : std::nullopt;
    // For "users" a found record is not enough: its systemUser flag must be set, and a missing
    // flag reads as false.
    const bool users = std::string_view(path) == "users";
    if (!record || (users && !record->value("systemUser", false)))
        throw HttpError::badRequest("\"" + std::string(name) + "\" must be the id of "
            + (users ? std::string("a system user") : "one of the company's " + std::string(path)) + ".");
}

} // namespace localserver::safetyvalues
