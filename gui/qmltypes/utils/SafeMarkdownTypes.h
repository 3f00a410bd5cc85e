#pragma once

#include "tools/converters/SafeMarkdown.h"

#include <QQmlEngine>

// The service's Markdown as the pages show it.
struct SafeMarkdownForeign
{
    Q_GADGET
    QML_FOREIGN(SafeMarkdown)
    QML_NAMED_ELEMENT(SafeMarkdown)
    QML_SINGLETON

public:
    static SafeMarkdown *create(QQmlEngine *engine, QJSEngine *js) { return SafeMarkdown::qmlInstance(engine, js); }
};
