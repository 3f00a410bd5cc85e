#pragma once

#include "ReportsModel.h"

#include <QDate>

class TableModel;
class TrucksReportTableModel;

// The trucks report: for the listed trucks (or the trucks of the listed
// coordinators) and a period, what each movement and each truck earned and
// cost, and the fleet's totals, as the service computes them; optionally of
// one invoicing company. The full report lists the movements, the short one
// the trucks, each row in its truck group's colour.
class TrucksReportsListModel : public ReportsModel
{
    Q_OBJECT
    Q_PROPERTY(TableModel *reportModel READ reportModel CONSTANT)
    Q_PROPERTY(TableModel *trucksTotalModel READ trucksTotalModel CONSTANT)
    Q_PROPERTY(TableModel *totalModel READ totalModel CONSTANT)
    Q_PROPERTY(QDate dateFrom READ dateFrom WRITE setDateFrom NOTIFY dateFromChanged)
    Q_PROPERTY(QDate dateTo READ dateTo WRITE setDateTo NOTIFY dateToChanged)
    Q_PROPERTY(bool calculateByDeliveryDate READ calculateByDeliveryDate WRITE setCalculateByDeliveryDate)
    Q_PROPERTY(
        bool calculateByTruck READ calculateByTruck WRITE setCalculateByTruck NOTIFY calculateByTruckChanged)
    Q_PROPERTY(bool fullReport READ fullReport WRITE setFullReport NOTIFY fullReportChanged)
    Q_PROPERTY(QString companyId READ companyId WRITE setCompanyId)

public:
    explicit TrucksReportsListModel(QObject *parent = nullptr);

    TableModel *reportModel() const;
    TableModel *trucksTotalModel() const;
    TableModel *totalModel() const { return m_total; }
    QDate dateFrom() const { return m_dateFrom; }
    QDate dateTo() const { return m_dateTo; }
    bool calculateByDeliveryDate() const { return m_byDelivery; }
    bool calculateByTruck() const { return m_byTruck; }
    bool fullReport() const { return m_fullReport; }
    QString companyId() const { return m_companyId; }

    void setDateFrom(const QDate &date);
    void setDateTo(const QDate &date);
    void setCalculateByDeliveryDate(bool byDelivery) { m_byDelivery = byDelivery; }
    void setCalculateByTruck(bool byTruck);
    void setFullReport(bool full);
    void setCompanyId(const QString &id);

    // A truck (with the invoicing company it names) or a coordinator.
    Q_INVOKABLE void addItem(const QString &id, const QString &text, const QString &companyId);
    Q_INVOKABLE void addItem(const QString &id, const QString &text) { addItem(id, text, QString()); }
    Q_INVOKABLE void addAll() override;
    Q_INVOKABLE void addAllForPeriod();
    Q_INVOKABLE void select();
    // The order of a display row of the movements table; 0 when none.
    Q_INVOKABLE uint orderId(int selectedRow) const;

    void addAllItems(bool forPeriod);
    // A removal clears the shown report (remove(row) of the page comes here).
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

Q_SIGNALS:
    void dateFromChanged();
    void dateToChanged();
    void calculateByTruckChanged();
    void fullReportChanged();

protected:
    void handleResponse(const HttpResult &result) override;
    void reportToPdf(const QUrl &fileUrl, std::function<void(bool)> done, bool completeReport) override;
    QByteArray reportToXlsx() override;
    void clearReport() override;

private:
    TrucksReportTableModel *m_movements = nullptr;
    TrucksReportTableModel *m_trucks = nullptr;
    TableModel *m_total = nullptr;
    QDate m_dateFrom;
    QDate m_dateTo;
    bool m_byDelivery = true;
    bool m_byTruck = true;
    bool m_fullReport = true;
    QString m_companyId;
    // Bumped by each add-all: an older list answer finds another number.
};
