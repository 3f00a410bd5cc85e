// The posting's calls to the service: opening the form, the bodies of a
// post, an update and the calls on an existing posting, and sending them.
#include "PostTruckDATModel.h"

#include "models/lists/MultiComboBoxModel.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"

#include <QMetaEnum>

namespace {

// Goes beside the posting id in the update and in the calls built by getTruckParams; the body of a
// new post names no provider.
const QString datProvider = QStringLiteral("dat");

QString contactKey(PostTruckDATModel::ContactType type)
{
    // The enumerator's name itself is the value sent, so renaming one changes the request. A
    // number without an enumerator, such as the -1 kept for an unknown contact type, has no key
    // and gives an empty string.
    return QString::fromLatin1(QMetaEnum::fromType<PostTruckDATModel::ContactType>().valueToKey(int(type)));
}

QString destinationKey(PostTruckDATModel::DestinationType type)
{
    return QString::fromLatin1(
        QMetaEnum::fromType<PostTruckDATModel::DestinationType>().valueToKey(int(type)));
}

} // namespace

// Posts the parameters and routes the answer to the given handler. The connection is made before
// the post so that no answer is missed, and it is queued, so the handler runs from the event loop
// after the caller has finished. With the model as receiver, Qt drops the connection when the
// model is destroyed.
void PostTruckDATModel::send(
    const QString &path, const HttpParams &params, void (PostTruckDATModel::*handler)(const HttpResult &))
{
    auto *request = new HttpRequest();
    request->setAutoDelete(true);
    connect(request, &HttpRequest::finished, this, handler, Qt::QueuedConnection);
    request->post(path, params, 0);
}

// Entry point of the form: an empty posting id opens a new posting, any other loads the existing
// one. clear comes before the ids are stored, so whatever it resets cannot undo them.
void PostTruckDATModel::prepareAndLoad(
    const QString &truckId, const QString &companyId, const QString &postingId)
{
    clear();
    setProcessing(true);
    m_truckId = DB::ForeignKey(truckId);
    m_companyId = DB::ForeignKey(companyId);
    m_postingId = postingId;
    // Without a truck there is nothing to ask about.
    if (!m_truckId.isValid()) {
        // Ends like a finished load, so whoever waits for loaded is not left waiting and the
        // processing state set above does not stick.
        setProcessing(false);
        Q_EMIT loaded(false);
        return;
    }
    if (m_postingId.isEmpty())
        loadNew();
    else
        loadTruck();
}

void PostTruckDATModel::prepareAndLoad(
    unsigned int truckId, const QString &companyId, const QString &postingId)
{
    prepareAndLoad(QString::number(truckId), companyId, postingId);
}

void PostTruckDATModel::loadNew()
{
    // Both dates start as today. handlePostingInfoReply does not touch them, so they hold whether
    // or not the service answers.
    m_availableFrom = QDate::currentDate();
    m_availableTo = QDate::currentDate();
    setProcessing(true);
    // send only posts, and this is a GET, so the request is set up here with the same ownership
    // and queued delivery. Truck 17 asks for "trucks/17/posting-info".
    auto *request = new HttpRequest();
    request->setAutoDelete(true);
    connect(request, &HttpRequest::finished, this, &PostTruckDATModel::handlePostingInfoReply,
        Qt::QueuedConnection);
    request->get(HttpPath::format(u"trucks/%1/posting-info", m_truckId.toString()));
}

void PostTruckDATModel::loadTruck()
{
    setLoading(true);
    setProcessing(true);
    send(QStringLiteral("load-boards/truck/get"), getTruckParams(), &PostTruckDATModel::handleLoadReply);
}

void PostTruckDATModel::saveModel()
{
    setProcessing(true);
    // The posting id alone decides. handlePostReply stores one, so the next save is an update;
    // handleDeleteReply clears it, so the next save posts again.
    if (m_postingId.isEmpty())
        postTruck();
    else
        updateTruck();
}

void PostTruckDATModel::postTruck()
{
    send(QStringLiteral("load-boards/truck/post"), postParams(), &PostTruckDATModel::handlePostReply);
}

void PostTruckDATModel::updateTruck()
{
    setProcessing(true);
    send(QStringLiteral("load-boards/truck/update"), updateParams(), &PostTruckDATModel::handleUpdateReply);
}

// Sends the same body as loadTruck and shares its handler, so the truck in the answer refills the
// form just as a load does.
void PostTruckDATModel::refresh()
{
    setLoading(true);
    setProcessing(true);
    send(QStringLiteral("load-boards/truck/refresh"), getTruckParams(), &PostTruckDATModel::handleLoadReply);
}

void PostTruckDATModel::deleteTruck()
{
    setLoading(true);
    send(QStringLiteral("load-boards/truck/delete"), getTruckParams(), &PostTruckDATModel::handleDeleteReply);
}

