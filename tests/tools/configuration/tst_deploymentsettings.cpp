/*
 * Checks the two sources of DeploymentSettings: an environment variable when it is set and well
 * formed, otherwise the default from BuildConfig. The tests change variables within one process
 * and expect the next call to see them, so a value must not be cached across calls.
 */
#include "BuildConfig.h"
#include "tools/configuration/DeploymentSettings.h"

#include <QTest>

class TestDeploymentSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Clears what the shell passed in as well as what an earlier test set. A new variable has to
    // join this list, or buildDefaults() depends on the machine.
    void init()
    {
        for (const char *name : {"FERROW_SERVICE_HOST", "FERROW_PACKET_KEY_SEED", "FERROW_PACKET_KEY_SUFFIX",
                                 "FERROW_MAP_SERVICES_HOST"})
            qunsetenv(name);
    }

    void buildDefaults()
    {
        QCOMPARE(DeploymentSettings::serviceHost(), QString::fromUtf8(BuildConfig::defaultServiceHost));
        QCOMPARE(DeploymentSettings::packetKeySeed().size(), 32);
        QCOMPARE(DeploymentSettings::packetKeySuffix().size(), 5);
        QCOMPARE(DeploymentSettings::packetKeySeed(), QByteArray::fromHex(BuildConfig::defaultPacketKeySeed));
        // Empty by default: the map services are the service host's.
        QCOMPARE(DeploymentSettings::mapServicesHost(), QString::fromUtf8(BuildConfig::defaultMapServicesHost));
    }

    void environmentOverrides()
    {
        qputenv("FERROW_SERVICE_HOST", "http://127.0.0.1:8080");
        qputenv("FERROW_PACKET_KEY_SUFFIX", "0102030405");
        // The surrounding spaces are deliberate: the host must come back trimmed.
        qputenv("FERROW_MAP_SERVICES_HOST", " http://127.0.0.1:9090 ");
        QCOMPARE(DeploymentSettings::mapServicesHost(), QStringLiteral("http://127.0.0.1:9090"));
        QCOMPARE(DeploymentSettings::serviceHost(), QStringLiteral("http://127.0.0.1:8080"));
        QCOMPARE(DeploymentSettings::packetKeySuffix(), QByteArray::fromHex("0102030405"));
    }

    void malformedKeyFallsBackWithoutLeakingIt_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("too short") << QByteArray("0102");
        // Right length, wrong digits. QByteArray::fromHex() skips invalid characters and would
        // return four bytes here without an error.
        QTest::newRow("not hex") << QByteArray("zz02030405");
        QTest::newRow("too long") << QByteArray("010203040506");
    }

    void malformedKeyFallsBackWithoutLeakingIt()
    {
        QFETCH(QByteArray, value);
        qputenv("FERROW_PACKET_KEY_SUFFIX", value);
        // The expected text names the variable and the required length but not the rejected value,
        // which keeps key material out of the log.
        QTest::ignoreMessage(QtWarningMsg,
                             "FERROW_PACKET_KEY_SUFFIX must hold 10 hexadecimal digits; the build default is used");
        QCOMPARE(DeploymentSettings::packetKeySuffix(), QByteArray::fromHex(BuildConfig::defaultPacketKeySuffix));
    }
};

QTEST_GUILESS_MAIN(TestDeploymentSettings)
#include "tst_deploymentsettings.moc"
