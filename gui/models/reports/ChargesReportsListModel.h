#pragma once

#include "ReportsModel.h"

#include <QDate>

class DriverGroupsLoader;
class MultiComboBoxModel;
class TableModel;

// The driver charges report: every deduction, reimbursement and earning
// booked to the listed drivers in a period (optionally of some driver
// groups, charge types and subtypes, or one charges code), the sums per
// driver by type and the sums of the three types, as the service computes
// them. The full report lists the charges, the short one the drivers' sums;
// the grand totals stand under both. The total columns of the types the
// filter leaves out are hidden.
class ChargesReportsListModel : public ReportsModel
{
    Q_OBJECT
    Q_PROPERTY(TableModel *reportModel READ reportModel CONSTANT)
    Q_PROPERTY(TableModel *chargesTotalModel READ chargesTotalModel CONSTANT)
    Q_PROPERTY(TableModel *totalModel READ totalModel CONSTANT)
    Q_PROPERTY(MultiComboBoxModel *driverGroupsModel READ driverGroupsModel CONSTANT)
    Q_PROPERTY(MultiComboBoxModel *typesModel READ typesModel CONSTANT)
    Q_PROPERTY(MultiComboBoxModel *subtypesModel READ subtypesModel CONSTANT)
    Q_PROPERTY(QDate dateFrom READ dateFrom WRITE setDateFrom NOTIFY dateFromChanged)
    Q_PROPERTY(QDate dateTo READ dateTo WRITE setDateTo NOTIFY dateToChanged)
    Q_PROPERTY(QString chargesCodeId READ chargesCodeId WRITE setChargesCodeId NOTIFY chargesCodeIdChanged)
    Q_PROPERTY(bool deductionsVisible READ deductionsVisible NOTIFY totalValueVisibleChanged)
    Q_PROPERTY(bool reimbursementsVisible READ reimbursementsVisible NOTIFY totalValueVisibleChanged)
    Q_PROPERTY(bool earningsVisible READ earningsVisible NOTIFY totalValueVisibleChanged)
    Q_PROPERTY(bool fullReport READ fullReport WRITE setFullReport NOTIFY fullReportChanged)

public:
    enum TypeSubtype {
        DeductionWithout = 1,
        DeductionEscrow = 2,
        DeductionAdvance = 3,
        ReimbursementWithout = 4,
        ReimbursementEscrow = 5,
        EarningsWithout = 6,
        EarningsAdvance = 7,
    };
    Q_ENUM(TypeSubtype)

    explicit ChargesReportsListModel(QObject *parent = nullptr);

    TableModel *reportModel() const { return m_charges; }
    TableModel *chargesTotalModel() const { return m_drivers; }
    TableModel *totalModel() const { return m_total; }
    MultiComboBoxModel *driverGroupsModel() const { return m_groups; }
    MultiComboBoxModel *typesModel() const { return m_types; }
    MultiComboBoxModel *subtypesModel() const { return m_subtypes; }
    QDate dateFrom() const { return m_dateFrom; }
    QDate dateTo() const { return m_dateTo; }
    QString chargesCodeId() const { return m_chargesCodeId; }
    bool fullReport() const { return m_fullReport; }
    bool deductionsVisible() const { return typeShown(1); }
    bool reimbursementsVisible() const { return typeShown(2); }
    bool earningsVisible() const { return typeShown(3); }

    void setDateFrom(const QDate &date);
    void setDateTo(const QDate &date);
    void setChargesCodeId(const QString &id);
    void setFullReport(bool full);

    static QString getSubtypeName(TypeSubtype subtype);

    Q_INVOKABLE void addItem(const QString &id, const QString &fullName, const QString &payToName);
    Q_INVOKABLE void addAll() override;
    Q_INVOKABLE void addAllCompanyDrivers();
    Q_INVOKABLE void addAllOwnerOperators();
    Q_INVOKABLE void addAllLeasePurchaseDrivers();
    Q_INVOKABLE void calculate();
    Q_INVOKABLE void fillSubtype();

    // A removal clears the shown report (remove(row) of the page comes here).
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

Q_SIGNALS:
    void chargesCodeIdChanged();
    void dateFromChanged();
    void dateToChanged();
    void totalValueVisibleChanged();
    void fullReportChanged();

protected:
    void handleResponse(const HttpResult &result) override;
    void reportToPdf(const QUrl &fileUrl, std::function<void(bool)> done, bool completeReport) override;
    QByteArray reportToXlsx() override;
    void clearReport() override;

private:
    bool typeShown(int type) const;
    void typesChanged();
    // A `DriverModel::Type`; None lists every type.
    void addAllDrivers(int type);
    // The code to filter by, empty when none is chosen.
    QString chosenCode() const;

    TableModel *m_charges = nullptr;
    TableModel *m_drivers = nullptr;
    TableModel *m_total = nullptr;
    MultiComboBoxModel *m_groups = nullptr;
    DriverGroupsLoader *m_groupsLoader = nullptr;
    MultiComboBoxModel *m_types = nullptr;
    MultiComboBoxModel *m_subtypes = nullptr;
    QDate m_dateFrom;
    QDate m_dateTo;
    QString m_chargesCodeId;
    bool m_fullReport = true;
    // Bumped by each add-all: an older list answer finds another number.
};
