#pragma once

// What the parts of SimdjsonListReading (SimdjsonListReading*.cpp) share: the
// state of one read and the small helpers of its hot loop (inline, so that
// they stay inlined there). Not for other classes.

#include "SimdjsonListReading.h"
#include "tools/http/lists/ListReplyRows.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <simdjson.h>

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <vector>

namespace listreply {

namespace od = simdjson::ondemand;

// A number of the reply. The on-demand reader of this simdjson loses a
// decimal of more than 19 significant digits (its slow path writes the value
// into a copy and the number reads 0), so any number that is not a whole one
// is read again from its text, rounded as Qt's reader rounds it. A number
// beyond a double's range is refused, as Qt's reader refuses it.
inline bool readNumber(od::value &value, od::number &number, double &real)
{
    const std::string_view text = value.raw_json_token();
    if (value.get_number().get(number))
        return false;
    if (number.is_int64())
        return true;
    if (number.is_uint64()) {
        real = double(number.get_uint64());
        return true;
    }
    const std::errc error = std::from_chars(text.data(), text.data() + text.size(), real).ec;
    if (error == std::errc::result_out_of_range)
        return false;
    if (error != std::errc())
        real = number.get_double();
    return true;
}

// Names are short: a loop beats a call of memcmp.
inline bool sameKey(const std::string &key, std::string_view name)
{
    if (key.size() != name.size())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (key[i] != name[i])
            return false;
    }
    return true;
}

// One name of a field path: the fields that take the whole value, and the
// names below it that fields reach into.
struct Node
{
    std::string key;
    std::vector<int> fields;
    std::vector<Node> children;
    std::vector<int> fieldsBelow; // fields of the children, at any depth
    // The child that matched the key at each position of the last object:
    // items list their keys in the same order, so a look-up is one compare.
    mutable std::vector<int> lastMatch;

    const Node *find(std::string_view name, std::size_t position) const
    {
        if (position < lastMatch.size()) {
            const int guess = lastMatch[position];
            if (guess >= 0 && sameKey(children[std::size_t(guess)].key, name))
                return &children[std::size_t(guess)];
        } else {
            lastMatch.resize(position + 1, -1);
        }
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (sameKey(children[i].key, name)) {
                lastMatch[position] = int(i);
                return &children[i];
            }
        }
        lastMatch[position] = -1;
        return nullptr;
    }

    void collectFieldsBelow()
    {
        for (Node &child : children) {
            child.collectFieldsBelow();
            fieldsBelow.insert(fieldsBelow.end(), child.fields.begin(), child.fields.end());
            fieldsBelow.insert(fieldsBelow.end(), child.fieldsBelow.begin(), child.fieldsBelow.end());
        }
    }
};

inline QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// A member's name: straight from the reply when it has no escapes (most
// names), so that names need no copy into the parser's string buffer.
inline bool keyOf(od::field &field, std::string_view &key)
{
    const char *begin = field.key().raw();
    const char *end = begin;
    while (*end != '"' && *end != '\\')
        ++end;
    if (*end == '"') {
        key = std::string_view(begin, std::size_t(end - begin));
        return true;
    }
    return !field.unescaped_key().get(key);
}

} // namespace listreply

// The state of one read, and its steps.
struct SimdjsonListReading::State
{
    using Node = listreply::Node;

    State(QStringList &fields, Program &program)
        : fields(fields)
        , program(program)
    { }

    using Cell = ListReplyRows::Cell;
    using Kind = ListReplyRows::Kind;

    // A text seen in a column: the cell that first held it, and the value
    // made once it showed up again (-1 until then).
    struct SeenText
    {
        std::size_t firstCell;
        Cell first;
        std::int64_t kept;
    };

    QStringList &fields;
    Program &program;
    Node root;
    ListReplyRows *out = nullptr;
    const char *base = nullptr;
    const char *end = nullptr;
    // The texts seen in one field, and the last one (columns of one value).
    struct Column
    {
        std::unordered_map<std::string_view, SeenText> seen;
        SeenText *last = nullptr;
        std::string_view lastBytes;
        std::size_t repeats = 0;
        bool distinct = false;
    };
    std::vector<Column> columns;

    bool collectKeys(listreply::od::document &document);
    bool readRows(listreply::od::document &document, QJsonObject &members);
    bool readObject(listreply::od::object object, const Node &node, std::size_t row);
    bool readValue(listreply::od::value value, const Node &node, std::size_t row);
    bool readLeaf(listreply::od::value value, const std::vector<int> &targets, std::size_t row);
    bool readText(listreply::od::value value, const std::vector<int> &targets, std::size_t row);
    void put(const std::vector<int> &targets, std::size_t row, Cell cell);
    void fillFromJson(const QJsonValue &value, const Node &node, std::size_t row);
    void resetColumns();
    void reserveRows(const char *firstItem, listreply::od::document &document);
    static bool toJson(listreply::od::value value, QJsonValue &out);
    static bool validate(listreply::od::value value);
};
