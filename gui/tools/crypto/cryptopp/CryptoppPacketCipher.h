/*
 * Declares a cipher without data members: seed and suffix arrive with each call and the methods
 * are const, so one object can serve all callers, and users reach it through the PacketCipher
 * interface.
 */
#pragma once

#include "tools/crypto/PacketCipher.h"

// PacketCrypter's work done with Crypto++. Only the Crypto++ module holds it.
class CryptoppPacketCipher : public PacketCipher
{
public:
    QByteArray decrypt(
        const QByteArray &packet, const QByteArray &seed, const QByteArray &suffix) const override;
    QByteArray encrypt(
        const QByteArray &plaintext, const QByteArray &seed, const QByteArray &suffix) const override;
    void calcKey(const QByteArray &seed, const QByteArray &suffix, unsigned char *key) const override;
    void md5(const unsigned char *data, unsigned long length, unsigned char *digest) const override;
    void hash(const unsigned char *data, int length, const QByteArray &suffix,
        unsigned char *digest) const override;
};
