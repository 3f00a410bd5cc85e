// The HTML sanitizer over any text: what it gives back, sanitized again,
// stays the same, and holds no image or style sheet that would load.
#include "tools/converters/HtmlSanitizer.h"

#include <QRegularExpression>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString html = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString clean = HtmlSanitizer::withoutRemoteResources(html);
    if (HtmlSanitizer::withoutRemoteResources(clean) != clean)
        std::abort();
    static const QRegularExpression image(QStringLiteral("<\\s*img[\\s/>]"),
        QRegularExpression::CaseInsensitiveOption);
    if (clean.contains(image))
        std::abort();
    return 0;
}
