#pragma once

#include "ReportsModel.h"

#include <QDate>

class MultiComboBoxModel;
class TableModel;

// The drop-trailer report: the trailers dropped at locations in a period,
// for one trailer, one location or some states when chosen, with the days
// each stood idle, and over the whole answer the trailers on the pool and
// their average days idle. A change of a filter clears the shown result on
// the next pass of the event loop.
class DropTrailerReportModel : public ReportsModel
{
    Q_OBJECT
    Q_PROPERTY(TableModel *reportModel READ reportModel CONSTANT)
    Q_PROPERTY(MultiComboBoxModel *statesModel READ statesModel CONSTANT)
    Q_PROPERTY(QDate dateFrom READ dateFrom WRITE setDateFrom NOTIFY filtersChanged)
    Q_PROPERTY(QDate dateTo READ dateTo WRITE setDateTo NOTIFY filtersChanged)
    Q_PROPERTY(QString trailersOnPool READ trailersOnPool NOTIFY totalValueChanged)
    Q_PROPERTY(QString averageDaysIdle READ averageDaysIdle NOTIFY totalValueChanged)
    Q_PROPERTY(QString trailerId READ trailerId WRITE setTrailerId NOTIFY filtersChanged FINAL)
    Q_PROPERTY(QString locationId READ locationId WRITE setLocationId NOTIFY filtersChanged FINAL)
    Q_PROPERTY(QString trailerName MEMBER m_trailerName FINAL)
    Q_PROPERTY(QString locationName MEMBER m_locationName FINAL)

public:
    explicit DropTrailerReportModel(QObject *parent = nullptr);

    TableModel *reportModel() const { return m_table; }
    MultiComboBoxModel *statesModel() const { return m_states; }
    QDate dateFrom() const { return m_dateFrom; }
    QDate dateTo() const { return m_dateTo; }
    QString trailerId() const { return m_trailerId; }
    QString locationId() const { return m_locationId; }
    QString trailersOnPool() const { return QString::number(m_trailerCount); }
    QString averageDaysIdle() const { return QString::number(m_averageDaysIdle, 'f', 3); }

    void setDateFrom(const QDate &date);
    void setDateTo(const QDate &date);
    void setTrailerId(const QString &id);
    void setLocationId(const QString &id);
    void clearTotals();

    Q_INVOKABLE void calculate();

Q_SIGNALS:
    void filtersChanged();
    void totalValueChanged();

protected:
    void handleResponse(const HttpResult &result) override;
    void reportToPdf(const QUrl &fileUrl, std::function<void(bool)> done, bool completeReport) override;
    QByteArray reportToXlsx() override;
    void clearReport() override;

private:
    TableModel *m_table = nullptr;
    MultiComboBoxModel *m_states = nullptr;
    QDate m_dateFrom;
    QDate m_dateTo;
    QString m_trailerId;
    QString m_locationId;
    QString m_trailerName;
    QString m_locationName;
    int m_trailerCount = 0;
    double m_averageDaysIdle = 0;
    int m_pendingResets = 0; // filter changes not yet acted on
};
