#pragma once

#include "TrailerReleaseReport.h"


// The trailers released from their drops in a period, with the date and the
// user of each release.
class ReleasedTrailersReportModel : public TrailerReleaseReport
{
    Q_OBJECT
    Q_PROPERTY(QDate dateFrom READ dateFrom WRITE setDateFrom NOTIFY dateFromChanged FINAL)
    Q_PROPERTY(QDate dateTo READ dateTo WRITE setDateTo NOTIFY dateToChanged FINAL)

public:
    enum TrailersType { All = 1, Empty = 2, Loaded = 3 };
    Q_ENUM(TrailersType)

    explicit ReleasedTrailersReportModel(QObject *parent = nullptr);

    static QString getTrailerTypeName(TrailersType type);

    QDate dateFrom() const { return m_dateFrom; }
    QDate dateTo() const { return m_dateTo; }
    void setDateFrom(const QDate &date);
    // An invalid date is ignored: the period keeps its end.
    void setDateTo(const QDate &date);

Q_SIGNALS:
    void dateFromChanged();
    void dateToChanged();

protected:
    void addPeriod(QList<std::pair<QString, QString>> &query) const override;
    void addTitle(HtmlReportBuilder &builder) const override;

private:
    QDate m_dateFrom;
    QDate m_dateTo;
};
