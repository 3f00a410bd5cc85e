#pragma once

#include "ReportsModel.h"

#include <QDate>
#include <QPointer>

class ComboBoxListModel;
class DriverGroupsListModel;
class HttpRequest;
class MultiComboBoxModel;
class TableModel;

// The tolls report: the toll transactions of a period for the listed
// trucks, drivers or coordinators, narrowed to some transponders and driver
// groups when given, with the service's totals per truck and transponder
// and the grand total. The full report shows and exports the transactions,
// the short one the totals per truck.
class TollsReportsListModel : public ReportsModel
{
    Q_OBJECT
    Q_PROPERTY(TableModel *reportModel READ reportModel CONSTANT)
    Q_PROPERTY(TableModel *tollsTotalModel READ tollsTotalModel CONSTANT)
    Q_PROPERTY(TableModel *totalModel READ totalModel CONSTANT)
    Q_PROPERTY(MultiComboBoxModel *driverGroupsModel READ driverGroupsModel CONSTANT)
    Q_PROPERTY(QDate dateFrom READ dateFrom WRITE setDateFrom NOTIFY dateFilterChanged FINAL)
    Q_PROPERTY(QDate dateTo READ dateTo WRITE setDateTo NOTIFY dateFilterChanged FINAL)
    Q_PROPERTY(QString transponders READ transponders WRITE setTransponders NOTIFY transpondersChanged FINAL)
    Q_PROPERTY(bool fullReport READ fullReport WRITE setFullReport NOTIFY fullReportChanged FINAL)
    Q_PROPERTY(int filterType READ filterType WRITE setFilterType NOTIFY filterChanged)
    Q_PROPERTY(ComboBoxListModel *filtersModel READ filtersModel CONSTANT)

public:
    enum class FilterType {
        Trucks = 0,
        Drivers = 1,
        Coordinators = 2,
    };
    Q_ENUM(FilterType)

    explicit TollsReportsListModel(QObject *parent = nullptr);

    TableModel *reportModel() const { return m_report; }
    TableModel *tollsTotalModel() const { return m_byTruck; }
    TableModel *totalModel() const { return m_total; }
    MultiComboBoxModel *driverGroupsModel() const;
    ComboBoxListModel *filtersModel() const { return m_filters; }
    QDate dateFrom() const { return m_dateFrom; }
    QDate dateTo() const { return m_dateTo; }
    QString transponders() const { return m_transponders; }
    bool fullReport() const { return m_fullReport; }
    int filterType() const { return m_filterType; }

    void setDateFrom(const QDate &date);
    void setDateTo(const QDate &date);
    void setTransponders(const QString &transponders);
    void setFullReport(bool full);
    // Only the three filter types are taken.
    void setFilterType(int type);

    static QString getFilterText(FilterType filter);
    // The transponders as the report sends them: split at commas, blanks
    // around each trimmed, empty parts dropped; one empty value (no
    // filter) when none is left.
    static QStringList transponderValues(const QString &text);

    using ReportsModel::addItem;
    Q_INVOKABLE void addItem(const QString &id, const QString &text);
    Q_INVOKABLE void addAll() override;
    Q_INVOKABLE void addAllForPeriod();
    Q_INVOKABLE void calculate();
    Q_INVOKABLE void clearAll();

    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

Q_SIGNALS:
    void fullReportChanged();
    void filterChanged();
    void dateFilterChanged();
    void transpondersChanged();

protected:
    void handleResponse(const HttpResult &result) override;
    void reportToPdf(const QUrl &fileUrl, std::function<void(bool)> done, bool completeReport) override;
    QByteArray reportToXlsx() override;
    void clearReport() override;

private:
    void addAllItems(bool forPeriod);

    TableModel *m_report = nullptr;
    TableModel *m_byTruck = nullptr;
    TableModel *m_total = nullptr;
    DriverGroupsListModel *m_groups = nullptr;
    ComboBoxListModel *m_filters = nullptr;
    QDate m_dateFrom;
    QDate m_dateTo;
    QString m_transponders;
    bool m_fullReport = true;
    int m_filterType = 0;
};
