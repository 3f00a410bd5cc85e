#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QVariantMap>

class HttpResult;

// One successful answer to "auth/login": what it asks for next (a company,
// a two-factor code, a new password, consent to the policies) and, when it
// signs the user in, the state that handOver() gives to the program's
// services. Keys missing from the answer read as empty text, false or an
// empty list.
class SignInReply
{
public:
    explicit SignInReply(const HttpResult &result);

    QJsonArray tenants() const;
    bool verificationRequired() const;
    bool createNewPasswordRequired() const;
    bool policiesConsentRequired() const;
    QString userEmail() const;

    // Hands the signed-in state over, in this order: the user to the rights,
    // the session values to the configuration, the tokens to the REST client
    // (which opens the event stream), the media cache to the tenant's
    // folder, the highlight and widget settings to their managers, and the
    // rest of the service's configuration.
    void handOver(const QString &tenant) const;
    // The first step of handOver(): the reply's "user" to the rights. Its
    // "userRecordId" is the user's record among the company's users; a reply
    // without one signs in a user whose "id" is that record.
    static void handOverUser(const QJsonObject &user);

private:
    QVariant rowValue(const char *key) const { return m_row.value(QLatin1String(key)); }
    QJsonObject documentObject(const char *key) const
    {
        return m_document.value(QLatin1String(key)).toObject();
    }

    QVariantMap m_row;
    QJsonObject m_document;
};
