#pragma once

#include <QString>

// Order numbers handed over as texts (table ids, the lines of the service's
// messages): only plain decimal digits naming 1 to 4294967295 count; a sign,
// blanks, letters or a number out of range give 0.
inline uint orderIdFromText(const QString &text)
{
    if (text.isEmpty() || text.size() > 10)
        return 0;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    const qulonglong value = text.toULongLong();
    return value <= 0xFFFFFFFFull ? uint(value) : 0;
}
