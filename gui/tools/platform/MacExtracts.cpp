#include "MacExtracts.h"

void MacExtracts::showLabel(const QString &text)
{
    // No dock tile on this platform.
    Q_UNUSED(text);
}
