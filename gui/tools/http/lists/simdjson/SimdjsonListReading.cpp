// The simdjson module: the reading of list replies' bytes, loaded with the
// first list reply.
#include "SimdjsonListReading.h"

#include "SimdjsonListReadingState.h"

#include <simdjson.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

using namespace listreply;

static_assert(ListReplyReader::padding >= simdjson::SIMDJSON_PADDING);

namespace {
// Texts repeat down a column (statuses, names, dates): equal texts of a
// field share one value, until the field has shown this many distinct ones,
// or this many before any text came twice (a column of names of records).
constexpr std::size_t sharedTextsPerColumn = 1024;
constexpr std::size_t textsBeforeARepeat = 64;

Node fieldTree(const QStringList &fields)
{
    Node root;
    for (int i = 0; i < fields.size(); ++i) {
        Node *node = &root;
        for (const QString &part : fields.at(i).split(u'.')) {
            const std::string key = part.toStdString();
            auto it = std::find_if(
                node->children.begin(), node->children.end(), [&](const Node &n) { return n.key == key; });
            if (it == node->children.end()) {
                node->children.push_back(Node { key, {}, {}, {}, {} });
                it = node->children.end() - 1;
            }
            node = &*it;
        }
        node->fields.push_back(i);
    }
    root.collectFieldsBelow();
    return root;
}

} // namespace

extern "C" Q_DECL_EXPORT const ListReplyReading *ferrowListReplyReading()
{
    static const SimdjsonListReading reading;
    return &reading;
}

ListReplyReader::Outcome SimdjsonListReading::read(
    const QByteArray &body, QStringList &fields, Program &program, QJsonObject &members) const
{
    od::parser parser;
    od::document document;
    if (parser.iterate(body.constData(), std::size_t(body.size()), std::size_t(body.capacity()))
            .get(document))
        return Outcome::Refused;
    od::json_type type;
    if (document.type().get(type))
        return Outcome::Refused;
    if (type != od::json_type::object)
        return Outcome::NotAnObject;

    State state(fields, program);
    if (fields.isEmpty()) {
        if (!state.collectKeys(document))
            return Outcome::Refused;
        document.rewind();
    }
    state.root = fieldTree(fields);
    state.out = &program.rows(body, fields.size());
    state.base = body.constData();
    state.end = body.constData() + body.size();
    state.resetColumns();
    return state.readRows(document, members) ? Outcome::Read : Outcome::Refused;
}

// Room for as many rows as there are items of the first one's size in the
// rest of the body (room never written costs no memory), so that the cells
// are not moved as they grow; at most twice the rest of the body, whatever
// a small first item suggests (beyond that the cells grow as they come).
void SimdjsonListReading::State::reserveRows(const char *firstItem, od::document &document)
{
    const char *after = nullptr;
    if (!firstItem || document.current_location().get(after) || after <= firstItem)
        return;
    const std::size_t itemBytes = std::size_t(after - firstItem);
    const std::size_t rest = std::size_t(end - after);
    const std::size_t cells = std::min(
        (rest / itemBytes + 1) * std::size_t(fields.size()), 2 * rest / sizeof(ListReplyRows::Cell));
    out->cells.reserve(out->cells.size() + cells);
}

void SimdjsonListReading::State::resetColumns()
{
    columns.clear();
    columns.resize(std::size_t(fields.size()));
}

bool SimdjsonListReading::State::readRows(od::document &document, QJsonObject &members)
{
    const std::size_t fieldCount = std::size_t(fields.size());
    od::object top;
    if (document.get_object().get(top))
        return false;
    for (auto member : top) {
        od::field field;
        std::string_view key;
        if (std::move(member).get(field) || !keyOf(field, key))
            return false;
        od::value value = field.value();
        if (key != "items") {
            QJsonValue json;
            if (!toJson(value, json))
                return false;
            members.insert(text(key), json);
            continue;
        }
        // A later "items" replaces an earlier one, as in a JSON object.
        out->rows = 0;
        out->cells.clear();
        resetColumns();
        od::json_type type;
        if (value.type().get(type))
            return false;
        if (type != od::json_type::array) {
            if (!validate(value))
                return false;
            continue;
        }
        od::array items;
        if (value.get_array().get(items))
            return false;
        for (auto element : items) {
            od::value item;
            od::json_type itemType;
            if (std::move(element).get(item) || item.type().get(itemType))
                return false;
            const std::size_t row = out->cells.size();
            out->cells.resize(row + fieldCount);
            const char *start = nullptr;
            if (out->rows == 0 && item.current_location().get(start))
                start = nullptr;
            if (itemType == od::json_type::object) {
                od::object object;
                if (item.get_object().get(object) || !readObject(object, root, row))
                    return false;
            } else if (!validate(item)) {
                return false;
            }
            if (++out->rows == 1)
                reserveRows(start, document);
        }
    }
    // Anything after the top-level object is an error.
    const char *trailing = nullptr;
    return document.current_location().get(trailing) != simdjson::SUCCESS;
}

bool SimdjsonListReading::State::readObject(od::object object, const Node &node, std::size_t row)
{
    std::size_t position = 0;
    for (auto member : object) {
        od::field field;
        std::string_view key;
        if (std::move(member).get(field) || !keyOf(field, key))
            return false;
        const Node *child = node.find(key, position++);
        if (!child) {
            if (!validate(field.value()))
                return false;
            continue;
        }
        if (!readValue(field.value(), *child, row))
            return false;
    }
    return true;
}

