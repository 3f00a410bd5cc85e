/*
 * Feeds the trucks table over HTTP and keeps the week, the filters and the day or calendar view in
 * step with it. Filter setters store their value and emit filtersChanged, which leads through
 * applyFilters to select(); the stored state then goes out in extraQueryParameters. A result
 * passes through handleResult, which builds one calendar items model per row before the base class
 * takes the rows. Column changes run through detectCalendar to setCalendarEnabled, and
 * m_switchingColumns keeps the two from calling each other in circles. Row getters read the extra
 * fields by their position in the enum.
 */
#include "TrucksPlanningListModel.h"

#include "PlanningCalendarDaysModel.h"
#include "PlanningCalendarHoursModel.h"
#include "PlanningCalendarItemsModel.h"
#include "models/planning/HttpTruckPlanningListRequest.h"
#include "models/tables/ActiveColumnsModel.h"
#include "models/tables/ColumnsModel.h"
#include "tools/converters/DateHelper.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

namespace {

// The per-row values after the shown columns, in extraFields() order.
enum TrucksPlanningListModelExtra {
    Id,
    TrucksPlanningListModelDriverName,
    DriverPhone,
    TrucksPlanningListModelDriverId,
    TrucksPlanningListModelCoDriverId,
    TrailerId,
    LastMovementOrderId,
    CompanyId,
    PostingData,
    IsLastMessageFromChat,
};

// Relies on the day column ids being consecutive, 4 to 11 with both ends included. The -1 that
// shownColumnId returns for no column is therefore no day column, and neither is the Calendar
// column, 25.
bool isDayColumn(int id)
{
    return id >= TrucksPlanningListModel::MondayColumn && id <= TrucksPlanningListModel::NextMondayColumn;
}

} // namespace

TrucksPlanningListModel::TrucksPlanningListModel(QObject *parent)
    : HttpTableListModel(QStringLiteral("trucks"), new HttpTruckPlanningListRequest, parent)
    , m_daysModel(new PlanningCalendarDaysModel(this))
    , m_hoursModel(new PlanningCalendarHoursModel(this))
{
    Q_EMIT currentWeekNumberChanged();
    if (columnCount() > 0)
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    // filtersChanged is both the notify signal of the filter properties and the trigger of the
    // reload, so a setter that emits it must not call select() as well.
    connect(this, &TrucksPlanningListModel::filtersChanged, this, &TrucksPlanningListModel::applyFilters);
    // The column set is replaced (columnsChanged) or a column is shown or
    // hidden, from the column chooser or a restored state (the table's own
    // column insertions and removals).
    connect(this, &TableModel::columnsChanged, this, &TrucksPlanningListModel::detectCalendar);
    connect(this, &QAbstractItemModel::columnsInserted, this, &TrucksPlanningListModel::detectCalendar);
    connect(this, &QAbstractItemModel::columnsRemoved, this, &TrucksPlanningListModel::detectCalendar);
}

QObject *TrucksPlanningListModel::daysModel() const
{
    return m_daysModel;
}

QObject *TrucksPlanningListModel::hoursModel() const
{
    return m_hoursModel;
}

