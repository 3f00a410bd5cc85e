#pragma once

#include <QObject>
#include <QString>

class QJSEngine;
class QQmlEngine;

// Markdown from the service (report summaries, the assistant's answers) as
// the pages may show it: raw HTML shows as text and images as links, so
// nothing is loaded; of the links only web addresses are opened.
class SafeMarkdown : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE static QString sanitize(const QString &markdown);
    // True for an http or https address.
    Q_INVOKABLE static bool isWebLink(const QString &link);

    static SafeMarkdown *qmlInstance(QQmlEngine *engine, QJSEngine *js);
};
