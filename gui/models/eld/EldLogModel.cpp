/*
 * Fetches the status of one truck and builds an EldLog from the answer. initEldLog numbers each
 * request, and handleReply drops an answer whose number is not the latest, releases the old record
 * and makes a new one by provider name. eldLogChanged follows once the new record is filled, so
 * its readers find it complete.
 */
#include "EldLogModel.h"

#include "EldLog.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"
#include "tools/rights/RightsChecker.h"

namespace {

// A missing key gives -1, which EldLog shows as an empty text, while a real 0 shows as "00:00".
int seconds(const QVariantMap &row, const QString &key)
{
    return row.contains(key) ? row.value(key).toInt() : -1;
}

} // namespace

EldLogModel::EldLogModel(QObject *parent)
    : QObject(parent)
{ }

EldLogModel::~EldLogModel()
{
    // The logs made in handleReply have no QObject parent, so the model has to delete the current
    // one itself. The QPointer is null if the log is already gone, and deleting null does nothing.
    delete m_eldLog.data();
}

void EldLogModel::setEldLog(EldLog *eldLog)
{
    if (m_eldLog == eldLog)
        return;
    m_eldLog = eldLog;
    Q_EMIT eldLogChanged();
}

// Clears the pointer at once but deletes the log later from the event loop, as slots or bindings
// may still be using it. It emits nothing, so the caller must emit eldLogChanged.
void EldLogModel::release()
{
    if (m_eldLog)
        m_eldLog->deleteLater();
    m_eldLog = nullptr;
}

void EldLogModel::initEldLog(uint truckId)
{
    // Counted up for truck id 0 as well: if request 1 is still running, the number becomes 2 and
    // the late answer to 1 is ignored.
    const quint64 sequence = ++m_sequence;
    if (truckId == 0) {
        if (m_eldLog) {
            release();
            Q_EMIT eldLogChanged();
        }
        return;
    }
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    request->setUrlQueryItems({ { QStringLiteral("truckId"), QString::number(truckId) } });
    connect(request, &HttpRequest::finished, this,
        [this, sequence](const HttpResult &result) { handleReply(result, sequence); });
    request->get(QStringLiteral("eld-providers/hos-status"));
}

void EldLogModel::handleReply(const HttpResult &result, quint64 sequence)
{
    if (sequence != m_sequence)
        return;
    if (!result.isSuccess()) {
        // A failed request also removes the old record, so the hours of the previous truck do not
        // stay on screen.
        release();
        Q_EMIT eldLogChanged();
        return;
    }
    // Without a parser the row is empty, no provider name matches below, and the model ends up
    // with no log.
    const QVariantMap row = result.parser ? result.parser->first() : QVariantMap();
    release();
    const QString provider = row.value(QStringLiteral("eldProvider")).toString();
    const bool driverEld = !row.value(QStringLiteral("driverEld")).toString().isEmpty();
    const bool truckEld = !row.value(QStringLiteral("truckEld")).toString().isEmpty();
    EldLog *log = nullptr;
    // The provider name fixes hasHOS and hasLocation: "ELD" has both, Motive and Samsara depend on
    // the driverEld and truckEld values, and the last group has hours only. Another name leaves
    // the log null.
    if (provider == QLatin1String("ELD")) {
        log = new EldLog(true, true);
        // Without the ELD right the unit id stays empty.
        if (RightsChecker::getInstance()->hasRight(RightsChecker::ELD))
            log->setUnitId(row.value(QStringLiteral("unitId")).toString());
        log->setProviderId(row.value(QStringLiteral("providerId")).toUInt());
    } else if (provider == QLatin1String("Motive") || provider == QLatin1String("Samsara")) {
        log = new EldLog(driverEld, truckEld);
    } else if (provider == QLatin1String("TrackEnsure") || provider == QLatin1String("AlfaELD")
        || provider == QLatin1String("SwiftELD")) {
        log = new EldLog(true, false);
    }
    if (log) {
        const QString location = row.value(QStringLiteral("location")).toString();
        if (!location.isEmpty())
            log->setLocation(location);
        // Tested apart from hasHOS: an "ELD" record with an empty driverEld has hasHOS true, yet
        // its clocks stay empty and its status reads "N/A".
        if (driverEld) {
            log->setError(row.value(QStringLiteral("error")).toString());
            log->setBreakTime(seconds(row, QStringLiteral("breakTime")));
            log->setCycleTime(seconds(row, QStringLiteral("cycleTime")));
            log->setDriveTime(seconds(row, QStringLiteral("driveTime")));
            log->setShiftTime(seconds(row, QStringLiteral("shiftTime")));
            log->setStatus(row.value(QStringLiteral("status")).toString());
        }
    }
    m_eldLog = log;
    Q_EMIT eldLogChanged();
}

#include "moc_EldLogModel.cpp"