void TrucksPlanningListModel::setCurrentWeekNumber(int week)
{
    if (week != m_currentWeekNumber)
        m_daysModel->initModel(week);
    // The week is stored before the signals go out, because headerName works out its dates from
    // m_currentWeekNumber when the view asks for the headers again.
    m_currentWeekNumber = week;
    Q_EMIT currentWeekNumberChanged();
    if (columnCount() > 0)
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void TrucksPlanningListModel::setCalendarEnabled(bool enabled)
{
    if (enabled == m_calendarEnabled)
        return;
    // Every column shown or hidden reports a column change; the detection
    // waits until the switch is done.
    m_calendarEnabled = enabled;
    // Hiding or showing a column below reaches detectCalendar through the column signals. Halfway
    // through, the shown columns do not match the new state yet, and without this flag the
    // detection could switch back.
    m_switchingColumns = true;
    if (ColumnsModel *all = columns()) {
        for (int row = 0; row < all->rowCount(); ++row) {
            const QModelIndex column = all->index(row, 0);
            const int id = column.data(ColumnsModel::IdRole).toInt();
            // Day columns and the Calendar column get opposite values: with enabled true, ids 4 to
            // 11 are hidden and 25 is shown; with false it is the other way round. Other columns
            // keep their state.
            if (isDayColumn(id)) {
                all->setData(column, enabled, ColumnsModel::HiddenRole);
                all->setData(column, !enabled, ColumnsModel::SelectableRole);
            } else if (id == CalendarColumn) {
                all->setData(column, !enabled, ColumnsModel::HiddenRole);
                all->setData(column, enabled, ColumnsModel::SelectableRole);
            }
        }
    }
    m_switchingColumns = false;
    // The reload waits for the event loop, so it runs after the column signals that may have led
    // here are handled. With this as the context, it is dropped if the model is destroyed first.
    QTimer::singleShot(0, this, [this] { select(); });
    Q_EMIT calendarEnabledChanged();
}

// Takes the calendar switch from the columns: it is on exactly when the Calendar column is among
// the shown ones. When that matches the current state, setCalendarEnabled returns at once and
// nothing is reloaded.
void TrucksPlanningListModel::detectCalendar()
{
    if (m_switchingColumns)
        return;
    const ActiveColumnsModel *active = activeColumns();
    bool shown = false;
    for (int column = 0; active && column < active->rowCount() && !shown; ++column)
        shown = shownColumnId(column) == CalendarColumn;
    setCalendarEnabled(shown);
}

// An unchanged value returns early, since the signal would cost a request to the service.
void TrucksPlanningListModel::setTruckStatuses(const QString &statuses)
{
    if (statuses == m_truckStatuses)
        return;
    m_truckStatuses = statuses;
    Q_EMIT filtersChanged();
}

void TrucksPlanningListModel::setDriverGroups(const QString &groups)
{
    if (groups == m_driverGroups)
        return;
    m_driverGroups = groups;
    Q_EMIT filtersChanged();
}

// The three values are compared one by one but announced together, so changing ZIP code, date and
// radius in one call starts one reload and not three.
void TrucksPlanningListModel::setNearbyFilters(const QString &zip, const QDate &date, int radius)
{
    bool changed = false;
    if (zip != m_zip) {
        m_zip = zip;
        changed = true;
    }
    if (date != m_date) {
        m_date = date;
        changed = true;
    }
    if (radius != m_radius) {
        m_radius = radius;
        changed = true;
    }
    if (changed)
        Q_EMIT filtersChanged();
}

// Tells the base class whether a filter outside the columns is set, then reloads. A radius of 0,
// an invalid date and an empty text each count as not set; the week and the calendar switch are
// not counted as filters.
void TrucksPlanningListModel::applyFilters()
{
    setIsExraFilterSet(!m_zip.isEmpty() || m_radius > 0 || m_date.isValid() || !m_truckStatuses.isEmpty()
        || !m_driverGroups.isEmpty());
    select();
}

// The extra header line depends on the hours model having rows, so it is worked out again after
// the model is rebuilt.
void TrucksPlanningListModel::setTimeInterval(int timeInterval)
{
    m_hoursModel->initModel(PlanningCalendarHoursModel::TimeInterval(timeInterval));
    resetExtraHeaderLines();
}

// Each parameter is sent even when its filter is not set: texts and an invalid date go out empty,
// the radius as 0. The week is the offset from the current one, not a calendar week number.
QUrlQuery TrucksPlanningListModel::extraQueryParameters() const
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("weekNumber"), QString::number(m_currentWeekNumber));
    query.addQueryItem(QStringLiteral("truckStatuses"), m_truckStatuses);
    query.addQueryItem(QStringLiteral("driverGroups"), m_driverGroups);
    query.addQueryItem(QStringLiteral("nearbyZip"), m_zip);
    query.addQueryItem(
        QStringLiteral("nearbyDate"), m_date.isValid() ? m_date.toString(Qt::ISODate) : QString());
    query.addQueryItem(QStringLiteral("nearbyRadius"), QString::number(m_radius));
    query.addQueryItem(
        QStringLiteral("calendarEnabled"), m_calendarEnabled ? QStringLiteral("1") : QStringLiteral("0"));
    return query;
}

