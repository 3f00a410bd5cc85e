#pragma once

#include "records/ListEngine.h"
#include "records/ValueCodec.h"

#include <map>
#include <mutex>
#include <string>

namespace localserver {

class Clock;
class Database;
class PacketCipher;

// What reading and writing records of one company needs: its time zone
// (date-times written without an offset) and today's date there ("now()").
class CompanyContext
{
public:
    struct Values
    {
        ValueCodec codec;
        std::string today;
        ListContext list() const { return { codec, today }; }
    };

    CompanyContext(Database &db, const PacketCipher &cipher, const Clock &clock)
        : m_db(db)
        , m_cipher(cipher)
        , m_clock(clock)
    { }

    Values of(const std::string &tenantId);
    std::string timeZone(const std::string &tenantId);
    const Clock &clock() const { return m_clock; }

private:
    Database &m_db;
    const PacketCipher &m_cipher;
    const Clock &m_clock;
    std::mutex m_mutex;
    std::map<std::string, std::string> m_zones;
};

} // namespace localserver
