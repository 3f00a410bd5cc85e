#include "SafeMarkdown.h"

#include <QQmlEngine>
#include <QUrl>

QString SafeMarkdown::sanitize(const QString &markdown)
{
    QString out;
    out.reserve(markdown.size() + 16);
    for (qsizetype i = 0; i < markdown.size(); ++i) {
        const QChar c = markdown.at(i);
        if (c == QLatin1Char('<')) {
            out += QStringLiteral("&lt;"); // no tag, comment or autolink of raw HTML
        } else if (c == QLatin1Char('!') && i + 1 < markdown.size() && markdown.at(i + 1) == QLatin1Char('[')) {
            out += QStringLiteral("\\!"); // an image becomes a link to it
        } else {
            out += c;
        }
    }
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
