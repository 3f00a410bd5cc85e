// The names of the items when the caller asked for none: what the generic
// parser would make of the last "items" array.
#include "SimdjsonListReadingState.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

using namespace listreply;

namespace {
// A shape text: each name as a mark, its length and its bytes; the names of
// a nested object between two marks after the name that holds it.
constexpr char nameMark = 'n';
constexpr char openMark = '{';
constexpr char closeMark = '}';

void appendName(std::string &shape, std::string_view name)
{
    shape.push_back(nameMark);
    const std::uint32_t length = std::uint32_t(name.size());
    shape.append(reinterpret_cast<const char *>(&length), sizeof(length));
    shape.append(name);
}

std::vector<std::pair<QString, std::optional<std::set<QString>>>> namesOf(const std::string &shape)
{
    std::vector<std::pair<QString, std::optional<std::set<QString>>>> names;
    std::size_t at = 0;
    auto nextName = [&] {
        std::uint32_t length = 0;
        std::memcpy(&length, shape.data() + at, sizeof(length));
        at += sizeof(length) + length;
        return text(std::string_view(shape).substr(at - length, length));
    };
    while (at < shape.size()) {
        if (shape[at] == openMark) {
            ++at;
            names.back().second.emplace();
            while (shape[at] == nameMark) {
                ++at;
                names.back().second->insert(nextName());
            }
            ++at; // closeMark
            continue;
        }
        ++at; // nameMark
        names.emplace_back(nextName(), std::nullopt);
    }
    return names;
}

} // namespace

// The names the generic parser finds in the last "items" array: per item its
// keys in ascending order, a key holding an object replaced by its own keys
// as dotted names; each name once, in the order first found. Items mostly
// share one set of keys: each distinct set is worked out once.
bool SimdjsonListReading::State::collectKeys(od::document &document)
{
    QStringList names;
    QSet<QString> seen;
    std::unordered_set<std::string> shapes;
    std::string shape;
    std::string lastShape;
    od::object top;
    if (document.get_object().get(top))
        return false;
    for (auto member : top) {
        od::field field;
        std::string_view key;
        if (std::move(member).get(field) || !keyOf(field, key))
            return false;
        if (key != "items")
            continue;
        names.clear();
        seen.clear();
        shapes.clear();
        lastShape.clear();
        od::value value = field.value();
        od::json_type type;
        if (value.type().get(type))
            return false;
        if (type != od::json_type::array)
            continue;
        od::array items;
        if (value.get_array().get(items))
            return false;
        for (auto element : items) {
            od::value item;
            od::json_type itemType;
            if (std::move(element).get(item) || item.type().get(itemType))
                return false;
            if (itemType != od::json_type::object)
                continue;
            od::object object;
            if (item.get_object().get(object))
                return false;
            // The item's keys, nested keys in braces, as one text: most
            // items share it, and only a new one is worked out.
            shape.clear();
            for (auto inner : object) {
                od::field innerField;
                std::string_view innerKey;
                if (std::move(inner).get(innerField) || !keyOf(innerField, innerKey))
                    return false;
                appendName(shape, innerKey);
                od::value innerValue = innerField.value();
                od::json_type innerType;
                if (innerValue.type().get(innerType))
                    return false;
                if (innerType != od::json_type::object)
                    continue;
                od::object nestedObject;
                if (innerValue.get_object().get(nestedObject))
                    return false;
                shape.push_back(openMark);
                for (auto deeper : nestedObject) {
                    od::field deeperField;
                    std::string_view deeperKey;
                    if (std::move(deeper).get(deeperField) || !keyOf(deeperField, deeperKey))
                        return false;
                    appendName(shape, deeperKey);
                }
                shape.push_back(closeMark);
            }
            // Most items have the shape of the one before.
            if (shape == lastShape || !shapes.insert(shape).second) {
                std::swap(shape, lastShape);
                continue;
            }
            lastShape = shape;
            // In ascending order; of a repeated key the last one holds.
            std::map<QString, std::optional<std::set<QString>>> sorted;
            for (auto &[name, nested] : namesOf(shape))
                sorted[name] = std::move(nested);
            auto add = [&](const QString &name) {
                if (!seen.contains(name)) {
                    seen.insert(name);
                    names.append(name);
                }
            };
            for (const auto &[name, nested] : sorted) {
                if (!nested) {
                    add(name);
                    continue;
                }
                for (const QString &inner : *nested)
                    add(name + u'.' + inner);
            }
        }
    }
    fields = names;
    return true;
}
