/*
 * Feeds an event stream to the reader in pieces and compares the blocks that come out. Chunks can
 * end anywhere, so the reader keeps the unfinished rest between feed calls and hands out a block
 * only once its blank line has arrived. describe turns the blocks into short texts to make
 * differences readable.
 */
#include "tools/http/ServerEventReader.h"

#include <QTest>

using Block = ServerEventReader::Block;
Q_DECLARE_METATYPE(QList<QByteArray>)

namespace {
// Blocks as "id|data" texts, "-" standing for a missing field.
QStringList describe(const QList<Block> &blocks)
{
    QStringList texts;
    for (const Block &block : blocks)
        texts.append((block.hasId ? block.id : QStringLiteral("-")) + u'|'
            + (block.hasData ? block.data : QStringLiteral("-")));
    return texts;
}
} // namespace

class TestServerEventReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void blocks_data()
    {
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<QStringList>("blocks");

        QTest::newRow("id then data") << QList<QByteArray> { "id: 42\n\ndata: {\"action\":1100}\n\n" }
                                      << QStringList { "42|-", "-|{\"action\":1100}" };
        QTest::newRow("both in one block")
            << QList<QByteArray> { "id: 7\ndata: x\n\n" } << QStringList { "7|x" };
        QTest::newRow("split inside a line")
            << QList<QByteArray> { "data: {\"act", "ion\":1}\n", "\n" } << QStringList { "-|{\"action\":1}" };
        QTest::newRow("nothing before the blank line") << QList<QByteArray> { "data: a\n" } << QStringList {};
        // The LF that opens a chunk belongs to the CR that closed the one before. Counted as a
        // line end of its own, it would look like a blank line and end the block too early.
        QTest::newRow("CR LF split between chunks")
            << QList<QByteArray> { "data: a\r", "\n\r", "\ndata: b\r\n\r\n" } << QStringList { "-|a", "-|b" };
        QTest::newRow("CR alone") << QList<QByteArray> { "data: a\r\rdata: b\r\r" }
                                  << QStringList { "-|a", "-|b" };
        // Only one space after the colon is removed, so "data:  c" keeps one and gives " c".
        // Several data lines are joined with a line feed.
        QTest::newRow("data lines joined")
            << QList<QByteArray> { "data: a\ndata:b\ndata:  c\n\n" } << QStringList { "-|a\nb\n c" };
        QTest::newRow("comments and other fields")
            << QList<QByteArray> { ": keep-alive\n\nevent: x\nretry: 5\ndata: y\n\n" }
            << QStringList { "-|y" };
        QTest::newRow("extra blank lines")
            << QList<QByteArray> { "\n\n\ndata: a\n\n\n\n" } << QStringList { "-|a" };
        // The two bytes of one letter arrive apart, so text can't be decoded chunk by chunk.
        QTest::newRow("utf-8 split in a character") << QList<QByteArray> { "data: \xc3", "\xbc\n\n" }
                                                    << QStringList { QString::fromUtf8("-|\xc3\xbc") };
    }

    void blocks()
    {
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(QStringList, blocks);
        ServerEventReader reader(1024);
        QList<Block> found;
        for (const QByteArray &chunk : chunks)
            found += reader.feed(chunk);
        QCOMPARE(describe(found), blocks);
    }

    void blockPastTheLimitIsDroppedAndTheStreamGoesOn()
    {
        ServerEventReader reader(64);
        // "data: " and 40 letters are 46 bytes and fit into 64. The next 40 go past the limit, and
        // everything up to the blank line is dropped, "data: more" included.
        QList<Block> found = reader.feed("data: small\n\ndata: " + QByteArray(40, 'x'));
        found += reader.feed(QByteArray(40, 'y') + "\ndata: more\n\n");
        found += reader.feed("data: after\n\n");
        QCOMPARE(describe(found), (QStringList { "-|small", "-|after" }));
        QCOMPARE(reader.takeDroppedBlocks(), 1);
        // Taking the count also sets it back to zero.
        QCOMPARE(reader.takeDroppedBlocks(), 0);
    }

    void resetDropsWhatWaits()
    {
        ServerEventReader reader(1024);
        QVERIFY(reader.feed("data: half").isEmpty());
        // Without the reset, the waiting half line would run into the next chunk as "data:
        // halfdata: whole".
        reader.reset();
        QCOMPARE(describe(reader.feed("data: whole\n\n")), QStringList { "-|whole" });
    }
};

QTEST_GUILESS_MAIN(TestServerEventReader)
#include "tst_servereventreader.moc"
