#pragma once

#include <QString>

class EditModel;
class QObject;

namespace editfactory {

struct Entry;

// Makes the record model of an entry, owned by parent.
using Maker = EditModel *(*)(const Entry &entry, QObject *parent);

// One record window: its name, the maker of its model, the record page the
// model names (its path under qml/pages/edit/, without ".qml"), and the
// leading arguments that owned records (files, comments) give their model:
// the owner's resource path and, for document files, the resource of the
// owner's document types. A name whose model does not exist yet has no
// maker. The page is named here so that whether a window can show anything
// is known without making its model, which would ask the service for its
// lists.
struct Entry
{
    const char *name;
    Maker maker = nullptr;
    const char *page = nullptr;
    const char *owner = nullptr;
    const char *documentTypes = nullptr;
};

// The entry of a window name, compared exactly; null for any other name.
const Entry *find(const QString &name);
// Every window name of the table.
QStringList names();

} // namespace editfactory
