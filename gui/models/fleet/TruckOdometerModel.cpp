/*
 * Holds the editable values of one odometer reading and turns them into request parameters, on top
 * of ReadingModel, which gets the page and the path template. The setters emit dataChanged() only
 * when a value really changes, so writing back the same value does not notify again.
 */
#include "TruckOdometerModel.h"

#include "tools/converters/DateHelper.h"

TruckOdometerModel::TruckOdometerModel(QObject *parent)
    : ReadingModel(QStringLiteral("qrc:///qml/pages/edit/TruckOdometerPage.qml"),
        QStringLiteral("trucks/%1/odometers"), parent)
{ }

void TruckOdometerModel::setDate(const QDateTime &date)
{
    if (m_date == date)
        return;
    m_date = date;
    Q_EMIT dataChanged();
}

void TruckOdometerModel::setOdometer(int odometer)
{
    if (m_odometer == odometer)
        return;
    m_odometer = odometer;
    Q_EMIT dataChanged();
}

void TruckOdometerModel::setComment(const QString &comment)
{
    if (m_comment == comment)
        return;
    m_comment = comment;
    Q_EMIT dataChanged();
}

void TruckOdometerModel::resetNew()
{
    // Assigned directly, not through the setters, so this method itself emits nothing. The date
    // starts at the server's current time.
    m_date = DateHelper::currentServerDateTime();
    m_odometer = 0;
    m_comment.clear();
}

HttpParams TruckOdometerModel::body() const
{
    HttpParams params;
    // The page's comment is the record's "comments".
    params.insert(QStringLiteral("comments"), m_comment);
    params.insert(QStringLiteral("odometer"), m_odometer);
    params.insert(QStringLiteral("date"), m_date);
    params.insert(QStringLiteral("truckId"), owner());
    return params;
}

#include "moc_TruckOdometerModel.cpp"
