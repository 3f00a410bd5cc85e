#pragma once

#include <QObject>
#include <QString>

// What a truck's ELD provider reports about it: four hours-of-service
// clocks, the duty status, the location, the truck's unit id at the
// provider and the provider's error text; which of them apply is fixed when
// the record is made. The portal login of the provider comes on request
// through `loginInfoReceived`.
class EldLog : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool hasHOS READ hasHOS CONSTANT)
    Q_PROPERTY(bool hasLocation READ hasLocation CONSTANT)
    Q_PROPERTY(QString cycleTime READ cycleTime NOTIFY cycleTimeChanged)
    Q_PROPERTY(QString shiftTime READ shiftTime NOTIFY shiftTimeChanged)
    Q_PROPERTY(QString driveTime READ driveTime NOTIFY driveTimeChanged)
    Q_PROPERTY(QString breakTime READ breakTime NOTIFY breakTimeChanged)
    Q_PROPERTY(QString unitId READ unitId NOTIFY unitIdChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString location READ location NOTIFY locationChanged)

public:
    EldLog(bool hasHOS, bool hasLocation, QObject *parent = nullptr);

    bool hasHOS() const { return m_hasHOS; }
    bool hasLocation() const { return m_hasLocation; }
    QString cycleTime() const { return clock(m_cycleTime); }
    QString shiftTime() const { return clock(m_shiftTime); }
    QString driveTime() const { return clock(m_driveTime); }
    QString breakTime() const { return clock(m_breakTime); }
    QString unitId() const { return m_unitId; }
    QString error() const { return m_error; }
    QString status() const;
    QString location() const;
    unsigned int providerId() const { return m_providerId; }

    // Each setter stores the value and signals, also when it is unchanged.
    void setCycleTime(int seconds);
    void setShiftTime(int seconds);
    void setDriveTime(int seconds);
    void setBreakTime(int seconds);
    void setProviderId(unsigned int id);
    void setUnitId(const QString &unitId);
    void setError(const QString &error);
    void setStatus(const QString &status);
    void setLocation(const QString &location);

    // Hours and minutes, each at least two digits: 3660 gives "01:01".
    QString formTime(int seconds) const;

    Q_INVOKABLE void retrieveLoginInfo();

Q_SIGNALS:
    void cycleTimeChanged();
    void shiftTimeChanged();
    void driveTimeChanged();
    void breakTimeChanged();
    void unitIdChanged();
    void errorChanged();
    void statusChanged();
    void locationChanged();
    void providerIdChanged();
    void loginInfoReceived(
        const QString &title, const QString &host, const QString &login, const QString &password);
    // The portal's sign-in could not be had: the sentence to show.
    void loginInfoFailed(const QString &message);

private:
    QString clock(int seconds) const { return seconds < 0 ? QString() : formTime(seconds); }

    const bool m_hasHOS;
    const bool m_hasLocation;
    int m_cycleTime = -1;
    int m_shiftTime = -1;
    int m_driveTime = -1;
    int m_breakTime = -1;
    unsigned int m_providerId = 0;
    QString m_unitId;
    QString m_error;
    QString m_status;
    QString m_location;
};
