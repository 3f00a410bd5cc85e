#pragma once

#include <QImage>
#include <QString>

// The program's drawn images: control backgrounds of the Imagine style,
// check-box indicators, theme icons, the logo and the tray marks. Each is
// addressed by its resource path, which also names its scale:
//   imagine-assets/green-button/button-background-hovered@2x.9.png
//   icons/ferrow/20x20@3/next.png
class Artwork
{
public:
    Artwork() = delete;

    // Draws the image for a resource path; a null image for a path that
    // names nothing known, or names a nine-patch without ".9.png".
    static QImage draw(const QString &resourcePath);

    // Registers the Roboto faces found in this folder for the lettering.
    static bool loadFonts(const QString &fontFolder);
};
