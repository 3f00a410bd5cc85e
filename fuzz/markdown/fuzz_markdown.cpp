// The Markdown the pages show from the service, over any text: no raw HTML
// (no "<" at all) and no image (every "![" escaped) is left.
#include "tools/converters/SafeMarkdown.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString markdown = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString safe = SafeMarkdown::sanitize(markdown);
    (void)SafeMarkdown::isWebLink(markdown);
    if (safe.contains(QLatin1Char('<')))
        std::abort();
    for (qsizetype at = safe.indexOf(QLatin1String("![")); at >= 0; at = safe.indexOf(QLatin1String("!["), at + 1))
        if (at == 0 || safe.at(at - 1) != QLatin1Char('\\'))
            std::abort();
    return 0;
}
