#pragma once

#include "PreparedItems.h"
#include "SettlementItemsListModel.h"
#include "SettlementsInterface.h"

#include <QList>
#include <QUrl>

class HttpResult;
class SettlementsStaffListModel;

// The settlement of one staff user in a staff pay run: the user's unsettled
// charges and recurring charges up to the cutoff date, and the totals, whose
// paycheck is the user's flat payment for the run. Including a charge,
// leaving it out and paid marks go to the service at once and the charges
// are fetched again; a new flat payment goes to the staff list for the run
// total. process() posts the settlement; exportToFile() saves the service's
// preview of it. The parent is the pay run's staff list.
class SettlementsStaffModel : public SettlementsInterface
{
    Q_OBJECT
    Q_PROPERTY(SettlementItemsListModel *chargesModel READ chargesModel CONSTANT)
    Q_PROPERTY(TableModel *deductionsModel READ deductionsModel CONSTANT)
    Q_PROPERTY(bool showHiddenCharges READ showHiddenCharges WRITE setShowHiddenCharges NOTIFY
            showHiddenChargesChanged)
    Q_PROPERTY(double flatPayment READ flatPayment WRITE setFlatPayment NOTIFY flatPaymentChanged)

public:
    SettlementsStaffModel(const QString &id, QObject *parent);
    ~SettlementsStaffModel() override;

    SettlementItemsListModel *chargesModel() const { return m_chargesModel; }
    TableModel *deductionsModel() const { return m_deductionsModel; }
    bool showHiddenCharges() const { return m_showHiddenCharges; }
    void setShowHiddenCharges(bool show);
    double flatPayment() const { return m_flatPayment; }
    void setFlatPayment(double value);

    DB::ForeignKey userId() const { return m_userId; }
    const QList<ChargeMark> &chargeMarks() const { return m_chargeMarks; }
    double deductions() const { return m_deductions; }
    double reimbursements() const { return m_reimbursements; }
    double earnings() const { return m_earnings; }

    Q_INVOKABLE void markChargesPaid(const QString &id = QString(), bool paid = true);
    Q_INVOKABLE void exportToFile(const QUrl &fileUrl);

    HttpParams settlementObject() const;
    void fillChargesTable();
    void fillDeductionsTable(const QList<QVariant> &recurring);
    void fillTotalTable();

public Q_SLOTS:
    void select() override;
    void process(const DB::ForeignKey &jobId, bool sendImmediately) override;

Q_SIGNALS:
    void showHiddenChargesChanged();
    void flatPaymentChanged();

private:
    SettlementsStaffListModel *staffList() const;
    void handleFill(quint64 generation, const HttpResult &result);
    void flatPaymentWritten();
    int markIndex(quint32 id) const;
    void checkedOne(const QString &id, bool checked);
    void checkedMany(const QStringList &ids, bool all, bool checked);
    void requestMarkInclude(const QStringList &ids, bool include, quint32 single = 0);
    void afterChange(const HttpResult &result);

    bool m_showHiddenCharges = false;
    double m_flatPayment = 0;
    const DB::ForeignKey m_userId;
    SettlementItemsListModel *m_chargesModel = nullptr;
    SettlementItemsListModel *m_deductionsModel = nullptr;
    QList<ChargeMark> m_chargeMarks;
    double m_paycheck = 0;
    double m_deductions = 0;
    double m_reimbursements = 0;
    double m_earnings = 0;
    // The latest fetch, and the text of a failed answer that no later answer
    // has replaced (nothing is posted meanwhile).
    quint64 m_fillGeneration = 0;
    QString m_failure;
    bool m_failed = false;
    bool m_posting = false;
};