QStringList TrucksPlanningListModel::extraFields() const
{
    // The position of a name here must equal its number in TrucksPlanningListModelExtra:
    // "trailerId" is at index 5, as is TrailerId. A field added or moved in one place must be
    // changed in the other too, or the getters read the wrong value.
    return { QStringLiteral("id"), QStringLiteral("driverName"), QStringLiteral("driverPhone"),
        QStringLiteral("driverId"), QStringLiteral("coDriverId"), QStringLiteral("trailerId"),
        QStringLiteral("lastMovementOrderId"), QStringLiteral("companyId"), QStringLiteral("postingData"),
        QStringLiteral("isLastMessageFromChat") };
}

// The calendar models are replaced before the base class handles the result, so data() already
// finds the new ones when the view reads the new rows. After a failed request the earlier models
// stay.
void TrucksPlanningListModel::handleResult(const HttpResult &result)
{
    if (result.isSuccess()) {
        // deleteLater leaves the objects alive until control returns to the event loop, because
        // the view may still be using them at this point.
        for (PlanningCalendarItemsModel *calendar : std::as_const(m_calendars))
            calendar->deleteLater();
        m_calendars.clear();
        if (result.parser) {
            // An empty map marks the end of the rows. One model is added for each row, even one
            // without calendar items, so that an index in m_calendars is also a row number.
            for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next()) {
                auto *calendar = new PlanningCalendarItemsModel(this);
                calendar->setItems(row.value(QStringLiteral("calendarItems"))
                                       .value<QList<PlanningCalendarItemsModel::PlanningCalendarItem>>());
                m_calendars.append(calendar);
            }
        }
    }
    HttpTableListModel::handleResult(result);
}

// A row without a calendar model falls through to the base class like the other roles.
QVariant TrucksPlanningListModel::data(const QModelIndex &index, int role) const
{
    if (role == CalendarItemsRole && index.row() >= 0 && index.row() < m_calendars.size())
        return QVariant::fromValue(m_calendars.at(index.row()));
    return HttpTableListModel::data(index, role);
}

QHash<int, QByteArray> TrucksPlanningListModel::roleNames() const
{
    QHash<int, QByteArray> names = HttpTableListModel::roleNames();
    names.insert(CalendarItemsRole, "calendarItemsModel");
    return names;
}

// Translates a position among the shown columns into the column's fixed id. The -1 for a position
// outside matches neither a day column nor the Calendar column, so callers can compare the result
// without a check of their own.
int TrucksPlanningListModel::shownColumnId(int column) const
{
    const ActiveColumnsModel *active = activeColumns();
    if (!active || column < 0 || column >= active->rowCount())
        return -1;
    return active->index(column, 0).data(ColumnsModel::IdRole).toInt();
}

QString TrucksPlanningListModel::headerName(int column) const
{
    const ActiveColumnsModel *active = activeColumns();
    if (!active || active->rowCount() == 0 || column < 0 || column >= active->rowCount())
        return {};
    const int id = shownColumnId(column);
    if (!isDayColumn(id))
        return HttpTableListModel::headerName(column);
    const QString title = active->index(column, 0).data(ColumnsModel::TitleRole).toString();
    const QDate today = DateHelper::currentServerDate();
    // Monday has id 4, so id - 3 is the weekday number, from 1 to 8. On a Wednesday (3) in week 0,
    // Monday gives 4 - 3 - 3 = -2 days and the Monday after gives 11 - 3 - 3 = 5 days.
    const QDate day = today.addDays(id - 3 + 7 * m_currentWeekNumber - today.dayOfWeek());
    return QStringLiteral("%1\n%2").arg(title, day.toString(QStringLiteral("M/d/yy")));
}

// Removes the earlier extra lines first, so repeated calls do not pile them up, then adds at most
// one.
void TrucksPlanningListModel::resetExtraHeaderLines()
{
    const ActiveColumnsModel *active = activeColumns();
    if (!active || active->rowCount() == 0)
        return;
    removeExtraHeaderLines();
    for (int column = 0; column < active->rowCount(); ++column) {
        const int id = shownColumnId(column);
        // One fitting column is enough, hence the return after adding the line. The Calendar
        // column counts only once the hours model has rows to show.
        if (isDayColumn(id) || (id == CalendarColumn && m_hoursModel->rowCount() > 0)) {
            addExtraHeaderLines(1, SqlTableColumn::None);
            return;
        }
    }
}

