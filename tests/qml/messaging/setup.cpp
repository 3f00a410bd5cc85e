#include "common/QuickTestSetup.h"
#include "common/RecordFixture.h"
#include "common/SessionFixture.h"
#include "tools/rights/RightsChecker.h"

#include <QFile>
#include <QQmlEngine>
#include <QtQuickTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <memory>

// MessagingFixture (module ferrow.testing): the record fixture with the
// signed-in user's rights, service events and files of a given size.
class MessagingFixture : public RecordFixture
{
    Q_OBJECT

public:
    explicit MessagingFixture(SessionFixture &session)
        : RecordFixture(session, QStringLiteral("EM"))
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
    // A file of `size` bytes of data in the fixture's folder; its path.
    Q_INVOKABLE QString dataFile(const QString &name, qint64 size) const
    {
        const QString path = tempPath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray(size, 'd'));
        return path;
    }
    // The bytes of `size` for a host to hand over.
    Q_INVOKABLE QByteArray bytes(qint64 size) const { return QByteArray(size, 'b'); }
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
        fixture = std::make_unique<MessagingFixture>(*session);
        RecordFixture::takeUserId();
        RecordFixture::useFormats();
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QuickTestSetup::prepareEngine(engine);
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "TestServer", &session->server());
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "MessagingFixture", fixture.get());
    }
    void cleanupTestCase()
    {
        fixture.reset();
        session.reset();
    }

private:
    std::unique_ptr<SessionFixture> session;
    std::unique_ptr<MessagingFixture> fixture;
};

QUICK_TEST_MAIN_WITH_SETUP(messaging, Setup)
#include "setup.moc"
