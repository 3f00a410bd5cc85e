#pragma once

#include "ReportsModel.h"

#include <QDate>
#include <QPointer>

class HttpRequest;
class MultiComboBoxModel;
class TableModel;

// The mileage report: for the listed trucks and a period (by pickup or by
// delivery date), the miles each truck drove in each state (total, empty,
// loaded), its gallons and miles per gallon, and for one state the tax that
// a given rate yields; a line of totals below. The service computes every
// figure. A change of any input clears the shown result.
class MileageReportsListModel : public ReportsModel
{
    Q_OBJECT
    Q_PROPERTY(TableModel *mileageModel READ mileageModel CONSTANT)
    Q_PROPERTY(TableModel *totalModel READ totalModel CONSTANT)
    Q_PROPERTY(MultiComboBoxModel *statesModel READ statesModel CONSTANT)
    Q_PROPERTY(QDate dateFrom READ dateFrom WRITE setDateFrom NOTIFY dateFilterChanged)
    Q_PROPERTY(QDate dateTo READ dateTo WRITE setDateTo NOTIFY dateFilterChanged)
    Q_PROPERTY(double taxRate READ taxRate WRITE setTaxRate NOTIFY taxRateChanged)
    Q_PROPERTY(bool calculateByDeliveryDate READ calculateByDeliveryDate WRITE setCalculateByDeliveryDate NOTIFY
            dateFilterChanged)

public:
    // The positions of the tax columns in the report and the totals table.
    static constexpr int taxColumn = 7;
    static constexpr int totalTaxColumn = 5;

    explicit MileageReportsListModel(QObject *parent = nullptr);

    TableModel *mileageModel() const { return m_report; }
    TableModel *totalModel() const { return m_total; }
    MultiComboBoxModel *statesModel() const { return m_states; }
    QDate dateFrom() const { return m_dateFrom; }
    QDate dateTo() const { return m_dateTo; }
    double taxRate() const { return m_taxRate; }
    bool calculateByDeliveryDate() const { return m_byDelivery; }

    void setDateFrom(const QDate &date);
    void setDateTo(const QDate &date);
    // A rate that is no number (an emptied field) counts as 0.
    void setTaxRate(double rate);
    void setCalculateByDeliveryDate(bool byDelivery);

    using ReportsModel::addItem;
    Q_INVOKABLE void addItem(const QString &id, const QString &unitNumber);
    Q_INVOKABLE void addAllForPeriod();
    Q_INVOKABLE void addAll() override;
    Q_INVOKABLE void select();
    Q_INVOKABLE void hideTaxRateColumn(bool hide);

    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    // Clears the results: the frame's reset (a running report is cancelled).
    void clearAll();

Q_SIGNALS:
    void dateFilterChanged();
    void taxRateChanged();

protected:
    void handleResponse(const HttpResult &result) override;
    void reportToPdf(const QUrl &fileUrl, std::function<void(bool)> done, bool completeReport) override;
    QByteArray reportToXlsx() override;
    void clearReport() override;

private:
    void addAllItems(bool forPeriod);

    TableModel *m_report = nullptr;
    TableModel *m_total = nullptr;
    MultiComboBoxModel *m_states = nullptr;
    QDate m_dateFrom;
    QDate m_dateTo;
    double m_taxRate = 0;
    bool m_byDelivery = true;
};
