#include "demo/DemoRights.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <vector>

namespace localserver {
namespace {

// The default rights of each account type, as bit numbers of the rights
// string (the client's right values), kept here on their own: the server
// shares no code with the client.
// clang-format off
constexpr int coordinator[] = {
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 36, 37, 38,
    39, 40, 41, 43, 44, 45, 47, 51, 52, 53, 54, 55, 65, 66, 80, 81, 82, 85, 86, 87, 90, 91, 92, 93, 94,
    97, 98, 99, 100, 106, 107, 108, 109, 110, 122, 123, 124, 125, 129, 132, 159, 160, 162, 163, 164,
    166, 170, 171, 179, 181, 183, 188, 211, 212, 213, 215, 227, 228, 229, 230, 234, 235, 236, 247, 248,
};

constexpr int safety[] = {
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 39, 40, 41, 43, 44, 45, 46, 47, 51, 52, 65, 80, 81, 82, 85,
    86, 87, 106, 107, 108, 109, 110, 129, 132, 133, 159, 160, 162, 163, 164, 166, 167, 168, 170, 181,
    183, 188, 228, 229, 230, 234, 235, 236,
};

constexpr int accounting[] = {
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 21, 22, 23, 24, 29, 31, 32, 34, 36, 37, 38, 39, 40, 41, 43,
    44, 45, 47, 51, 52, 53, 56, 57, 58, 60, 65, 66, 80, 81, 82, 85, 86, 87, 90, 91, 92, 93, 94, 97, 98,
    99, 100, 110, 111, 120, 122, 123, 124, 125, 129, 132, 133, 159, 160, 162, 163, 164, 166, 167, 168,
    170, 179, 181, 183, 188, 189, 193, 206, 207, 208, 209, 210, 211, 213, 220, 221, 222, 224, 225, 226,
    228, 229, 230, 234, 235, 236, 247, 248, 249, 254, 255, 256, 257,
};

constexpr int trial[] = {
    1, 2, 5, 6, 9, 10, 17, 18, 21, 22, 25, 26, 29, 30, 34, 35, 36, 37, 38, 39, 40, 43, 44, 47, 51, 52,
    53, 54, 55, 57, 58, 60, 61, 63, 65, 66, 80, 81, 84, 85, 86, 89, 90, 93, 94, 97, 100, 101, 102, 106,
    107, 111, 122, 125, 126, 127, 128, 133, 179, 228, 229, 234, 235,
};

constexpr int shopUser[] = {
    134, 135, 136, 137, 138, 139, 140, 141, 142, 143, 144, 145, 146, 147, 148, 149, 151, 152, 153, 154,
    155, 156, 157, 158, 172, 173, 174, 175, 201, 202, 203, 204,
};

// clang-format on

// The custom user's own choice: drivers: view.
constexpr int customUser[] = { 1 };

// Data entry: the coordinator's rights without gross pay (215) and planning
// notes (227), with the movements history report (205).
constexpr int dataEntryDropped[] = { 215, 227 };
constexpr int dataEntryAdded = 205;

// A manager holds every right there is but the management of invoicing
// companies and vendors. Numbers up to the highest right that name no right:
constexpr int highestRight = 267;
constexpr int unassigned[] = { 13, 14, 15, 16, 33, 59, 62, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79,
    95, 116, 117, 118, 119, 121, 219, 223, 263 };
constexpr int managerExcluded[] = { 42, 217, 218, 237, 238, 239 };

template<std::size_t N> bool demoRightsContains(const int (&list)[N], int value)
{
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// Bit i of the rights string stands for right i, most significant bit of the
// first byte first; trailing zero bytes are left out.
std::string rightsHex(std::span<const int> rights)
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

std::vector<int> dataEntryRights()
{
    std::vector<int> rights;
    for (int right : coordinator) {
        if (!demoRightsContains(dataEntryDropped, right))
            rights.push_back(right);
    }
    rights.push_back(dataEntryAdded);
    return rights;
}

std::vector<int> managerRights()
{
    std::vector<int> rights;
    for (int right = 0; right <= highestRight; ++right) {
        if (!demoRightsContains(unassigned, right) && !demoRightsContains(managerExcluded, right))
            rights.push_back(right);
    }
    return rights;
}

// The rights of a rights string, by number.
std::vector<int> demoRightsOfHex(const std::string &hex)
{
    std::vector<int> rights;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        const int byte = std::stoi(hex.substr(i, 2), nullptr, 16);
        for (int b = 0; b < 8; ++b)
            if (byte & (0x80 >> b))
                rights.push_back(int(i / 2) * 8 + b);
    }
    return rights;
}

} // namespace

std::string demoRightsHex(int userType, std::initializer_list<int> added)
{
    std::vector<int> rights = demoRightsOfHex(demoRightsHex(userType));
    rights.insert(rights.end(), added.begin(), added.end());
    return rightsHex(rights);
}

std::string demoRightsHex(int userType)
{
    switch (userType) {
    case 0: // custom user: a hand-picked set, since the type brings none
        return rightsHex(customUser);
    case 1: // coordinator (dispatcher)
        return rightsHex(coordinator);
    case 2:
        return rightsHex(safety);
    case 3:
        return rightsHex(accounting);
    case 4: // administrator: passes every check without a rights string
        return {};
    case 5:
        return rightsHex(trial);
    case 6:
        return rightsHex(shopUser);
    case 7:
        return rightsHex(managerRights());
    case 8:
        return rightsHex(dataEntryRights());
    default:
        return {};
    }
}

} // namespace localserver
