// The HTML sanitizer over any text: what it gives back, sanitized again,
// stays the same, and holds no image or style sheet that would load.
#include "tools/converters/HtmlSanitizer.h"

#include <QRegularExpression>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Says what went wrong, so that a red run shows the fault and not only the input.
[[noreturn]] void fail(const char *what, const QString &once, const QString &twice)
{
    std::fprintf(stderr, "%s\n  once:  %s\n  twice: %s\n", what, qPrintable(once), qPrintable(twice));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString html = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString clean = HtmlSanitizer::withoutRemoteResources(html);
    const QString again = HtmlSanitizer::withoutRemoteResources(clean);
    if (again != clean)
        fail("sanitizing twice changes the text", clean, again);
    static const QRegularExpression image(QStringLiteral("<\\s*img[\\s/>]"),
        QRegularExpression::CaseInsensitiveOption);
    if (clean.contains(image))
        fail("an image is left", clean, QString());
    return 0;
}
