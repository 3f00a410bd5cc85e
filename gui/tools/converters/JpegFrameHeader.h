#pragma once

#include <QByteArray>

// What a PDF needs to know of a JPEG stream to embed it unchanged: the size
// and components of its frame, and whether an Adobe marker says that CMYK
// samples are stored inverted (as Photoshop writes them).
struct JpegFrameHeader
{
    int width = 0;
    int height = 0;
    int components = 0; // 1 grey, 3 RGB (YCbCr), 4 CMYK (or YCCK)
    int bitsPerComponent = 0;
    bool adobe = false;

    bool isValid() const
    {
        return width > 0 && height > 0 && (components == 1 || components == 3 || components == 4)
            && bitsPerComponent == 8;
    }

    // Reads the markers up to the first start-of-frame; an invalid header
    // when the bytes are no JPEG stream or end before it.
    static JpegFrameHeader read(const QByteArray &jpeg);
};
