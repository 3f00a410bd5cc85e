#pragma once

#include "models/drivers/DriverModel.h"
#include "models/providers/QbProvidersModel.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>

class HttpResult;

// One company's QuickBooks settings for the length of a run, read from the
// company's QuickBooks provider record: how it is connected, the access
// token and realm of its QuickBooks Online company (fetched from the
// service), the accounts and items its exports post to and the switches
// that change how exports behave. init() ends with finished(errorText),
// empty when a run may go ahead. It also keeps, on this computer only, the
// path of each company's QuickBooks company file.
class QuickBooksConfig : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString companyFile READ companyFile NOTIFY configChanged)
    Q_PROPERTY(QUrl companyFilePath READ companyFilePath CONSTANT)

public:
    explicit QuickBooksConfig(QObject *parent = nullptr);

    // Loads the provider record of `companyId`, then its token when it is
    // connected to QuickBooks Online.
    Q_INVOKABLE void init(uint companyId);
    void retriveTokens();

    // Every company is synchronised through QuickBooks Online.
    bool isOnline() const { return true; }
    bool isOnline(QbProvidersModel::Type) const { return true; }

    QString accessToken() const { return m_accessToken; }
    QString realmId() const { return m_realmId; }
    void setAccessToken(const QString &token) { m_accessToken = token; }
    void setRealmId(const QString &realmId) { m_realmId = realmId; }

    QString providerId() const { return m_providerId; }
    uint companyId() const { return m_companyId; }
    int type() const { return m_type; }
    bool isSandbox() const { return m_sandbox; }
    bool rewriteExisting() const { return m_rewriteExisting; }
    bool generateInvoice() const { return m_generateInvoice; }
    bool useChecks() const { return m_useChecks; }
    QString bankAccount() const { return value(QStringLiteral("bankAccount")); }
    QString invoiceMemo() const { return value(QStringLiteral("invoiceMemo")); }
    // The invoice item of a driver of `type`: the owner's or the lease's
    // item when set, else the company's.
    QString invoiceItem(DriverModel::Type type) const;
    // The account and item fields, by the key of the provider record.
    QString value(const QString &key) const;

    QString companyFile() const { return getCompanyFile(m_companyId); }
    QUrl companyFilePath() const;
    Q_INVOKABLE QString getCompanyFile(uint companyId) const;
    Q_INVOKABLE void setCompanyFile(uint companyId, const QString &companyFile);

    // "Error: Quickbooks is not connected in Preferences".
    static QString notConnectedText();
    // The provider record's keys asked for by init().
    static QStringList providerFields();

Q_SIGNALS:
    void configChanged();
    void finished(const QString &errorText = QString());

private:
    void handleProvider(const HttpResult &result, uint companyId);
    void handleToken(const HttpResult &result);

    QString m_accessToken;
    QString m_realmId;
    QString m_providerId;
    QVariantMap m_values; // the account and item fields, as texts
    uint m_companyId = 0;
    int m_type = -1;
    bool m_generateInvoice = false;
    bool m_useChecks = false;
    bool m_sandbox = false;
    bool m_rewriteExisting = false;
};
