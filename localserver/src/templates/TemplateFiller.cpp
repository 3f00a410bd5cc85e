/*
 * Expands the tags of a message template in one pass from left to right, copying the plain text
 * between them. fill calls itself for the inside of a section, lookup resolves dotted names and
 * isSet decides whether a section stays. Inserted values go straight to the output and are not
 * scanned again, so braces in a customer's name stay plain text.
 */
#include "templates/TemplateFiller.h"

#include "records/JsonText.h"

namespace localserver {
namespace {

// Goes one object deeper per dot: "customer.name" takes customer, then name in it. Gives null when
// a step is missing or its parent is no object, arrays included. The pointer leads into the
// record, which must outlive it.
const nlohmann::json *lookup(const nlohmann::json &record, const std::string &path)
{
    const nlohmann::json *node = &record;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = path.find('.', start);
        const std::string key = path.substr(start, dot == std::string::npos ? dot : dot - start);
        if (!node->is_object() || !node->contains(key))
            return nullptr;
        node = &(*node)[key];
        if (dot == std::string::npos)
            return node;
        start = dot + 1;
    }
}

// Empty arrays and objects count as not set, and so does a missing value. The text "0" is set,
// while the number 0 is not.
bool isSet(const nlohmann::json *value)
{
    if (!value || value->is_null())
        return false;
    if (value->is_boolean())
        return value->get<bool>();
    if (value->is_number())
        return value->get<double>() != 0;
    if (value->is_string())
        return !value->get_ref<const std::string &>().empty();
    return !value->empty();
}

std::string templateFillerTrimmed(const std::string &text)
{
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string()
                                      : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

std::string TemplateFiller::valueText(const nlohmann::json &value)
{
    return jsontext::plainText(value);
}

std::string TemplateFiller::fill(const std::string &text, const nlohmann::json &record)
{
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t open = text.find("{{", pos);
        if (open == std::string::npos) {
            out += text.substr(pos);
            break;
        }
        out += text.substr(pos, open - pos);
        // An opening without its closing braces is no tag: the rest is copied as it stands.
        const std::size_t close = text.find("}}", open + 2);
        if (close == std::string::npos) {
            out += text.substr(open);
            break;
        }
        const std::string tag = templateFillerTrimmed(text.substr(open + 2, close - open - 2));
        pos = close + 2;
        if (!tag.empty() && (tag[0] == '#' || tag[0] == '^')) {
            // "{{#name}}...{{/name}}" is written when the value is set,
            // "{{^name}}...{{/name}}" when it is not.
            const bool whenSet = tag[0] == '#';
            const std::string name = templateFillerTrimmed(tag.substr(1));
            // The closing tag must be written without spaces, although the opening one may have
            // them.
            const std::string end = "{{/" + name + "}}";
            const std::size_t endPos = text.find(end, pos);
            const std::string inner
                = text.substr(pos, endPos == std::string::npos ? std::string::npos : endPos - pos);
            if (isSet(lookup(record, name)) == whenSet)
                out += fill(inner, record);
            // Without a closing tag the section runs to the end of the text. In "{{#a}}x{{/a}}y"
            // pos is 6 and endPos 7, so reading goes on at 13, the "y".
            pos = endPos == std::string::npos ? text.size() : endPos + end.size();
        } else if (const nlohmann::json *value = lookup(record, tag)) {
            out += valueText(*value);
        }
    }
    return out;
}

} // namespace localserver
