#include "common/QuickTestSetup.h"
#include "common/RecordFixture.h"
#include "common/SessionFixture.h"
#include "tools/rights/RightsChecker.h"

#include <QQmlEngine>
#include <QtQuickTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <memory>

// PartnersFixture (module ferrow.testing): the record fixture with the
// settings the service pushes while a window is open.
class PartnersFixture : public RecordFixture
{
    Q_OBJECT

public:
    explicit PartnersFixture(SessionFixture &session)
        : RecordFixture(session, QStringLiteral("PP"))
    { }

    // Pushes a service event to the signed-in company and waits until the
    // client has handled it.
    Q_INVOKABLE bool deliver(int action, const QVariantMap &data) { return session().deliver(action, data); }
    // Gives the signed-in user exactly these rights, as a user of `userType`
    // whose rights string holds them (bit n for right n, first bit highest).
    Q_INVOKABLE void useRights(int userType, const QVariantList &rights)
    {
        QByteArray bits;
        for (const QVariant &right : rights) {
            const int n = right.toInt();
            if (n >= bits.size())
                bits.resize(n + 1, '0');
            bits[n] = '1';
        }
        bits.resize((bits.size() + 7) / 8 * 8, '0');
        QByteArray bytes;
        for (qsizetype i = 0; i < bits.size(); i += 8)
            bytes.append(char(bits.mid(i, 8).toUInt(nullptr, 2)));
        RightsChecker *checker = RightsChecker::getInstance();
        checker->setUserType(userType);
        checker->setUserRights(QString::fromLatin1(bytes.toHex()));
    }
};

class Setup : public QObject
{
    Q_OBJECT

public:
    Setup() { QtWebEngineQuick::initialize(); }

public Q_SLOTS:
    void applicationAvailable()
    {
        QuickTestSetup::useProgramLook(0.1);
        session = SessionFixture::signedIn();
        fixture = std::make_unique<PartnersFixture>(*session);
        RecordFixture::takeUserId();
        RecordFixture::useFormats();
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QuickTestSetup::prepareEngine(engine);
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "TestServer", &session->server());
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "PartnersFixture", fixture.get());
    }
    void cleanupTestCase()
    {
        fixture.reset();
        session.reset();
    }

private:
    std::unique_ptr<SessionFixture> session;
    std::unique_ptr<PartnersFixture> fixture;
};

QUICK_TEST_MAIN_WITH_SETUP(partners, Setup)
#include "setup.moc"
