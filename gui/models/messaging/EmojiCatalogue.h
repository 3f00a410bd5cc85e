#pragma once

#include <QList>
#include <QStringList>

// The built-in emoji of the picker: ten titled groups.
namespace emojicatalogue {

struct Group
{
    const char *title; // untranslated
    QList<const char *> emoji; // UTF-8
};

const QList<Group> &groups();

} // namespace emojicatalogue
