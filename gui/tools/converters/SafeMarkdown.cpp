#include "SafeMarkdown.h"

#include <QQmlEngine>
#include <QUrl>

namespace {

// The fence that opens a fenced code block on `line` ("```", "~~~~"), or empty.
QString fenceOf(QStringView line)
{
    qsizetype indent = 0;
    while (indent < line.size() && indent < 4 && line.at(indent) == QLatin1Char(' '))
        ++indent;
    if (indent == 4 || indent >= line.size())
        return {};
    const QChar mark = line.at(indent);
    if (mark != QLatin1Char('`') && mark != QLatin1Char('~'))
        return {};
    qsizetype end = indent;
    while (end < line.size() && line.at(end) == mark)
        ++end;
    if (end - indent < 3)
        return {};
    // A backtick fence's info text holds no backtick.
    if (mark == QLatin1Char('`') && line.mid(end).contains(mark))
        return {};
    return line.mid(indent, end - indent).toString();
}

bool closesFence(QStringView line, const QString &fence)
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

// The length of the run of backticks at `at`.
qsizetype backtickRun(QStringView text, qsizetype at)
{
    qsizetype end = at;
    while (end < text.size() && text.at(end) == QLatin1Char('`'))
        ++end;
    return end - at;
}

// Where the code span opened by a run of `length` backticks at `at` ends (just
// past its closing run), or -1 when no run of that length closes it on its
// line. (Markdown lets a span run on over a line break, but not out of its
// block: a list item on the next line is no code, so a span stops here at the
// line's end and what follows is escaped.)
qsizetype codeSpanEnd(QStringView text, qsizetype at, qsizetype length)
{
    for (qsizetype i = at + length; i < text.size();) {
        if (text.at(i) == QLatin1Char('\n'))
            return -1;
        if (text.at(i) == QLatin1Char('`')) {
            const qsizetype run = backtickRun(text, i);
            if (run == length)
                return i + run;
            i += run;
        } else {
            ++i;
        }
    }
    return -1;
}

// Text outside code: raw HTML shows as text, an image becomes a link to it.
void escapeInto(QString &out, QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('<'))
            out += QStringLiteral("&lt;"); // no tag, comment or autolink of raw HTML
        else if (c == QLatin1Char('!') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('['))
            out += QStringLiteral("\\!");
        else
            out += c;
    }
}

// A paragraph's text (no fenced block in it): code spans stay as they are,
// since Markdown shows code as it stands and reads no HTML in it.
void escapeParagraph(QString &out, QStringView text)
{
    qsizetype plainFrom = 0;
    for (qsizetype i = 0; i < text.size();) {
        if (text.at(i) == QLatin1Char('\\') && i + 1 < text.size()) {
            i += 2; // an escaped character opens no span
            continue;
        }
        if (text.at(i) != QLatin1Char('`')) {
            ++i;
            continue;
        }
        const qsizetype run = backtickRun(text, i);
        const qsizetype end = codeSpanEnd(text, i, run);
        if (end < 0) {
            i += run; // literal backticks
            continue;
        }
        escapeInto(out, text.mid(plainFrom, i - plainFrom));
        out += text.mid(i, end - i);
        plainFrom = i = end;
    }
    escapeInto(out, text.mid(plainFrom));
}

} // namespace

QString SafeMarkdown::sanitize(const QString &markdown)
{
    QString out;
    out.reserve(markdown.size() + 16);
    QString fence;         // the open fenced block's fence, or empty
    QString paragraph;     // text outside fenced blocks not yet written
    const auto lines = QStringView(markdown).split(QLatin1Char('\n'));
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QStringView line = lines.at(n);
        const QString lineEnd = n + 1 < lines.size() ? QStringLiteral("\n") : QString();
        if (!fence.isEmpty()) {
            // Code as it stands, until the fence closes.
            out += line;
            out += lineEnd;
            if (closesFence(line, fence))
                fence.clear();
            continue;
        }
        const QString opening = fenceOf(line);
        if (!opening.isEmpty()) {
            escapeParagraph(out, paragraph);
            paragraph.clear();
            // The info text ("cpp") is shown nowhere but is escaped all the same.
            escapeInto(out, line);
            out += lineEnd;
            fence = opening;
            continue;
        }
        paragraph += line;
        paragraph += lineEnd;
    }
    escapeParagraph(out, paragraph);
    return out;
}

bool SafeMarkdown::isWebLink(const QString &link)
{
    const QUrl url(link, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
        && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

SafeMarkdown *SafeMarkdown::qmlInstance(QQmlEngine *engine, QJSEngine *)
{
    return new SafeMarkdown(engine);
}

#include "moc_SafeMarkdown.cpp"