// Identifies one existing posting. Despite its plural name, "ids" holds a single object with the
// posting id and the provider, not a list.
HttpParams PostTruckDATModel::getTruckParams() const
{
    HttpParams params;
    params.insert(QStringLiteral("companyId"), m_companyId);
    params.insert(QStringLiteral("truckId"), m_truckId);
    params.insert(QStringLiteral("ids"),
        QVariantMap {
            { QStringLiteral("postingId"), m_postingId }, { QStringLiteral("provider"), datProvider } });
    return params;
}

// The values that a post and an update have in common; a field added here reaches both bodies.
// Length, weight, comments and rate are sent even when 0 or empty.
QVariantMap PostTruckDATModel::sharedValues() const
{
    QVariantMap values { { QStringLiteral("ltl"), m_ltl }, { QStringLiteral("length"), m_length },
        { QStringLiteral("weight"), m_weight }, { QStringLiteral("comments"), m_comments },
        { QStringLiteral("minRatePerMile"), m_minRpM },
        { QStringLiteral("contactType"), contactKey(m_contactVia) } };
    // An invalid date is left out instead of being sent as an empty text. With only the first date
    // valid, exposure holds just earliestAvailability; with neither, the whole key is absent.
    QVariantMap exposure;
    if (m_availableFrom.isValid())
        exposure.insert(QStringLiteral("earliestAvailability"), m_availableFrom.toString(Qt::ISODate));
    if (m_availableTo.isValid())
        exposure.insert(QStringLiteral("latestAvailability"), m_availableTo.toString(Qt::ISODate));
    if (!exposure.isEmpty())
        values.insert(QStringLiteral("exposure"), exposure);
    return values;
}

// A place needs a city and a ZIP code; its state is the first checked one,
// or, with none checked, the state the suggestion or the ZIP field gave.
QVariantMap PostTruckDATModel::destinationValue(bool *send) const
{
    // The flag is written before any return, so the pointer must not be null. It is false only
    // when city, ZIP, typed text and checked states are all empty, and the caller then omits the
    // destination.
    const QVariantList states = m_statesModel->checkedValues();
    *send = !(m_destinationCity.isEmpty() && m_destinationZip.isEmpty() && m_destination.isEmpty()
        && states.isEmpty());
    QVariantMap destination;
    if (!*send)
        return destination;
    // The order of the cases matters. City "Reno" with a ZIP is a Place; no city with TX and OK
    // checked is an Area of both states, even if a ZIP is set. The rest is Open: a city without a
    // ZIP, say, or a ZIP alone with no state checked.
    if (!m_destinationCity.isEmpty() && !m_destinationZip.isEmpty()) {
        destination.insert(QStringLiteral("type"), destinationKey(Place));
        destination.insert(QStringLiteral("placeInfo"),
            QVariantMap { { QStringLiteral("city"), m_destinationCity },
                { QStringLiteral("state"),
                    states.isEmpty() ? m_destinationState : states.first().toString() },
                { QStringLiteral("zip"), m_destinationZip } });
    } else if (m_destinationCity.isEmpty() && !states.isEmpty()) {
        destination.insert(QStringLiteral("type"), destinationKey(Area));
        destination.insert(QStringLiteral("areaInfo"), QVariantMap { { QStringLiteral("states"), states } });
    } else {
        destination.insert(QStringLiteral("type"), destinationKey(Open));
    }
    return destination;
}

// The body of a new posting: the shared values lie at the top level, beside the company and truck
// ids. Equipment type and reference are left out when empty, while the origin is sent with all
// three parts even if some are empty.
HttpParams PostTruckDATModel::postParams() const
{
    HttpParams params(sharedValues());
    params.insert(QStringLiteral("companyId"), m_companyId);
    params.insert(QStringLiteral("truckId"), m_truckId);
    if (!m_equipmentType.isEmpty())
        params.insert(QStringLiteral("equipmentType"), m_equipmentType);
    if (!m_referenceId.isEmpty())
        params.insert(QStringLiteral("referenceId"), m_referenceId);
    params.insert(QStringLiteral("origin"),
        QVariantMap { { QStringLiteral("city"), m_originCity }, { QStringLiteral("state"), m_originState },
            { QStringLiteral("zip"), m_originZip } });
    bool withDestination = false;
    const QVariantMap destination = destinationValue(&withDestination);
    if (withDestination)
        params.insert(QStringLiteral("destination"), destination);
    return params;
}

// Nests the shared values one level deeper than a post does, under updatingTruckData, next to the
// posting id and provider. Equipment type, reference, origin and destination are not part of this
// body, so changes to them do not travel with an update.
HttpParams PostTruckDATModel::updateParams() const
{
    QVariantMap data = sharedValues();
    data.insert(QStringLiteral("isExposed"), m_isExposed);
    HttpParams params;
    params.insert(QStringLiteral("companyId"), m_companyId);
    params.insert(QStringLiteral("updatingTruck"),
        QVariantMap { { QStringLiteral("postingId"), m_postingId },
            { QStringLiteral("provider"), datProvider }, { QStringLiteral("updatingTruckData"), data } });
    return params;
}
