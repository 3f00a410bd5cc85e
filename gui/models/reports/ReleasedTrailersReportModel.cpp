/*
 * Supplies the period for a trailer report whose other work is done in TrailerReleaseReport. The
 * dates start at the last 15 days, a changed date clears the result, and the same two dates go
 * into the query through addPeriod() and into the printed title through addTitle().
 */
#include "ReleasedTrailersReportModel.h"

#include "models/tables/HtmlReportBuilder.h"
#include "tools/converters/DateHelper.h"

ReleasedTrailersReportModel::ReleasedTrailersReportModel(QObject *parent)
    : TrailerReleaseReport(parent, "ReleasedTrailersReportModel", true)
{
    const QDate today = DateHelper::currentServerDate();
    m_dateFrom = today.addDays(-15);
    m_dateTo = today;
}

QString ReleasedTrailersReportModel::getTrailerTypeName(TrailersType type)
{
    switch (type) {
    case All:
        return tr("All");
    case Empty:
        return tr("Empty");
    case Loaded:
        return tr("Loaded");
    }
    return QString();
}

void ReleasedTrailersReportModel::setDateFrom(const QDate &date)
{
    if (m_dateFrom == date)
        return;
    m_dateFrom = date;
    clear();
    Q_EMIT dateFromChanged();
}

void ReleasedTrailersReportModel::setDateTo(const QDate &date)
{
    // An invalid date is ignored, so the former end date and the result both stay; setDateFrom()
    // has no such test.
    if (!date.isValid() || m_dateTo == date)
        return;
    m_dateTo = date;
    clear();
    Q_EMIT dateToChanged();
}

void ReleasedTrailersReportModel::addPeriod(QList<std::pair<QString, QString>> &query) const
{
    query.append({ QStringLiteral("dateFrom"), m_dateFrom.toString(Qt::ISODate) });
    query.append({ QStringLiteral("dateTo"), m_dateTo.toString(Qt::ISODate) });
}

void ReleasedTrailersReportModel::addTitle(HtmlReportBuilder &builder) const
{
    builder.title(tr("Trailers Report"), m_dateFrom, m_dateTo);
}

#include "moc_ReleasedTrailersReportModel.cpp"
