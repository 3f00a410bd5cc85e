#pragma once

#include <QList>
#include <QString>

// Code 128 code set B as bars: the values of a text and the widths of the
// bars and spaces of each value, in modules.
class Code128
{
public:
    Code128() = delete;

    static constexpr int startB = 104;
    static constexpr int stop = 106;
    static constexpr int quietZoneModules = 10;

    // Whether every character has a code set B value (printable ASCII).
    static bool isEncodable(const QString &text);
    // Start B, the text's values, the check value and Stop.
    static QList<int> symbolValues(const QString &text);
    // Bar, space, bar, ... widths of a value: six digits, seven for Stop
    // (its final bar included); empty for a value out of range.
    static QString pattern(int value);
    // The bar and space widths of a whole symbol, quiet zones left out.
    static QList<int> moduleWidths(const QList<int> &values);
    // Modules of a symbol of these values with both quiet zones.
    static int totalModules(const QList<int> &values);
};
