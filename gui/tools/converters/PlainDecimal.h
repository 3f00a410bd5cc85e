#pragma once

#include <QChar>
#include <QStringView>

// Reads the common form of a number in exports, an optional sign, ASCII
// digits (in groups of three when a group separator is given) and at most
// one ".", without the general number parsers of
// QString and QLocale, which read that form to the same value but much
// more slowly. Anything else (blanks, group separators, exponents, words)
// is left to them.
class PlainDecimal
{
public:
    PlainDecimal() = delete;

    // False, with `value` untouched, when the text is not of that form.
    static bool read(QStringView text, double &value, QChar groupSeparator = QChar());
};
