#pragma once

#include "ChargeEditModel.h"
#include "models/lists/ChargesTypeComboBoxListModel.h"

#include <QDate>

// One charge of a staff user ("users/<id>/charges"): a deduction,
// reimbursement or earning on a date that a later staff settlement takes
// in. The opener names the user before it loads; a charge the service tied
// to a negative settlement opens read-only whatever the user's rights.
class UserChargeModel : public ChargeEditModel
{
    Q_OBJECT
    Q_PROPERTY(double rate READ rate WRITE setRate NOTIFY dataChanged)
    Q_PROPERTY(QDate date READ date WRITE setDate NOTIFY dataChanged)
    Q_PROPERTY(QString accountId READ accountId WRITE setAccountId NOTIFY dataChanged)
    Q_PROPERTY(QString chargesCodeId READ chargesCodeId WRITE setChargesCodeId NOTIFY dataChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY dataChanged)
    Q_PROPERTY(QString userId READ userId WRITE setUserId NOTIFY dataChanged)
    Q_PROPERTY(
        QString invoicingCompanyId READ invoicingCompanyId WRITE setInvoicingCompanyId NOTIFY dataChanged)
    Q_PROPERTY(QString negativeSettlementId READ negativeSettlementId NOTIFY dataChanged)
    Q_PROPERTY(uint type READ type WRITE setType NOTIFY dataChanged)
    Q_PROPERTY(ChargesTypeComboBoxListModel *typeModel READ typeModel CONSTANT)

public:
    explicit UserChargeModel(QObject *parent = nullptr);

    double rate() const { return m_rate; }
    void setRate(double rate);
    QDate date() const { return m_date; }
    void setDate(const QDate &date);
    QString accountId() const { return m_accountId.toString(); }
    void setAccountId(const QString &id);
    QString chargesCodeId() const { return m_chargesCodeId.toString(); }
    void setChargesCodeId(const QString &id);
    QString description() const { return m_description; }
    void setDescription(const QString &description);
    QString userId() const { return m_userId.toString(); }
    void setUserId(const QString &id);
    QString invoicingCompanyId() const { return m_invoicingCompanyId.toString(); }
    void setInvoicingCompanyId(const QString &id);
    QString negativeSettlementId() const { return m_negativeSettlementId.toString(); }
    uint type() const { return m_type; }
    void setType(uint type);
    ChargesTypeComboBoxListModel *typeModel() const { return m_typeModel; }

    // The name a type goes out as: its key ("None" for 0), or empty text for
    // a value that has none.
    static QString typeKey(uint type);

protected Q_SLOTS:
    void clear() override;
    void loadExisting() override;
    void saveModel() override;

private:
    void applyLoad(const HttpResult &result, int number);
    QString collection() const;

    ChargesTypeComboBoxListModel *m_typeModel = nullptr;
    double m_rate = 0;
    QDate m_date;
    DB::ForeignKey m_accountId;
    DB::ForeignKey m_chargesCodeId;
    QString m_description;
    DB::ForeignKey m_userId;
    DB::ForeignKey m_invoicingCompanyId;
    DB::ForeignKey m_negativeSettlementId;
    uint m_type = uint(ChargesTypeComboBoxListModel::Type::Deduction);
};
