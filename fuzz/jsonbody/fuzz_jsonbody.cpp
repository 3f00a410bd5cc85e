// Request bodies: JsonBody either reads an object within its depth limit or
// refuses with HttpError 400 (any value: parseValue, the same); the typed getters refuse a wrong type with 400.
// The routes' own reading (parseOrDiscarded) refuses too deep a value with
// 400 and hands back anything else within the limit or discarded.
#include "http/HttpError.h"
#include "http/JsonBody.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {
int depth(const nlohmann::json &value)
{
    int deepest = 0;
    if (value.is_structured())
        for (const auto &item : value)
            deepest = std::max(deepest, depth(item));
    return value.is_structured() ? deepest + 1 : 0;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using localserver::HttpError;
    using localserver::JsonBody;
    const std::string text(reinterpret_cast<const char *>(data), size);
    // Any value within the limit, nullopt for no JSON, 400 past the limit.
    try {
        if (const auto value = JsonBody::parseValue(text); value && depth(*value) > JsonBody::maximumDepth + 1)
            std::abort();
    } catch (const HttpError &e) {
        if (e.status() != 400)
            std::abort();
    }
    try {
        const nlohmann::json any = JsonBody::parseOrDiscarded(text);
        if (!any.is_discarded() && depth(any) > JsonBody::maximumDepth + 1)
            std::abort();
    } catch (const HttpError &e) {
        if (e.status() != 400)
            std::abort();
    }
    try {
        const JsonBody body = JsonBody::parse(text);
        if (!body.json().is_object())
            std::abort();
        for (const auto &[key, value] : body.json().items()) {
            (void)value;
            const char *name = key.c_str();
            try { (void)body.requiredString(name); } catch (const HttpError &e) { if (e.status() != 400) std::abort(); }
            try { (void)body.optionalString(name); } catch (const HttpError &e) { if (e.status() != 400) std::abort(); }
            try { (void)body.optionalInteger(name); } catch (const HttpError &e) { if (e.status() != 400) std::abort(); }
            try { (void)body.optionalBool(name); } catch (const HttpError &e) { if (e.status() != 400) std::abort(); }
            try { (void)body.optionalObject(name); } catch (const HttpError &e) { if (e.status() != 400) std::abort(); }
        }
    } catch (const HttpError &e) {
        if (e.status() != 400)
            std::abort();
    }
    return 0;
}
