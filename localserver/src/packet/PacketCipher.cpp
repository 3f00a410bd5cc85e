/*
 * Encrypts and decrypts packets with AES-256-GCM, each packet being a 16-byte nonce, the
 * ciphertext and a 16-byte tag in that order. Both directions set up OpenSSL through one helper
 * and share the key held by m_key. Encrypting throws when OpenSSL fails, while decrypting returns
 * nullopt for a packet it cannot verify.
 */
#include "packet/PacketCipher.h"

#include "util/Crypto.h"
#include "util/Encoding.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace localserver {
namespace {
constexpr int nonceSize = 16;
constexpr int tagSize = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Cipher and direction are set first, then the nonce length, then key and nonce. GCM assumes 12
// bytes by default, so the length must be known before the nonce is read. OpenSSL gets bare
// pointers and reads 32 key bytes and 16 nonce bytes, so both must be that long. An empty pointer
// reports failure.
CipherContext context(const std::string &key, std::string_view nonce, bool encrypt)
{
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    const auto *k = reinterpret_cast<const unsigned char *>(key.data());
    const auto *iv = reinterpret_cast<const unsigned char *>(nonce.data());
    if (!ctx
        || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr, encrypt ? 1 : 0) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, nonceSize, nullptr) != 1
        || EVP_CipherInit_ex(ctx.get(), nullptr, nullptr, k, iv, encrypt ? 1 : 0) != 1)
        return CipherContext(nullptr, &EVP_CIPHER_CTX_free);
    return ctx;
}
} // namespace

std::string PacketCipher::encrypt(std::string_view plain) const
{
    // A new nonce for every packet: GCM loses its protection when one repeats under the same key.
    const std::string nonce = crypto::randomBytes(nonceSize);
    auto ctx = context(m_key.key(), nonce, true);
    std::string out = nonce;
    // GCM adds no padding, so the ciphertext is as long as the text. Ten bytes give 42: nonce at 0
    // to 15, ciphertext at 16 to 25, tag at 26 to 41. The tag can be fetched only after the final
    // step.
    out.resize(nonceSize + plain.size() + tagSize);
    auto *cipher = reinterpret_cast<unsigned char *>(out.data() + nonceSize);
    int length = 0, final = 0;
    if (!ctx
        || EVP_EncryptUpdate(ctx.get(), cipher, &length,
               reinterpret_cast<const unsigned char *>(plain.data()), int(plain.size()))
            != 1
        || EVP_EncryptFinal_ex(ctx.get(), cipher + length, &final) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, tagSize, cipher + plain.size()) != 1)
        throw std::runtime_error("AES-256-GCM is not available");
    return out;
}

std::string PacketCipher::encryptToBase64(std::string_view plain) const
{
    return encoding::base64(encrypt(plain));
}

std::optional<std::string> PacketCipher::decrypt(std::string_view packet) const
{
    // At least one byte of ciphertext is required, so the shortest packet accepted has 33 bytes.
    // This also keeps the subtraction below from wrapping around.
    if (packet.size() <= std::size_t(nonceSize + tagSize))
        return std::nullopt;
    const std::size_t length = packet.size() - nonceSize - tagSize;
    auto ctx = context(m_key.key(), packet.substr(0, nonceSize), false);
    std::string plain(length, '\0');
    std::string tag(packet.substr(nonceSize + length));
    int written = 0, final = 0;
    // The tag must be set before the final step, which compares it. The update has already written
    // text by then, but it is returned only if that step succeeds, so a changed packet or a wrong
    // key gives nullopt.
    if (!ctx
        || EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char *>(plain.data()), &written,
               reinterpret_cast<const unsigned char *>(packet.data() + nonceSize), int(length))
            != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, tagSize, tag.data()) != 1
        || EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char *>(plain.data()) + written, &final)
            != 1)
        return std::nullopt;
    return plain;
}

} // namespace localserver
