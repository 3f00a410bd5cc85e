#pragma once

#include "records/RecordKind.h"
#include "records/SqlFragment.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace localserver {

class PacketCipher;

// Turns JSON values of requests into stored values by the field's type, and
// stored values back into JSON. A value that does not fit its type throws
// HttpError 400 naming the field.
class ValueCodec
{
public:
    // zone: the company's time zone, whose wall clock a date-time written
    // without an offset is read on (with the offset of its own date).
    ValueCodec(const PacketCipher &cipher, std::string zone)
        : m_cipher(cipher)
        , m_zone(std::move(zone))
    { }

    SqlValue toStored(const std::string &name, FieldType type, const nlohmann::json &value) const;
    // What toStored keeps of a value of a whole number, a number or a flag
    // (Integer, Number, Bool): null for null or "", nothing for a value the
    // type takes not (a fraction or a number past 9e15 for an integer, a
    // flag other than true, false, 1, 0 or their texts).
    static std::optional<SqlValue> scalarOf(FieldType type, const nlohmann::json &value);
    // What toStored asks of such a value where it takes it not ("an integer").
    static const char *scalarExpected(FieldType type);
    // The same for filter values: secrets and JSON fields cannot be compared.
    SqlValue toComparable(const std::string &name, FieldType type, const nlohmann::json &value) const;

    static nlohmann::json toJson(FieldType type, const Statement &row, int column);
    static void appendJson(std::string &out, FieldType type, const Statement &row, int column);
    // The text that writing toJson()'s value into an answer gives (a value
    // that is no JSON writes "<discarded>"), made without the value.
    static void appendWritten(std::string &out, FieldType type, const Statement &row, int column);

    const std::string &zone() const { return m_zone; }
    // The instant of a date-time text, as toStored reads it.
    std::optional<std::int64_t> instant(std::string_view text) const;

private:
    const PacketCipher &m_cipher;
    std::string m_zone;
};

} // namespace localserver
