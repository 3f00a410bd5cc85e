#include "ListReplyReader.h"

#include "tools/http/HttpResultParser.h"

#include <QJsonDocument>

#include <simdjson.h>

#include <cstdint>
#include <cstring>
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
// field share one copy, until the field has shown this many distinct ones.
constexpr std::size_t sharedTextsPerColumn = 1024;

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
            if (guess >= 0 && children[std::size_t(guess)].key == name)
                return &children[std::size_t(guess)];
        } else {
            lastMatch.resize(position + 1, -1);
        }
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (children[i].key == name) {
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

const QVariant &nullVariant()
{
    static const QVariant null = QJsonValue(QJsonValue::Null).toVariant();
    return null;
}
} // namespace

struct ListReplyReader::State
{
    State(QStringList &fields, const DisplayTimeConverter &dates)
        : fields(fields)
        , dates(dates)
    { }

    QStringList &fields;
    const DisplayTimeConverter &dates;
    Node root;
    std::vector<std::unordered_map<std::string_view, QVariant>> columns;
    std::vector<bool> distinctColumns;

    bool collectKeys(od::document &document);
    bool readRows(od::document &document, QList<QVariantList> &rows, QJsonObject &members);
    bool readObject(od::object object, const Node &node, QVariantList &row);
    bool readValue(od::value value, const Node &node, QVariantList &row);
    bool readLeaf(od::value value, const std::vector<int> &targets, QVariantList &row);
    QVariant textOf(std::string_view utf8, int field);
    void fillFromJson(const QJsonValue &value, const Node &node, QVariantList &row) const;
    static bool toJson(od::value value, QJsonValue &out);
    static bool validate(od::value value);
};

ListReplyReader::ListReplyReader(QStringList &fields, const DisplayTimeConverter &dates)
    : d(std::make_unique<State>(fields, dates))
{ }

ListReplyReader::~ListReplyReader() = default;

ListReplyReader::Outcome ListReplyReader::read(
    const QByteArray &body, QList<QVariantList> &rows, QJsonObject &members)
{
    // The reader looks a little past the end of what it reads.
    simdjson::padded_string copy;
    const char *data = body.constData();
    std::size_t capacity = std::size_t(body.capacity());
    if (body.capacity() - body.size() < padding) {
        copy = simdjson::padded_string(body.constData(), std::size_t(body.size()));
        data = copy.data();
        capacity = copy.size() + simdjson::SIMDJSON_PADDING;
    }

    od::parser parser;
    od::document document;
    if (parser.iterate(data, std::size_t(body.size()), capacity).get(document))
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
    d->columns.assign(std::size_t(d->fields.size()), {});
    d->distinctColumns.assign(std::size_t(d->fields.size()), false);

    const qsizetype rowsBefore = rows.size();
    QJsonObject read;
    if (!d->readRows(document, rows, read)) {
        rows.resize(rowsBefore);
        d->fields = requested;
        return Outcome::Refused;
    }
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
    od::object top;
    if (document.get_object().get(top))
        return false;
    for (auto member : top) {
        od::field field;
        std::string_view key;
        if (std::move(member).get(field) || field.unescaped_key().get(key))
            return false;
        if (key != "items")
            continue;
        names.clear();
        seen.clear();
        shapes.clear();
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
            std::string shape;
            for (auto inner : object) {
                od::field innerField;
                std::string_view innerKey;
                if (std::move(inner).get(innerField) || innerField.unescaped_key().get(innerKey))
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
                    if (std::move(deeper).get(deeperField) || deeperField.unescaped_key().get(deeperKey))
                        return false;
                    appendName(shape, deeperKey);
                }
                shape.push_back(closeMark);
            }
            if (!shapes.insert(shape).second)
                continue;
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

bool ListReplyReader::State::readRows(od::document &document, QList<QVariantList> &rows, QJsonObject &members)
{
    const qsizetype rowsBefore = rows.size();
    const qsizetype fieldCount = fields.size();
    od::object top;
    if (document.get_object().get(top))
        return false;
    for (auto member : top) {
        od::field field;
        std::string_view key;
        if (std::move(member).get(field) || field.unescaped_key().get(key))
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
        rows.resize(rowsBefore);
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
            QVariantList row(fieldCount);
            if (itemType == od::json_type::object) {
                od::object object;
                if (item.get_object().get(object) || !readObject(object, root, row))
                    return false;
            } else if (!validate(item)) {
                return false;
            }
            rows.append(std::move(row));
        }
    }
    // Anything after the top-level object is an error.
    const char *trailing = nullptr;
    return document.current_location().get(trailing) != simdjson::SUCCESS;
}

