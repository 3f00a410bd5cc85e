#include "HtmlSanitizer.h"

#include <QRegularExpression>

QString HtmlSanitizer::withoutRemoteResources(const QString &html)
{
    static const QRegularExpression blocks(QStringLiteral("<(style|script|object|iframe|embed)\\b[^>]*>.*?</\\1\\s*>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tags(
        QStringLiteral("</?(img|image|link|meta|style|script|object|iframe|embed|source|video|audio)\\b[^>]*>"),
        QRegularExpression::CaseInsensitiveOption);
    // background="...", src='...', style="...url(...)..." and the like.
    static const QRegularExpression attributes(
        QStringLiteral("\\s(background|src|srcset|style)\\s*=\\s*(\"[^\"]*\"|'[^']*'|[^\\s>]+)"),
        QRegularExpression::CaseInsensitiveOption);
    QString text = html;
    text.remove(blocks);
    text.remove(tags);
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
            out += QStringView(text).mid(open);
            break;
        }
        QString tag = text.mid(open, close - open + 1);
        tag.remove(attributes);
        out += tag;
        pos = close + 1;
    }
    return out;
}
