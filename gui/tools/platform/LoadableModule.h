#pragma once

#include <QFunctionPointer>
#include <QString>

// The program's own shared modules (libferrow_<name>.so), each holding the
// code that needs a large library the first pages do not use: the module,
// and the library with it, loads with its first use instead of at start.
//
// A module is looked for in the modules folder beside the program's folder
// (<program folder>/../modules), then in the build's modules folder. Once
// loaded it stays loaded. Any thread may call.
class LoadableModule
{
public:
    LoadableModule() = delete;

    // The entry point `symbol` of the module `name` (lower-case letters,
    // digits and underscores), loading the module first if
    // need be; null, with a warning, when it cannot be found or loaded.
    static QFunctionPointer resolve(const QString &name, const char *symbol);
};
