#pragma once

#include "ChargeEditModel.h"
#include "models/lists/ChargesTypeComboBoxListModel.h"
#include "models/lists/RecurringComboBoxListModel.h"
#include "models/lists/WeekDayComboBoxListModel.h"

#include <QDate>

// One recurring charge of a staff user ("users/<id>/recurring-charges"):
// what the service books weekly, every two weeks or monthly from a start
// date until an end date or a limit, an amount or a number of charges.
//
// Two rules tie the form together. The kind of limit follows the count
// (a stored count opens as a count limit) until the page's switch picks a
// kind; from then on the switch alone decides, and each switch empties the
// other limit. The charge day is offered only for weekly and biweekly
// charges and is reset whenever that changes.
class UserRecurringChargeModel : public ChargeEditModel
{
    Q_OBJECT
    Q_PROPERTY(uint type READ type WRITE setType NOTIFY dataChanged)
    Q_PROPERTY(ChargesTypeComboBoxListModel *typeModel READ typeModel CONSTANT)
    Q_PROPERTY(uint deductionDay READ deductionDay WRITE setDeductionDay NOTIFY deductionDayChanged)
    Q_PROPERTY(WeekDayComboBoxListModel *deductionDayModel READ deductionDayModel CONSTANT)
    Q_PROPERTY(uint recurring READ recurring WRITE setRecurring NOTIFY recurringChanged)
    Q_PROPERTY(RecurringComboBoxListModel *recurringModel READ recurringModel CONSTANT)
    Q_PROPERTY(QString accountId READ accountId WRITE setAccountId NOTIFY dataChanged)
    Q_PROPERTY(QString chargesCodeId READ chargesCodeId WRITE setChargesCodeId NOTIFY dataChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY dataChanged)
    Q_PROPERTY(QString userId READ userId WRITE setUserId NOTIFY dataChanged)
    Q_PROPERTY(
        QString invoicingCompanyId READ invoicingCompanyId WRITE setInvoicingCompanyId NOTIFY dataChanged)
    Q_PROPERTY(double rate READ rate WRITE setRate NOTIFY dataChanged)
    Q_PROPERTY(double rateLimit READ rateLimit WRITE setRateLimit NOTIFY rateLimitChanged)
    Q_PROPERTY(qulonglong countLimit READ countLimit WRITE setCountLimit NOTIFY countLimitChanged)
    Q_PROPERTY(QDate startDate READ startDate WRITE setStartDate NOTIFY dataChanged)
    Q_PROPERTY(QDate endDate READ endDate WRITE setEndDate NOTIFY dataChanged)
    Q_PROPERTY(bool isNumericChargeLimit READ isNumericChargeLimit WRITE setIsNumericChargeLimit NOTIFY
            isNumericChargeLimitChanged)
    Q_PROPERTY(
        bool isDeductionDayAvailable READ isDeductionDayAvailable NOTIFY isDeductionDayAvailableChanged)

public:
    explicit UserRecurringChargeModel(QObject *parent = nullptr);

    uint type() const { return m_type; }
    void setType(uint type);
    ChargesTypeComboBoxListModel *typeModel() const { return m_typeModel; }
    uint deductionDay() const { return m_deductionDay; }
    void setDeductionDay(uint day);
    WeekDayComboBoxListModel *deductionDayModel() const { return m_dayModel; }
    uint recurring() const { return m_recurring; }
    void setRecurring(uint recurring);
    RecurringComboBoxListModel *recurringModel() const { return m_recurringModel; }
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
    double rate() const { return m_rate; }
    void setRate(double rate);
    double rateLimit() const { return m_rateLimit; }
    void setRateLimit(double limit);
    qulonglong countLimit() const { return m_countLimit; }
    void setCountLimit(qulonglong limit);
    QDate startDate() const { return m_startDate; }
    void setStartDate(const QDate &date);
    QDate endDate() const { return m_endDate; }
    void setEndDate(const QDate &date);
    bool isNumericChargeLimit() const { return m_numeric; }
    void setIsNumericChargeLimit(bool numeric);
    bool isDeductionDayAvailable() const { return m_dayAvailable; }

Q_SIGNALS:
    void deductionDayChanged();
    void recurringChanged();
    void rateLimitChanged();
    void countLimitChanged();
    void isNumericChargeLimitChanged();
    void isDeductionDayAvailableChanged();

protected Q_SLOTS:
    void clear() override;
    void loadExisting() override;
    void saveModel() override;

private:
    void applyLoad(const HttpResult &result, int number);
    // The rules' writes: each emits only the changed property's signal.
    void writeDeductionDay(uint day);
    void writeRecurring(uint recurring);
    void writeRateLimit(double limit);
    void writeCountLimit(qulonglong limit);
    void writeNumeric(bool numeric);
    template<typename E> static QString keyOf(uint value);

    ChargesTypeComboBoxListModel *m_typeModel = nullptr;
    WeekDayComboBoxListModel *m_dayModel = nullptr;
    RecurringComboBoxListModel *m_recurringModel = nullptr;
    uint m_type = uint(ChargesTypeComboBoxListModel::Type::Deduction);
    uint m_deductionDay = 0;
    uint m_recurring = 0;
    DB::ForeignKey m_accountId;
    DB::ForeignKey m_chargesCodeId;
    QString m_description;
    DB::ForeignKey m_userId;
    DB::ForeignKey m_invoicingCompanyId;
    double m_rate = 0;
    double m_rateLimit = 0;
    qulonglong m_countLimit = 0;
    QDate m_startDate;
    QDate m_endDate;
    bool m_numeric = false;
    // The kind of limit follows the count until something picks one.
    bool m_numericFollowsCount = true;
    bool m_dayAvailable = false;
};
