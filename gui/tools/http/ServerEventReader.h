#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Cuts the bytes of a server-sent-event stream into blocks: UTF-8 lines
// ending in LF, CR LF or CR, a blank line ending a block. Bytes after the
// last complete block wait for the next chunk. The text of one block waiting
// for its end is bounded: a block that grows past the limit is dropped up to
// its blank line, and the stream goes on.
class ServerEventReader
{
public:
    struct Block
    {
        bool hasId = false;
        QString id; // the rest of the last "id:" line
        bool hasData = false;
        QString data; // the rests of the "data:" lines joined with LF
    };

    explicit ServerEventReader(qsizetype blockLimit);

    void reset();
    // Complete blocks found in the bytes so far, in stream order.
    QList<Block> feed(const QByteArray &bytes);
    // Blocks dropped for their size since the last call.
    int takeDroppedBlocks();

private:
    void endLine();
    void endBlock(QList<Block> &blocks);

    qsizetype m_limit;
    QByteArray m_line;
    QList<QByteArray> m_lines;
    qsizetype m_blockSize = 0;
    bool m_skipLf = false;
    bool m_lineHasContent = false;
    bool m_dropping = false;
    int m_dropped = 0;
};
