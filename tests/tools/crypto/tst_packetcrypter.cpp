/*
 * Checks PacketCrypter against two independent implementations: Qt's MD5 for the digests and the
 * key, and OpenSSL's AES-256-GCM for the packets. The helpers at the top derive the expected key
 * and seal or open packets with it, so a mistake shared by encrypt() and decrypt() cannot cancel
 * itself out. A packet is a 16-byte initialisation vector, the ciphertext and a 16-byte tag, 32
 * bytes more than its plaintext. The key depends on two environment variables that init() sets
 * again before each test, so a test may change them freely.
 */
#include "BuildConfig.h"
#include "tools/crypto/PacketCrypter.h"

#include <QCryptographicHash>
#include <QTest>

#include <openssl/evp.h>

namespace {
// Hex text of 32 bytes, so 64 characters; wrongKeyGivesNothing_data() relies on index 63 being the
// last digit.
const QByteArray testSeed = "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f";
const QByteArray testSuffix = "a0a1a2a3a4";

QByteArray md5(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Md5);
}

// The key as the service derives it, computed here with Qt's MD5.
QByteArray expectedKey(const QByteArray &seedHex, const QByteArray &suffixHex)
{
    // The settings are hex text and are decoded before hashing; hashing the characters themselves
    // would give another key.
    const QByteArray suffix = QByteArray::fromHex(suffixHex);
    const QByteArray first = md5(md5(QByteArray::fromHex(seedHex) + suffix));
    // The second half is chained from the first, not from the seed: 16 digest bytes plus the 5
    // suffix bytes of testSuffix make 21 bytes to hash.
    const QByteArray second = md5(md5(first + suffix));
    // Two 16-byte digests give the 32 bytes an AES-256 key needs.
    return first + second;
}

QByteArray calcKey()
{
    // calcKey() writes into the caller's buffer, so the array must have its full size before the
    // pointer is taken.
    QByteArray key(PacketCrypter::keySize, '\0');
    PacketCrypter::calcKey(reinterpret_cast<unsigned char *>(key.data()));
    return key;
}

// Gives a view, not a copy: the pointer is good only while the array lives and is not modified.
const unsigned char *u(const QByteArray &a)
{
    return reinterpret_cast<const unsigned char *>(a.constData());
}

// A packet made the way the service makes it, with OpenSSL.
QByteArray sealWithOpenSsl(const QByteArray &key, const QByteArray &iv, const QByteArray &plaintext)
{
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    // GCM adds no padding, so the ciphertext is exactly as long as the plaintext and needs no
    // spare block.
    QByteArray ciphertext(plaintext.size(), '\0');
    QByteArray tag(16, '\0');
    int length = 0;
    // The order matters. The cipher is chosen first without key or vector, because the vector
    // length must be changed from GCM's default of 12 bytes to 16 before the vector is passed in.
    // The tag can be read only after the final call, which completes it. The chain stops at the
    // first call that fails.
    bool ok = EVP_EncryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
        && EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, int(iv.size()), nullptr) == 1
        && EVP_EncryptInit_ex(ctx, nullptr, nullptr, u(key), u(iv)) == 1
        && EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char *>(ciphertext.data()), &length, u(plaintext),
               int(plaintext.size()))
            == 1
        && EVP_EncryptFinal_ex(ctx, reinterpret_cast<unsigned char *>(ciphertext.data()) + length, &length)
            == 1
        && EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, 16, tag.data()) == 1;
    EVP_CIPHER_CTX_free(ctx);
    // A failed step gives an empty array, which no successful seal can return since even an empty
    // plaintext makes 32 bytes.
    return ok ? iv + ciphertext + tag : QByteArray();
}

