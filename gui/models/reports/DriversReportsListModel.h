#pragma once

#include "ReportsModel.h"

#include <QDate>

#include <utility>

class DriverGroupsLoader;
class MultiComboBoxModel;
class TableModel;

// The drivers report: for the listed drivers and a period, the gross pay,
// the miles and the gross per mile of every order (or leg) they drove, of
// each driver and of them all, as the service computes them; optionally of
// one invoicing company and some driver groups. The full report lists the
// orders, the short one the drivers; the grand total stands under both.
class DriversReportsListModel : public ReportsModel
{
    Q_OBJECT
    Q_PROPERTY(TableModel *reportModel READ reportModel CONSTANT)
    Q_PROPERTY(TableModel *driversTotalModel READ driversTotalModel CONSTANT)
    Q_PROPERTY(TableModel *totalModel READ totalModel CONSTANT)
    Q_PROPERTY(MultiComboBoxModel *driverGroupsModel READ driverGroupsModel CONSTANT)
    Q_PROPERTY(bool fullReport READ fullReport WRITE setFullReport NOTIFY fullReportChanged FINAL)
    Q_PROPERTY(
        bool calculateByDeliveryDate READ calculateByDeliveryDate WRITE setCalculateByDeliveryDate FINAL)
    Q_PROPERTY(bool calculateByOrder READ calculateByOrder WRITE setCalculateByOrder FINAL)
    Q_PROPERTY(QDate dateFrom READ dateFrom WRITE setDateFrom NOTIFY dateFromChanged FINAL)
    Q_PROPERTY(QDate dateTo READ dateTo WRITE setDateTo NOTIFY dateToChanged FINAL)
    Q_PROPERTY(QString companyId READ companyId WRITE setCompanyId FINAL)

public:
    explicit DriversReportsListModel(QObject *parent = nullptr);

    TableModel *reportModel() const { return m_lines; }
    TableModel *driversTotalModel() const { return m_drivers; }
    TableModel *totalModel() const { return m_total; }
    MultiComboBoxModel *driverGroupsModel() const { return m_groups; }
    bool fullReport() const { return m_fullReport; }
    bool calculateByDeliveryDate() const { return m_byDelivery; }
    bool calculateByOrder() const { return m_byOrder; }
    QDate dateFrom() const { return m_dateFrom; }
    QDate dateTo() const { return m_dateTo; }
    QString companyId() const { return m_companyId; }

    void setFullReport(bool full);
    void setCalculateByDeliveryDate(bool byDelivery) { m_byDelivery = byDelivery; }
    void setCalculateByOrder(bool byOrder) { m_byOrder = byOrder; }
    void setDateFrom(const QDate &date);
    void setDateTo(const QDate &date);
    void setCompanyId(const QString &id);

    Q_INVOKABLE void addItem(const QString &id, const QString &fullName);
    Q_INVOKABLE void addAll() override;
    Q_INVOKABLE void addAllCompanyDrivers();
    Q_INVOKABLE void addAllOwnerOperators();
    Q_INVOKABLE void addAllLeasePurchaseDrivers();
    Q_INVOKABLE void addTotalMilesPayMethodDrivers();
    Q_INVOKABLE void addLoadedMilesPayMethodDrivers();
    Q_INVOKABLE void addPercentPayMethodDrivers();
    Q_INVOKABLE void addFlatSalaryPayMethodDrivers();
    Q_INVOKABLE void addGuaranteedMilesPayMethodDrivers();
    Q_INVOKABLE void add1099TaxFormDrivers();
    Q_INVOKABLE void addW2TaxFormDrivers();
    Q_INVOKABLE void select();
    // The order of a display row of the lines table; 0 when none.
    Q_INVOKABLE uint orderId(int selectedRow) const;

    // Replaces the list by the drivers of the period the service names, of
    // the kind `filter` names (none when its name is empty).
    void addAllDrivers(const std::pair<QString, QString> &filter);
    // A removal clears the shown report (remove(row) of the page comes here).
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

Q_SIGNALS:
    void dateFromChanged();
    void dateToChanged();
    void fullReportChanged();

protected:
    void handleResponse(const HttpResult &result) override;
    void reportToPdf(const QUrl &fileUrl, std::function<void(bool)> done, bool completeReport) override;
    QByteArray reportToXlsx() override;
    void clearReport() override;

private:
    // The company to filter by, empty when none is chosen.
    QString chosenCompany() const;

    TableModel *m_lines = nullptr;
    TableModel *m_drivers = nullptr;
    TableModel *m_total = nullptr;
    MultiComboBoxModel *m_groups = nullptr;
    DriverGroupsLoader *m_groupsLoader = nullptr;
    bool m_fullReport = true;
    bool m_byDelivery = true;
    bool m_byOrder = true;
    QDate m_dateFrom;
    QDate m_dateTo;
    QString m_companyId;
    // Bumped by each add-all: an older list answer finds another number.
};
