/*
 * Parses a byte stream that arrives in chunks of any size into event blocks. feed() gathers bytes
 * into a line, endLine() moves it to the block's lines, and endBlock() reads the fields at a blank
 * line. Unfinished lines and blocks stay in the members between calls, so chunks must be fed in
 * stream order.
 */
#include "ServerEventReader.h"

namespace {
QString fieldValue(const QByteArray &line, qsizetype nameLength)
{
    // nameLength includes the colon. One space after it is a separator and any further one is
    // content: "data:  x" gives " x".
    qsizetype start = nameLength;
    if (start < line.size() && line.at(start) == ' ')
        ++start;
    return QString::fromUtf8(line.constData() + start, line.size() - start);
}
} // namespace

ServerEventReader::ServerEventReader(qsizetype blockLimit)
    : m_limit(blockLimit)
{ }

void ServerEventReader::reset()
{
    // m_dropped is left alone, so drops counted before a reset can still be fetched.
    m_line.clear();
    m_lines.clear();
    m_blockSize = 0;
    m_skipLf = false;
    m_lineHasContent = false;
    m_dropping = false;
}

int ServerEventReader::takeDroppedBlocks()
{
    return std::exchange(m_dropped, 0);
}

QList<ServerEventReader::Block> ServerEventReader::feed(const QByteArray &bytes)
{
    QList<Block> blocks;
    const char *p = bytes.constData();
    const char *end = p + bytes.size();
    while (p < end) {
        // The LF of a CR LF pair may open the next chunk. Taken as a line end of its own, it would
        // look like a blank line and end the block early.
        if (m_skipLf) {
            m_skipLf = false;
            if (*p == '\n') {
                ++p;
                continue;
            }
        }
        // Take the run of bytes up to the next line end in one go.
        const char *stop = p;
        while (stop < end && *stop != '\n' && *stop != '\r')
            ++stop;
        if (stop > p) {
            // Set while dropping too: m_line stays empty then and could not tell a blank line from
            // a skipped one.
            m_lineHasContent = true;
            if (!m_dropping) {
                m_line.append(p, stop - p);
                m_blockSize += stop - p;
                // With a limit of 10, "data:12345" fits exactly. Its line end raises the size to
                // 11, and the next run of bytes drops the block.
                if (m_blockSize > m_limit) {
                    m_dropping = true;
                    ++m_dropped;
                    m_line.clear();
                    m_lines.clear();
                }
            }
        }
        if (stop == end)
            break;
        m_skipLf = *stop == '\r';
        p = stop + 1;
        if (!m_lineHasContent) {
            // A blank line ends the block, if there is one.
            if (m_dropping || !m_lines.isEmpty())
                endBlock(blocks);
            continue;
        }
        m_lineHasContent = false;
        if (!m_dropping)
            endLine();
    }
    return blocks;
}

void ServerEventReader::endLine()
{
    m_lines.append(m_line);
    m_line.clear();
    ++m_blockSize; // the line break joining the data lines
}

void ServerEventReader::endBlock(QList<Block> &blocks)
{
    if (!m_dropping) {
        Block block;
        QStringList data;
        for (const QByteArray &line : std::as_const(m_lines)) {
            if (line.startsWith("id:")) {
                block.hasId = true;
                block.id = fieldValue(line, 3);
            } else if (line.startsWith("data:")) {
                block.hasData = true;
                data.append(fieldValue(line, 5));
            }
        }
        block.data = data.join(u'\n');
        if (block.hasId || block.hasData)
            blocks.append(block);
    }
    // m_skipLf must survive: after a blank line ending in CR, its LF may still follow.
    m_lines.clear();
    m_line.clear();
    m_blockSize = 0;
    m_dropping = false;
}
