// Booking a found load: the would-be order checked by the service, the
// booking job followed to its end (a DAT one cancellable meanwhile), and
// each row's status wherever it shows.
#include "LoadBoards.h"

#include "LoadBoardsStopsModel.h"
#include "models/suggestions/SuggestLocationsModel.h"
#include "models/tables/TableModel.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include <QJsonArray>

// Stays true from book() through validation, the job, the matching and the order request,
// including the time the location dialog is open. Each step that ends the booking early has to set
// it back, or the page stays busy.
void LoadBoards::setBookProcessing(bool processing)
{
    if (m_bookProcessing == processing)
        return;
    m_bookProcessing = processing;
    Q_EMIT bookProcessingChanged();
}

void LoadBoards::fillStops(const QVariantMap &load)
{
    m_stopsModel->fill(QJsonArray::fromVariantList(load.value(QStringLiteral("stops")).toList()));
    // handleMatch() appends its rows, so those of an earlier booking would otherwise remain under
    // the same item ids, which start at 0 for every load.
    m_suggestLocationsModel->clear();
}

void LoadBoards::book(uint row)
{
    const QString key = rowKey(int(row));
    // A copy, because updateStatus() goes through loadRef() again and changes the stored map.
    const QVariantMap load = loadRef(key);
    updateStatus(int(row), LoadBoardModel::InProgress, key);
    m_bookingKey = key;
    m_bookingRow = int(row);
    fillStops(load);
    setBookProcessing(true);
    // Comes last because its signal starts bookImpl(), which reads m_bookingKey and the filled
    // stops; they must be in place even if the signal is sent before this call returns.
    m_stopsModel->validateAddressFields();
}

void LoadBoards::bookImpl()
{
    auto *request = new HttpRequest();
    request->setAutoDelete(true);
    connect(request, &HttpRequest::finished, this, &LoadBoards::handleValidation);
    // Built by the same getOrderParams() that saveOrder() uses later, so the service checks the
    // order much as it will be created; location ids and a customer chosen afterwards are still
    // missing here.
    request->post(QStringLiteral("load-boards/validate-order"), getOrderParams(m_bookingKey), 0);
}

void LoadBoards::handleValidation(const HttpResult &result)
{
    // Nothing has been booked at this point, so a refusal ends the attempt here, and the row shows
    // ValidationFailed.
    if (!result.isSuccess()) {
        updateStatus(m_bookingRow, LoadBoardModel::ValidationFailed, m_bookingKey);
        Q_EMIT error(result.errorText);
        setBookProcessing(false);
        return;
    }
    const QVariantMap load = loadRef(m_bookingKey);
    HttpParams params;
    params.insert(QStringLiteral("companyId"), uint(m_companyId));
    params.insert(QStringLiteral("provider"), load.value(QStringLiteral("source")).toString());
    // Passed back to the service as it came with the load. A missing value, or one that is not a
    // map, goes out as an empty map.
    const QVariant details = load.value(QStringLiteral("_bookDetails"));
    params.insert(QStringLiteral("details"),
        details.typeId() == QMetaType::QVariantMap ? details.toMap() : QVariantMap());
    auto *request = new HttpRequest();
    request->setAutoDelete(true);
    // Kept for cancelBooking(), which needs the job id. The request deletes itself, and the
    // QPointer then turns null instead of dangling.
    m_bookRequest = request;
    connect(request, &HttpRequest::jobStarted, this, &LoadBoards::handleJobStarted);
    connect(request, &HttpRequest::finished, this, &LoadBoards::handleBookResult);
    request->post(QStringLiteral("load-boards/book"), params, 0);
}

void LoadBoards::handleJobStarted()
{
    const int provider
        = LoadBoardProviderModel::providerFromKey(loadRef(m_bookingKey).value(QStringLiteral("source")).toString());
    m_bookingProvider = LoadBoardProviderModel::Provider(provider);
    // Jobs of other providers keep the InProgress status that book() gave the row.
    if (m_bookingProvider == LoadBoardProviderModel::Provider::DAT)
        updateStatus(m_bookingRow, LoadBoardModel::Cancelable, m_bookingKey);
}

