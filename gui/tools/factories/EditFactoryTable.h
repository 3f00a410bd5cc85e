#pragma once

#include <QString>

class EditModel;
class QObject;

namespace editfactory {

struct Entry;

// Makes the record model of an entry, owned by parent.
using Maker = EditModel *(*)(const Entry &entry, QObject *parent);

// One record window: its name, the maker of its model and the leading
// arguments that owned records (files, comments) give their model: the
// owner's resource path and, for document files, the resource of the
// owner's document types. A name whose model does not exist yet has no
// maker.
struct Entry
{
    const char *name;
    Maker maker = nullptr;
    const char *owner = nullptr;
    const char *documentTypes = nullptr;
};

// The entry of a window name, compared exactly; null for any other name.
const Entry *find(const QString &name);
// Every window name of the table.
QStringList names();

} // namespace editfactory
