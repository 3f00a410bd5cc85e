#pragma once

#include <optional>
#include <string>

namespace localserver {

// A picture as a PDF image: its pixels on white paper (transparent parts
// become paper), RGB, compressed.
class PdfImage
{
public:
    // The picture of a PNG (or JPEG) file; nothing when the bytes are no such
    // picture.
    static std::optional<PdfImage> fromFile(const std::string &bytes);

    int width() const { return m_width; }
    int height() const { return m_height; }
    // The image's XObject dictionary and stream.
    std::string object() const;

private:
    int m_width = 0;
    int m_height = 0;
    std::string m_flate; // RGB rows, zlib-compressed
};

} // namespace localserver