// Id 4 gives 0, id 11 gives 7 and the Calendar column, 25, gives -1.
int TrucksPlanningListModel::getDayNumber(int columnId)
{
    return isDayColumn(columnId) ? columnId - MondayColumn : -1;
}

// Read from the row as it was loaded, after the columns shown then: the
// columns shown now may already be others until the next load.
QVariant TrucksPlanningListModel::extraValue(int row, int k) const
{
    return extraData(row, k);
}

// The offset flag is ignored: the id is the truck's own and does not depend on the row's place in
// the table.
QString TrucksPlanningListModel::rowId(int row, bool) const
{
    return extraValue(row, Id).toString();
}

// A missing or non-numeric id converts to 0, which setTruckPlanningNotes takes as "no truck".
uint TrucksPlanningListModel::truckId(int row) const
{
    return extraValue(row, Id).toUInt();
}

QString TrucksPlanningListModel::driverName(int row) const
{
    return extraValue(row, TrucksPlanningListModelDriverName).toString();
}

QString TrucksPlanningListModel::driverPhoneNumber(int row) const
{
    return extraValue(row, DriverPhone).toString();
}

QString TrucksPlanningListModel::driverId(int row) const
{
    return extraValue(row, TrucksPlanningListModelDriverId).toString();
}

QString TrucksPlanningListModel::coDriverId(int row) const
{
    return extraValue(row, TrucksPlanningListModelCoDriverId).toString();
}

QString TrucksPlanningListModel::trailerId(int row) const
{
    return extraValue(row, TrailerId).toString();
}

QString TrucksPlanningListModel::movementOrderId(int row) const
{
    return extraValue(row, LastMovementOrderId).toString();
}

QString TrucksPlanningListModel::companyId(int row) const
{
    return extraValue(row, CompanyId).toString();
}

bool TrucksPlanningListModel::isLastMessageFromChat(int row) const
{
    return extraValue(row, IsLastMessageFromChat).toBool();
}

// Goes through all postings and keeps the id of the last one whose provider is "dat". Text that is
// not a JSON array gives an empty array, and so an empty id.
QString TrucksPlanningListModel::postingIdDAT(int row) const
{
    const QVariant value = extraValue(row, PostingData);
    // The service sends the postings as a JSON array, in a text or as is.
    const QJsonDocument document
        = value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray
        ? QJsonDocument::fromJson(value.toString().toUtf8())
        : QJsonDocument(QJsonArray::fromVariantList(value.toList()));
    QString id;
    for (const QJsonValue &element : document.array()) {
        const QJsonObject posting = element.toObject();
        // The id goes through QVariant because QJsonValue::toString() gives an empty text for a
        // number; this way both a numeric and a text id are read.
        if (posting.value(QLatin1String("provider")).toString() == QLatin1String("dat"))
            id = posting.value(QLatin1String("postingId")).toVariant().toString();
    }
    return id;
}

QString TrucksPlanningListModel::truckPlanningNotes(int row) const
{
    if (row < 0 || row >= dataSet.size())
        return {};
    const int column = columnIndex(QStringLiteral("planningNotes"));
    if (column < 0)
        return {};
    return data(index(row, column), Qt::DisplayRole).toString();
}

// The truck id is read before the request starts and the row is not used afterwards, so it does
// not matter if the rows change while the request runs. The table shows the new text only after
// the reload.
void TrucksPlanningListModel::setTruckPlanningNotes(int row, const QString &text)
{
    if (text == truckPlanningNotes(row))
        return;
    const uint truck = truckId(row);
    // A row outside the page names no truck: there is nothing to save.
    if (truck == 0)
        return;
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    // With this as the receiver, the reply is not delivered to a destroyed model. On failure the
    // rows stay as they are and the service's text is passed on through error().
    connect(
        request, &HttpRequest::finished, this,
        [this](const HttpResult &result) {
            if (result.isSuccess())
                select();
            else
                Q_EMIT error(result.errorText);
        },
        Qt::QueuedConnection);
    request->put(HttpPath::format(u"trucks/%1/notes", truck),
        HttpParams { { QStringLiteral("planningNotes"), text } });
}

#include "moc_TrucksPlanningListModel.cpp"
