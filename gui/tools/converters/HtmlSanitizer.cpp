#include "HtmlSanitizer.h"

#include <QRegularExpression>

namespace {
// Takes out every match, again where taking one out made another.
void removeAll(QString &text, const QRegularExpression &pattern)
{
    for (qsizetype before = -1; before != text.size();) {
        before = text.size();
        text.remove(pattern);
    }
}

QString onePass(const QString &html)
{
    static const QRegularExpression blocks(QStringLiteral("<(style|script|object|iframe|embed)\\b[^>]*>.*?</\\1\\s*>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tags(
        QStringLiteral("</?(img|image|link|meta|style|script|object|iframe|embed|source|video|audio)\\b[^>]*>"),
        QRegularExpression::CaseInsensitiveOption);
    // The same tag left open at the end of the text: the rich-text reader takes it all the same.
    static const QRegularExpression openTag(
        QStringLiteral("</?(img|image|link|meta|style|script|object|iframe|embed|source|video|audio)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    // background="...", src='...', style="...url(...)..." and the like.
    static const QRegularExpression attributes(
        QStringLiteral("\\s(background|src|srcset|style)\\s*=\\s*(\"[^\"]*\"|'[^']*'|[^\\s>]+)"),
        QRegularExpression::CaseInsensitiveOption);
    QString text = html;
    // Taking a tag out can join the text around it into another one
    // ("<li<link>nk href=...>"): repeat until nothing more goes.
    for (qsizetype before = -1; before != text.size();) {
        before = text.size();
        text.remove(blocks);
        text.remove(tags);
    }
    // Attributes only inside tags: walk the tags and clean each one.
    QString out;
    out.reserve(text.size());
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype open = text.indexOf(QLatin1Char('<'), pos);
        if (open < 0) {
            out += QStringView(text).mid(pos);
            break;
        }
        const qsizetype close = text.indexOf(QLatin1Char('>'), open);
        out += QStringView(text).mid(pos, open - pos);
        if (close < 0) {
            QString tail = text.mid(open);
            removeAll(tail, attributes);
            out += QStringView(tail).left(tail.indexOf(openTag));
            break;
        }
        QString tag = text.mid(open, close - open + 1);
        removeAll(tag, attributes);
        out += tag;
        pos = close + 1;
    }
    return out;
}

} // namespace

QString HtmlSanitizer::withoutRemoteResources(const QString &html)
{
    // Taking an attribute out of a tag can make a tag of what is left
    // ("< <x style=y>img>"): pass again until a pass takes nothing out.
    // Every pass only removes, so this ends.
    QString text = html;
    for (QString next = onePass(text); next != text; next = onePass(text))
        text = std::move(next);
    return text;
}
