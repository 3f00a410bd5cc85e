/*
 * Turns each new count into a short text and hands it straight to the platform call, without
 * remembering the last count.
 */
#include "TaskbarButton.h"

#include "MacExtracts.h"

TaskbarButton::TaskbarButton(QObject *parent)
    : QObject(parent)
{ }

void TaskbarButton::updateCounter(int count)
{
    MacExtracts::showLabel(badgeText(count));
}

QString TaskbarButton::badgeText(int count)
{
    if (count == 0)
        return QString();
    if (count > 99)
        return QStringLiteral("99+");
    return QString::number(count);
}

#include "moc_TaskbarButton.cpp"
