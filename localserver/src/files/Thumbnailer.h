#pragma once

#include <optional>
#include <string>

namespace localserver {

// Photo thumbnails: the image (PNG, JPEG, GIF, BMP) scaled to fit
// `edge` x `edge`, keeping its proportions, as PNG. Decoding is done by the
// stb image library; images larger than `maximumPixels` are refused before
// they are decoded.
class Thumbnailer
{
public:
    static constexpr int edge = 160;
    static constexpr long long maximumPixels = 40LL * 1000 * 1000;

    // nullopt when the bytes are no image it can read.
    static std::optional<std::string> thumbnail(const std::string &image);
    static bool isImage(const std::string &image);

    // Makes every PNG the process writes (thumbnails, the demo's pictures)
    // with one row filter (Sub) instead of trying all five on every row: about
    // as small, at a quarter of the time. Called once before any is written.
    static void setUpPngWriter();

private:
    static std::optional<std::string> scaled(const std::string &image);
};

} // namespace localserver
