#pragma once

#include "records/RecordKind.h"
#include "records/SqlFragment.h"

#include <nlohmann/json.hpp>

#include <string>

namespace localserver {

class PacketCipher;

// Turns JSON values of requests into stored values by the field's type, and
// stored values back into JSON. A value that does not fit its type throws
// HttpError 400 naming the field.
class ValueCodec
{
public:
    // offsetMinutes: the company's UTC offset, for date-times written without one.
    ValueCodec(const PacketCipher &cipher, int offsetMinutes)
        : m_cipher(cipher)
        , m_offsetMinutes(offsetMinutes)
    { }

    SqlValue toStored(const std::string &name, FieldType type, const nlohmann::json &value) const;
    // The same for filter values: secrets and JSON fields cannot be compared.
    SqlValue toComparable(const std::string &name, FieldType type, const nlohmann::json &value) const;

    static nlohmann::json toJson(FieldType type, const Statement &row, int column);
    static void appendJson(std::string &out, FieldType type, const Statement &row, int column);

    int offsetMinutes() const { return m_offsetMinutes; }

private:
    const PacketCipher &m_cipher;
    int m_offsetMinutes;
};

} // namespace localserver
