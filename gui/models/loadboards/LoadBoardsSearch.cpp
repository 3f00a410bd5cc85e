// The search side of the load boards controller: the request body, the
// reply turned into rows and stored loads, the failing accounts, the
// columns the checked accounts fill, and opening a row's load.
#include "LoadBoards.h"

#include "models/lists/MultiComboBoxModel.h"
#include "models/tables/ColumnsModel.h"
#include "models/tables/TableModel.h"
#include "tools/converters/DateHelper.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"

#include <QJsonObject>

namespace {

// One end of the lane as the request carries it. City, state, coordinates and radius are put in
// whatever they hold; each date goes in only when it is valid, so a range may be open at either
// side. A from of 14:20 is sent as 00:00:00 of that day and a to of 14:20 as 23:59:59, so both end
// days count in full.
QVariantMap blockOf(const QString &city, const QString &state, double latitude, double longitude, int radius,
    const QDateTime &from, const QDateTime &to)
{
    QVariantMap block { { QStringLiteral("location"),
                            QVariantMap { { QStringLiteral("city"), city }, { QStringLiteral("state"), state },
                                { QStringLiteral("lat"), latitude }, { QStringLiteral("lon"), longitude } } },
        { QStringLiteral("radius"), radius } };
    // Whole days in local time, written without an offset. They go as bytes:
    // the request would read a date-time text as a company time and add
    // the company's offset.
    if (from.isValid())
        block.insert(QStringLiteral("fromDate"), QDateTime(from.date(), QTime(0, 0)).toString(Qt::ISODate).toUtf8());
    if (to.isValid())
        block.insert(
            QStringLiteral("toDate"), QDateTime(to.date(), QTime(23, 59, 59)).toString(Qt::ISODate).toUtf8());
    return block;
}

// A missing key or a value that is not an object gives an empty object, so calls can be nested
// without a check at each level.
QJsonObject objectOf(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toObject();
}

// Missing parts become empty text and leave only the separators. The three values go to one arg()
// call, which fills all places at once, so a percent sign inside a city name is not taken for a
// place marker.
QString placeText(const QJsonObject &stop)
{
    const QJsonObject address = objectOf(objectOf(stop, "location"), "address");
    return QStringLiteral("%1, %2 %3")
        .arg(address.value(QLatin1String("city")).toString(), address.value(QLatin1String("state")).toString(),
            address.value(QLatin1String("zip")).toString());
}

// The end of the stop's time window, not its start, read at the zone of the stop's own location.
QDateTime latestTime(const QJsonObject &stop)
{
    return DateHelper::toTimeZone(stop.value(QLatin1String("scheduledDateTo")).toString(),
        objectOf(stop, "location").value(QLatin1String("timeZone")).toString());
}

} // namespace

HttpParams LoadBoards::getParams() const
{
    HttpParams params;
    params.insert(QStringLiteral("companyId"), uint(m_companyId));
    // An empty equipment type is left out of the body instead of being sent as empty text.
    if (!m_equipmentType.isEmpty())
        params.insert(QStringLiteral("equipmentType"), m_equipmentType);
    params.insert(QStringLiteral("origin"),
        blockOf(m_originCity, m_originState, m_originLatitude, m_originLongitude, m_originRadius, m_originFrom,
            m_originTo));
    params.insert(QStringLiteral("providerIds"), m_providersModel->checkedValues());
    // The ZIP alone decides whether a destination is sent, though the block itself carries the
    // city, state and coordinates. Without a ZIP the body has no "destination" key.
    if (!m_destinationZip.isEmpty())
        params.insert(QStringLiteral("destination"),
            blockOf(m_destinationCity, m_destinationState, m_destinationLatitude, m_destinationLongitude,
                m_destinationRadius, m_destinationFrom, m_destinationTo));
    return params;
}

void LoadBoards::search()
{
    // Stays on until handleSearchReply() turns it off, which it does on both its failure and its
    // success path. A new return added there must do the same.
    setProcessing(true);
    auto *request = new HttpRequest();
    request->setAutoDelete(true);
    // Connected before post(), so the signal cannot come too early. The queued connection runs the
    // handler from the event loop with its own copy of the result, not inside the request's emit.
    connect(request, &HttpRequest::finished, this, &LoadBoards::handleSearchReply, Qt::QueuedConnection);
    request->post(QStringLiteral("load-boards/search"), getParams(), 0);
}

void LoadBoards::handleSearchReply(const HttpResult &result)
{
    // A failed search returns before anything is cleared, so the rows and loads of the last good
    // one stay in place and can still be opened.
    if (!result.isSuccess()) {
        Q_EMIT error(result.errorText);
        setProcessing(false);
        return;
    }
    // The table and the stores keyed by its rows are emptied together, so no key of the previous
    // reply outlives its row.
    m_loadBoardsModel->clear();
    m_loads.clear();
    m_found.clear();
    m_statuses.clear();
    // This ends with a select() on the table, so it comes before setDataSet() hands over the new
    // rows.
    checkPhoneNumberColumn();
    const QJsonObject reply = result.document.object();
    const QJsonArray loads = reply.value(QLatin1String("loads")).toArray();
    QList<QList<QVariant>> rows;
    rows.reserve(loads.size());
    m_found.reserve(loads.size());
    m_statuses.reserve(loads.size());
    for (const QJsonValue &value : loads) {
        const QJsonObject object = value.toObject();
        QList<QVariant> row = rowOf(object);
        // rowOf() puts the load's key last in the row. A column added after it would break the
        // link between rows, m_found and m_statuses. The key is read here because the row is moved
        // away below.
        const QString key = row.last().toString();
        m_found.insert(key, object);
        // A missing "isBookable" reads as false and gives None.
        m_statuses.insert(key,
            int(object.value(QLatin1String("isBookable")).toBool() ? LoadBoardModel::Bookable : LoadBoardModel::None));
        rows.append(std::move(row));
    }
    // Sorted once by the table's sort column; one reset rebuilds the buttons.
    m_loadBoardsModel->setDataSet(rows);
    // The total is the number of loads in this reply: one reply is taken as the whole result, not
    // as a page of it.
    m_loadBoardsModel->setTotalCount(int(loads.size()));
    // A successful reply can still list accounts that failed. Their errors are shown after the
    // rows are in, so the loads of the other accounts are kept.
    handleErrors(reply.value(QLatin1String("errors")).toArray());
    setProcessing(false);
}

