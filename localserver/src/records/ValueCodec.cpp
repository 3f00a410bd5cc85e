/*
 * Converts field values between JSON and the database by field type. Inward, toStored checks a
 * request's value and brings it to one stored form, throwing a bad request if it does not fit;
 * toComparable does this for filters. Outward, toJson builds a JSON value, while appendJson and
 * appendWritten write text straight from the row and share appendScalar. Nothing on the way out
 * decrypts: a Secret column is given as its stored text.
 */
#include "records/ValueCodec.h"

#include "http/HttpError.h"
#include "packet/PacketCipher.h"
#include "records/JsonText.h"
#include "util/DateTimeText.h"
#include "util/TimeZone.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace localserver {
namespace {

// As it never returns, the switch cases that end with it do not run into the next case.
[[noreturn]] void wrongType(const std::string &name, const char *what)
{
    throw HttpError::badRequest("The field \"" + name + "\" must be " + what + ".");
}

// A text is taken without quotes; anything else as its JSON, so 12 gives "12" and true gives
// "true".
std::string valueCodecPlainText(const nlohmann::json &value)
{
    if (value.is_string())
        return value.get<std::string>();
    return value.dump();
}

template<class T> bool parseNumber(const std::string &text, T &out)
{
    const char *begin = text.data();
    const char *end = begin + text.size();
    const auto [ptr, error] = std::from_chars(begin, end, out);
    // The whole text must be the number: "12" passes, "12 " and "+12" do not.
    return error == std::errc() && ptr == end && !text.empty();
}

} // namespace

