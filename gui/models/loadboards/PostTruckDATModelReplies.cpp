// What the service's answers do to the posting: the fields of a posted
// truck, the new or deleted posting id, the defaults of a new posting, the
// board's errors as one message, and how each call ends.
#include "PostTruckDATModel.h"

#include "LoadBoardEquipmentTypeListModel.h"
#include "models/lists/MultiComboBoxModel.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include <QJsonObject>
#include <QMetaEnum>

namespace {

// The reply's object as the parser holds it; empty for no reply.
QVariantMap replyOf(const HttpResult &result)
{
    // The parser can be null, so it is tested before it is read. Callers then handle a missing
    // reply and an empty one in the same way.
    return result.parser ? result.parser->first() : QVariantMap();
}

QJsonArray errorsOf(const QVariantMap &reply)
{
    // A reply without the key yields an invalid variant and so an empty array, which the handlers
    // take to mean that nothing was refused.
    return QJsonArray::fromVariantList(reply.value(QStringLiteral("errors")).toList());
}

QString postTruckDATModelRepliesText(const QVariantMap &map, const char *key)
{
    return map.value(QLatin1String(key)).toString();
}

// A map member of the reply row: nested objects of the row's first level
// come as dotted keys, deeper ones as maps.
QVariantMap postTruckDATModelRepliesMapOf(const QVariantMap &map, const char *key)
{
    return map.value(QLatin1String(key)).toMap();
}

} // namespace

// Folds the entries into a single error signal, one line per entry, so several refusals do not
// raise several messages. An empty array emits nothing.
void PostTruckDATModel::handleErrors(const QJsonArray &errors)
{
    QStringList lines;
    for (const QJsonValue &value : errors) {
        const QJsonObject error = value.toObject();
        const QString provider = error.value(QLatin1String("provider")).toString();
        const QString message = error.value(QLatin1String("message")).toString();
        // Both texts go into one arg call, which fills the markers in a single pass: a "%2" inside
        // the provider text is not replaced again. With "dat" and "Bad zip" the line reads
        // "Provider: dat. Bad zip"; without a provider it is just "Bad zip".
        lines.append(provider.isEmpty() ? message : tr("Provider: %1. %2").arg(provider, message));
    }
    if (!lines.isEmpty())
        Q_EMIT error(lines.join(QStringLiteral("\r\n")), TextNormal);
}

// Overwrites the form's fields from one posted truck. A key missing from the map reads as an empty
// text, 0 or false and replaces the old value; only the dates and the destination keep theirs when
// their part of the map is empty. The single dataChanged comes last, once all fields agree.
void PostTruckDATModel::readPostedTruck(const QVariantMap &truck)
{
    m_equipmentType = postTruckDATModelRepliesText(truck, "equipmentType");
    m_minRpM = truck.value(QStringLiteral("minRatePerMile")).toDouble();
    m_length = truck.value(QStringLiteral("length")).toInt();
    m_weight = truck.value(QStringLiteral("weight")).toInt();
    m_referenceId = postTruckDATModelRepliesText(truck, "referenceId");
    m_comments = postTruckDATModelRepliesText(truck, "comments");
    bool known = false;
    // The service sends the enumerator's name, so the lookup is the reverse of the one that builds
    // the request. The flag, not the returned number, tells whether the name was found; an unknown
    // name is stored as -1, which matches no listed contact type.
    const int contact = QMetaEnum::fromType<ContactType>().keyToValue(
        postTruckDATModelRepliesText(truck, "contactType").toLatin1().constData(), &known);
    m_contactVia = known ? ContactType(contact) : ContactType(-1);
    const QVariantMap exposure = postTruckDATModelRepliesMapOf(truck, "exposure");
    if (!exposure.isEmpty()) {
        // A text that is not an ISO date gives an invalid QDate, and sharedValues later leaves
        // such a date out of the request.
        m_availableFrom
            = QDate::fromString(postTruckDATModelRepliesText(exposure, "earliestAvailability"), Qt::ISODate);
        m_availableTo
            = QDate::fromString(postTruckDATModelRepliesText(exposure, "latestAvailability"), Qt::ISODate);
    }
    // Derived, not sent by the service: a posting that has comments makes them mandatory, one
    // without does not. handlePostReply applies the same rule after a new posting.
    m_isCommentMandatory = !m_comments.isEmpty();
    m_isExposed = truck.value(QStringLiteral("isExposed")).toBool();
    const QVariantMap origin = postTruckDATModelRepliesMapOf(truck, "origin");
    m_originCity = postTruckDATModelRepliesText(origin, "city");
    m_originState = postTruckDATModelRepliesText(origin, "state");
    m_originZip = postTruckDATModelRepliesText(origin, "zip");
    m_origin = m_originCity;
    const QVariantMap destination = postTruckDATModelRepliesMapOf(truck, "destination");
    const QVariantMap place = postTruckDATModelRepliesMapOf(destination, "placeInfo");
    const QVariantMap area = postTruckDATModelRepliesMapOf(destination, "areaInfo");
    // A place wins over an area when both are filled. With an area only the checked states change;
    // with neither, the destination stays as it was.
    if (!place.isEmpty()) {
        m_destinationCity = postTruckDATModelRepliesText(place, "city");
        m_destinationState = postTruckDATModelRepliesText(place, "state");
        m_destinationZip = postTruckDATModelRepliesText(place, "zip");
        m_destination = m_destinationCity;
        // The state is checked in the list as well because destinationValue prefers the first
        // checked state to m_destinationState when it builds a body.
        m_statesModel->setCheckedValues(QList<QString> { m_destinationState });
    } else if (!area.isEmpty()) {
        m_statesModel->setCheckedValues(area.value(QStringLiteral("states")).toList());
    }
    m_postDate = truck.value(QStringLiteral("createdDate")).toDateTime();
    m_updateDate = truck.value(QStringLiteral("updatedDate")).toDateTime();
    Q_EMIT dataChanged();
}

