#pragma once

#include "models/edit/EditModel.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/lists/SearchMultiComboBoxModel.h"

#include <QString>
#include <QVariantMap>

class HttpResult;
class HttpParams;

// What a charges code and a wire code share: a named code of one account of
// an invoicing company, usable by the chosen system users, that may demand
// an order number and limit the order statuses in which it is issued. The
// subclasses name their service path and add their own fields.
class AccountCodeModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(MultiComboBoxModel *moveStatusesModel READ moveStatusesModel CONSTANT)
    Q_PROPERTY(SearchMultiComboBoxModel *usersModel READ usersModel CONSTANT)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY dataChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY dataChanged)
    Q_PROPERTY(QString invoicingCompany READ invoicingCompany WRITE setInvoicingCompany NOTIFY
            invoicingCompanyChanged)
    Q_PROPERTY(QString accountId READ accountId WRITE setAccountId NOTIFY dataChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY dataChanged)
    Q_PROPERTY(bool requireOrderNumber READ requireOrderNumber WRITE setRequireOrderNumber NOTIFY dataChanged)

public:
    MultiComboBoxModel *moveStatusesModel() const { return m_moveStatusesModel; }
    SearchMultiComboBoxModel *usersModel() const { return m_usersModel; }

    QString name() const { return m_name; }
    void setName(const QString &value);
    QString description() const { return m_description; }
    void setDescription(const QString &value);
    QString invoicingCompany() const { return m_invoicingCompany; }
    void setInvoicingCompany(const QString &value);
    QString accountId() const { return m_accountId; }
    void setAccountId(const QString &value);
    bool active() const { return m_active; }
    void setActive(bool value);
    bool requireOrderNumber() const { return m_requireOrderNumber; }
    void setRequireOrderNumber(bool value);

Q_SIGNALS:
    void invoicingCompanyChanged();

protected:
    AccountCodeModel(const QString &viewSource, const QString &path, QObject *parent);

    void clear() override;
    void loadExisting() override;
    void saveModel() override;

    // The subclass's fields of a loaded record and of the save body.
    virtual void readFields(const QVariantMap &row) = 0;
    virtual void writeFields(HttpParams &body) const = 0;

    // Writes `value` and emits dataChanged() when it differs.
    template<typename T> void write(T &member, const T &value)
    {
        if (member == value)
            return;
        member = value;
        Q_EMIT dataChanged();
    }
    // The configured main company becomes the invoicing company of a new code.
    void takeConfiguredCompany();
    // Stores the account by the rule of keys, emitting nothing.
    void storeAccountId(const QString &value);

private:
    void applyLoad(const HttpResult &result);

    QString m_path;
    MultiComboBoxModel *m_moveStatusesModel;
    SearchMultiComboBoxModel *m_usersModel;
    QString m_name;
    QString m_description;
    QString m_invoicingCompany;
    QString m_accountId;
    bool m_active = true;
    bool m_requireOrderNumber = false;
};
