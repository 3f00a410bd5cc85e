#pragma once

#include "models/edit/EditModel.h"
#include "models/lists/ComboBoxListModel.h"
#include "tools/db/ForeignKey.h"

#include <QDate>
#include <QString>

// A deduction, reimbursement or earnings of an outside carrier
// ("carriers/<id>/charges"), booked to an expense account of one invoicing
// company. The caller sets carrierId before it loads one. A charge that a
// settlement or a negative settlement holds is read-only, as is every charge
// for a user without CarrierEdit or Settlements.
class CarrierChargeModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY dataChanged)
    Q_PROPERTY(QString invoicingCompany READ invoicingCompany WRITE setInvoicingCompany NOTIFY
            invoicingCompanyChanged)
    Q_PROPERTY(QString accountId READ accountId WRITE setAccountId NOTIFY dataChanged)
    Q_PROPERTY(QString carrierId READ carrierId WRITE setCarrierId NOTIFY dataChanged)
    Q_PROPERTY(QString negativeSettlementId READ negativeSettlementId NOTIFY dataChanged)
    Q_PROPERTY(QDate date READ date WRITE setDate NOTIFY dataChanged)
    Q_PROPERTY(double rate READ rate WRITE setRate NOTIFY dataChanged)
    Q_PROPERTY(uint type READ type WRITE setType NOTIFY dataChanged)
    Q_PROPERTY(ComboBoxListModel *model READ model CONSTANT)

public:
    enum Type {
        None = 0,
        Deduction = 1,
        Reimbursement = 2,
        Earnings = 3,
    };
    Q_ENUM(Type)

    explicit CarrierChargeModel(QObject *parent = nullptr);

    // " " for None, the type's name, the empty text for no type.
    static QString getTypeName(CarrierChargeModel::Type type);
    bool hasEditRight() const;

    QString description() const { return m_description; }
    void setDescription(const QString &value);
    QString invoicingCompany() const { return m_invoicingCompany.toString(); }
    void setInvoicingCompany(const QString &id);
    QString accountId() const { return m_accountId.toString(); }
    void setAccountId(const QString &id);
    QString carrierId() const { return m_carrierId.toString(); }
    void setCarrierId(const QString &id);
    QString negativeSettlementId() const { return m_negativeSettlementId.toString(); }
    QDate date() const { return m_date; }
    void setDate(const QDate &value);
    double rate() const { return m_rate; }
    void setRate(double value);
    uint type() const { return m_type; }
    void setType(uint value);
    ComboBoxListModel *model() const { return m_model; }

Q_SIGNALS:
    void invoicingCompanyChanged();

protected Q_SLOTS:
    void clear() override;
    void loadNew() override;
    void loadExisting() override;
    void saveModel() override;

private:
    ComboBoxListModel *m_model = nullptr;
    QString m_description;
    DB::ForeignKey m_invoicingCompany, m_accountId, m_carrierId, m_negativeSettlementId;
    QDate m_date;
    double m_rate = 0;
    uint m_type = None;
};
