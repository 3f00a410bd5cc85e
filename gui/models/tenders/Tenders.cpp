/*
 * Runs the tender list page: its filter, actions on a single tender and batches over the checked
 * ones. A batch is a chain of requests, each sent from the handler of the one before, so one
 * tender is in work at a time and the dialog rows and progress follow it. Accept and delete draw
 * on pendingIds, while reject draws on the queue that holds ids with their reasons. m_processing
 * marks any of this as busy and keeps a batch from starting meanwhile. Each finished action or
 * batch reads the list again.
 */
#include "Tenders.h"

#include "ProcessingTendersDialogModel.h"
#include "RejectTenderListModel.h"
#include "TendersListModel.h"
#include "models/tables/NamedTables.h"
#include "models/tenders/HttpEdiTenderRequest.h"
#include "models/tenders/HttpEdiTenderResultParser.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpResult.h"
#include "tools/rights/RightsChecker.h"

#include <limits>

namespace {

HttpEdiTenderRequest *tendersTenderRequest()
{
    auto *request = new HttpEdiTenderRequest();
    request->setAutoDelete(true);
    return request;
}

QStringList warningsOf(const HttpResult &result)
{
    // The cast gives null for no parser or another kind of parser, and both count as having no
    // warnings.
    const auto *parser = qobject_cast<HttpEdiTenderResultParser *>(result.parser);
    return parser ? parser->warnings : QStringList();
}

} // namespace

Tenders::Tenders(QObject *parent)
    : QObject(parent)
    , m_rejectTenderModel(new RejectTenderListModel(this))
    , m_processingDialogModel(new ProcessingTendersDialogModel(this))
{
    // The shared named table is preferred. If there is none, or it is of another type, the cast
    // gives null and this object makes its own list.
    m_tenderModel = qobject_cast<TendersListModel *>(NamedTables::model(QStringLiteral("edi_tenders"), this));
    if (!m_tenderModel)
        m_tenderModel = new TendersListModel(this);
    // Applied by hand because filterChanged() is connected only at the end of the constructor and
    // is not raised for the starting value.
    m_tenderModel->setTendersFilter(int(m_filter));
    m_tenderModel->setCheckable(true);
    m_tenderModel->updateData();
    connect(this, &Tenders::filterChanged, this, &Tenders::onFilterChanged);
}

QObject *Tenders::tenderModel() const
{
    return m_tenderModel;
}

QObject *Tenders::rejectTenderModel() const
{
    return m_rejectTenderModel;
}

QObject *Tenders::processingDialogModel() const
{
    return m_processingDialogModel;
}

void Tenders::setFilter(uint filter)
{
    if (m_filter == filter)
        return;
    m_filter = filter;
    Q_EMIT filterChanged();
}

void Tenders::setProgressValue(uint value)
{
    if (m_progressValue == value)
        return;
    m_progressValue = value;
    Q_EMIT progressValueChanged();
}

void Tenders::setProcessing(bool processing)
{
    if (m_processing == processing)
        return;
    m_processing = processing;
    Q_EMIT processingChanged();
}

void Tenders::onFilterChanged()
{
    m_tenderModel->setTendersFilter(int(m_filter));
    // Answered tenders are the service operator's to work on.
    m_tenderModel->setCheckable(
        m_filter == TendersListModel::Available || RightsChecker::getInstance()->getUserId() == 0);
}

// Returns 0 for unreadable text and for a real "0", so a caller that must tell them apart needs
// ok, which may be null.
uint Tenders::toTenderId(const QString &text, bool *ok)
{
    bool read = false;
    const qulonglong value = text.toULongLong(&read, 10);
    // Read in 64 bits first so that large ids fail instead of wrapping: with a 32-bit uint
    // 4294967295 is kept, and 4294967296 is refused and gives 0.
    read = read && value <= std::numeric_limits<uint>::max();
    if (ok)
        *ok = read;
    return read ? uint(value) : 0;
}

void Tenders::accept(uint tenderId)
{
    if (tenderId == 0)
        return;
    setProcessing(true);
    HttpEdiTenderRequest *request = tendersTenderRequest();
    connect(request, &HttpRequest::finished, this, &Tenders::handleAcceptResult);
    request->accept(tenderId);
}

