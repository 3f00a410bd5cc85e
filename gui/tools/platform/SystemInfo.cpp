/*
 * Hands Qt's answer about the processor architecture on to the pages.
 */
#include "SystemInfo.h"

#include <QSysInfo>

SystemInfo::SystemInfo(QObject *parent)
    : QObject(parent)
{ }

QString SystemInfo::currentCpuArchitecture() const
{
    return QSysInfo::currentCpuArchitecture();
}

#include "moc_SystemInfo.cpp"
