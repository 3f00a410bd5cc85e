#pragma once

#include <QString>

// The platform call that puts a text on the application's dock tile; an
// empty text removes the badge. Only the macOS dock has such a tile: on
// other platforms the call does nothing.
class MacExtracts
{
public:
    MacExtracts() = delete;

    static void showLabel(const QString &text);
};