void Tenders::reject(uint tenderId)
{
    if (tenderId == 0)
        return;
    setProcessing(true);
    // Only the reason is taken from the queue; the id that is sent is the argument. The reason
    // must therefore have been queued before this call.
    const QString reason = m_rejectTenderModel->takeFirst().second;
    HttpEdiTenderRequest *request = tendersTenderRequest();
    // handleResult() has a second version that takes a dialog row, so the one for single actions
    // must be named explicitly.
    connect(request, &HttpRequest::finished, this, qOverload<const HttpResult &>(&Tenders::handleResult));
    request->reject(tenderId, reason);
}

void Tenders::deleteTender(uint tenderId)
{
    if (tenderId == 0)
        return;
    setProcessing(true);
    HttpEdiTenderRequest *request = tendersTenderRequest();
    connect(request, &HttpRequest::finished, this, qOverload<const HttpResult &>(&Tenders::handleResult));
    request->deleteTender(tenderId);
}

// End of a single action. The list is read again after a failure too, as the shown rows may no
// longer match the service.
void Tenders::handleResult(const HttpResult &result)
{
    if (!result.isSuccess()) {
        Q_EMIT error(result.errorText);
    } else if (const QStringList warnings = warningsOf(result); !warnings.isEmpty()) {
        Q_EMIT warning(warnings.join(QLatin1Char('\n')));
    }
    setProcessing(false);
    m_tenderModel->select();
}

void Tenders::handleAcceptResult(const HttpResult &result)
{
    // Becomes 0 for a failed call, a missing parser or an answer without a readable order id;
    // handleResult() then does the reporting.
    const uint order = result.isSuccess() && result.parser
        ? result.parser->first().value(QStringLiteral("orderId")).toUInt()
        : 0;
    if (order == 0) {
        handleResult(result);
        return;
    }
    // The new order's number goes out through the warning signal as its first line, for example
    // "Order 512 was made from the tender.", and any warnings follow on lines of their own.
    QStringList lines { tr("Order %1 was made from the tender.").arg(order) };
    lines += warningsOf(result);
    Q_EMIT warning(lines.join(QLatin1Char('\n')));
    setProcessing(false);
    m_tenderModel->select();
}

// Common gate of the three batches. It refuses when nothing is checked or when an action is still
// running, a single one included, and otherwise marks the page busy and fills the dialog. The
// callers open the dialog only afterwards, so its rows are already there.
bool Tenders::startBatch()
{
    if (m_tenderModel->checkedIdList().isEmpty() || m_processing)
        return false;
    setProcessing(true);
    fillProcessingModel();
    return true;
}

void Tenders::accept()
{
    if (!startBatch())
        return;
    // The ids are taken once here, so the batch works through this list and not through whatever
    // is checked later on.
    pendingIds = m_tenderModel->checkedIdList();
    Q_EMIT openStatusBox();
    nextTender(Step::Accept);
}

void Tenders::deleteTenders()
{
    if (!startBatch())
        return;
    pendingIds = m_tenderModel->checkedIdList();
    Q_EMIT openStatusBox();
    nextTender(Step::Delete);
}

void Tenders::reject()
{
    if (!startBatch())
        return;
    Q_EMIT openStatusBox();
    // Works through the queued ids and reasons, which must be in the queue by now; with an empty
    // queue the batch ends at once without sending anything.
    rejectNextTender();
}

void Tenders::fillProcessingModel()
{
    // Clears a cancel left from an earlier run, which would otherwise stop the new batch before
    // its first request.
    cancelRequested = false;
    m_processingDialogModel->clear();
    setProgressValue(0);
    for (const QString &id : m_tenderModel->checkedIdList()) {
        // A checked id may have no row in the list at present; it still gets a dialog row, with an
        // empty load number.
        const int row = m_tenderModel->rowIndexById(id);
        const QString loadNumber
            = row >= 0 ? m_tenderModel->cellData(row, QStringLiteral("loadNumber")).toString() : QString();
        m_processingDialogModel->append(toTenderId(id), loadNumber);
    }
}

void Tenders::finishBatch()
{
    setProcessing(false);
    m_tenderModel->select();
}

