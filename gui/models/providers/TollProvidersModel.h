#pragma once

#include "models/edit/EditModel.h"

#include <QDate>
#include <QString>
#include <QVariantMap>

class ComboBoxListModel;
class HttpParams;

// One account of the tenant at a toll pass program ("toll-providers/<id>"):
// the program, the credentials the service reaches it with and the day from
// which its transactions are taken. The program, the start date and the
// login are fixed once the account is saved. The class is also the system's
// list of toll programs: records carry a program as its key text ("IPass"),
// pages show its display name. E-ZPass accounts still exist and are shown,
// but no new one is offered.
class TollProvidersModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(ComboBoxListModel *providerModel READ providerModel CONSTANT)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY dataChanged)
    Q_PROPERTY(QString login READ login WRITE setLogin NOTIFY dataChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY dataChanged)
    Q_PROPERTY(QString accountNumber READ accountNumber WRITE setAccountNumber NOTIFY dataChanged)
    Q_PROPERTY(QString apiKey READ apiKey WRITE setApiKey NOTIFY dataChanged)
    Q_PROPERTY(QString clientId READ clientId WRITE setClientId NOTIFY dataChanged)
    Q_PROPERTY(QDate startDate READ startDate WRITE setStartDate NOTIFY dataChanged)
    Q_PROPERTY(Provider provider READ provider WRITE setProvider NOTIFY dataChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY dataChanged)

public:
    enum Provider {
        Empty = 0,
        EZPass = 1,
        IPass = 2,
        Bestpass = 3,
        Ktag = 4,
        Expresstoll = 5,
        PrePass = 6,
    };
    Q_ENUM(Provider)

    explicit TollProvidersModel(QObject *parent = nullptr);

    // "E-ZPass", "I-PASS", ...; empty for Empty and for values that name no
    // provider.
    static QString getProviderName(TollProvidersModel::Provider provider);
    // The earliest start date of a new account on `today`: the same day
    // two months back, a day that month lacks running on into the next
    // (30 April gives 2 March; 31 August, 1 July).
    static QDate earliestStartDate(const QDate &today);
    // The same on the service's day.
    Q_INVOKABLE QDate earliestStartDate() const;

    ComboBoxListModel *providerModel() const { return m_providerModel; }
    QString name() const { return m_name; }
    void setName(const QString &name);
    QString login() const { return m_login; }
    void setLogin(const QString &login);
    QString password() const { return m_password; }
    void setPassword(const QString &password);
    QString accountNumber() const { return m_accountNumber; }
    void setAccountNumber(const QString &accountNumber);
    QString apiKey() const { return m_apiKey; }
    void setApiKey(const QString &apiKey);
    QString clientId() const { return m_clientId; }
    void setClientId(const QString &clientId);
    QDate startDate() const { return m_startDate; }
    void setStartDate(const QDate &date);
    Provider provider() const { return m_provider; }
    void setProvider(TollProvidersModel::Provider provider);
    bool active() const { return m_active; }
    void setActive(bool active);

    // Fills the model from one reply row; a new record takes its id.
    void parseData(const QVariantMap &map);
    // The body a save sends: each program's own fields, the others empty.
    HttpParams saveBody() const;

protected Q_SLOTS:
    void clear() override;
    void loadExisting() override;
    void saveModel() override;

private:
    QString recordPath() const;
    template<typename T> void write(T &field, const T &value);

    ComboBoxListModel *m_providerModel;
    QString m_name;
    QString m_login;
    QString m_password;
    QString m_accountNumber;
    QString m_apiKey;
    QString m_clientId;
    QDate m_startDate;
    Provider m_provider = Empty;
    bool m_active = true;
};
