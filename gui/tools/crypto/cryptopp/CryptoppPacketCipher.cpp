/*
 * Derives a key from seed and suffix and uses it to seal or open AES-GCM packets. Both directions
 * start with calcKey(), which is built from hash() and, below that, md5(), so a change in either
 * digest makes existing packets unreadable. Library exceptions raised while a packet is processed
 * end here as an empty result, and the exported function at the end hands out the one shared
 * object.
 */
#include "CryptoppPacketCipher.h"

#include "tools/crypto/PacketCrypter.h"

// MD5 lives in the library's namespace of weak algorithms. It only derives
// the key here, in the form the service uses.
#define CRYPTOPP_ENABLE_NAMESPACE_WEAK 1
#include <cryptopp/aes.h>
#include <cryptopp/filters.h>
#include <cryptopp/gcm.h>
#include <cryptopp/md5.h>
#include <cryptopp/misc.h>
#include <cryptopp/osrng.h>
#include <cryptopp/secblock.h>

#include <cstring>

namespace {
const CryptoPP::byte *bytes(const QByteArray &array)
{
    return reinterpret_cast<const CryptoPP::byte *>(array.constData());
}

// data() detaches a shared array, so the pointer refers to this array's own bytes and not to those
// of a copy.
CryptoPP::byte *bytes(QByteArray &array)
{
    return reinterpret_cast<CryptoPP::byte *>(array.data());
}

// Only this array's own buffer is overwritten, so it must not be shared when it comes here; both
// callers pass an array they have just created.
void wipe(QByteArray &array)
{
    if (!array.isEmpty())
        CryptoPP::SecureWipeBuffer(bytes(array), size_t(array.size()));
    array.clear();
}

constexpr int keySize = PacketCrypter::keySize;
constexpr int ivSize = PacketCrypter::ivSize;
constexpr int tagSize = PacketCrypter::tagSize;
} // namespace

void CryptoppPacketCipher::md5(const unsigned char *data, unsigned long length, unsigned char *digest) const
{
    CryptoPP::Weak::MD5 md5;
    md5.CalculateDigest(digest, data, length);
}

// A length of zero or less counts as no data, and `data` is then not read. The inner digest enters
// the second MD5 as 16 raw bytes, not as hex text.
void CryptoppPacketCipher::hash(
    const unsigned char *data, int length, const QByteArray &suffix, unsigned char *digest) const
{
    const size_t dataLength = length > 0 ? size_t(length) : 0;
    CryptoPP::SecByteBlock buffer(dataLength + size_t(suffix.size()));
    if (dataLength > 0)
        std::memcpy(buffer.data(), data, dataLength);
    std::memcpy(buffer.data() + dataLength, suffix.constData(), size_t(suffix.size()));

    unsigned char inner[digestSize];
    md5(buffer.data(), buffer.size(), inner);
    md5(inner, digestSize, digest);
    CryptoPP::SecureWipeArray(inner, digestSize);
}

// `key` must have room for 32 bytes: 0 to 15 take the hash of the seed, 16 to 31 the hash of those
// first 16 bytes, each with the suffix appended.
void CryptoppPacketCipher::calcKey(const QByteArray &seed, const QByteArray &suffix, unsigned char *key) const
{
    unsigned char first[digestSize];
    unsigned char second[digestSize];
    hash(bytes(seed), int(seed.size()), suffix, first);
    hash(first, digestSize, suffix, second);
    std::memcpy(key, first, digestSize);
    std::memcpy(key + digestSize, second, digestSize);
    CryptoPP::SecureWipeArray(first, digestSize);
    CryptoPP::SecureWipeArray(second, digestSize);
}

QByteArray CryptoppPacketCipher::decrypt(
    const QByteArray &packet, const QByteArray &seed, const QByteArray &suffix) const
{
    if (packet.size() <= ivSize + tagSize)
        return {};

    // The block wipes itself when it goes out of scope, on the early returns too.
    CryptoPP::SecByteBlock key(keySize);
    calcKey(seed, suffix, key.data());

    // For a packet of 40 bytes, the message is the last 24, of which 8 are ciphertext and 16 the
    // tag.
    const qsizetype messageSize = packet.size() - ivSize;
    QByteArray plaintext(messageSize - tagSize, Qt::Uninitialized);
    try {
        CryptoPP::GCM<CryptoPP::AES>::Decryption decryption;
        decryption.SetKeyWithIV(key.data(), key.size(), bytes(packet), ivSize);
        // The filter owns the sink and deletes it. Its flags leave out the throwing option, so a
        // wrong tag shows only in GetLastResult().
        CryptoPP::AuthenticatedDecryptionFilter filter(decryption,
            new CryptoPP::ArraySink(bytes(plaintext), size_t(plaintext.size())),
            CryptoPP::AuthenticatedDecryptionFilter::MAC_AT_END, tagSize);
        filter.Put(bytes(packet) + ivSize, size_t(messageSize));
        filter.MessageEnd();
        if (!filter.GetLastResult()) {
            // Decrypted bytes reach the buffer before the tag is checked, so they are erased when
            // it does not match.
            wipe(plaintext);
            return {};
        }
    } catch (const CryptoPP::Exception &) {
        wipe(plaintext);
        return {};
    }

    qsizetype size = plaintext.size();
    // "ab" followed by two 0x01 bytes becomes "ab"; a plaintext of nothing but 0x01 becomes empty.
    while (size > 0 && plaintext.at(size - 1) == '\x01')
        --size;
    plaintext.truncate(size);
    return plaintext;
}

QByteArray CryptoppPacketCipher::encrypt(
    const QByteArray &plaintext, const QByteArray &seed, const QByteArray &suffix) const
{
    CryptoPP::SecByteBlock key(keySize);
    calcKey(seed, suffix, key.data());

    // 8 bytes of plaintext make a packet of 40: the vector at 0, the ciphertext at 16 and the tag
    // at 24.
    QByteArray packet(ivSize + plaintext.size() + tagSize, Qt::Uninitialized);
    try {
        CryptoPP::AutoSeededRandomPool random(false, 32);
        random.GenerateBlock(bytes(packet), ivSize);

        CryptoPP::GCM<CryptoPP::AES>::Encryption encryption;
        encryption.SetKeyWithIV(key.data(), key.size(), bytes(packet), ivSize);
        CryptoPP::AuthenticatedEncryptionFilter filter(encryption,
            new CryptoPP::ArraySink(bytes(packet) + ivSize, size_t(plaintext.size() + tagSize)), false,
            tagSize);
        filter.Put(bytes(plaintext), size_t(plaintext.size()));
        filter.MessageEnd();
    } catch (const CryptoPP::Exception &) {
        wipe(packet);
        return {};
    }
    return packet;
}

// C linkage keeps the symbol name unmangled, so that it can be looked up by packetCipherEntryName.
// The caller gets a pointer it must not delete.
extern "C" Q_DECL_EXPORT const PacketCipher *ferrowPacketCipher()
{
    static const CryptoppPacketCipher cipher;
    return &cipher;
}
