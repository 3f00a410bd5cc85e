// The truck's assignments: the coordinator look-up when a driver is picked,
// and the save chain's checks (the coordinator warning, then the assets the
// new assignments would take from other trucks).

#include "TruckModel.h"

#include "FleetReplies.h"
#include "ReassignmentModel.h"
#include "models/lists/SearchMultiComboBoxModel.h"
#include "tools/db/KeyRules.h"
#include "tools/http/HttpPath.h"

#include <QUrl>
#include <QUrlQuery>

namespace {

// Gives 0 for text that is not an unsigned number: "17" gives 17, while "", "abc", "-1" and
// "4294967296" give 0. Callers use 0 as "no id".
uint truckModelAssignmentsNumberOf(const QString &text)
{
    bool ok = false;
    const uint value = text.toUInt(&ok);
    return ok ? value : 0;
}

} // namespace

void TruckModel::setDriverId(const QString &id)
{
    assignDriver(false, id);
}

void TruckModel::setCoDriverId(const QString &id)
{
    assignDriver(true, id);
}

// Take a truck with driver 7 where the user picks 9 and the page is asked about 9's coordinator:
// askedId is "9", previousId "7". When the page writes 7 back, previous equals askedId and the new
// key equals previousId, so it counts as a refusal and no look-up starts.
void TruckModel::assignDriver(bool coDriver, const QString &id)
{
    DB::ForeignKey &member = coDriver ? m_coDriverId : m_driverId;
    // Writing the same id again neither signals nor asks the service, which also ends loops
    // between the property and its binding.
    if (id == member.toString())
        return;
    // Has to be copied first: member is a reference, and the next line overwrites what it refers
    // to.
    const QString previous = member.toString();
    member = DB::ForeignKey(id);
    // The page puts the previous driver back when the user refused the
    // driver's coordinator: the truck keeps what it knew of him.
    const bool refused = m_question.open && m_question.coDriver == coDriver && previous == m_question.askedId
        && member.toString() == m_question.previousId;
    // Must follow the refusal test, which still needs the question. Any new pick for this place
    // closes it.
    if (m_question.coDriver == coDriver)
        m_question = CoordinatorQuestion();
    if (coDriver)
        Q_EMIT coDriverIdChanged();
    else
        Q_EMIT driverIdChanged();
    if (!refused)
        getDriverCoordinator(id, previous, coDriver);
}

// An empty driver id ends here, so removing a driver leaves the truck's coordinator as it is.
void TruckModel::getDriverCoordinator(const QString &driverId, const QString &previousId, bool updateCodriver)
{
    const DB::ForeignKey driver(driverId);
    if (!driver.isValid())
        return;
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("dispatcherId"),
        m_dispatcherId.isValid() ? m_dispatcherId.toString() : QStringLiteral("0"));
    QUrl url(HttpPath::format(u"drivers/%1/coordinator", driver.toString()));
    url.setQuery(query);
    HttpRequest *request = fleet::newRequest();
    // The asked id travels with the request in the key's own text form, so the reply can be
    // matched with the member. Each look-up has its own request, and replies may arrive in another
    // order.
    const QString asked = driver.toString();
    connect(request, &HttpRequest::finished, this,
        [this, asked, previousId, updateCodriver](
            const HttpResult &result) { handleCoordinator(result, asked, previousId, updateCodriver); });
    request->get(url.toString());
}

void TruckModel::handleCoordinator(
    const HttpResult &result, const QString &driverId, const QString &previousId, bool updateCodriver)
{
    // Only the driver chosen now counts: an answer about one picked before
    // would set the coordinator of a driver the truck no longer has.
    if ((updateCodriver ? m_coDriverId : m_driverId).toString() != driverId)
        return;
    // A failed look-up keeps the picked driver and both coordinator members unchanged.
    if (!result.isSuccess()) {
        Q_EMIT error(result.errorText, TextNormal);
        return;
    }
    const QVariantMap row = fleet::firstRow(result);
    const uint coordinator
        = truckModelAssignmentsNumberOf(DB::keyText(row.value(QStringLiteral("dispatcherId"))));
    // With truck coordinator 3, a driver whose coordinator is 3 or 0 (none) raises no question,
    // while 5 makes the page ask. A truck without coordinator goes past this block and takes the
    // driver's.
    if (m_dispatcherId.isValid()) {
        if (coordinator == 0 || QString::number(coordinator) == m_dispatcherId.toString()) {
            m_driverDispatcherId = DB::ForeignKey(DB::keyText(coordinator));
            return;
        }
        // Stored before the signal, because a directly connected handler may write the driver back
        // while the signal is still being emitted.
        m_question = { true, updateCodriver, driverId, DB::ForeignKey(previousId).toString() };
        Q_EMIT connectingDriverWithDispatcher(truckModelAssignmentsNumberOf(driverId), coordinator,
            row.value(QStringLiteral("driverDispatcher")).toString(),
            row.value(QStringLiteral("truckDispatcher")).toString(),
            truckModelAssignmentsNumberOf(previousId), updateCodriver);
        return;
    }
    m_dispatcherId = DB::ForeignKey(DB::keyText(coordinator));
    m_driverDispatcherId = m_dispatcherId;
    Q_EMIT dispatcherIdChanged();
}