// Opens a packet with OpenSSL; false when the tag does not verify.
bool openWithOpenSsl(const QByteArray &key, const QByteArray &packet, QByteArray *plaintext)
{
    const QByteArray iv = packet.left(16);
    // The packet must hold at least 32 bytes. One of 38 bytes has its 6 ciphertext bytes at
    // offsets 16 to 21.
    const QByteArray ciphertext = packet.mid(16, packet.size() - 32);
    QByteArray tag = packet.right(16);
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    // The output is filled before the tag is verified in the final call, so callers may use it
    // only when the result is true.
    plaintext->resize(ciphertext.size());
    int length = 0;
    bool ok = EVP_DecryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
        && EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, 16, nullptr) == 1
        && EVP_DecryptInit_ex(ctx, nullptr, nullptr, u(key), u(iv)) == 1
        && EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char *>(plaintext->data()), &length,
               u(ciphertext), int(ciphertext.size()))
            == 1
        && EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, 16, tag.data()) == 1
        && EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char *>(plaintext->data()) + length, &length)
            == 1;
    EVP_CIPHER_CTX_free(ctx);
    return ok;
}

// A constant vector makes the sealed packets the same on every run; it is 16 bytes long, as the
// packet layout requires.
const QByteArray fixedIv = QByteArray::fromHex("f0e1d2c3b4a5968778695a4b3c2d1e0f");
} // namespace

