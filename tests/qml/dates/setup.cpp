#include "application/UiModules.h"
#include "common/QuickTestSetup.h"
#include "common/SessionFixture.h"
#include "common/TestClock.h"
#include "models/edit/HighlightDateFieldItem.h"
#include "tools/highlights/HighligtsManager.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtQuickTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <memory>

// A record as the date fields see one: a calendar day and a moment, each
// also readable as text, so that a test sees exactly what reached C++.
class DatedRecord : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QDate day READ day WRITE setDay NOTIFY dayChanged)
    Q_PROPERTY(QDateTime moment READ moment WRITE setMoment NOTIFY momentChanged)
    Q_PROPERTY(QString dayText READ dayText NOTIFY dayChanged)
    Q_PROPERTY(QString momentText READ momentText NOTIFY momentChanged)

public:
    using QObject::QObject;

    QDate day() const { return m_day; }
    void setDay(const QDate &day)
    {
        if (day == m_day && day.isValid() == m_day.isValid())
            return;
        m_day = day;
        Q_EMIT dayChanged();
    }
    QDateTime moment() const { return m_moment; }
    void setMoment(const QDateTime &moment)
    {
        if (moment == m_moment && moment.isValid() == m_moment.isValid())
            return;
        m_moment = moment;
        Q_EMIT momentChanged();
    }
    QString dayText() const { return m_day.isValid() ? m_day.toString(Qt::ISODate) : QString(); }
    QString momentText() const
    {
        return m_moment.isValid() ? m_moment.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                                  : QString();
    }
    // Sets the day as the service delivers a pure date: midnight UTC.
    Q_INVOKABLE void setDayOf(int year, int month, int day) { setDay(QDate(year, month, day)); }

Q_SIGNALS:
    void dayChanged();
    void momentChanged();

private:
    QDate m_day;
    QDateTime m_moment;
};

// A driver record as its page sees it: the licence's expiry, coloured by
// the company's rule for licences.
class DriverRecord : public QObject
{
    Q_OBJECT
    Q_PROPERTY(HighlightDateFieldItem *licenseExpiration READ licenseExpiration CONSTANT)

public:
    explicit DriverRecord(QObject *parent)
        : QObject(parent)
        , licence(new HighlightDateFieldItem(HighligtsManager::DriverLicenseExpirationDays, true, this))
    { }
    HighlightDateFieldItem *licenseExpiration() const { return licence; }

private:
    HighlightDateFieldItem *licence;
};

// TestRecords (module ferrow.testing): makes records with dates.
class TestRecords : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE QObject *make(QObject *parent) { return new DatedRecord(parent); }
    Q_INVOKABLE QObject *makeDriver(QObject *parent) { return new DriverRecord(parent); }
};

// Signs a demo user in to the local service (which brings the company's
// highlight rules), registers the program's modules and scales every delay
// of the documents down to a hundredth.
class Setup : public QObject
{
    Q_OBJECT

public:
    // Runs before the application object exists, as the program's start does.
    Setup() { QtWebEngineQuick::initialize(); }

public Q_SLOTS:
    void applicationAvailable()
    {
        session = SessionFixture::signedIn();
        // The company's highlight rules, as the program reads them after
        // signing in.
        QSignalSpy loaded(HighligtsManager::getInstance(), &HighligtsManager::loaded);
        HighligtsManager::getInstance()->load();
        if (!loaded.wait())
            qFatal("The highlight rules did not load");
        QuickTestSetup::useProgramLook(0.01, true);
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QuickTestSetup::prepareEngine(engine);
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "TestClock", &clock);
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "TestRecords", &records);
    }

    void cleanupTestCase() { clock.reset(); }

private:
    std::unique_ptr<SessionFixture> session;
    TestClock clock;
    TestRecords records;
};

QUICK_TEST_MAIN_WITH_SETUP(dates, Setup)
#include "setup.moc"