// Shared by the load, refresh and update answers. It reports a failed call or the board's errors,
// or else takes over the truck, and ends the processing state on every path. It emits neither
// loaded nor saved; the calling handler adds the one that fits.
void PostTruckDATModel::handleResponse(const HttpResult &result)
{
    if (!result.isSuccess()) {
        Q_EMIT error(result.errorText, TextNormal);
    } else if (const QVariantMap reply = replyOf(result); !reply.isEmpty()) {
        // A call that succeeded over HTTP can still carry errors in its body, so both levels are
        // checked before any field is touched.
        const QJsonArray errors = errorsOf(reply);
        if (!errors.isEmpty()) {
            handleErrors(errors);
        } else {
            const QVariantList trucks = reply.value(QStringLiteral("postedTrucks")).toList();
            // Only the first entry is read, as the request names a single posting. An empty list
            // leaves the form's fields unchanged.
            const QVariantMap first = trucks.isEmpty() ? QVariantMap() : trucks.first().toMap();
            if (!first.isEmpty())
                readPostedTruck(postTruckDATModelRepliesMapOf(first, "postedTruckData"));
        }
    }
    setProcessing(false);
}

// Provider errors leave the posting unposted: the form stays open with them.
void PostTruckDATModel::handlePostReply(const HttpResult &result)
{
    bool posted = result.isSuccess();
    if (!posted) {
        Q_EMIT error(result.errorText, TextNormal);
    } else if (const QVariantMap reply = replyOf(result); !reply.isEmpty()) {
        const QJsonArray errors = errorsOf(reply);
        if (errors.isEmpty()) {
            const QVariantList ids = reply.value(QStringLiteral("ids")).toList();
            if (!ids.isEmpty()) {
                // The id is stored before the signals go out, so a receiver that reads the model
                // sees the new value. From here on saveModel sends an update instead of another
                // post.
                m_postingId = postTruckDATModelRepliesText(ids.first().toMap(), "postingId");
                m_isCommentMandatory = !m_comments.isEmpty();
                Q_EMIT postingIdChanged(m_postingId);
                Q_EMIT dataChanged();
            }
        } else {
            handleErrors(errors);
            posted = false;
        }
    }
    // Processing ends before saved is emitted, so a receiver of saved finds the model idle.
    setProcessing(false);
    Q_EMIT saved(posted);
}

void PostTruckDATModel::handleUpdateReply(const HttpResult &result)
{
    handleResponse(result);
    // handleResponse returns nothing, so the errors are looked up again here to learn the outcome.
    // A successful call with one entry in errors emits saved(false), and so does a failed call.
    const bool refused = result.isSuccess() && !errorsOf(replyOf(result)).isEmpty();
    Q_EMIT saved(result.isSuccess() && !refused);
}

void PostTruckDATModel::handleLoadReply(const HttpResult &result)
{
    handleResponse(result);
    Q_EMIT loaded(false);
}

void PostTruckDATModel::handleDeleteReply(const HttpResult &result)
{
    if (!result.isSuccess()) {
        Q_EMIT error(result.errorText, TextNormal);
        Q_EMIT loaded(false);
        return;
    }
    const QJsonArray errors = errorsOf(replyOf(result));
    if (errors.isEmpty()) {
        // Clearing the id turns the form back into an unposted one: a later saveModel would post
        // anew. On a refusal the id stays, since the posting still exists.
        m_postingId.clear();
        Q_EMIT postingIdChanged(m_postingId);
        Q_EMIT forceClose();
    } else {
        handleErrors(errors);
    }
    Q_EMIT loaded(false);
}

// Fills a new posting with the truck's own values. They are defaults only, so a failed or empty
// reply changes no field, yet the processing state ends and loaded is emitted all the same.
void PostTruckDATModel::handlePostingInfoReply(const HttpResult &result)
{
    if (const QVariantMap reply = replyOf(result); result.isSuccess() && !reply.isEmpty()) {
        const QString equipment = postTruckDATModelRepliesText(reply, "equipmentType");
        // An equipment type that the list does not offer is ignored and the earlier value stays.
        if (m_equipmentTypeModel->contains(equipment))
            m_equipmentType = equipment;
        const int length = reply.value(QStringLiteral("length")).toInt();
        const int weight = reply.value(QStringLiteral("weight")).toInt();
        // Length and weight never go below 1: a missing field reads as 0 and becomes 1, a negative
        // number becomes 1 too, and 48 stays 48.
        m_length = length < 2 ? 1 : length;
        m_weight = weight < 2 ? 1 : weight;
        m_referenceId = postTruckDATModelRepliesText(reply, "referenceId").left(maximumReferenceLength);
        Q_EMIT dataChanged();
    }
    setProcessing(false);
    Q_EMIT loaded(false);
}
