#pragma once

#include <QString>

// Service texts shown as rich text may carry what users wrote. Before such
// a text is shown, everything that would make the label load something on
// its own is taken out: images, background pictures, style sheets and
// linked resources. Markup and links stay (links open only on a click, and
// the page decides what a link may open).
class HtmlSanitizer
{
public:
    static QString withoutRemoteResources(const QString &html);
};
