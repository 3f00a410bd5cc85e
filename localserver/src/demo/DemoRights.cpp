#include "demo/DemoRights.h"

#include <initializer_list>

namespace localserver {
namespace {

// Bit i of the rights string stands for right i, most significant bit of the
// first byte first; trailing zero bytes are left out.
std::string rightsHex(std::initializer_list<int> rights)
{
    std::string bits;
    for (int right : rights) {
        if (right >= int(bits.size()))
            bits.resize(std::size_t(right) + 1, '0');
        bits[std::size_t(right)] = '1';
    }
    bits.resize((bits.size() + 7) / 8 * 8, '0');
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (std::size_t i = 0; i < bits.size(); i += 8) {
        int byte = 0;
        for (std::size_t b = 0; b < 8; ++b)
            byte = byte * 2 + (bits[i + b] == '1');
        hex += digits[byte >> 4];
        hex += digits[byte & 15];
    }
    return hex;
}

} // namespace

std::string demoRightsHex(int userType)
{
    // Drivers 1-4, trucks 5-8, trailers 9-12: a few view/edit rights per type.
    switch (userType) {
    case 0: // custom user
        return rightsHex({ 1 });
    case 1: // coordinator (dispatcher)
    case 8: // data entry
        return rightsHex({ 1, 2, 3, 5, 6, 7, 9, 10, 11 });
    case 2: // safety
        return rightsHex({ 1, 2, 3, 4, 5, 9 });
    case 3: // accounting
        return rightsHex({ 1, 5, 9 });
    case 4: // administrator: passes every check without a rights string
        return {};
    case 5: // trial
        return rightsHex({ 1, 2, 5, 6, 9, 10 });
    case 6: // shop user
        return rightsHex({ 5, 9 });
    case 7: // manager
        return rightsHex({ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 });
    default:
        return {};
    }
}

} // namespace localserver
