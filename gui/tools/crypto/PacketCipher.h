#pragma once

#include <QByteArray>

// What PacketCrypter asks of Crypto++. The implementation lives in the
// Crypto++ module (libferrow_cryptopp.so), which loads with the first packet
// opened or made, so that the library stays out of the program's start. The
// operations behave as PacketCrypter's of the same names, with the key seed
// and suffix given instead of read from the deployment.
class PacketCipher
{
public:
    static constexpr int digestSize = 16;

    virtual ~PacketCipher() = default;

    virtual QByteArray decrypt(
        const QByteArray &packet, const QByteArray &seed, const QByteArray &suffix) const = 0;
    virtual QByteArray encrypt(
        const QByteArray &plaintext, const QByteArray &seed, const QByteArray &suffix) const = 0;
    virtual void calcKey(const QByteArray &seed, const QByteArray &suffix, unsigned char *key) const = 0;
    virtual void md5(const unsigned char *data, unsigned long length, unsigned char *digest) const = 0;
    virtual void hash(
        const unsigned char *data, int length, const QByteArray &suffix, unsigned char *digest) const = 0;
};

// The module's entry point: its cipher, which lives as long as the process.
using PacketCipherEntry = const PacketCipher *(*)();
inline constexpr char packetCipherEntryName[] = "ferrowPacketCipher";