void TruckModel::driverWithDispatcherConnected(uint driverId, uint driverDispatcherId, bool updateCodriver)
{
    // The members are written directly, since the setter would start another look-up for a driver
    // just confirmed.
    m_question = CoordinatorQuestion();
    if (updateCodriver) {
        m_coDriverId = DB::ForeignKey(DB::keyText(driverId));
        Q_EMIT coDriverIdChanged();
    } else {
        m_driverId = DB::ForeignKey(DB::keyText(driverId));
        Q_EMIT driverIdChanged();
    }
    m_dispatcherId = DB::ForeignKey(DB::keyText(driverDispatcherId));
    m_driverDispatcherId = m_dispatcherId;
    Q_EMIT dispatcherIdChanged();
}

void TruckModel::validate()
{
    // Example: the service reported 5 for the driver and the truck's coordinator was then set to
    // 8, so the page is warned. Without a driver there is nothing to compare.
    if (m_driverId.isValid() && m_dispatcherId.toString() != m_driverDispatcherId.toString()) {
        Q_EMIT notifyDriverCoordinatorUpdate();
        return;
    }
    validateReassignments();
}

void TruckModel::validateReassignments()
{
    // Answers left from a check that was never finished would otherwise go out with this save.
    m_reassignments.clear();
    m_reassignmentModel->clear();
    m_reassignFuelCards = false;
    m_reassignTransponders = false;
    QUrlQuery query;
    // Only a changed, non-empty assignment can take something from another truck. Loaded with
    // driver 7 and trailer 4 and now holding driver 9 and trailer 4, the truck asks about driver 9
    // alone, together with the picked cards and transponders.
    if (m_driverId.toString() != m_initialDriverId.toString() && m_driverId.isValid()) {
        query.addQueryItem(QStringLiteral("assignedDriverId"), m_driverId.toString());
        for (const QVariant &card : m_fuelCardsModel->checkedValues())
            query.addQueryItem(QStringLiteral("fuelCards[]"), card.toString());
        for (const QVariant &transponder : m_transpondersModel->checkedValues())
            query.addQueryItem(QStringLiteral("transponders[]"), transponder.toString());
    }
    if (m_coDriverId.toString() != m_initialCoDriverId.toString() && m_coDriverId.isValid())
        query.addQueryItem(QStringLiteral("assignedCoDriverId"), m_coDriverId.toString());
    if (m_trailerId.toString() != m_initialTrailerId.toString() && m_trailerId.isValid())
        query.addQueryItem(QStringLiteral("assignedTrailerId"), m_trailerId.toString());
    // Tested before truckId is added; afterwards the query of an existing truck could not be
    // empty, and each save would ask the service.
    if (query.isEmpty()) {
        Q_EMIT validated(true);
        return;
    }
    if (!isNew())
        query.addQueryItem(QStringLiteral("truckId"), itemId());
    QUrl url(QStringLiteral("trucks/reassignment-info"));
    url.setQuery(query);
    HttpRequest *request = fleet::newRequest();
    connect(
        request, &HttpRequest::finished, this,
        [this](const HttpResult &result) {
            // Without an answer the moves are unknown, so the check fails instead of letting the
            // save go on.
            if (!result.isSuccess()) {
                m_errorText = result.errorText;
                Q_EMIT error(m_errorText, TextNormal);
                Q_EMIT validated(false);
                return;
            }
            m_reassignmentModel->setItems(result.document.array());
            if (m_reassignmentModel->rowCount() > 0)
                Q_EMIT reassignmentRequired();
            else
                Q_EMIT validated(true);
        },
        Qt::QueuedConnection);
    request->get(url.toString());
}

void TruckModel::applyReassignments()
{
    // Kinds numbered above Trailer are left out of this list; fuel cards and transponders are
    // carried by the two flags set below.
    for (const QVariant &kind : m_reassignmentModel->checkedReassignments())
        if (kind.toInt() <= ReassignmentModel::Trailer)
            m_reassignments.append(kind);
    // A move the user refused keeps the truck's own assignment.
    if (m_reassignmentModel->contains(ReassignmentModel::Driver)
        && !m_reassignmentModel->isChecked(ReassignmentModel::Driver)) {
        // contains() matters as much as the tick: a kind the service did not list was not put to
        // the user, and the new pick has to stay. Writing the member directly avoids a coordinator
        // look-up.
        m_driverId = m_initialDriverId;
        Q_EMIT driverIdChanged();
    }
    if (m_reassignmentModel->contains(ReassignmentModel::CoDriver)
        && !m_reassignmentModel->isChecked(ReassignmentModel::CoDriver)) {
        m_coDriverId = m_initialCoDriverId;
        Q_EMIT coDriverIdChanged();
    }
    if (m_reassignmentModel->contains(ReassignmentModel::Trailer)
        && !m_reassignmentModel->isChecked(ReassignmentModel::Trailer)) {
        m_trailerId = m_initialTrailerId;
        Q_EMIT dataChanged();
    }
    m_reassignFuelCards = m_reassignmentModel->isChecked(ReassignmentModel::FuelCard);
    m_reassignTransponders = m_reassignmentModel->isChecked(ReassignmentModel::Transponder);
    Q_EMIT validated(true);
}

void TruckModel::rejectReassignments()
{
    // Only the answers are dropped; the assignments the user picked stay in the form.
    m_reassignments.clear();
    m_reassignmentModel->clear();
    Q_EMIT validated(false);
}
