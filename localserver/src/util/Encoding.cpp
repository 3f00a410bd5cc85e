/*
 * Turns raw bytes into base64 or hexadecimal text through libsodium and back, and escapes text for
 * HTML. Both decoders accept their input only as a whole and answer an empty optional otherwise.
 */
#include "util/Encoding.h"

#include <sodium.h>

namespace localserver::encoding {
namespace {
std::string toBase64(std::string_view bytes, int variant)
{
    // The length libsodium reports includes the terminating NUL, which it writes into the buffer;
    // hence the resize after encoding.
    std::string out(sodium_base64_encoded_len(bytes.size(), variant), '\0');
    sodium_bin2base64(
        out.data(), out.size(), reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size(), variant);
    out.resize(out.size() - 1); // the terminating NUL
    return out;
}
} // namespace

std::string base64(std::string_view bytes)
{
    return toBase64(bytes, sodium_base64_VARIANT_ORIGINAL);
}

std::string base64Url(std::string_view bytes)
{
    return toBase64(bytes, sodium_base64_VARIANT_URLSAFE_NO_PADDING);
}

std::optional<std::string> fromBase64Url(std::string_view text)
{
    // The unpadded variant stops at '=', so padding is cut off first: "YWI=" and "YWI" both decode
    // to "ab".
    while (!text.empty() && text.back() == '=')
        text.remove_suffix(1);
    // An upper bound with a little slack; the real length is set after decoding.
    std::string out(text.size() * 3 / 4 + 3, '\0');
    size_t length = 0;
    const char *end = nullptr;
    // Because an end pointer is passed, libsodium can report success after stopping at a foreign
    // character. Comparing end with the end of the text is what refuses such input.
    if (sodium_base642bin(reinterpret_cast<unsigned char *>(out.data()), out.size(), text.data(), text.size(),
            nullptr, &length, &end, sodium_base64_VARIANT_URLSAFE_NO_PADDING)
            != 0
        || end != text.data() + text.size())
        return std::nullopt;
    out.resize(length);
    return out;
}

std::string hex(std::string_view bytes)
{
    // Two digits per byte, plus one place for the NUL that sodium_bin2hex writes and the resize
    // drops.
    std::string out(bytes.size() * 2 + 1, '\0');
    sodium_bin2hex(
        out.data(), out.size(), reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size());
    out.resize(bytes.size() * 2);
    return out;
}

std::optional<std::string> fromHex(std::string_view text)
{
    if (text.size() % 2 != 0)
        return std::nullopt;
    std::string out(text.size() / 2, '\0');
    size_t length = 0;
    const char *end = nullptr;
    // As with base64, the end pointer shows whether decoding stopped early; upper and lower case
    // digits are both read.
    if (sodium_hex2bin(reinterpret_cast<unsigned char *>(out.data()), out.size(), text.data(), text.size(),
            nullptr, &length, &end)
            != 0
        || end != text.data() + text.size() || length != out.size())
        return std::nullopt;
    return out;
}

std::string html(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    // One pass over the input, so the ampersands of inserted entities aren't escaped again: "<&"
    // becomes "&lt;&amp;". Other bytes are copied unchanged, which leaves UTF-8 sequences whole.
    for (const char c : text) {
        switch (c) {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace localserver::encoding
