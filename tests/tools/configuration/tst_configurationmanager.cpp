/*
 * Tests ConfigurationManager together with the configuration.ini it keeps below the environment's
 * data directory. A test that needs earlier contents writes them with write(), builds a
 * FreshManager, which loads the file in its constructor, and compares its answers with what read()
 * finds on disk. Profiles map to groups of that file: "Default" is "settings" and "Test" is
 * "settings_Test". The file and the ReleaseMode property outlive a single test, so init() resets
 * both.
 */
#include "common/TestEnvironment.h"
#include "tools/configuration/ConfigurationManager.h"

#include <QCoreApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
// A fresh manager per test: the constructor reads the file as the singleton's
// does at start.
class FreshManager : public ConfigurationManager
{
public:
    // Gives the tests a public constructor, so they can build and destroy managers besides the one
    // getInstance() returns.
    FreshManager() = default;
};
} // namespace

class TestConfigurationManager : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> env;

    // The two directory names repeat the organization and application names set in initTestCase().
    // Change them together, or the helpers look at a file the manager does not use.
    QString settingsFile() const
    {
        return env->dataHome() + QStringLiteral("/Talvian Logistics/Ferrow One/configuration.ini");
    }

    // The QSettings destructor writes the pending change, so a manager built after this call finds
    // it.
    void write(const QString &group, const QString &key, const QVariant &value)
    {
        QSettings s(settingsFile(), QSettings::IniFormat);
        s.setValue(group + QLatin1Char('/') + key, value);
    }

    // An absent key gives an invalid QVariant, which is how tests show that something was not
    // stored.
    QVariant read(const QString &group, const QString &key)
    {
        QSettings s(settingsFile(), QSettings::IniFormat);
        return s.value(group + QLatin1Char('/') + key);
    }

