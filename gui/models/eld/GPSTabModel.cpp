#include "GPSTabModel.h"

#include "EldPortalProfiles.h"
#include "tools/configuration/DeploymentSettings.h"
#include "tools/http/HttpPath.h"

#include <QJsonArray>
#include <QJsonDocument>

GPSTabModel::GPSTabModel(QObject *parent)
    : QObject(parent)
{ }

QObject *GPSTabModel::portalProfile(bool emptyCache)
{
    if (!m_profile || emptyCache)
        m_profile = EldPortalProfiles::take(this, emptyCache);
    return m_profile.get();
}

QString GPSTabModel::defaultPortalHost()
{
    return DeploymentSettings::eldPortalHost();
}

QString GPSTabModel::portalBase() const
{
    return m_host.isEmpty() ? defaultPortalHost() + QStringLiteral("/client/trucks") : m_host;
}

void GPSTabModel::setCredentials(
    const QString &login, const QString &password, const QString &unitId, const QString &host)
{
    m_login = login;
    m_password = password;
    m_host = host;
    const QString address = unitId.isEmpty()
        ? portalBase()
        : (host.isEmpty() ? defaultPortalHost() : host) + HttpPath::format(u"/client/trucks/%1", unitId);
    m_urlPath = QUrl(address, QUrl::TolerantMode);
}

QString GPSTabModel::scriptLiteral(const QString &text)
{
    // A JSON string is a JavaScript string literal; "</" is broken up as
    // well, so the text cannot close a script element it might land in.
    QString literal = QString::fromUtf8(QJsonDocument(QJsonArray { text }).toJson(QJsonDocument::Compact));
    literal = literal.mid(1, literal.size() - 2);
    literal.replace(QStringLiteral("</"), QStringLiteral("<\\/"));
    literal.replace(QChar(0x2028), QStringLiteral("\\u2028"));
    literal.replace(QChar(0x2029), QStringLiteral("\\u2029"));
    return literal;
}

void GPSTabModel::login(const QUrl &url)
{
    const QUrl loginPage(portalBase() + QStringLiteral("/login"), QUrl::TolerantMode);
    // Scheme, host, port and path must all match: the credentials go to the
    // provider's own login page only.
    if (!url.isValid() || url.toDisplayString() != loginPage.toDisplayString())
        return;
    // The portal may draw its form a little after the address changes, and
    // the page may be asked twice (address change, load end): the script
    // looks for the form for a while and signs in once per page.
    Q_EMIT runScript(QStringLiteral("(function () {"
                                    " function fill() {"
                                    "  var login = document.getElementById('mat-input-0');"
                                    "  var password = document.getElementById('mat-input-1');"
                                    "  var button = document.getElementsByClassName('login-btn')[0];"
                                    "  if (!login || !password || !button) return false;"
                                    "  if (document.ferrowSignedIn) return true;"
                                    "  document.ferrowSignedIn = true;"
                                    "  login.value = %1;"
                                    "  password.value = %2;"
                                    "  login.dispatchEvent(new Event('input', { bubbles: true }));"
                                    "  password.dispatchEvent(new Event('input', { bubbles: true }));"
                                    "  button.click();"
                                    "  return true;"
                                    " }"
                                    " if (fill()) return;"
                                    " var tries = 0;"
                                    " var timer = setInterval(function () {"
                                    "  if (fill() || ++tries >= 150) clearInterval(timer);"
                                    " }, 100);"
                                    " })();")
                         .arg(scriptLiteral(m_login), scriptLiteral(m_password)));
}

#include "moc_GPSTabModel.cpp"
