#pragma once

#include <QString>

// The "Files" cell of order lists: the comma-separated type keys of an
// order's files ("POD,BOL") shown as their display names ("POD, BOL"). A part
// that names no type, an empty one included, shows as an empty name.
QString orderFileTypeNames(const QString &keys);
