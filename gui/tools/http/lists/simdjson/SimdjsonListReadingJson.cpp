// Values as Qt's JSON reading gives them, for the fields that take a whole
// object or array, and the reading through of values nobody asked for.
#include "SimdjsonListReadingState.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace listreply;

void SimdjsonListReading::State::fillFromJson(const QJsonValue &value, const Node &node, std::size_t row)
{
    if (!node.fields.empty())
        put(node.fields, row, out->keep(program.formatted(value)));
    for (const Node &child : node.children)
        fillFromJson(value.toObject().value(QString::fromStdString(child.key)), child, row);
}

// A value as Qt's JSON reading gives it; objects and arrays are handed to
// Qt whole, so that they are exactly what the generic parser formats.
bool SimdjsonListReading::State::toJson(od::value value, QJsonValue &out)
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
bool SimdjsonListReading::State::validate(od::value value)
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
