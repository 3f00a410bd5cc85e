#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// A document scanner as the scan page sees it: the scanners it offers and
// one page scanned with the chosen settings. This platform has none; tests
// give the scanner model a source of fixture pictures.
class ScanSource
{
public:
    struct Settings
    {
        QString source; // "Flatbed" or "Feeder"
        QString color;
        int resolution = 0;
        bool bothSides = false;
    };

    virtual ~ScanSource() = default;

    virtual QStringList scanners() const = 0;
    // The pages of one pass (two with both sides from the feeder); none
    // when the scanner gives nothing, with `error` telling why.
    virtual QList<QImage> scan(int scanner, const Settings &settings, QString *error) = 0;
};
