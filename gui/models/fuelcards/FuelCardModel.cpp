/*
 * Loads, edits and saves a fuel card. Edits from the page pass through setters that signal only
 * real changes, while clear() and parseData() set all fields directly and signal once. Loading
 * fills recordValues and hands it to parseData(); saving sends the fields and, for a new card,
 * takes the server's row back the same way, which gives the card its id. The row in recordValues
 * is also used when saving the provider, so it has to stay beside the fields.
 */
#include "FuelCardModel.h"

#include "models/edit/RecordReply.h"
#include "models/lists/ComboBoxListModel.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"

// Rows appear in the order given, not by enum value. The values are stored as uint, so a lookup
// must use the number.
FuelCardModel::FuelCardModel(QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/FuelCardPage.qml"), parent)
    , m_providerModel(new ComboBoxListModel(this))
{
    // Fleet One is no longer offered; Pilot Flying J comes before LOVEs.
    for (const PageProvider provider :
        { None, Comdata, Compass, EFS, TCS, QuikQ, PilotFlyJ, LOVEs, Motive, Relay })
        m_providerModel->addItem(getProviderName(provider), uint(provider));
}

QString FuelCardModel::getProviderName(PageProvider provider)
{
    // Without a default case, the compiler can warn when a new provider has no name here.
    switch (provider) {
    case None:
        return QStringLiteral(" ");
    case Comdata:
        return tr("Comdata");
    case Compass:
        return tr("Compass");
    case EFS:
        return tr("EFS");
    // Still named although the constructor offers no such row, since parseData can set this
    // provider from a stored card.
    case FleetOne:
        return tr("Fleet One");
    case TCS:
        return tr("TCS");
    case QuikQ:
        return tr("QuikQ");
    case LOVEs:
        return tr("LOVEs");
    case PilotFlyJ:
        return tr("Pilot Flying J");
    case Motive:
        return tr("Motive");
    case Relay:
        return tr("Relay");
    }
    // Reached only by a number outside the enum, such as 4.
    return QString();
}

// The properties share one signal, so each emission makes a page read all of them again. Skipping
// equal values also stops a two-way binding from answering its own update.
template<typename T> void FuelCardModel::write(T &field, const T &value)
{
    if (field == value)
        return;
    field = value;
    Q_EMIT dataChanged();
}

void FuelCardModel::setDriverId(const QString &id)
{
    write(m_driverId, DB::ForeignKey(id));
}

void FuelCardModel::setTruckId(const QString &id)
{
    write(m_truckId, DB::ForeignKey(id));
}

void FuelCardModel::setCardNumber(const QString &number)
{
    write(m_cardNumber, number);
}

void FuelCardModel::setRfid(const QString &rfid)
{
    write(m_rfid, rfid);
}

void FuelCardModel::setProvider(PageProvider provider)
{
    write(m_provider, provider);
}

void FuelCardModel::setActive(bool active)
{
    write(m_active, active);
}

void FuelCardModel::clear()
{
    m_driverId = DB::ForeignKey();
    m_truckId = DB::ForeignKey();
    m_cardNumber.clear();
    m_rfid.clear();
    m_provider = None;
    // A new card starts in use, the same as the member's initial value.
    m_active = true;
    Q_EMIT dataChanged();
}

void FuelCardModel::parseData(const QVariantMap &data)
{
    // An empty map leaves the fields untouched and sends no signal.
    if (data.isEmpty())
        return;
    // Only a card without an id takes one from the data; an existing card keeps its own.
    if (isNew())
        setId(data.value(QStringLiteral("id")).toString());
    m_driverId = DB::ForeignKey(data.value(QStringLiteral("driverId")).toUInt());
    m_truckId = DB::ForeignKey(data.value(QStringLiteral("truckId")).toUInt());
    m_cardNumber = data.value(QStringLiteral("cardNumber")).toString();
    m_rfid = data.value(QStringLiteral("rfid")).toString();
    m_provider = enumFromKey<PageProvider>(data.value(QStringLiteral("provider")).toString());
    // A missing key reads as false, so data without "active" switches the card off, unlike the
    // default of a new card.
    m_active = data.value(QStringLiteral("active")).toBool();
    Q_EMIT dataChanged();
}

void FuelCardModel::loadExisting()
{
    readRecord(HttpPath::of(QStringLiteral("fuel-cards"), itemId()),
        [this] { parseData(recordValues); });
}

void FuelCardModel::saveModel()
{
    HttpParams body;
    body.insert(QStringLiteral("driverId"), m_driverId);
    body.insert(QStringLiteral("truckId"), m_truckId);
    body.insert(QStringLiteral("cardNumber"), m_cardNumber);
    body.insert(QStringLiteral("rfid"), m_rfid);
    insertEnumParam(body, QStringLiteral("provider"), m_provider, recordValues, QStringLiteral("provider"));
    body.insert(QStringLiteral("active"), m_active);
    // Noted before sending, because parseData() gives the card its id in the reply and isNew()
    // could then no longer tell a creation from an update.
    const bool creating = isNew();
    HttpRequest *request = newRecordRequest();
    connect(request, &HttpRequest::finished, this, [this, creating](const HttpResult &result) {
        const QVariantMap row = firstRowOf(result);
        // Success needs a returned row as well: a reply without one reports saved(false).
        const bool success = result.isSuccess() && !row.isEmpty();
        if (creating && result.isSuccess()) {
            recordValues = row;
            parseData(row);
        }
        // Set before saved() goes out, so a handler can already read the text; a success
        // overwrites the text of an earlier failure.
        m_errorText = result.errorText;
        Q_EMIT saved(success);
    });
    if (creating)
        request->post(QStringLiteral("fuel-cards"), body, 0);
    else
        request->put(HttpPath::of(QStringLiteral("fuel-cards"), itemId()), body);
}

#include "moc_FuelCardModel.cpp"
