#pragma once

#include <QString>

// What the rest of the program needs to know about trailers.
class TrailerModel
{
public:
    // An equipment type code with its name, aligned in a column: the code, a
    // gap (seven blanks after a one-character code, four after two
    // characters, two after a longer one) and the name. The code alone when
    // it has no name.
    static QString getTypeNameFull(const QString &code);
};
