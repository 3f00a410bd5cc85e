#include "common/RecordFixture.h"
#include "common/RecordTestSetup.h"
#include "common/SessionFixture.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/support/HttpTestSupport.h"

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>

// PreferencesFixture: the record fixture, a company setting of this
// session changed as the service's report of it would change it, and PNG
// files of a given size.
class PreferencesFixture : public RecordFixture
{
    Q_OBJECT

public:
    PreferencesFixture(SessionFixture &session)
        : RecordFixture(session, QStringLiteral("PF"))
    {
        readSettings();
    }

    // Signs a demo user in and takes the company's settings as the sign-in
    // page does.
    Q_INVOKABLE bool signInWithSettings(const QString &email)
    {
        const bool signedIn = signIn(email);
        readSettings();
        return signedIn;
    }

    // The setting as the client holds it (text), before the change.
    Q_INVOKABLE QString setConfig(int name, const QString &value, uint companyId = 0) const
    {
        auto *config = ConfigurationManager::getInstance();
        const auto key = ConfigurationManager::ConfigurationName(name);
        const QString before = config->getStringValue(key, companyId);
        config->setTemporaryValue(key, value, companyId);
        return before;
    }
    Q_INVOKABLE QString config(int name, uint companyId = 0) const
    {
        return ConfigurationManager::getInstance()->getStringValue(
            ConfigurationManager::ConfigurationName(name), companyId);
    }
    // A PNG file of exactly `size` bytes (a real picture padded at its end).
    Q_INVOKABLE QString pngFile(const QString &name, int size) const
    {
        QImage picture(24, 24, QImage::Format_RGB32);
        picture.fill(QColor(QStringLiteral("#1f6fb2")));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        if (bytes.isEmpty() || bytes.size() > size)
            return QString();
        bytes.append(QByteArray(size - bytes.size(), '\0'));
        QFile file(tempPath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != size)
            return QString();
        return file.fileName();
    }

private:
    static void readSettings()
    {
        ConfigurationManager::getInstance()->readConfiguration(HttpTestSupport::signedInConfig());
        useFormats();
    }
};

class Setup : public RecordTestSetup
{
    Q_OBJECT

public:
    Setup()
        : RecordTestSetup("PreferencesFixture",
            [](SessionFixture &session) { return std::make_unique<PreferencesFixture>(session); })
    { }
};

QUICK_TEST_MAIN_WITH_SETUP(preferences, Setup)
#include "setup.moc"
