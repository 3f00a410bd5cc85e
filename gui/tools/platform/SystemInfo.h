#pragma once

#include <QObject>
#include <QString>

// Facts about the computer the program runs on, for the pages (singleton
// SystemInfo). Holds no state.
class SystemInfo : public QObject
{
    Q_OBJECT

public:
    explicit SystemInfo(QObject *parent = nullptr);

    // The processor architecture of the running program ("x86_64", "arm64").
    Q_INVOKABLE QString currentCpuArchitecture() const;
};