bool SimdjsonListReading::State::readValue(od::value value, const Node &node, std::size_t row)
{
    if (node.children.empty())
        return readLeaf(value, node.fields, row);
    // A repeated key replaces what the earlier one gave.
    for (const int field : node.fieldsBelow)
        out->cells[row + std::size_t(field)] = Cell();
    if (!node.fields.empty()) {
        // The whole value and names inside it: through Qt's reading.
        QJsonValue json;
        if (!toJson(value, json))
            return false;
        fillFromJson(json, node, row);
        return true;
    }
    od::json_type type;
    if (value.type().get(type))
        return false;
    if (type != od::json_type::object)
        return validate(value);
    od::object object;
    return !value.get_object().get(object) && readObject(object, node, row);
}

void SimdjsonListReading::State::put(const std::vector<int> &targets, std::size_t row, Cell cell)
{
    for (const int field : targets)
        out->cells[row + std::size_t(field)] = cell;
}

bool SimdjsonListReading::State::readLeaf(od::value value, const std::vector<int> &targets, std::size_t row)
{
    od::json_type type;
    if (value.type().get(type))
        return false;
    switch (type) {
    case od::json_type::string:
        return readText(value, targets, row);
    case od::json_type::number: {
        od::number number;
        double real = 0;
        if (!readNumber(value, number, real))
            return false;
        // As Qt reads numbers: a whole number within 64 bits stays one.
        if (number.is_int64()) {
            const std::int64_t whole = number.get_int64();
            if (whole >= std::numeric_limits<std::int32_t>::min()
                && whole <= std::numeric_limits<std::int32_t>::max()) {
                put(targets, row, Cell::of(Kind::SmallInteger, std::uint32_t(std::int32_t(whole))));
                return true;
            }
            out->numbers.push_back(std::bit_cast<std::uint64_t>(whole));
            put(targets, row, Cell::of(Kind::Integer, std::uint32_t(out->numbers.size() - 1)));
            return true;
        }
        out->numbers.push_back(std::bit_cast<std::uint64_t>(real));
        put(targets, row, Cell::of(Kind::Real, std::uint32_t(out->numbers.size() - 1)));
        return true;
    }
    case od::json_type::boolean: {
        bool flag = false;
        if (value.get_bool().get(flag))
            return false;
        put(targets, row, Cell::of(flag ? Kind::True : Kind::False));
        return true;
    }
    case od::json_type::null: {
        bool null = false;
        if (value.is_null().get(null) || !null)
            return false;
        put(targets, row, Cell::of(Kind::Null));
        return true;
    }
    case od::json_type::object:
    case od::json_type::array: {
        QJsonValue json;
        if (!toJson(value, json))
            return false;
        put(targets, row, out->keep(program.formatted(json)));
        return true;
    }
    }
    return false;
}

// A text is not made here, only found: its bytes in the reply, and whether
// it has escapes (which are checked now, so that a broken one fails the
// parse). Equal texts of a column share one value once they repeat.
bool SimdjsonListReading::State::readText(od::value value, const std::vector<int> &targets, std::size_t row)
{
    const std::string_view token = value.raw_json_token();
    if (token.empty())
        return false;
    // The token runs from the opening quote to the next structural
    // character: the closing quote and white space.
    const char *close = token.data() + token.size() - 1;
    while (close > token.data() && *close != '"')
        --close;
    if (close == token.data())
        return false;
    const char *begin = token.data() + 1;
    const std::size_t size = std::size_t(close - begin);
    const bool escaped = std::memchr(begin, '\\', size) != nullptr;
    std::string_view unescaped;
    if (escaped) {
        if (value.get_string().get(unescaped))
            return false;
    } else {
        od::raw_json_string raw;
        if (value.get_raw_json_string().get(raw))
            return false;
        unescaped = std::string_view(begin, size);
    }
    if (size > Cell::maximumSize) {
        // Too long for a cell: made now.
        put(targets, row, out->keep(program.text(text(unescaped))));
        return true;
    }
    Cell cell = Cell::of(
        escaped ? Kind::EscapedText : Kind::Text, std::uint32_t(begin - base), std::uint32_t(size));

    Column &column = columns[std::size_t(targets.front())];
    if (!column.distinct) {
        const std::string_view bytes(begin, size);
        SeenText *seen = nullptr;
        if (column.last && column.lastBytes == bytes) {
            seen = column.last;
        } else if (const auto found = column.seen.find(bytes); found != column.seen.end()) {
            seen = &found->second;
        } else if (column.seen.size() < sharedTextsPerColumn
            && (column.repeats > 0 || column.seen.size() < textsBeforeARepeat)) {
            const std::size_t first = row + std::size_t(targets.front());
            column.last = &column.seen.emplace(bytes, SeenText { first, cell, -1 }).first->second;
            column.lastBytes = bytes;
        } else {
            column = Column();
            column.distinct = true;
        }
        if (seen) {
            ++column.repeats;
            if (seen->kept < 0) {
                const Cell shared = out->keep(program.valueOf(*out, cell));
                seen->kept = std::int64_t(shared.at);
                // The first cell takes the shared value too, unless a later
                // member of its item has replaced it since.
                if (out->cells[seen->firstCell] == seen->first)
                    out->cells[seen->firstCell] = shared;
            }
            cell = Cell::of(Kind::Kept, std::uint32_t(seen->kept));
            column.last = seen;
            column.lastBytes = bytes;
        }
    }
    put(targets, row, cell);
    return true;
}
