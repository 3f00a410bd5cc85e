#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

// The web sign-in of one provider account, owned by the account's settings
// model. The service holds the connection: it answers the record's sign-in
// address with a redirect to the provider's page, the user signs in there in
// a web view on this member's profile, and the flow ends on an address that
// tells the outcome. The member keeps the page's busy and button state, asks
// for the redirect, judges the end address and asks the service to drop the
// connection. The client never sees a provider token.
class ProviderSignIn : public QObject
{
    Q_OBJECT

public:
    explicit ProviderSignIn(QObject *parent);

    // The web profile of the sign-in views, in memory only (no storage
    // name): cookies and cache die with the model. Made when a sign-in view
    // first asks for it, as a QML object of the engine that made the model,
    // so the web engine's libraries load with the first web page and not
    // with the program. Null when no QML engine made the model.
    QObject *profile();

    bool loggedIn() const { return m_loggedIn; }
    // True when the value changed.
    bool setLoggedIn(bool loggedIn);
    bool processing() const { return m_processing; }
    void setProcessing(bool processing);
    bool connectButtonEnabled() const { return m_connectButtonEnabled; }
    void setConnectButtonEnabled(bool enabled);

    QString loginUrl() const { return m_loginUrl; }
    void setLoginUrl(const QString &url) { m_loginUrl = url; }

    // GET of the sign-in address with the user's token, without following
    // the answer: a 302 to an http or https page gives redirected(true,
    // page); anything else gives redirected(false) and ends the attempt with
    // "Could not load login page!".
    void requestRedirect();
    // Judges the address the view ended on; the error text, empty when the
    // account was connected. Clears the profile's HTTP cache.
    QString judge(const QString &url);
    // Ends an attempt: not busy, button usable, the text (if any) as an error.
    void end(const QString &errorText);
    // POST "<recordPath>/logout"; loggedOut reports the answer.
    void logout(const QString &recordPath);
    // GET "<recordPath>" and take only its "loggedIn".
    void reloadLoggedIn(const QString &recordPath);

    // Where a 302 may lead: `location` against `from`; invalid unless http or https.
    static QUrl redirectPage(const QUrl &from, const QString &location);

Q_SIGNALS:
    void processingChanged();
    void connectButtonEnabledChanged();
    void redirected(bool success, const QString &url);
    void failed(const QString &errorText);
    void loggedOut(bool success, const QString &errorText);
    void loggedInReloaded(bool loggedIn);

private:
    QPointer<QObject> m_profile;
    QString m_loginUrl;
    bool m_loggedIn = false;
    bool m_processing = false;
    bool m_connectButtonEnabled = true;
};
