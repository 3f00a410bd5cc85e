#include "ListReplyReader.h"

#include "ListReplyRows.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/HttpRows.h"

#include <QJsonDocument>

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

namespace od = simdjson::ondemand;

static_assert(ListReplyReader::padding >= simdjson::SIMDJSON_PADDING);
static_assert(HttpResultParser::bodyPadding >= ListReplyReader::padding);

namespace {
// Texts repeat down a column (statuses, names, dates): equal texts of a
// field share one value, until the field has shown this many distinct ones,
// or this many before any text came twice (a column of names of records).
constexpr std::size_t sharedTextsPerColumn = 1024;
constexpr std::size_t textsBeforeARepeat = 64;

// A number of the reply. The on-demand reader of this simdjson loses a
// decimal of more than 19 significant digits (its slow path writes the value
// into a copy and the number reads 0), so any number that is not a whole one
// is read again from its text, rounded as Qt's reader rounds it. A number
// beyond a double's range is refused, as Qt's reader refuses it.
bool readNumber(od::value &value, od::number &number, double &real)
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
bool sameKey(const std::string &key, std::string_view name)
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

QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// A member's name: straight from the reply when it has no escapes (most
// names), so that names need no copy into the parser's string buffer.
bool keyOf(od::field &field, std::string_view &key)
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

struct ListReplyReader::State
{
    State(QStringList &fields, const DisplayTimeConverter &dates)
        : fields(fields)
        , dates(dates)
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
    const DisplayTimeConverter &dates;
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

    bool collectKeys(od::document &document);
    bool readRows(od::document &document, QJsonObject &members);
    bool readObject(od::object object, const Node &node, std::size_t row);
    bool readValue(od::value value, const Node &node, std::size_t row);
    bool readLeaf(od::value value, const std::vector<int> &targets, std::size_t row);
    bool readText(od::value value, const std::vector<int> &targets, std::size_t row);
    void put(const std::vector<int> &targets, std::size_t row, Cell cell);
    void fillFromJson(const QJsonValue &value, const Node &node, std::size_t row);
    void resetColumns();
    void reserveRows(const char *firstItem, od::document &document);
    static bool toJson(od::value value, QJsonValue &out);
    static bool validate(od::value value);
};

ListReplyReader::ListReplyReader(QStringList &fields, const DisplayTimeConverter &dates)
    : d(std::make_unique<State>(fields, dates))
{ }

ListReplyReader::~ListReplyReader() = default;

ListReplyReader::Outcome ListReplyReader::read(const QByteArray &body, HttpRows &rows, QJsonObject &members)
{
    // Cells point into the body by 32-bit offsets.
    if (body.size() > qsizetype(std::numeric_limits<std::uint32_t>::max()))
        return Outcome::Refused;
    // The reader looks a little past the end of what it reads; the rows keep
    // the body (shared, not copied) or the padded copy.
    QByteArray kept = body;
    if (kept.capacity() - kept.size() < padding) {
        kept = QByteArray();
        kept.reserve(body.size() + padding);
        kept.append(body);
    }

    od::parser parser;
    od::document document;
    if (parser.iterate(kept.constData(), std::size_t(kept.size()), std::size_t(kept.capacity()))
            .get(document))
        return Outcome::Refused;
    od::json_type type;
    if (document.type().get(type))
        return Outcome::Refused;
    if (type != od::json_type::object)
        return Outcome::NotAnObject;

    const QStringList requested = d->fields;
    if (d->fields.isEmpty()) {
        if (!d->collectKeys(document)) {
            d->fields = requested;
            return Outcome::Refused;
        }
        document.rewind();
    }
    d->root = fieldTree(d->fields);
    auto result = std::make_shared<ListReplyRows>(kept, d->fields.size(), d->dates);
    d->out = result.get();
    d->base = kept.constData();
    d->end = kept.constData() + kept.size();
    d->resetColumns();

    QJsonObject read;
    if (!d->readRows(document, read)) {
        d->fields = requested;
        return Outcome::Refused;
    }
    d->out = nullptr;
    rows.append(std::move(result));
    for (auto it = read.constBegin(); it != read.constEnd(); ++it)
        members.insert(it.key(), it.value());
    return Outcome::Read;
}

// The names the generic parser finds in the last "items" array: per item its
// keys in ascending order, a key holding an object replaced by its own keys
// as dotted names; each name once, in the order first found. Items mostly
// share one set of keys: each distinct set is worked out once.
bool ListReplyReader::State::collectKeys(od::document &document)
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

// Room for as many rows as there are items of the first one's size in the
// rest of the body (room never written costs no memory), so that the cells
// are not moved as they grow; at most twice the rest of the body, whatever
// a small first item suggests (beyond that the cells grow as they come).
void ListReplyReader::State::reserveRows(const char *firstItem, od::document &document)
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

void ListReplyReader::State::resetColumns()
{
    columns.clear();
    columns.resize(std::size_t(fields.size()));
}

bool ListReplyReader::State::readRows(od::document &document, QJsonObject &members)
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

bool ListReplyReader::State::readObject(od::object object, const Node &node, std::size_t row)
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

bool ListReplyReader::State::readValue(od::value value, const Node &node, std::size_t row)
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

void ListReplyReader::State::put(const std::vector<int> &targets, std::size_t row, Cell cell)
{
    for (const int field : targets)
        out->cells[row + std::size_t(field)] = cell;
}

bool ListReplyReader::State::readLeaf(od::value value, const std::vector<int> &targets, std::size_t row)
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
        put(targets, row, out->keep(HttpResultParser::formatData(json, dates).toVariant()));
        return true;
    }
    }
    return false;
}