bool ListReplyReader::State::readObject(od::object object, const Node &node, QVariantList &row)
{
    std::size_t position = 0;
    for (auto member : object) {
        od::field field;
        std::string_view key;
        if (std::move(member).get(field) || field.unescaped_key().get(key))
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

bool ListReplyReader::State::readValue(od::value value, const Node &node, QVariantList &row)
{
    if (node.children.empty())
        return readLeaf(value, node.fields, row);
    // A repeated key replaces what the earlier one gave.
    for (const int field : node.fieldsBelow)
        row[field] = QVariant();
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

bool ListReplyReader::State::readLeaf(od::value value, const std::vector<int> &targets, QVariantList &row)
{
    od::json_type type;
    if (value.type().get(type))
        return false;
    QVariant result;
    switch (type) {
    case od::json_type::string: {
        std::string_view utf8;
        if (value.get_string().get(utf8))
            return false;
        result = textOf(utf8, targets.front());
        break;
    }
    case od::json_type::number: {
        od::number number;
        if (value.get_number().get(number))
            return false;
        // As Qt reads numbers: a whole number within 64 bits stays one.
        if (number.is_int64())
            result = QVariant(qlonglong(number.get_int64()));
        else if (number.is_uint64())
            result = QVariant(double(number.get_uint64()));
        else
            result = QVariant(number.get_double());
        break;
    }
    case od::json_type::boolean: {
        bool flag = false;
        if (value.get_bool().get(flag))
            return false;
        result = QVariant(flag);
        break;
    }
    case od::json_type::null: {
        bool null = false;
        if (value.is_null().get(null) || !null)
            return false;
        result = nullVariant();
        break;
    }
    case od::json_type::object:
    case od::json_type::array: {
        QJsonValue json;
        if (!toJson(value, json))
            return false;
        result = HttpResultParser::formatData(json, dates).toVariant();
        break;
    }
    }
    for (std::size_t i = 1; i < targets.size(); ++i)
        row[targets[i]] = result;
    row[targets.front()] = std::move(result);
    return true;
}

QVariant ListReplyReader::State::textOf(std::string_view utf8, int field)
{
    auto &column = columns[std::size_t(field)];
    const bool shared = !distinctColumns[std::size_t(field)];
    if (shared) {
        const auto found = column.find(utf8);
        if (found != column.end())
            return found->second;
    }
    const QString value = text(utf8);
    const QVariant result = DisplayTimeConverter::mayBeDateTime(value.constData(), value.size())
        ? dates.convert(value).toVariant()
        : QVariant(value);
    if (shared) {
        if (column.size() < sharedTextsPerColumn)
            column.emplace(utf8, result);
        else {
            distinctColumns[std::size_t(field)] = true;
            column.clear();
        }
    }
    return result;
}

void ListReplyReader::State::fillFromJson(const QJsonValue &value, const Node &node, QVariantList &row) const
{
    if (!node.fields.empty()) {
        const QVariant formatted = HttpResultParser::formatData(value, dates).toVariant();
        for (const int field : node.fields)
            row[field] = formatted;
    }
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
        if (value.get_number().get(number))
            return false;
        if (number.is_int64())
            out = QJsonValue(qint64(number.get_int64()));
        else if (number.is_uint64())
            out = double(number.get_uint64());
        else
            out = number.get_double();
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
            if (std::move(member).get(field) || field.unescaped_key().get(key) || !validate(field.value()))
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
