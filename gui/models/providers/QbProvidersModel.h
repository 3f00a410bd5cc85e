#pragma once

#include "models/edit/EditModel.h"
#include "tools/db/ForeignKey.h"

#include <QString>
#include <QVariantMap>

#include <array>

class ComboBoxListModel;
class HttpParams;
class ProviderSignIn;

// The QuickBooks connection of one invoicing company
// ("quickbooks-providers/<id>"): whether its records go to QuickBooks Online
// or Desktop, the bank account and invoice items as QuickBooks names them,
// the expense accounts (records of the company's chart of accounts) that
// fuel cards, express codes, tolls, paychecks and staff charges are booked
// to for each kind of driver, and the switches of the exports. Every field
// is sent whatever the edition; an Online company is connected through the
// web sign-in, whose connection the service holds. The kind travels as the
// key name of Type; a text that is no key reads as -1.
//
// Changing the company after the record is loaded empties the fourteen
// accounts: they belong to the chart of the company they were chosen for.
class QbProvidersModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(ComboBoxListModel *typeModel READ typeModel CONSTANT)
    Q_PROPERTY(QObject *profile READ profile CONSTANT)
    Q_PROPERTY(QString bankAccount READ bankAccount WRITE setBankAccount NOTIFY dataChanged)
    Q_PROPERTY(QString invoiceMemo READ invoiceMemo WRITE setInvoiceMemo NOTIFY dataChanged)
    Q_PROPERTY(QString invoiceItem READ invoiceItem WRITE setInvoiceItem NOTIFY dataChanged)
    Q_PROPERTY(QString invoiceItemOwner READ invoiceItemOwner WRITE setInvoiceItemOwner NOTIFY dataChanged)
    Q_PROPERTY(QString invoiceItemLease READ invoiceItemLease WRITE setInvoiceItemLease NOTIFY dataChanged)
    Q_PROPERTY(QString companyId READ companyId WRITE setCompanyId NOTIFY dataChanged)
    Q_PROPERTY(
        QString fuelCardsAccountId READ fuelCardsAccountId WRITE setFuelCardsAccountId NOTIFY dataChanged)
    Q_PROPERTY(QString fuelCardsAccountIdOwner READ fuelCardsAccountIdOwner WRITE setFuelCardsAccountIdOwner
            NOTIFY dataChanged)
    Q_PROPERTY(QString fuelCardsAccountIdLease READ fuelCardsAccountIdLease WRITE setFuelCardsAccountIdLease
            NOTIFY dataChanged)
    Q_PROPERTY(QString expressCodesAccountId READ expressCodesAccountId WRITE setExpressCodesAccountId NOTIFY
            dataChanged)
    Q_PROPERTY(QString expressCodesAccountIdOwner READ expressCodesAccountIdOwner WRITE
            setExpressCodesAccountIdOwner NOTIFY dataChanged)
    Q_PROPERTY(QString expressCodesAccountIdLease READ expressCodesAccountIdLease WRITE
            setExpressCodesAccountIdLease NOTIFY dataChanged)
    Q_PROPERTY(QString tollsAccountId READ tollsAccountId WRITE setTollsAccountId NOTIFY dataChanged)
    Q_PROPERTY(
        QString tollsAccountIdOwner READ tollsAccountIdOwner WRITE setTollsAccountIdOwner NOTIFY dataChanged)
    Q_PROPERTY(
        QString tollsAccountIdLease READ tollsAccountIdLease WRITE setTollsAccountIdLease NOTIFY dataChanged)
    Q_PROPERTY(QString paycheckAccountId READ paycheckAccountId WRITE setPaycheckAccountId NOTIFY dataChanged)
    Q_PROPERTY(QString paycheckAccountIdOwner READ paycheckAccountIdOwner WRITE setPaycheckAccountIdOwner
            NOTIFY dataChanged)
    Q_PROPERTY(QString paycheckAccountIdLease READ paycheckAccountIdLease WRITE setPaycheckAccountIdLease
            NOTIFY dataChanged)
    Q_PROPERTY(QString paycheckAccountIdStaff READ paycheckAccountIdStaff WRITE setPaycheckAccountIdStaff
            NOTIFY dataChanged)
    Q_PROPERTY(QString chargesAccountIdStaff READ chargesAccountIdStaff WRITE setChargesAccountIdStaff NOTIFY
            dataChanged)
    Q_PROPERTY(Type type READ type WRITE setType NOTIFY dataChanged)
    Q_PROPERTY(bool rewriteExisting READ rewriteExisting WRITE setRewriteExisting NOTIFY dataChanged)
    Q_PROPERTY(bool generateInvoice READ generateInvoice WRITE setGenerateInvoice NOTIFY dataChanged)
    Q_PROPERTY(bool isSandbox READ isSandbox WRITE setIsSandbox NOTIFY dataChanged)
    Q_PROPERTY(bool useCheck READ useCheck WRITE setUseCheck NOTIFY dataChanged)
    Q_PROPERTY(bool loggedIn READ loggedIn WRITE setLoggedIn NOTIFY dataChanged)
    Q_PROPERTY(bool connectButtonEnabled READ connectButtonEnabled WRITE setConnectButtonEnabled NOTIFY
            connectButtonEnabledChanged)
    Q_PROPERTY(bool processing READ processing WRITE setProcessing NOTIFY processingChanged FINAL)