// A text is not made here, only found: its bytes in the reply, and whether
// it has escapes (which are checked now, so that a broken one fails the
// parse). Equal texts of a column share one value once they repeat.
bool ListReplyReader::State::readText(od::value value, const std::vector<int> &targets, std::size_t row)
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
        const QString whole = text(unescaped);
        put(targets, row,
            out->keep(DisplayTimeConverter::mayBeDateTime(whole.constData(), whole.size())
                    ? dates.convert(whole).toVariant()
                    : QVariant(whole)));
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
                const Cell shared = out->keep(out->valueOf(cell));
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

void ListReplyReader::State::fillFromJson(const QJsonValue &value, const Node &node, std::size_t row)
{
    if (!node.fields.empty())
        put(node.fields, row, out->keep(HttpResultParser::formatData(value, dates).toVariant()));
    for (const Node &child : node.children)
        fillFromJson(value.toObject().value(QString::fromStdString(child.key)), child, row);
}

// A value as Qt's JSON reading gives it; objects and arrays are handed to
// Qt whole, so that they are exactly what the generic parser formats.
bool ListReplyReader::State::toJson(od::value value, QJsonValue &out)
{
    od::json_type type;
    if (value.type().get(type))
        return false;
    std::string_view raw;
    switch (type) {
    case od::json_type::object: {
        od::object object;
        if (value.get_object().get(object) || object.raw_json().get(raw))
            return false;
        break;
    }
    case od::json_type::array: {
        od::array array;
        if (value.get_array().get(array) || array.raw_json().get(raw))
            return false;
        break;
    }
    case od::json_type::string: {
        std::string_view utf8;
        if (value.get_string().get(utf8))
            return false;
        out = text(utf8);
        return true;
    }
    case od::json_type::number: {
        od::number number;
        double real = 0;
        if (!readNumber(value, number, real))
            return false;
        out = number.is_int64() ? QJsonValue(qint64(number.get_int64())) : QJsonValue(real);
        return true;
    }
    case od::json_type::boolean: {
        bool flag = false;
        if (value.get_bool().get(flag))
            return false;
        out = flag;
        return true;
    }
    case od::json_type::null: {
        bool null = false;
        if (value.is_null().get(null) || !null)
            return false;
        out = QJsonValue(QJsonValue::Null);
        return true;
    }
    }
    QJsonParseError error;
    const QJsonDocument document
        = QJsonDocument::fromJson(QByteArray::fromRawData(raw.data(), qsizetype(raw.size())), &error);
    if (error.error != QJsonParseError::NoError)
        return false;
    out = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    return true;
}

// A value nobody asked for is still read through, so that a broken one is
// found as it would be by a full parse.
bool ListReplyReader::State::validate(od::value value)
{
    od::json_type type;
    if (value.type().get(type))
        return false;
    switch (type) {
    case od::json_type::object: {
        od::object object;
        if (value.get_object().get(object))
            return false;
        for (auto member : object) {
            od::field field;
            std::string_view key;
            if (std::move(member).get(field) || !keyOf(field, key) || !validate(field.value()))
                return false;
        }
        return true;
    }
    case od::json_type::array: {
        od::array array;
        if (value.get_array().get(array))
            return false;
        for (auto element : array) {
            od::value item;
            if (std::move(element).get(item) || !validate(item))
                return false;
        }
        return true;
    }
    case od::json_type::string: {
        std::string_view utf8;
        return !value.get_string().get(utf8);
    }
    case od::json_type::number: {
        od::number number;
        return !value.get_number().get(number);
    }
    case od::json_type::boolean: {
        bool flag = false;
        return !value.get_bool().get(flag);
    }
    case od::json_type::null: {
        bool null = false;
        return !value.is_null().get(null) && null;
    }
    }
    return false;
}