// Two results look alike but differ: a null SqlValue means the value is empty and is stored as
// NULL, while nullopt means it does not fit the type.
std::optional<SqlValue> ValueCodec::scalarOf(FieldType type, const nlohmann::json &value)
{
    if (value.is_null() || (value.is_string() && value.get_ref<const std::string &>().empty()))
        return SqlValue(nullptr);
    switch (type) {
    case FieldType::Integer: {
        if (value.is_number_integer()) {
            // A larger number would turn negative when read as a signed one.
            if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::uint64_t(INT64_MAX))
                return std::nullopt;
            return value.get<std::int64_t>();
        }
        if (value.is_number_float()) {
            const double d = value.get<double>();
            // 9.0e15 lies just under 2^53, up to which a double holds whole numbers exactly. 3.0
            // is taken as 3; 3.5 is refused, as is NaN, which never equals itself.
            if (std::floor(d) == d && std::fabs(d) < 9.0e15)
                return std::int64_t(d);
        }
        std::int64_t parsed = 0;
        if (value.is_string() && parseNumber(value.get<std::string>(), parsed))
            return parsed;
        return std::nullopt;
    }
    case FieldType::Number: {
        if (value.is_number())
            return value.get<double>();
        double parsed = 0;
        // from_chars also reads "inf" and "nan", which are refused here.
        if (value.is_string() && parseNumber(value.get<std::string>(), parsed) && std::isfinite(parsed))
            return parsed;
        return std::nullopt;
    }
    case FieldType::Bool:
        if (value.is_boolean())
            return std::int64_t(value.get<bool>() ? 1 : 0);
        if (value.is_number_integer() && (value.get<std::int64_t>() == 0 || value.get<std::int64_t>() == 1))
            return value.get<std::int64_t>();
        if (value.is_string()) {
            const std::string &s = value.get_ref<const std::string &>();
            // The case counts: "True" is refused.
            if (s == "true" || s == "1")
                return std::int64_t(1);
            if (s == "false" || s == "0")
                return std::int64_t(0);
        }
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

const char *ValueCodec::scalarExpected(FieldType type)
{
    switch (type) {
    case FieldType::Integer:
        return "an integer";
    case FieldType::Number:
        return "a number";
    default:
        return "true or false";
    }
}

SqlValue ValueCodec::toStored(const std::string &name, FieldType type, const nlohmann::json &value) const
{
    if (value.is_null())
        return nullptr;
    // An empty text clears a typed field, and an empty Secret becomes NULL instead of being
    // encrypted. A Text field keeps the empty text, and a Json field stores it as two quotes.
    if (value.is_string() && value.get_ref<const std::string &>().empty() && type != FieldType::Text
        && type != FieldType::Json)
        return nullptr;
    switch (type) {
    case FieldType::Text:
        if (value.is_object() || value.is_array())
            wrongType(name, "a text");
        return valueCodecPlainText(value);
    case FieldType::Integer:
    case FieldType::Number:
    case FieldType::Bool:
        if (std::optional<SqlValue> stored = scalarOf(type, value))
            return *stored;
        // An unsigned integer that was in range has already been returned, so one that gets here
        // was too large and gets its own message.
        if (type == FieldType::Integer && value.is_number_unsigned())
            wrongType(name, "an integer in range");
        wrongType(name, scalarExpected(type));
    case FieldType::Date: {
        if (value.is_string()) {
            const std::string &s = value.get_ref<const std::string &>();
            // The date comes from the first ten characters, but the whole text must parse as well,
            // so a good date followed by something unreadable is refused.
            if (auto date = datetime::parseDate(s.substr(0, 10)); date && datetime::parseDateTime(s, 0))
                return *date;
        }
        wrongType(name, "a date (YYYY-MM-DD)");
    }
    case FieldType::DateTime:
        if (value.is_string())
            if (const auto ms = instant(value.get_ref<const std::string &>()))
                return datetime::formatUtc(*ms);
        wrongType(name, "an ISO 8601 date-time");
    case FieldType::Secret:
        if (!value.is_string())
            wrongType(name, "a text");
        return m_cipher.encryptToBase64(value.get<std::string>());
    case FieldType::Json:
        return value.dump();
    }
    wrongType(name, "a value");
}

std::optional<std::int64_t> ValueCodec::instant(std::string_view text) const
{
    return TimeZone::parseDateTime(text, m_zone);
}

// Brings a filter's value to the form the column holds, so that the two compare. Secret columns
// hold encrypted text, so they are refused. Unlike toStored, a Text field here takes an array or
// object as its JSON text.
SqlValue ValueCodec::toComparable(const std::string &name, FieldType type, const nlohmann::json &value) const
{
    if (type == FieldType::Secret || type == FieldType::Json)
        throw HttpError::badRequest("The field \"" + name + "\" cannot be filtered on.");
    if (type == FieldType::Text && !value.is_null())
        return valueCodecPlainText(value);
    return toStored(name, type, value);
}

nlohmann::json ValueCodec::toJson(FieldType type, const Statement &row, int column)
{
    // The value that the text of appendJson() parses to, made without the text:
    // whole numbers from zero up parse as unsigned, a text that is no UTF-8
    // parses to nothing (discarded).
    if (row.columnType(column) == SQLITE_NULL)
        return nullptr;
    switch (type) {
    case FieldType::Integer: {
        const std::int64_t value = row.integer(column);
        return value < 0 ? nlohmann::json(value) : nlohmann::json(std::uint64_t(value));
    }
    case FieldType::Number: {
        const double value = row.real(column);
        // JSON has no infinity or NaN, so such a number becomes null.
        return std::isfinite(value) ? nlohmann::json(value) : nlohmann::json();
    }
    case FieldType::Bool:
        return row.integer(column) != 0;
    case FieldType::Json: {
        const std::string_view text = row.textView(column);
        return nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    }
    default: {
        const std::string_view text = row.textView(column);
        // Checked here because dumping a JSON string with broken UTF-8 throws by default.
        if (!jsontext::isUtf8(text))
            return nlohmann::json(nlohmann::json::value_t::discarded);
        return std::string(text);
    }
    }
}

namespace {
// Null, whole numbers, numbers and flags, which both ways write alike; false
// for a text or JSON value, which each writes its own way.
bool appendScalar(std::string &out, FieldType type, const Statement &row, int column)
{
    if (row.columnType(column) == SQLITE_NULL) {
        out.append("null", 4);
        return true;
    }
    switch (type) {
    case FieldType::Integer: {
        // The longest 64-bit integer, with its sign, takes 20 characters, so to_chars always has
        // room.
        char digits[24];
        const auto written = std::to_chars(digits, digits + sizeof digits, row.integer(column));
        out.append(digits, written.ptr);
        return true;
    }
    case FieldType::Number:
        jsontext::appendNumber(out, row.real(column));
        return true;
    case FieldType::Bool:
        out += row.integer(column) != 0 ? "true" : "false";
        return true;
    default:
        return false;
    }
}
} // namespace

void ValueCodec::appendJson(std::string &out, FieldType type, const Statement &row, int column)
{
    if (appendScalar(out, type, row, column))
        return;
    // A Json column is copied as stored, without parsing, so it must already hold valid JSON, as
    // toStored writes it.
    if (type == FieldType::Json)
        out += row.textView(column);
    else
        jsontext::appendQuoted(out, row.textView(column));
}

// Writes what dumping the value of toJson() would give, where appendJson copies stored JSON
// unchanged. A Json column is therefore parsed and dumped again, which drops extra spaces and
// sorts the keys.
void ValueCodec::appendWritten(std::string &out, FieldType type, const Statement &row, int column)
{
    if (appendScalar(out, type, row, column))
        return;
    if (type == FieldType::Json) {
        out += toJson(type, row, column).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return;
    }
    const std::string_view text = row.textView(column);
    // Plain ASCII (UTF-8 as well) is written as it is, between quotes.
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x20 && u < 0x7f && c != '"' && c != '\\';
    });
    if (plain) {
        out += '"';
        out += text;
        out += '"';
    } else if (!jsontext::isUtf8(text)) {
        // The library dumps a discarded value as this same word, so a broken text and a broken
        // Json column come out alike.
        out += "<discarded>";
    } else {
        jsontext::appendAsWritten(out, text);
    }
}

} // namespace localserver