// Handles one tender and returns; the finished handler calls it again for the next. Cancelling is
// looked at first, so between two tenders it wins over both sending and a normal end.
void Tenders::nextTender(Step step)
{
    if (cancelRequested) {
        breakProcessing();
        return;
    }
    if (pendingIds.isEmpty()) {
        finishBatch();
        return;
    }
    const QString text = pendingIds.takeFirst();
    bool isNumber = false;
    const uint id = toTenderId(text, &isNumber);
    // An unreadable id is looked up as 0, the same number that fillProcessingModel() stored for
    // it, so the error lands on its row.
    const int row = m_processingDialogModel->waitingRowOf(id);
    // An id that is no tender number is never sent: it would name tender 0.
    if (!isNumber || id == 0) {
        m_processingDialogModel->setStatusAt(row, ProcessingTendersDialogModel::FinishedWithErrors);
        m_processingDialogModel->setErrorsAt(row, { tr("\"%1\" is not a tender id.").arg(text) });
        // A refused id counts as handled, or the progress would never reach the number of checked
        // tenders.
        setProgressValue(m_progressValue + 1);
        nextTender(step);
        return;
    }
    m_processingDialogModel->setStatusAt(row, ProcessingTendersDialogModel::Processing);
    HttpEdiTenderRequest *request = tendersTenderRequest();
    // Row and step are captured by value because this function has returned long before the answer
    // comes.
    connect(request, &HttpRequest::finished, this, [this, row, step](const HttpResult &result) {
        handleResult(row, result);
        nextTender(step);
    });
    if (step == Step::Accept)
        request->accept(id);
    else
        request->deleteTender(id);
}

// The reject counterpart of nextTender(): each id comes with its own reason, and the batch is over
// when the queue is empty.
void Tenders::rejectNextTender()
{
    if (cancelRequested) {
        breakProcessing();
        return;
    }
    if (m_rejectTenderModel->rowCount() == 0) {
        finishBatch();
        return;
    }
    const auto [id, reason] = m_rejectTenderModel->takeFirst();
    const int row = m_processingDialogModel->waitingRowOf(id);
    m_processingDialogModel->setStatusAt(row, ProcessingTendersDialogModel::Processing);
    HttpEdiTenderRequest *request = tendersTenderRequest();
    // The result is written to the row before the next tender starts, so a cancel in between
    // cannot mark a finished row as canceled.
    connect(request, &HttpRequest::finished, this, [this, row](const HttpResult &result) {
        handleResult(row, result);
        rejectNextTender();
    });
    request->reject(id, reason);
}

// Records one batch answer in the dialog instead of raising error() or warning(), so a failed
// tender does not interrupt the rest.
void Tenders::handleResult(int row, const HttpResult &result)
{
    if (!result.isSuccess()) {
        m_processingDialogModel->setStatusAt(row, ProcessingTendersDialogModel::FinishedWithErrors);
        m_processingDialogModel->setErrorsAt(row, { result.errorText });
    } else if (const QStringList warnings = warningsOf(result); !warnings.isEmpty()) {
        m_processingDialogModel->setStatusAt(row, ProcessingTendersDialogModel::FinishedWithWarnings);
        m_processingDialogModel->setWarningsAt(row, warnings);
    } else {
        m_processingDialogModel->setStatusAt(row, ProcessingTendersDialogModel::Finished);
    }
    // Counts handled tenders whatever their outcome: five answers with two failures still bring it
    // to 5.
    setProgressValue(m_progressValue + 1);
}

// Both sources are emptied, since either kind of batch may be the one that is ending, and leftover
// reasons would otherwise go into the next one. Rows not yet done are marked before the batch
// closes.
void Tenders::breakProcessing()
{
    m_rejectTenderModel->clear();
    pendingIds.clear();
    m_processingDialogModel->markIncompleteAsCanceled();
    finishBatch();
}

void Tenders::cancelProcessing()
{
    // Only sets a flag. The request under way is not aborted and its answer is still recorded; the
    // chain stops when it looks for the next tender.
    cancelRequested = true;
}

void Tenders::resetMarkRetrieved(const QVariantList &partnersipIds)
{
    // An empty selection sends nothing, so the service never gets a reset without ids from here.
    if (partnersipIds.isEmpty())
        return;
    setProcessing(true);
    HttpEdiTenderRequest *request = tendersTenderRequest();
    // Unlike the tender actions this does not read the list again, and a success passes without a
    // message.
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        setProcessing(false);
        if (!result.isSuccess())
            Q_EMIT error(result.errorText);
    });
    request->post(QStringLiteral("edi-tenders/reset"),
        HttpParams { { QStringLiteral("ids"), QVariant(partnersipIds) } }, 0);
}

#include "moc_Tenders.cpp"
