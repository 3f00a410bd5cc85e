// The Markdown the pages show from the service, over any text: outside code
// (a fenced block, or a backtick span on one line) no raw HTML ("<") and no
// image (every "![" escaped) is left.
#include "tools/converters/SafeMarkdown.h"

#include <QList>

#include <cstdint>
#include <cstdlib>

namespace {

// The fence a line opens a fenced block with ("```", "~~~~" after at most
// three blanks), or empty.
QString fenceOf(QStringView line)
{
    qsizetype at = 0;
    while (at < line.size() && at < 3 && line.at(at) == QLatin1Char(' '))
        ++at;
    qsizetype end = at;
    while (end < line.size() && (line.at(end) == QLatin1Char('`') || line.at(end) == QLatin1Char('~'))
        && line.at(end) == line.at(at))
        ++end;
    if (end - at < 3 || (line.at(at) == QLatin1Char('`') && line.mid(end).contains(QLatin1Char('`'))))
        return {};
    return line.mid(at, end - at).toString();
}

// Whether the line closes the block `fence` opened.
bool closes(QStringView line, const QString &fence)
{
    qsizetype at = 0;
    while (at < line.size() && at < 3 && line.at(at) == QLatin1Char(' '))
        ++at;
    qsizetype marks = 0;
    while (at < line.size() && line.at(at) == fence.at(0)) {
        ++at;
        ++marks;
    }
    return marks >= fence.size() && line.mid(at).trimmed().isEmpty();
}

// Which characters of the line lie inside a backtick span: a run of
// backticks opens one that a later run of the same length on the line closes.
QList<bool> spans(QStringView line)
{
    QList<bool> inside(line.size(), false);
    const auto runAt = [&](qsizetype i) {
        qsizetype end = i;
        while (end < line.size() && line.at(end) == QLatin1Char('`'))
            ++end;
        return end - i;
    };
    for (qsizetype i = 0; i < line.size();) {
        if (line.at(i) == QLatin1Char('\\') && i + 1 < line.size()) {
            i += 2;
            continue;
        }
        if (line.at(i) != QLatin1Char('`')) {
            ++i;
            continue;
        }
        const qsizetype run = runAt(i);
        qsizetype close = -1;
        for (qsizetype j = i + run; j < line.size();) {
            if (line.at(j) != QLatin1Char('`')) {
                ++j;
                continue;
            }
            const qsizetype other = runAt(j);
            if (other == run) {
                close = j;
                break;
            }
            j += other;
        }
        if (close < 0) {
            i += run;
            continue;
        }
        for (qsizetype k = i; k < close + run; ++k)
            inside[k] = true;
        i = close + run;
    }
    return inside;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString markdown = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString safe = SafeMarkdown::sanitize(markdown);
    (void)SafeMarkdown::isWebLink(markdown);
    QString fence;
    for (const QStringView line : QStringView(safe).split(QLatin1Char('\n'))) {
        if (!fence.isEmpty()) {
            if (closes(line, fence))
                fence.clear();
            continue;
        }
        if (fence = fenceOf(line); !fence.isEmpty())
            continue;
        const QList<bool> code = spans(line);
        for (qsizetype at = 0; at < line.size(); ++at) {
            const bool tag = line.at(at) == QLatin1Char('<');
            const bool image = line.mid(at).startsWith(QLatin1String("![")) && (at == 0 || line.at(at - 1) != QLatin1Char('\\'));
            if ((tag || image) && !code.at(at))
                std::abort();
        }
    }
    return 0;
}