// Each slot is a test, and a slot whose name ends in _data supplies the rows for its namesake.
class TestPacketCrypter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before every test and also before every data row. The second row of
    // wrongKeyGivesNothing() needs that, because the first row leaves its own seed behind.
    void init()
    {
        qputenv("FERROW_PACKET_KEY_SEED", testSeed);
        qputenv("FERROW_PACKET_KEY_SUFFIX", testSuffix);
    }

    void cleanupTestCase()
    {
        qunsetenv("FERROW_PACKET_KEY_SEED");
        qunsetenv("FERROW_PACKET_KEY_SUFFIX");
    }

    void md5KnownAnswers_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("digest");
        QTest::newRow("empty") << QByteArray() << QByteArray("d41d8cd98f00b204e9800998ecf8427e");
        QTest::newRow("a") << QByteArray("a") << QByteArray("0cc175b9c0f1b6a831c399e269772661");
        QTest::newRow("abc") << QByteArray("abc") << QByteArray("900150983cd24fb0d6963f7d28e17f72");
        QTest::newRow("message digest")
            << QByteArray("message digest") << QByteArray("f96b697d7cb7938d525a2f31aaf161d0");
        // At 80 bytes this input is longer than MD5's 64-byte block, so it is the one row here
        // whose data runs over into a second block.
        QTest::newRow("80 digits") << QByteArray(
            "12345678901234567890123456789012345678901234567890123456789012345678901234567890")
                                   << QByteArray("57edf4a22be3c955ac49da2e2107b67a");
    }

    void md5KnownAnswers()
    {
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, digest);
        unsigned char out[PacketCrypter::digestSize];
        PacketCrypter::md5(u(data), data.size(), out);
        // The length is passed explicitly because a digest may contain zero bytes, where a plain C
        // string would end.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(out), sizeof out).toHex(), digest);
    }

    void hashAppendsTheSuffix()
    {
        const QByteArray data("some data");
        unsigned char out[PacketCrypter::digestSize];
        PacketCrypter::hash(u(data), int(data.size()), out);
        // The suffix goes after the data and MD5 is applied twice, the same step expectedKey()
        // uses for each half of the key.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(out), sizeof out),
            md5(md5(data + QByteArray::fromHex(testSuffix))));
    }

    void keyFromTheDeploymentSettings()
    {
        QCOMPARE(calcKey(), expectedKey(testSeed, testSuffix));
        QCOMPARE(calcKey(), calcKey());

        // With both variables unset the key must come from the BuildConfig defaults instead.
        qunsetenv("FERROW_PACKET_KEY_SEED");
        qunsetenv("FERROW_PACKET_KEY_SUFFIX");
        QCOMPARE(
            calcKey(), expectedKey(BuildConfig::defaultPacketKeySeed, BuildConfig::defaultPacketKeySuffix));
    }

    void decryptsTheServicePackets_data()
    {
        QTest::addColumn<QByteArray>("plaintext");
        QTest::addColumn<QByteArray>("opened");

        QTest::newRow("text") << QByteArray("AIzaSy-map-key") << QByteArray("AIzaSy-map-key");
        QTest::newRow("UTF-8") << QStringLiteral("pässwörd ключ").toUtf8()
                               << QStringLiteral("pässwörd ключ").toUtf8();
        QTest::newRow("one byte") << QByteArray("x") << QByteArray("x");
        // A plaintext of nothing but 0x01 opens as empty, which a caller cannot tell from a
        // refused packet.
        QTest::newRow("one byte 0x01") << QByteArray("\x01") << QByteArray();
        QTest::newRow("trailing 0x01 bytes removed") << QByteArray("secret\x01\x01") << QByteArray("secret");
        // The literal is split because a hex escape takes in every hex digit after it: the c of
        // "cret" would become part of the escape.
        QTest::newRow("0x01 inside stays") << QByteArray("se\x01"
                                                         "cret\x01")
                                           << QByteArray("se\x01"
                                                         "cret");
        // The explicit length keeps the final zero byte, which the constructor would otherwise
        // take as the end of the string.
        QTest::newRow("trailing 0x00 stays") << QByteArray("secret\0", 7) << QByteArray("secret\0", 7);
        // Stripping stops at the first byte from the end that is not 0x01, so 8 bytes become 7 and
        // the zero stays.
        QTest::newRow("0x00 before 0x01") << QByteArray("secret\0\x01", 8) << QByteArray("secret\0", 7);
        QTest::newRow("only 0x01") << QByteArray(7, '\x01') << QByteArray();
        QTest::newRow("long") << QByteArray(4096, 'k') << QByteArray(4096, 'k');
    }

    void decryptsTheServicePackets()
    {
        QFETCH(QByteArray, plaintext);
        QFETCH(QByteArray, opened);
        const QByteArray packet = sealWithOpenSsl(expectedKey(testSeed, testSuffix), fixedIv, plaintext);
        // Also catches a failed seal, whose empty result cannot have this size.
        QCOMPARE(packet.size(), plaintext.size() + 32);
        QCOMPARE(PacketCrypter::decrypt(packet), opened);
    }

    void tamperedPacketsGiveNothing()
    {
        const QByteArray packet = sealWithOpenSsl(calcKey(), fixedIv, QByteArray("secret value"));
        // The untouched packet has to open first, otherwise the empty results below would prove
        // nothing about the changes.
        QCOMPARE(PacketCrypter::decrypt(packet), QByteArray("secret value"));
        // Every byte: initialisation vector, ciphertext and tag.
        for (qsizetype i = 0; i < packet.size(); ++i) {
            // Flips the lowest and then the highest bit of each byte; 12 bytes of text make a
            // 44-byte packet, so 88 variants are tried.
            for (char flip : { '\x01', '\x80' }) {
                QByteArray changed = packet;
                changed[i] = char(changed[i] ^ flip);
                QVERIFY2(PacketCrypter::decrypt(changed).isEmpty(), qPrintable(QString::number(i)));
            }
        }
        // Losing or gaining a byte shifts which 16 bytes are taken as the tag, so verification
        // fails.
        QVERIFY(PacketCrypter::decrypt(packet.left(packet.size() - 1)).isEmpty());
        QVERIFY(PacketCrypter::decrypt(packet + 'x').isEmpty());
    }

    void shortPacketsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("packet");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("initialisation vector only") << fixedIv;
        // One byte short of a vector plus a tag.
        QTest::newRow("31 bytes") << QByteArray(31, 'a');
        QTest::newRow("empty plaintext, valid tag")
            << sealWithOpenSsl(expectedKey(testSeed, testSuffix), fixedIv, {});
    }

    void shortPacketsAreRefused()
    {
        QFETCH(QByteArray, packet);
        QVERIFY(packet.size() <= 32);
        QVERIFY(PacketCrypter::decrypt(packet).isEmpty());
    }

    void wrongKeyGivesNothing_data()
    {
        QTest::addColumn<QByteArray>("seed");
        QTest::addColumn<QByteArray>("suffix");
        QByteArray otherSeed = testSeed;
        // Turns the last seed byte from 0x1f into 0x1e, a single bit. The copy detaches on write,
        // so testSeed keeps its value.
        otherSeed[63] = 'e';
        QTest::newRow("other seed") << otherSeed << testSuffix;
        QTest::newRow("other suffix") << testSeed << QByteArray("a0a1a2a3a5");
    }

    void wrongKeyGivesNothing()
    {
        QFETCH(QByteArray, seed);
        QFETCH(QByteArray, suffix);
        const QByteArray packet = sealWithOpenSsl(expectedKey(seed, suffix), fixedIv, QByteArray("secret"));
        // An empty packet would also decrypt to nothing, so a failed seal must be ruled out first.
        QVERIFY(!packet.isEmpty());
        QVERIFY(PacketCrypter::decrypt(packet).isEmpty());
        // The same packet opens once the deployment has the matching values.
        qputenv("FERROW_PACKET_KEY_SEED", seed);
        qputenv("FERROW_PACKET_KEY_SUFFIX", suffix);
        // Opening now, in the same process, shows that decrypt() follows the current settings and
        // does not hold on to an earlier key.
        QCOMPARE(PacketCrypter::decrypt(packet), QByteArray("secret"));
    }

    void encryptMakesServicePackets()
    {
        const QByteArray plaintext("analytics api secret");
        const QByteArray packet = PacketCrypter::encrypt(plaintext);
        QCOMPARE(packet.size(), plaintext.size() + 32);
        QByteArray opened;
        // OpenSSL opens the packet here, so encrypt() is judged without help from decrypt().
        QVERIFY(openWithOpenSsl(expectedKey(testSeed, testSuffix), packet, &opened));
        QCOMPARE(opened, plaintext);

        const QByteArray again = PacketCrypter::encrypt(plaintext);
        // GCM loses its protection if a vector is reused under one key, so two packets of the same
        // text must start with different vectors.
        QVERIFY(again.left(16) != packet.left(16));
        QVERIFY(again != packet);
        QCOMPARE(PacketCrypter::decrypt(again), plaintext);
    }

    // No row ends in 0x01, since decrypt() strips such bytes and the text would not come back
    // whole.
    void encryptThenDecrypt_data()
    {
        QTest::addColumn<QByteArray>("plaintext");
        QTest::newRow("one byte") << QByteArray("z");
        QTest::newRow("trailing 0x00") << QByteArray("key\0", 4);
        QTest::newRow("0x01 inside") << QByteArray("a\x01z");
        QTest::newRow("binary") << QByteArray::fromHex("00ff7f80fe01ab");
    }

    void encryptThenDecrypt()
    {
        QFETCH(QByteArray, plaintext);
        QCOMPARE(PacketCrypter::decrypt(PacketCrypter::encrypt(plaintext)), plaintext);
    }

    void emptyPlaintextMakesARefusedPacket()
    {
        const QByteArray packet = PacketCrypter::encrypt({});
        QCOMPARE(packet.size(), 32);
        QVERIFY(PacketCrypter::decrypt(packet).isEmpty());
    }

    // How callers use it: Base64 text from JSON in, UTF-8 text out.
    void base64TextFromAReply()
    {
        // Base64 is plain ASCII, so the Latin-1 and UTF-8 conversions around it lose nothing; only
        // the decrypted bytes need decoding as UTF-8.
        const QString fromJson = QString::fromLatin1(
            sealWithOpenSsl(calcKey(), fixedIv, QStringLiteral("clé secrète").toUtf8()).toBase64());
        QCOMPARE(QString::fromUtf8(PacketCrypter::decrypt(QByteArray::fromBase64(fromJson.toUtf8()))),
            QStringLiteral("clé secrète"));
    }
};

// These tests need no window system. The .moc include below is required because the Q_OBJECT class
// is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestPacketCrypter)
#include "tst_packetcrypter.moc"
