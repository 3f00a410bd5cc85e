#include "files/Thumbnailer.h"

#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace localserver {
namespace {

bool dimensions(const std::string &image, int &width, int &height)
{
    int channels = 0;
    if (image.empty() || image.size() > std::size_t(INT32_MAX))
        return false;
    if (!stbi_info_from_memory(
            reinterpret_cast<const stbi_uc *>(image.data()), int(image.size()), &width, &height, &channels))
        return false;
    return width > 0 && height > 0 && (long long)width * height <= Thumbnailer::maximumPixels;
}

} // namespace

bool Thumbnailer::isImage(const std::string &image)
{
    int width = 0, height = 0;
    return dimensions(image, width, height);
}

std::optional<std::string> Thumbnailer::thumbnail(const std::string &image)
{
    int width = 0, height = 0;
    if (!dimensions(image, width, height))
        return std::nullopt;
    int channels = 0;
    std::unique_ptr<stbi_uc, void (*)(void *)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc *>(image.data()), int(image.size()), &width,
            &height, &channels, 4),
        stbi_image_free);
    if (!pixels)
        return std::nullopt;
    const double scale = std::min(1.0, double(edge) / double(std::max(width, height)));
    const int w = std::max(1, int(width * scale + 0.5));
    const int h = std::max(1, int(height * scale + 0.5));
    std::vector<unsigned char> small(std::size_t(w) * std::size_t(h) * 4);
    if (!stbir_resize_uint8(pixels.get(), width, height, 0, small.data(), w, h, 0, 4))
        return std::nullopt;
    std::string png;
    const auto append = [](void *context, void *data, int size) {
        static_cast<std::string *>(context)->append(static_cast<const char *>(data), std::size_t(size));
    };
    if (!stbi_write_png_to_func(append, &png, w, h, 4, small.data(), w * 4))
        return std::nullopt;
    return png;
}

} // namespace localserver
