/*
 * Forwards delays from QML to Timing, which holds the scale.
 */
#include "TimingHelper.h"

#include "Timing.h"

TimingHelper::TimingHelper(QObject *parent)
    : QObject(parent)
{ }

int TimingHelper::ms(int nominalMs) const
{
    return Timing::ms(nominalMs);
}

#include "moc_TimingHelper.cpp"
