#pragma once

#include <QString>

// Whether the program has a window of a name: a page (by its path), a list
// table or a record's edit view. The catalogue that builds the windows by
// name stands above the models and hands its answers in at start-up; until
// then no name is known.
class KnownWindows
{
public:
    using Check = bool (*)(const QString &name);

    static void install(Check page, Check table, Check editView);
    static bool hasPage(const QString &path);
    static bool hasTable(const QString &name);
    static bool hasEditView(const QString &name);
};
