/*
 * Walks a JPEG's marker segments from the start-of-image bytes to the first frame header and takes
 * size, depth and component count from it. Segments in between are skipped by their length, except
 * that an Adobe one is noted on the way.
 */
#include "JpegFrameHeader.h"

namespace {
int byteAt(const QByteArray &data, qsizetype pos)
{
    // A plain char may be signed, and 0xFF would then read as -1.
    return static_cast<unsigned char>(data.at(pos));
}

int wordAt(const QByteArray &data, qsizetype pos)
{
    // Big-endian: 0x01 0x2C gives 300.
    return byteAt(data, pos) << 8 | byteAt(data, pos + 1);
}

bool isStartOfFrame(int marker)
{
    // SOF0..SOF15 except DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}
} // namespace

JpegFrameHeader JpegFrameHeader::read(const QByteArray &jpeg)
{
    JpegFrameHeader header;
    if (jpeg.size() < 4 || byteAt(jpeg, 0) != 0xFF || byteAt(jpeg, 1) != 0xD8)
        return header;
    qsizetype pos = 2;
    while (pos + 4 <= jpeg.size()) {
        if (byteAt(jpeg, pos) != 0xFF)
            return {};
        const int marker = byteAt(jpeg, pos + 1);
        if (marker == 0xFF) { // fill byte
            ++pos;
            continue;
        }
        // These markers carry no length field.
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            pos += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) // end of image or scan before any frame
            return {};
        const int length = wordAt(jpeg, pos + 2);
        // The length counts its own two bytes but not the marker, hence the minimum of 2.
        if (length < 2 || pos + 2 + length > jpeg.size())
            return {};
        const qsizetype body = pos + 4;
        if (marker == 0xEE && length >= 14 && jpeg.mid(body, 5) == QByteArrayLiteral("Adobe")) {
            header.adobe = true;
        } else if (isStartOfFrame(marker)) {
            // Length 2, depth 1, height 2, width 2 and component count 1 make 8 bytes.
            if (length < 8)
                return {};
            header.bitsPerComponent = byteAt(jpeg, body);
            header.height = wordAt(jpeg, body + 1);
            header.width = wordAt(jpeg, body + 3);
            header.components = byteAt(jpeg, body + 5);
            return header;
        }
        pos += 2 + length;
    }
    return {};
}
