/*
 * Answers deployment settings at run time, each getter naming an environment variable and the
 * BuildConfig text that stands in for it. Text settings go through value(); the two packet key
 * parts pass through hexBytes(), which decodes and checks what value() found. Nothing is cached,
 * so each call reads the environment again.
 */
#include "DeploymentSettings.h"

#include "BuildConfig.h"
#include "tools/logging/Logging.h"

QString DeploymentSettings::value(const char *name, const char *buildDefault)
{
    // The test is for being set, not for being filled: a variable set to an empty text overrides
    // the build default with an empty value.
    if (qEnvironmentVariableIsSet(name))
        return qEnvironmentVariable(name);
    return QString::fromUtf8(buildDefault);
}

QByteArray DeploymentSettings::hexBytes(const char *name, const char *buildDefault, int size)
{
    const QByteArray text = value(name, buildDefault).trimmed().toLatin1();
    // fromHex() skips characters that are no hex digits, so the size alone proves little: "zz"
    // before 64 good digits still decodes to 32 bytes. Encoding the bytes again and comparing with
    // the text exposes such input; toLower() lets uppercase digits pass.
    const QByteArray bytes = QByteArray::fromHex(text);
    if (bytes.size() != size || bytes.toHex() != text.toLower()) {
        // The value itself is never written to the log.
        qCWarning(lcConfig) << name << "must hold" << size * 2
                            << "hexadecimal digits; the build default is used";
        return QByteArray::fromHex(buildDefault);
    }
    return bytes;
}

QString DeploymentSettings::serviceHost()
{
    return value("FERROW_SERVICE_HOST", BuildConfig::defaultServiceHost);
}

QByteArray DeploymentSettings::packetKeySeed()
{
    return hexBytes("FERROW_PACKET_KEY_SEED", BuildConfig::defaultPacketKeySeed, 32);
}

QByteArray DeploymentSettings::packetKeySuffix()
{
    return hexBytes("FERROW_PACKET_KEY_SUFFIX", BuildConfig::defaultPacketKeySuffix, 5);
}

QString DeploymentSettings::crashReportHost()
{
    return value("FERROW_CRASH_REPORT_HOST", BuildConfig::defaultCrashReportHost);
}

QString DeploymentSettings::analyticsHost()
{
    return value("FERROW_ANALYTICS_HOST", BuildConfig::defaultAnalyticsHost);
}

QString DeploymentSettings::updateFeed()
{
    return value("FERROW_UPDATE_FEED", BuildConfig::defaultUpdateFeed);
}

QString DeploymentSettings::websiteHost()
{
    return value("FERROW_WEBSITE_HOST", BuildConfig::defaultWebsiteHost);
}

QString DeploymentSettings::applicationId()
{
    return value("FERROW_APPLICATION_ID", BuildConfig::defaultApplicationId);
}

QString DeploymentSettings::eldPortalHost()
{
    QString host = value("FERROW_ELD_PORTAL_HOST", BuildConfig::defaultEldPortalHost).trimmed();
    // Trimming comes first, as a trailing space would hide the slash; the loop removes repeated
    // ones, so "portal//" becomes "portal".
    while (host.endsWith(QLatin1Char('/')))
        host.chop(1);
    return host;
}

QString DeploymentSettings::mapServicesHost()
{
    return value("FERROW_MAP_SERVICES_HOST", BuildConfig::defaultMapServicesHost).trimmed();
}

QString DeploymentSettings::quickBooksHost()
{
    return value("FERROW_QUICKBOOKS_HOST", BuildConfig::defaultQuickBooksHost).trimmed();
}

QString DeploymentSettings::quickBooksSandboxHost()
{
    return value("FERROW_QUICKBOOKS_SANDBOX_HOST", BuildConfig::defaultQuickBooksSandboxHost).trimmed();
}