void LoadBoards::handleBookResult(const HttpResult &result)
{
    if (!result.isSuccess()) {
        Q_EMIT error(result.errorText);
        updateStatus(m_bookingRow, LoadBoardModel::Failed, m_bookingKey);
        setBookProcessing(false);
        return;
    }
    // Success of the request means just that the job reported back; whether the load is booked
    // stands in the first row's status.
    const QVariantMap first = result.parser ? result.parser->first() : QVariantMap();
    LoadBoardModel::BookStatus status = LoadBoardModel::parseStatus(first.value(QStringLiteral("status")).toString());
    if (status == LoadBoardModel::Booked) {
        Q_EMIT message(QStringLiteral("Load %1 is booked")
                           .arg(loadRef(m_bookingKey).value(QStringLiteral("loadNumber")).toString()));
        updateStatus(m_bookingRow, status, m_bookingKey);
        // The page stays busy here: the booking goes on with the locations and the order, and
        // those steps release it.
        matchStopsLocations();
        return;
    }
    // A cancelled load was not taken, so its row offers booking again.
    if (status == LoadBoardModel::Cancelled)
        status = LoadBoardModel::Bookable;
    // A board that refuses the load says why.
    if (status == LoadBoardModel::Failed) {
        const QString why = first.value(QStringLiteral("message")).toString();
        Q_EMIT error(why.isEmpty()
                ? tr("The load board did not book load %1.")
                      .arg(loadRef(m_bookingKey).value(QStringLiteral("loadNumber")).toString())
                : why);
    }
    // The job has ended whatever it says ("InProgress", "Failed" or a text
    // of no status): the request reports once, so the page is let go.
    updateStatus(m_bookingRow, status, m_bookingKey);
    setBookProcessing(false);
}

void LoadBoards::cancelBooking()
{
    // Without a running job there is nothing to cancel, and the row's status must stay as it is.
    if (!m_bookRequest || !m_bookRequest->isInProgress())
        return;
    // Shown before the service has answered; the handler below takes it back if the cancel request
    // fails.
    updateStatus(m_bookingRow, LoadBoardModel::Cancelled, m_bookingKey);
    auto *request = new HttpRequest();
    request->setAutoDelete(true);
    // Copied because the members may name another booking by the time the reply arrives.
    const QString key = m_bookingKey;
    const int row = m_bookingRow;
    connect(request, &HttpRequest::finished, this, [this, key, row](const HttpResult &result) {
        if (result.isSuccess())
            return;
        // The job may have ended while the cancel request was under way. If the row has become
        // Booked meanwhile, a failed cancel must not turn it back to Cancelable.
        if (m_statuses.value(key) == LoadBoardModel::Cancelled)
            updateStatus(row, LoadBoardModel::Cancelable, key);
        Q_EMIT error(result.errorText);
    });
    request->post(QStringLiteral("load-boards/cancel"),
        HttpParams { { QStringLiteral("jobId"), m_bookRequest->currentJob().jobId } }, 0);
}

// One status lives in four places: the open dialog, m_statuses, the load's map and the button's
// cell. Change it through here so that they agree.
void LoadBoards::updateStatus(int row, LoadBoardModel::BookStatus status, const QString &key)
{
    if (m_shownKey == key)
        m_loadBoard->setStatus(status);
    m_statuses.insert(key, int(status));
    // Needed besides m_statuses, since loadRef() copies the status only when it first makes the
    // map.
    loadRef(key).insert(QStringLiteral("status"), int(status));
    // The row may have moved since the booking began (a new sort): the
    // status goes to the row that shows this load.
    int target = row;
    // If the load was booked from row 4 and a sort has moved it to row 9, row 4 gives another key,
    // and the search sets the target to 9.
    if (rowKey(row) != key)
        for (int r = 0; r < m_loadBoardsModel->rowCount(); ++r)
            if (rowKey(r) == key)
                target = r;
    if (target >= 0 && target < m_buttonsModel->rowCount())
        m_buttonsModel->setData(m_buttonsModel->index(target, 0), int(status), Qt::EditRole);
    m_buttonsModel->select();
}

// Takes the statuses by load key and not from the old buttons, so a booking's state survives a new
// sort of the results.
void LoadBoards::rebuildButtons()
{
    m_buttonsModel->clear();
    QList<QList<QVariant>> rows;
    rows.reserve(m_loadBoardsModel->rowCount());
    for (int row = 0; row < m_loadBoardsModel->rowCount(); ++row) {
        const auto stored = m_statuses.constFind(rowKey(row));
        if (stored != m_statuses.cend())
            rows.append(QList<QVariant> { *stored });
    }
    m_buttonsModel->setDataSet(rows);
}
