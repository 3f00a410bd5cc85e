/*
 * Gives the shared reading flow its engine-hours parts: the page, the collection path, the start
 * values and the body sent on save.
 */
#include "TrailerEngineHourModel.h"

#include "tools/converters/DateHelper.h"

TrailerEngineHourModel::TrailerEngineHourModel(QObject *parent)
    : ReadingModel(QStringLiteral("qrc:///qml/pages/edit/TrailerEngineHoursPage.qml"),
        QStringLiteral("trailers/%1/engine-hours"), parent)
{ }

void TrailerEngineHourModel::setHours(int hours)
{
    if (m_hours == hours)
        return;
    m_hours = hours;
    Q_EMIT dataChanged();
}

void TrailerEngineHourModel::setDate(const QDateTime &date)
{
    if (m_date == date)
        return;
    m_date = date;
    Q_EMIT dataChanged();
}

void TrailerEngineHourModel::resetNew()
{
    // Written straight to the fields, not through the setters, since loadNew emits dataChanged
    // once for both.
    m_hours = 0;
    m_date = DateHelper::currentServerDateTime();
}

HttpParams TrailerEngineHourModel::body() const
{
    HttpParams params;
    params.insert(QStringLiteral("engineHours"), m_hours);
    params.insert(QStringLiteral("date"), m_date);
    // The trailer is named in the body as well as in the path, both from the same owner key.
    params.insert(QStringLiteral("trailerId"), owner());
    return params;
}

#include "moc_TrailerEngineHourModel.cpp"
