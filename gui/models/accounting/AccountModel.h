#pragma once

#include "models/edit/EditModel.h"
#include "models/lists/ComboBoxListModel.h"
#include "tools/db/ForeignKey.h"
#include "tools/quickbooks/QBTypes.h"

#include <QList>
#include <QMap>

// One account of the company's chart of accounts, as the service keeps it
// for QuickBooks: name, number, class and type, the parent of a subaccount,
// the invoicing company and whether QuickBooks knows it. The model keeps the
// class and type choices consistent: a class offers only its own types, and
// a saved account is never offered Accounts Receivable, Accounts Payable or
// Equity unless it already is one (those three, once saved, stay as they
// are). Its QuickBooks actions run for its own invoicing company.
class AccountModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY dataChanged)
    Q_PROPERTY(
        QBTypes::AccountType accountType READ accountType WRITE setAccountType NOTIFY accountTypeChanged)
    Q_PROPERTY(
        QBTypes::AccountClass accountClass READ accountClass WRITE setAccountClass NOTIFY accountClassChanged)
    Q_PROPERTY(ComboBoxListModel *accounts READ accounts CONSTANT)
    Q_PROPERTY(ComboBoxListModel *accountClasses READ accountClasses CONSTANT)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY dataChanged)
    Q_PROPERTY(bool subaccount READ subaccount WRITE setSubaccount NOTIFY subaccountChanged)
    Q_PROPERTY(
        QString invoicingCompanyId READ invoicingCompanyId WRITE setInvoicingCompanyId NOTIFY dataChanged)
    Q_PROPERTY(QString parentId READ parentId WRITE setParentId NOTIFY parentIdChanged)
    Q_PROPERTY(QString accountNumber READ accountNumber WRITE setAccountNumber NOTIFY dataChanged)
    Q_PROPERTY(bool isTypeEnabled READ isTypeEnabled NOTIFY isTypeEnabledChanged)
    Q_PROPERTY(bool isQBExported READ isQBExported NOTIFY isQBExportedChanged)

public:
    explicit AccountModel(QObject *parent = nullptr);

    static QString getAccountClassName(QBTypes::AccountClass accountClass);
    static QString getAccountTypeName(QBTypes::AccountType type);

    QString name() const { return m_name; }
    QBTypes::AccountType accountType() const { return m_accountType; }
    QBTypes::AccountClass accountClass() const { return m_accountClass; }
    ComboBoxListModel *accounts() const { return m_accounts; }
    ComboBoxListModel *accountClasses() const { return m_accountClasses; }
    bool active() const { return m_active; }
    bool subaccount() const { return m_subaccount; }
    QString invoicingCompanyId() const { return m_invoicingCompanyId.toString(); }
    QString parentId() const { return m_parentId.toString(); }
    QString accountNumber() const { return m_accountNumber; }
    bool isTypeEnabled() const { return m_isTypeEnabled; }
    bool isQBExported() const { return m_isQBExported; }

    void setName(const QString &name);
    void setAccountType(QBTypes::AccountType type);
    void setAccountClass(QBTypes::AccountClass accountClass);
    void setActive(bool active);
    void setSubaccount(bool subaccount);
    void setInvoicingCompanyId(const QString &id);
    void setParentId(const QString &id);
    void setAccountNumber(const QString &number);

    // The enable rule: class and type are locked for the three special
    // types, and otherwise while QuickBooks knows the account.
    void updateIsTypeEnabled();
    // The list rule: a saved account loses the Equity class unless it is
    // one, and the special types other than its own.
    void updateModels();

public Q_SLOTS:
    void updateQB(uint companyId) override;
    void unlinkQB(uint companyId) override;

protected Q_SLOTS:
    void loadExisting() override;
    void saveModel() override;

Q_SIGNALS:
    void accountTypeChanged();
    void accountClassChanged();
    void subaccountChanged();
    void parentIdChanged();
    void isTypeEnabledChanged();
    void isQBExportedChanged();

private:
    void applyClassRule();
    void applyRecord();
    void onQBUpdated(bool success, EditModel::QBEnabled operation);
    void setQBExported(bool exported);
    uint companyNumber() const;

    QString m_name;
    QBTypes::AccountType m_accountType = QBTypes::AccountType::None;
    QBTypes::AccountClass m_accountClass = QBTypes::AccountClass::None;
    ComboBoxListModel *m_accounts;
    ComboBoxListModel *m_accountClasses;
    bool m_active = true;
    bool m_subaccount = false;
    DB::ForeignKey m_invoicingCompanyId;
    DB::ForeignKey m_parentId;
    QString m_accountNumber;
    bool m_isTypeEnabled = true;
    bool m_isQBExported = false;
    // Set while a reply is applied: the class rule leaves the list rule to
    // the end of the load.
    bool m_holdListRule = false;
    QMap<QBTypes::AccountClass, QList<QBTypes::AccountType>> m_classTypes;
    QList<QBTypes::AccountType> m_specialTypes;
};