public:
    enum Type {
        Desktop = 0,
        Online = 1,
    };
    Q_ENUM(Type)

    // The fourteen expense accounts, in the order their keys go out.
    enum Account {
        FuelCards,
        FuelCardsOwner,
        FuelCardsLease,
        ExpressCodes,
        ExpressCodesOwner,
        ExpressCodesLease,
        Paycheck,
        PaycheckOwner,
        PaycheckLease,
        PaycheckStaff,
        Tolls,
        TollsOwner,
        TollsLease,
        ChargesStaff,
        AccountCount
    };

    explicit QbProvidersModel(QObject *parent = nullptr);

    // "Desktop", "Online"; empty for any other value.
    static QString getTypeName(QbProvidersModel::Type type);
    // The record key of an account ("moneyCodesOwnerAccountId").
    static QString accountKey(Account account);

    ComboBoxListModel *typeModel() const { return m_typeModel; }
    QObject *profile() const;

    QString bankAccount() const { return m_bankAccount; }
    void setBankAccount(const QString &text);
    QString invoiceMemo() const { return m_invoiceMemo; }
    void setInvoiceMemo(const QString &text);
    QString invoiceItem() const { return m_invoiceItem; }
    void setInvoiceItem(const QString &text);
    QString invoiceItemOwner() const { return m_invoiceItemOwner; }
    void setInvoiceItemOwner(const QString &text);
    QString invoiceItemLease() const { return m_invoiceItemLease; }
    void setInvoiceItemLease(const QString &text);
    QString companyId() const { return m_companyId.toString(); }
    // Another company empties the accounts.
    void setCompanyId(const QString &id);

    QString account(Account account) const { return m_accounts[account].toString(); }
    void setAccount(Account account, const QString &id);
    QString fuelCardsAccountId() const { return account(FuelCards); }
    void setFuelCardsAccountId(const QString &id) { setAccount(FuelCards, id); }
    QString fuelCardsAccountIdOwner() const { return account(FuelCardsOwner); }
    void setFuelCardsAccountIdOwner(const QString &id) { setAccount(FuelCardsOwner, id); }
    QString fuelCardsAccountIdLease() const { return account(FuelCardsLease); }
    void setFuelCardsAccountIdLease(const QString &id) { setAccount(FuelCardsLease, id); }
    QString expressCodesAccountId() const { return account(ExpressCodes); }
    void setExpressCodesAccountId(const QString &id) { setAccount(ExpressCodes, id); }
    QString expressCodesAccountIdOwner() const { return account(ExpressCodesOwner); }
    void setExpressCodesAccountIdOwner(const QString &id) { setAccount(ExpressCodesOwner, id); }
    QString expressCodesAccountIdLease() const { return account(ExpressCodesLease); }
    void setExpressCodesAccountIdLease(const QString &id) { setAccount(ExpressCodesLease, id); }
    QString tollsAccountId() const { return account(Tolls); }
    void setTollsAccountId(const QString &id) { setAccount(Tolls, id); }
    QString tollsAccountIdOwner() const { return account(TollsOwner); }
    void setTollsAccountIdOwner(const QString &id) { setAccount(TollsOwner, id); }
    QString tollsAccountIdLease() const { return account(TollsLease); }
    void setTollsAccountIdLease(const QString &id) { setAccount(TollsLease, id); }
    QString paycheckAccountId() const { return account(Paycheck); }
    void setPaycheckAccountId(const QString &id) { setAccount(Paycheck, id); }
    QString paycheckAccountIdOwner() const { return account(PaycheckOwner); }
    void setPaycheckAccountIdOwner(const QString &id) { setAccount(PaycheckOwner, id); }
    QString paycheckAccountIdLease() const { return account(PaycheckLease); }
    void setPaycheckAccountIdLease(const QString &id) { setAccount(PaycheckLease, id); }
    QString paycheckAccountIdStaff() const { return account(PaycheckStaff); }
    void setPaycheckAccountIdStaff(const QString &id) { setAccount(PaycheckStaff, id); }
    QString chargesAccountIdStaff() const { return account(ChargesStaff); }
    void setChargesAccountIdStaff(const QString &id) { setAccount(ChargesStaff, id); }

    Type type() const { return m_type; }
    void setType(Type type);
    bool rewriteExisting() const { return m_rewriteExisting; }
    void setRewriteExisting(bool on);
    bool generateInvoice() const { return m_generateInvoice; }
    void setGenerateInvoice(bool on);
    bool isSandbox() const { return m_sandbox; }
    void setIsSandbox(bool on);
    bool useCheck() const { return m_useCheck; }
    void setUseCheck(bool on);

    bool loggedIn() const;
    void setLoggedIn(bool loggedIn);
    bool connectButtonEnabled() const;
    void setConnectButtonEnabled(bool enabled);
    bool processing() const;
    void setProcessing(bool processing);
    QString loginUrl() const;

    Q_INVOKABLE void authorizeRedirect();
    Q_INVOKABLE void login(const QString &url);
    Q_INVOKABLE void logout();
    // Re-reads only the record's connection, as the service holds it.
    Q_INVOKABLE void reloadLoggedIn();
    // Ends a sign-in attempt: the page usable again, the text (if any) as an error.
    void enableUi(const QString &errorText);

    // Fills the model from one reply row; a new record takes its id.
    void parseData(const QVariantMap &record);
    // The body a save sends: the 25 keys of the record.
    HttpParams saveBody() const;

Q_SIGNALS:
    void connectButtonEnabledChanged();
    void processingChanged();
    void urlAuthorized(bool success, const QString &url = QString());

protected Q_SLOTS:
    void clear() override;
    void loadExisting() override;
    void saveModel() override;

private:
    QString recordPath() const;
    bool setText(QString &member, const QString &value);
    bool setFlag(bool &member, bool value);

    ComboBoxListModel *m_typeModel;
    ProviderSignIn *m_signIn;
    QString m_bankAccount;
    QString m_invoiceMemo;
    QString m_invoiceItem;
    QString m_invoiceItemOwner;
    QString m_invoiceItemLease;
    DB::ForeignKey m_companyId;
    std::array<DB::ForeignKey, AccountCount> m_accounts;
    Type m_type = Online;
    bool m_rewriteExisting = false;
    bool m_generateInvoice = false;
    bool m_sandbox = false;
    bool m_useCheck = false;
};
