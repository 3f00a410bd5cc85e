#pragma once

#include "ReportsModel.h"

#include <QDate>
#include <QMap>
#include <QVariant>

class TableModel;

// The dispatch report: for the listed coordinators and a period, the orders
// they dispatched (rate, total with accessorials, the drivers' gross pay,
// miles, average rate per mile, margin), with totals per truck, per
// coordinator and over all, as the service computes them. The full report
// shows the orders above the truck totals, the short one the truck totals
// above the coordinator totals; the grand total stands under both.
class DispatchReportsTableModel : public ReportsModel
{
    Q_OBJECT
    Q_PROPERTY(TableModel *reportModel READ reportModel CONSTANT)
    Q_PROPERTY(TableModel *longTotalModel READ longTotalModel CONSTANT)
    Q_PROPERTY(TableModel *shortTotalModel READ shortTotalModel CONSTANT)
    Q_PROPERTY(TableModel *totalModel READ totalModel CONSTANT)
    Q_PROPERTY(
        bool calculateByOrder READ calculateByOrder WRITE setCalculateByOrder NOTIFY calculateByOrderChanged)
    Q_PROPERTY(bool fullReport READ fullReport WRITE setFullReport NOTIFY fullReportChanged)
    Q_PROPERTY(bool calculateByDeliveryDate READ calculateByDeliveryDate WRITE setCalculateByDeliveryDate
            NOTIFY calculateByDeliveryDateChanged)
    Q_PROPERTY(QDate dateFrom READ dateFrom WRITE setDateFrom NOTIFY dateFromChanged)
    Q_PROPERTY(QDate dateTo READ dateTo WRITE setDateTo NOTIFY dateToChanged)

public:
    explicit DispatchReportsTableModel(QObject *parent = nullptr);

    TableModel *reportModel() const { return m_orders; }
    TableModel *longTotalModel() const { return m_trucks; }
    TableModel *shortTotalModel() const { return m_coordinators; }
    TableModel *totalModel() const { return m_total; }
    bool calculateByOrder() const { return m_byOrder; }
    bool fullReport() const { return m_fullReport; }
    bool calculateByDeliveryDate() const { return m_byDelivery; }
    QDate dateFrom() const { return m_dateFrom; }
    QDate dateTo() const { return m_dateTo; }

    void setCalculateByOrder(bool byOrder);
    void setFullReport(bool full);
    void setCalculateByDeliveryDate(bool byDelivery);
    void setDateFrom(const QDate &date);
    void setDateTo(const QDate &date);

    Q_INVOKABLE void select();
    Q_INVOKABLE void addItem(const QString &id, const QString &name);
    Q_INVOKABLE void addAll() override;
    // The order of a display row of the orders table; 0 when none.
    Q_INVOKABLE uint orderId(int selectedRow) const;

    void fillDispatchReports(const QList<QVariant> &rows);
    void fillDispatchTotal(const QList<QVariant> &rows);
    void fillDispatchShortTotal(const QList<QVariant> &rows);
    void fillTotal(const QMap<QString, QVariant> &report);

Q_SIGNALS:
    void calculateByOrderChanged();
    void fullReportChanged();
    void calculateByDeliveryDateChanged();
    void dateFromChanged();
    void dateToChanged();

protected:
    void handleResponse(const HttpResult &result) override;
    void reportToPdf(const QUrl &fileUrl, std::function<void(bool)> done, bool completeReport) override;
    QByteArray reportToXlsx() override;
    void clearReport() override;

private:
    TableModel *m_orders = nullptr;
    TableModel *m_trucks = nullptr;
    TableModel *m_coordinators = nullptr;
    TableModel *m_total = nullptr;
    bool m_byOrder = false;
    bool m_fullReport = true;
    bool m_byDelivery = true;
    QDate m_dateFrom;
    QDate m_dateTo;
    // Bumped by each add-all: an older list answer finds another number.
};
