/*
 * Supplies the deployment's key seed and suffix to a cipher that is loaded on demand. Each
 * operation asks cipher() for it, reads the settings it needs at that call and forwards the work;
 * without the module, the digest and key functions write zeros and the packet functions return an
 * empty array.
 */
#include "PacketCrypter.h"

#include "PacketCipher.h"
#include "tools/configuration/DeploymentSettings.h"
#include "tools/logging/Logging.h"
#include "tools/platform/LoadableModule.h"

#include <cstring>

// Digest arrays sized by this class are passed to the module as bare pointers, so both sides must
// agree on the length.
static_assert(PacketCipher::digestSize == PacketCrypter::digestSize);

namespace {
// The Crypto++ module's cipher, loaded with the first packet or digest;
// null when the module cannot be loaded (nothing opens, nothing is made).
const PacketCipher *cipher()
{
    // Initialised once even when several threads arrive together; a failed load is remembered as
    // null and not tried again.
    static const PacketCipher *const loaded = [] {
        const auto entry = reinterpret_cast<PacketCipherEntry>(
            LoadableModule::resolve(QStringLiteral("cryptopp"), packetCipherEntryName));
        return entry ? entry() : nullptr;
    }();
    return loaded;
}
} // namespace

void PacketCrypter::md5(const unsigned char *data, unsigned long length, unsigned char (&digest)[digestSize])
{
    if (const PacketCipher *crypto = cipher())
        crypto->md5(data, length, digest);
    else
        std::memset(digest, 0, digestSize);
}

void PacketCrypter::hash(const unsigned char *data, int length, unsigned char (&digest)[digestSize])
{
    if (const PacketCipher *crypto = cipher())
        crypto->hash(data, length, DeploymentSettings::packetKeySuffix(), digest);
    else
        std::memset(digest, 0, digestSize);
}

void PacketCrypter::calcKey(unsigned char *key)
{
    if (const PacketCipher *crypto = cipher())
        crypto->calcKey(DeploymentSettings::packetKeySeed(), DeploymentSettings::packetKeySuffix(), key);
    else
        std::memset(key, 0, keySize);
}

QByteArray PacketCrypter::decrypt(const QByteArray &packet)
{
    // Refused before cipher() runs, so a short packet does not load the module; 33 bytes is the
    // least that holds any ciphertext.
    if (packet.size() <= ivSize + tagSize)
        return {};
    const PacketCipher *crypto = cipher();
    if (!crypto)
        return {};
    return crypto->decrypt(
        packet, DeploymentSettings::packetKeySeed(), DeploymentSettings::packetKeySuffix());
}

QByteArray PacketCrypter::encrypt(const QByteArray &plaintext)
{
    const PacketCipher *crypto = cipher();
    if (!crypto)
        return {};
    return crypto->encrypt(
        plaintext, DeploymentSettings::packetKeySeed(), DeploymentSettings::packetKeySuffix());
}
