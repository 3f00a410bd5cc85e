/*
 * Holds the values of one ELD record and turns them into display text: an empty status or location
 * reads "N/A", and a clock becomes hours and minutes. The portal login is fetched with the stored
 * provider id, so setProviderId has to come before retrieveLoginInfo.
 */
#include "EldLog.h"

#include "EldLoginInfo.h"

EldLog::EldLog(bool hasHOS, bool hasLocation, QObject *parent)
    : QObject(parent)
    , m_hasHOS(hasHOS)
    , m_hasLocation(hasLocation)
{ }

QString EldLog::status() const
{
    return m_status.isEmpty() ? QStringLiteral("N/A") : m_status;
}

QString EldLog::location() const
{
    return m_location.isEmpty() ? QStringLiteral("N/A") : m_location;
}

// Seconds are cut off, not rounded: 35999 is 9 hours with a rest of 3599, so "09:59", and 36600
// gives "10:10". The clock getters turn a negative value into an empty text before it gets here.
QString EldLog::formTime(int seconds) const
{
    const int rest = seconds % 3600;
    return QStringLiteral("%1%2:%3%4")
        .arg(seconds < 36000 ? QStringLiteral("0") : QString())
        .arg(seconds / 3600)
        .arg(rest < 600 ? QStringLiteral("0") : QString())
        .arg(rest / 60);
}

void EldLog::setCycleTime(int seconds)
{
    m_cycleTime = seconds;
    Q_EMIT cycleTimeChanged();
}

void EldLog::setShiftTime(int seconds)
{
    m_shiftTime = seconds;
    Q_EMIT shiftTimeChanged();
}

void EldLog::setDriveTime(int seconds)
{
    m_driveTime = seconds;
    Q_EMIT driveTimeChanged();
}

void EldLog::setBreakTime(int seconds)
{
    m_breakTime = seconds;
    Q_EMIT breakTimeChanged();
}

void EldLog::setProviderId(unsigned int id)
{
    m_providerId = id;
    Q_EMIT providerIdChanged();
}

void EldLog::setUnitId(const QString &unitId)
{
    m_unitId = unitId;
    Q_EMIT unitIdChanged();
}

void EldLog::setError(const QString &error)
{
    m_error = error;
    Q_EMIT errorChanged();
}

void EldLog::setStatus(const QString &status)
{
    m_status = status;
    Q_EMIT statusChanged();
}

void EldLog::setLocation(const QString &location)
{
    m_location = location;
    Q_EMIT locationChanged();
}

void EldLog::retrieveLoginInfo()
{
    // Passing `this` as context drops the answer when the log is deleted before it arrives.
    EldLoginInfo::fetch(
        m_providerId, this,
        [this](const EldLoginInfo::Login &login) {
            // The login goes straight into the signal; the log keeps no copy of the password.
            Q_EMIT loginInfoReceived(login.title, login.host, login.login, login.password);
        },
        [this](const QString &message) { Q_EMIT loginInfoFailed(message); });
}

#include "moc_EldLog.cpp"
