/*
 * Turns the bytes of a picture into a small PNG and tells whether bytes are a picture at all. The
 * picture's header is read first, so the size limits apply before a pixel is decoded. A thumbnail
 * request hashes the bytes and looks in a small cache shared by the process; a miss decodes,
 * averages down and encodes. A mutex guards the cache, and the decoding runs outside it.
 */
#include "files/Thumbnailer.h"

#include "util/Crypto.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <mutex>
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
    // The product is taken in long long because two int sides can overflow an int: 50000 x 50000
    // is 2500000000.
    return width > 0 && height > 0 && (long long)width * height <= Thumbnailer::maximumPixels;
}

// `source` (width x height, 4 channels) scaled down to w x h by the mean of
// the source pixels each target pixel covers (w <= width, h <= height).
std::vector<unsigned char> shrink(const unsigned char *source, int width, int height, int w, int h)
{
    std::vector<unsigned char> out(std::size_t(w) * std::size_t(h) * 4);
    for (int y = 0; y < h; ++y) {
        // Neighbouring boxes meet without a gap or an overlap: with height 400 and h 160, target
        // row 0 covers source rows 0 and 1, and row 1 covers 2 to 4. A box holds at least one row,
        // which keeps the divisor n above zero.
        const int y0 = int((long long)y * height / h);
        const int y1 = std::max(y0 + 1, int((long long)(y + 1) * height / h));
        for (int x = 0; x < w; ++x) {
            const int x0 = int((long long)x * width / w);
            const int x1 = std::max(x0 + 1, int((long long)(x + 1) * width / w));
            unsigned long sum[4] = { 0, 0, 0, 0 };
            for (int sy = y0; sy < y1; ++sy) {
                const unsigned char *p = source + (std::size_t(sy) * std::size_t(width) + std::size_t(x0)) * 4;
                for (int sx = x0; sx < x1; ++sx, p += 4)
                    for (int c = 0; c < 4; ++c)
                        sum[c] += p[c];
            }
            const unsigned long n = (unsigned long)(y1 - y0) * (unsigned long)(x1 - x0);
            unsigned char *q = &out[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4];
            // Adding half of n rounds to the nearest value: a sum of 7 over 4 pixels gives 2,
            // where plain division gives 1.
            for (int c = 0; c < 4; ++c)
                q[c] = static_cast<unsigned char>((sum[c] + n / 2) / n);
        }
    }
    return out;
}

} // namespace

void Thumbnailer::setUpPngWriter()
{
    stbi_write_force_png_filter = 1;
}

// Reads the header alone, so true is no promise that the pixels decode: thumbnail() can still
// return nullopt for the same bytes.
bool Thumbnailer::isImage(const std::string &image)
{
    int width = 0, height = 0;
    return dimensions(image, width, height);
}

namespace {

// The last thumbnails made, by the SHA-256 of their image: the same picture
// sent again (a re-upload, the demo's photos of several records) is not
// decoded and scaled again.
class RecentThumbnails
{
public:
    std::optional<std::string> find(const std::string &hash)
    {
        std::lock_guard guard(m_mutex);
        for (const auto &[key, thumbnail] : m_entries)
            if (key == hash)
                return thumbnail;
        return std::nullopt;
    }

    void add(std::string hash, std::string thumbnail)
    {
        std::lock_guard guard(m_mutex);
        // The entry added first goes first; a hit in find() does not move an entry back.
        if (m_entries.size() >= capacity)
            m_entries.erase(m_entries.begin());
        m_entries.emplace_back(std::move(hash), std::move(thumbnail));
    }

private:
    static constexpr std::size_t capacity = 16;
    std::mutex m_mutex;
    std::vector<std::pair<std::string, std::string>> m_entries;
};

RecentThumbnails &recent()
{
    static RecentThumbnails thumbnails;
    return thumbnails;
}

} // namespace

std::optional<std::string> Thumbnailer::thumbnail(const std::string &image)
{
    const std::string hash = crypto::sha256(image);
    if (auto known = recent().find(hash))
        return known;
    // A failure is not cached, so the same unreadable bytes are tried again the next time.
    auto made = scaled(image);
    if (made)
        recent().add(hash, *made);
    return made;
}

std::optional<std::string> Thumbnailer::scaled(const std::string &image)
{
    int width = 0, height = 0;
    if (!dimensions(image, width, height))
        return std::nullopt;
    int channels = 0;
    // The last argument asks for 4 channels whatever the file holds, the layout shrink() reads;
    // `channels` receives the file's own count.
    std::unique_ptr<stbi_uc, void (*)(void *)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc *>(image.data()), int(image.size()), &width,
            &height, &channels, 4),
        stbi_image_free);
    if (!pixels)
        return std::nullopt;
    // 4000 x 3000 gives a scale of 0.04 and a thumbnail of 160 x 120, while 100 x 50 keeps its
    // size. For 10000 x 10 the height rounds to 0 and is raised to 1.
    const double scale = std::min(1.0, double(edge) / double(std::max(width, height)));
    const int w = std::max(1, int(width * scale + 0.5));
    const int h = std::max(1, int(height * scale + 0.5));
    // A thumbnail only shrinks: the mean of each covered box is as good as a
    // filtered resize at that size, and many times faster.
    const std::vector<unsigned char> small = shrink(pixels.get(), width, height, w, h);
    std::string png;
    const auto append = [](void *context, void *data, int size) {
        static_cast<std::string *>(context)->append(static_cast<const char *>(data), std::size_t(size));
    };
    if (!stbi_write_png_to_func(append, &png, w, h, 4, small.data(), w * 4))
        return std::nullopt;
    return png;
}

} // namespace localserver
