/*
 * Turns an encoded picture into a PDF image object. fromFile() judges the header before decoding,
 * blends the pixels onto white and deflates the RGB rows. object() later wraps those bytes in a
 * dictionary built from the same instance's size and data.
 */
#include "exports/PdfImage.h"

#include <stb_image.h>

#include <cstdlib>
#include <memory>

// stb's zlib writer (exported by its library; its header declares it only
// beside the implementation).
extern "C" unsigned char *stbi_zlib_compress(unsigned char *data, int data_len, int *out_len, int quality);

namespace localserver {

std::optional<PdfImage> PdfImage::fromFile(const std::string &bytes)
{
    // Pictures of papers are small (a logo takes at most 50 KiB); a header
    // that claims more pixels than this is no picture to print.
    constexpr long long maximumPixels = 16LL * 1024 * 1024;
    int width = 0, height = 0, channels = 0;
    // Only the header is read at this point, so an oversized picture is turned away before memory
    // for its pixels is taken. The 64 MiB limit also keeps the size within an int for the casts.
    if (bytes.empty() || bytes.size() > 64u * 1024 * 1024
        || !stbi_info_from_memory(
            reinterpret_cast<const stbi_uc *>(bytes.data()), int(bytes.size()), &width, &height, &channels)
        || width <= 0 || height <= 0 || static_cast<long long>(width) * height > maximumPixels)
        return std::nullopt;
    // Asking for 4 channels yields RGBA whatever the file holds, which the stride of 4 below
    // relies on.
    std::unique_ptr<stbi_uc, void (*)(void *)> data(
        stbi_load_from_memory(
            reinterpret_cast<const stbi_uc *>(bytes.data()), int(bytes.size()), &width, &height, &channels, 4),
        stbi_image_free);
    if (!data)
        return std::nullopt;
    std::string rgb;
    rgb.reserve(std::size_t(width) * std::size_t(height) * 3);
    const std::size_t pixels = std::size_t(width) * std::size_t(height);
    for (std::size_t i = 0; i < pixels; ++i) {
        const stbi_uc *p = data.get() + i * 4;
        // Blends each colour with white by its alpha: 100 at alpha 128 gives (12800 + 32385) / 255
        // = 177, and alpha 0 gives 255.
        for (int c = 0; c < 3; ++c)
            rgb += char((p[c] * p[3] + 255 * (255 - p[3])) / 255);
    }
    int length = 0;
    // The pixel limit keeps the RGB bytes at 48 MiB or less, so their count fits an int.
    std::unique_ptr<unsigned char, void (*)(void *)> packed(
        stbi_zlib_compress(reinterpret_cast<unsigned char *>(rgb.data()), int(rgb.size()), &length, 8), std::free);
    if (!packed || length <= 0)
        return std::nullopt;
    PdfImage image;
    image.m_width = width;
    image.m_height = height;
    image.m_flate.assign(reinterpret_cast<const char *>(packed.get()), std::size_t(length));
    return image;
}

std::string PdfImage::object() const
{
    return "<< /Type /XObject /Subtype /Image /Width " + std::to_string(m_width) + " /Height "
        + std::to_string(m_height) + " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /FlateDecode /Length "
        + std::to_string(m_flate.size()) + " >>\nstream\n" + m_flate + "\nendstream";
}

} // namespace localserver