private Q_SLOTS:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>();
        QCoreApplication::setApplicationName(QStringLiteral("Ferrow One"));
        QCoreApplication::setOrganizationName(QStringLiteral("Talvian Logistics"));
    }

    void init()
    {
        QFile::remove(settingsFile());
        // Setting an invalid QVariant removes a dynamic property. The application object lives
        // through all tests, so a ReleaseMode left behind would change how later ones switch
        // profiles.
        qApp->setProperty("ReleaseMode", QVariant());
    }

    // The QML entry point must hand out the same object as getInstance(), even with null for both
    // arguments.
    void singletonIsOneObject()
    {
        QCOMPARE(ConfigurationManager::getInstance(), ConfigurationManager::getInstance());
        QCOMPARE(ConfigurationManager::qmlInstance(nullptr, nullptr), ConfigurationManager::getInstance());
    }

    void defaultsBeforeSignIn()
    {
        FreshManager m;
        QCOMPARE(m.getValue(ConfigurationManager::TimeZone).toString(), QStringLiteral("America/Chicago"));
        QCOMPARE(m.getValue(ConfigurationManager::MapProvider).toString(), QStringLiteral("google"));
        QCOMPARE(m.getValue(ConfigurationManager::SmsEnabled).toString(), QStringLiteral("0"));
        QCOMPARE(m.getValue(ConfigurationManager::BarcodePaperHeight).toString(), QStringLiteral("4.00"));
        QCOMPARE(m.getValue(ConfigurationManager::BarcodePaperWidth).toString(), QStringLiteral("2.00"));
        QCOMPARE(m.getProfile(), QStringLiteral("Default"));
        // Local defaults are written into the profile group.
        QCOMPARE(read(QStringLiteral("settings"), QStringLiteral("BarcodePaperHeight")).toString(),
                 QStringLiteral("4.00"));
        // The time zone answers with a default too, but not a local one, so it must stay out of
        // the file.
        QVERIFY(!read(QStringLiteral("settings"), QStringLiteral("TimeZone")).isValid());
    }

    // Pins enumerator numbers to key names. The names are the keys in the file, so they are
    // compared letter by letter, and an enumerator inserted in the middle would shift the later
    // numbers and fail here.
    void storedKeysAreTheEnumeratorNames_data()
    {
        QTest::addColumn<int>("name");
        QTest::addColumn<QString>("key");
        QTest::newRow("0") << 0 << QStringLiteral("ServerHost");
        QTest::newRow("64") << 64 << QStringLiteral("ShopMultipointInspectionRequired");
        QTest::newRow("76") << 76 << QStringLiteral("HideShop");
        QTest::newRow("124") << 124 << QStringLiteral("InvoiceUseDeviveryDate");
        QTest::newRow("147") << 147 << QStringLiteral("SmartRCProvider");
        // A number without an enumerator, be it a gap inside the range or one beyond the end,
        // gives an empty name.
        QTest::newRow("gap 70") << 70 << QString();
        QTest::newRow("out of range") << 500 << QString();
    }

    void storedKeysAreTheEnumeratorNames()
    {
        QFETCH(int, name);
        QFETCH(QString, key);
        FreshManager m;
        QCOMPARE(m.getDBConfigName(ConfigurationManager::ConfigurationName(name)), key);
    }

    // The two getters differ for a company without its own value: getValue() falls back to company
    // 0 and finds "1" for company 12, while getTemporaryValue() looks at exactly the company asked
    // for.
    void companyValuesAndSessionValues()
    {
        FreshManager m;
        m.setTemporaryValue(ConfigurationManager::InvoiceUseDeviveryDate, QStringLiteral("1"), 0);
        QCOMPARE(m.getValue(ConfigurationManager::InvoiceUseDeviveryDate, 12).toString(), QStringLiteral("1"));
        QVERIFY(!m.getTemporaryValue(ConfigurationManager::InvoiceUseDeviveryDate, 12).isValid());
    }

    // Traces the count: setting the default America/Chicago again emits nothing, New_York emits
    // once, and its repetition adds nothing. The signal carries the name, the new value and the
    // company.
    void configChangedOncePerRealChange()
    {
        FreshManager m;
        QSignalSpy spy(&m, &ConfigurationManager::configChanged);
        m.setTemporaryValue(ConfigurationManager::TimeZone, QStringLiteral("America/Chicago"), 0);
        QCOMPARE(spy.count(), 0);
        m.setTemporaryValue(ConfigurationManager::TimeZone, QStringLiteral("America/New_York"), 0);
        m.setTemporaryValue(ConfigurationManager::TimeZone, QStringLiteral("America/New_York"), 0);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<ConfigurationManager::ConfigurationName>(), ConfigurationManager::TimeZone);
        QCOMPARE(spy.at(0).at(1).toString(), QStringLiteral("America/New_York"));
        QCOMPARE(spy.at(0).at(2).toUInt(), 0u);
        // Neither setValue() nor setLocalValue() emits the signal here, although both store
        // something new.
        m.setValue(ConfigurationManager::LastLogin, QStringLiteral("a@b.c"));
        m.setLocalValue(QStringLiteral("WindowOptions_1_generalWindow"), QStringLiteral("x"));
        QCOMPARE(spy.count(), 1);
    }

    void sessionValueHidesLocalValueUntilNextRead()
    {
        FreshManager m;
        m.setValue(ConfigurationManager::OrderTargetCostPercent, QStringLiteral("10"));
        m.setTemporaryValue(ConfigurationManager::OrderTargetCostPercent, QStringLiteral("20"), 0);
        // The value belongs to company 0, and hasConfig() does not fall back to it for company 1.
        QVERIFY(!m.hasConfig(QStringLiteral("OrderTargetCostPercent"), 1));
        QCOMPARE(read(QStringLiteral("settings"), QStringLiteral("OrderTargetCostPercent")).toString(),
                 QStringLiteral("10"));
        // Reading the file again drops the session value 20 and brings back the stored 10.
        m.readValues();
        QCOMPARE(m.getValue(ConfigurationManager::OrderTargetCostPercent).toString(), QStringLiteral("10"));
    }

    void localValueOfAConfigurationNameWarns()
    {
        FreshManager m;
        m.setLocalValue(QStringLiteral("CameraName"), QStringLiteral("FaceTime"));
        // Has to be announced before the call that logs it, and the test fails if the message does
        // not come. CameraName is also a configuration name, hence the warning; the value is
        // returned all the same.
        QTest::ignoreMessage(QtWarningMsg, "Use getValue() to get DB stored values");
        QCOMPARE(m.getLocalValue(QStringLiteral("CameraName")).toString(), QStringLiteral("FaceTime"));
        QCOMPARE(m.getLocalValue(QStringLiteral("ColumnOptions_orders")), QVariant());
    }

    // The first manager is destroyed before the second is built, so 8.25 can only come from the
    // file. Company 6 gets an invalid QVariant because company 0 has no tax rate to fall back to.
    void companyLocalValueFoundAfterRestart()
    {
        {
            FreshManager m;
            m.setValue(ConfigurationManager::ShopTaxRate, QStringLiteral("8.25"), 5);
        }
        FreshManager m;
        QCOMPARE(m.getValue(ConfigurationManager::ShopTaxRate, 5).toString(), QStringLiteral("8.25"));
        QVERIFY(!m.getValue(ConfigurationManager::ShopTaxRate, 6).isValid());
    }

    void profilesListed()
    {
        write(QStringLiteral("settings"), QStringLiteral("ServerHost"), QStringLiteral("a"));
        write(QStringLiteral("settings_Test"), QStringLiteral("ServerHost"), QStringLiteral("b"));
        // Shares the prefix but lacks the underscore, so it is not taken for a profile named X and
        // is listed under its full group name.
        write(QStringLiteral("settingsX"), QStringLiteral("ServerHost"), QStringLiteral("c"));
        FreshManager m;
        QCOMPARE(m.getProfiles(),
                 (QStringList{QStringLiteral("Default"), QStringLiteral("settingsX"), QStringLiteral("Test")}));
    }

    // The name "Default" and an empty name must lead to the same profile.
    void defaultProfileByNameOrEmpty_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Default") << QStringLiteral("Default");
        QTest::newRow("empty") << QString();
    }

    void defaultProfileByNameOrEmpty()
    {
        QFETCH(QString, name);
        write(QStringLiteral("settings"), QStringLiteral("ServerHost"), QStringLiteral("default-host"));
        write(QStringLiteral("settings_Test"), QStringLiteral("ServerHost"), QStringLiteral("test-host"));
        FreshManager m;
        // Moving to Test first makes the way back a real switch; otherwise the checks would hold
        // from the start.
        m.setProfile(QStringLiteral("Test"));
        QCOMPARE(m.getValue(ConfigurationManager::ServerHost).toString(), QStringLiteral("test-host"));
        m.setProfile(name);
        QCOMPARE(m.getProfile(), QStringLiteral("Default"));
        QCOMPARE(m.getConfigurationCategory(), QStringLiteral("settings"));
        QCOMPARE(m.getValue(ConfigurationManager::ServerHost).toString(), QStringLiteral("default-host"));
    }

    // The chosen profile is kept in the group named after the application, outside the profile
    // groups, so a new manager can tell which group to load.
    void namedProfileIsKeptAcrossStarts()
    {
        write(QStringLiteral("settings_Test"), QStringLiteral("ServerHost"), QStringLiteral("test-host"));
        {
            FreshManager m;
            m.setProfile(QStringLiteral("Test"));
        }
        QCOMPARE(read(QStringLiteral("Ferrow One"), QStringLiteral("Profile")).toString(), QStringLiteral("Test"));
        FreshManager m;
        QCOMPARE(m.getProfile(), QStringLiteral("Test"));
        QCOMPARE(m.getValue(ConfigurationManager::ServerHost).toString(), QStringLiteral("test-host"));
    }

    void releaseModeFoldsNamedProfileIntoDefault()
    {
        qApp->setProperty("ReleaseMode", 1);
        write(QStringLiteral("settings"), QStringLiteral("LastLogin"), QStringLiteral("old@example.com"));
        write(QStringLiteral("settings_Test"), QStringLiteral("ServerHost"), QStringLiteral("test-host"));
        write(QStringLiteral("settings_Test"), QStringLiteral("LastLogin"), QStringLiteral("test@example.com"));
        FreshManager m;
        m.setProfile(QStringLiteral("Test"));
        QCOMPARE(m.getProfile(), QStringLiteral("Default"));
        QCOMPARE(read(QStringLiteral("Ferrow One"), QStringLiteral("Profile")).toString(), QStringLiteral("Default"));
        QCOMPARE(read(QStringLiteral("settings"), QStringLiteral("ServerHost")).toString(), QStringLiteral("test-host"));
        QCOMPARE(read(QStringLiteral("settings"), QStringLiteral("LastLogin")).toString(),
                 QStringLiteral("test@example.com"));
        QVERIFY(m.getGroups().contains(QStringLiteral("settings_Test")));
        QCOMPARE(m.getValue(ConfigurationManager::ServerHost).toString(), QStringLiteral("test-host"));
    }

    // Removing a profile deletes its group from the file, while the running manager goes on
    // answering with the value in memory.
    void removeDefaultProfileKeepsMemory()
    {
        FreshManager m;
        m.setValue(ConfigurationManager::ServerHost, QStringLiteral("h"));
        m.removeProfile(QStringLiteral("Default"));
        QVERIFY(!m.getGroups().contains(QStringLiteral("settings")));
        QCOMPARE(m.getValue(ConfigurationManager::ServerHost).toString(), QStringLiteral("h"));
    }

    // Compares the scheme and the ends of the addresses, not the host.
    void publicWebSiteAddresses()
    {
        FreshManager m;
        QVERIFY(m.getTermsAndConditionsUrl().startsWith(QStringLiteral("https://")));
        QVERIFY(m.getTermsAndConditionsUrl().endsWith(QStringLiteral("/terms-and-services/")));
        QVERIFY(m.getPrivacyPolicyUrl().endsWith(QStringLiteral("/privacy-policy/")));
    }
};

QTEST_GUILESS_MAIN(TestConfigurationManager)
#include "tst_configurationmanager.moc"