// Builds one table row. The values are found by position, so their order matters, and the key made
// by loadKey() must stay last for handleSearchReply().
QList<QVariant> LoadBoards::rowOf(const QJsonObject &load) const
{
    const double loadedMiles = load.value(QLatin1String("loadedMiles")).toDouble();
    const double rate = load.value(QLatin1String("rate")).toDouble();
    // Rate per mile: 1500 over 500 miles gives 3. Zero, missing or negative miles give 0 instead
    // of a division by zero.
    const double rpm = loadedMiles > 0.001 ? rate / loadedMiles : 0;
    QJsonObject pickup;
    QJsonObject delivery;
    bool pickupFound = false;
    for (const QJsonValue &value : load.value(QLatin1String("stops")).toArray()) {
        const QJsonObject stop = value.toObject();
        const QString type = stop.value(QLatin1String("type")).toString();
        // Each delivery overwrites the one before, while only the first pickup is kept. Pickup A,
        // Delivery B, Pickup C, Delivery D thus shows A and D, the same choice
        // LoadBoardsStopsModel::fill() makes for the order.
        if (type == QLatin1String("Delivery")) {
            delivery = stop;
        } else if (type == QLatin1String("Pickup") && !pickupFound) {
            pickup = stop;
            pickupFound = true;
        }
    }
    const QString source = load.value(QLatin1String("source")).toString();
    // A negative number means that the source is not a known provider. The row then has an empty
    // provider name, but its key is still built from the source text.
    const int provider = LoadBoardProviderModel::providerFromKey(source);
    const QString sourceName = provider < 0 ? QString()
                                            : LoadBoardProviderModel::getProviderName(
                                                LoadBoardProviderModel::Provider(provider));
    const QJsonObject contact = objectOf(load, "contact");
    // Goes through a variant because toString() on a JSON value gives empty text for a number;
    // this way a load number may arrive as text or as a number.
    const QString loadNumber = load.value(QLatin1String("loadNumber")).toVariant().toString();
    return { sourceName, load.value(QLatin1String("loadNumber")).toVariant(), rate, loadedMiles, rpm,
        load.value(QLatin1String("weight")).toVariant(), placeText(pickup), latestTime(pickup), placeText(delivery),
        latestTime(delivery), load.value(QLatin1String("equipmentType")).toVariant(),
        load.value(QLatin1String("minTemperature")).toVariant(),
        load.value(QLatin1String("maxTemperature")).toVariant(),
        contact.value(QLatin1String("phoneNumber")).toVariant(), contact.value(QLatin1String("email")).toVariant(),
        objectOf(load, "customer").value(QLatin1String("companyName")).toVariant(),
        load.value(QLatin1String("notes")).toVariant(), loadKey(source, loadNumber) };
}

// Shows the phone and email columns only when a checked provider calls for them: phone for either
// of the two providers tested here, email for the one that containsDatProvider() finds.
void LoadBoards::checkPhoneNumberColumn()
{
    bool chRobinsonChecked = false;
    for (const QVariant &value : m_providersModel->checkedValues())
        if (m_chRobinsonProviderId != 0 && value.toUInt() == m_chRobinsonProviderId)
            chRobinsonChecked = true;
    const bool dat = containsDatProvider();
    ColumnsModel *columns = m_loadBoardsModel->columns();
    // Each row of the columns model describes one column of the table. With no columns model the
    // loop is skipped and the select() below still runs.
    for (int row = 0; columns && row < columns->rowCount(); ++row) {
        const QModelIndex column = columns->index(row, 0);
        const QString name = column.data(ColumnsModel::NameRole).toString();
        if (name == QLatin1String("phoneNumber"))
            columns->setData(column, !(chRobinsonChecked || dat), ColumnsModel::HiddenRole);
        else if (name == QLatin1String("email"))
            columns->setData(column, !dat, ColumnsModel::HiddenRole);
    }
    m_loadBoardsModel->select();
}

// Joins all failures into one error() signal, one line per entry, so the user gets a single
// message. An empty list emits nothing.
void LoadBoards::handleErrors(const QJsonArray &errors)
{
    QStringList lines;
    for (const QJsonValue &value : errors) {
        const QJsonObject entry = value.toObject();
        lines.append(QStringLiteral("Provider: %1. %2")
                         .arg(entry.value(QLatin1String("provider")).toString(),
                             entry.value(QLatin1String("message")).toString()));
    }
    if (!lines.isEmpty())
        Q_EMIT error(lines.join(QStringLiteral("\r\n")));
}

void LoadBoards::view(uint row)
{
    // The load is remembered by key, because a row number changes its meaning once the table is
    // sorted or searched again. The data is filled in before viewLoad() goes out, so whoever opens
    // the view finds it ready.
    m_shownKey = rowKey(int(row));
    m_loadBoard->fillData(loadRef(m_shownKey));
    Q_EMIT viewLoad();
}
