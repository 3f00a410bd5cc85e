/*
 * Sends the accept and reject requests for the open tender and reads the record again after a
 * success. reject() works in two passes over a shared queue: while it is empty the tender is added
 * and a reason asked for, and once it is filled the queued row is sent. Both answers pass through
 * afterAcceptOrReject(), which reports errors and warnings before calling select(). The stops list
 * needs its id from onIdChanged() before loadTables() asks for its rows.
 */
#include "TenderModel.h"

#include "RejectTenderListModel.h"
#include "TenderStopsModel.h"
#include "models/tenders/HttpEdiTenderRequest.h"
#include "models/tenders/HttpEdiTenderResultParser.h"
#include "tools/http/HttpResult.h"

namespace {
HttpEdiTenderRequest *tenderModelTenderRequest()
{
    auto *request = new HttpEdiTenderRequest();
    request->setAutoDelete(true);
    return request;
}
} // namespace

TenderModel::TenderModel(QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/TenderPage.qml"), parent)
    , m_stops(new TenderStopsModel(this))
    , m_rejectQueue(new RejectTenderListModel(this))
{
    // A tender is answered, never edited.
    setReadOnly(true);
}

QString TenderModel::getStatusName(const Status &status)
{
    switch (status) {
    case Available:
        return tr("Available");
    case Canceled:
        return tr("Canceled");
    case Updated:
        return tr("Updated");
    }
    // Reached for a number outside the enumeration, such as 2, which gets an empty name.
    return {};
}

QAbstractListModel *TenderModel::tenderStopModel() const
{
    return m_stops;
}

QObject *TenderModel::rejectTenderModel() const
{
    return m_rejectQueue;
}

void TenderModel::setCanAcceptReject(bool value)
{
    if (m_canAcceptReject == value)
        return;
    m_canAcceptReject = value;
    Q_EMIT canAcceptRejectChanged();
}

void TenderModel::initFieldsModel()
{
    EditFieldsModel *fields = fieldsModel();
    // Without a fields model the flag stays unset, so a later call can still register the fields.
    if (!fields || m_fieldsRegistered)
        return;
    m_fieldsRegistered = true;
    static constexpr std::pair<const char *, const char *> tenderFields[] {
        { "ShipperPhone", QT_TR_NOOP("Shipper phone") },
        { "ConsigneePhone", QT_TR_NOOP("Consignee phone") },
        { "BolNumber", QT_TR_NOOP("BOL Number") },
        { "SealNumber", QT_TR_NOOP("Seal Number") },
        { "EquipmentType", QT_TR_NOOP("Equipment Type") },
        { "Weight", QT_TR_NOOP("Weight") },
        { "Pieces", QT_TR_NOOP("Pieces") },
        { "Pallets", QT_TR_NOOP("Pallets") },
    };
    for (const auto &[key, label] : tenderFields)
        fields->addField(QString::fromLatin1(key), tr(label),
            EditFieldsModel::EditableOptions(EditFieldsModel::EditableVisible), true, false);
}

void TenderModel::onIdChanged()
{
    m_stops->setTenderId(itemId());
}

void TenderModel::loadTables()
{
    m_stops->loadModel();
}

void TenderModel::accept(uint tenderId)
{
    if (tenderId == 0)
        return;
    setLoading(true);
    HttpEdiTenderRequest *request = tenderModelTenderRequest();
    connect(request, &HttpRequest::finished, this, &TenderModel::afterAcceptOrReject);
    request->accept(tenderId);
}

void TenderModel::reject()
{
    if (m_rejectQueue->rowCount() == 0) {
        m_rejectQueue->append(tenderNumber(), m_loadNumber, QString());
        Q_EMIT startReject();
        return;
    }
    setLoading(true);
    // The row leaves the queue before the request goes out, so id and reason live on only in these
    // two locals.
    const auto [id, reason] = m_rejectQueue->takeFirst();
    HttpEdiTenderRequest *request = tenderModelTenderRequest();
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        afterAcceptOrReject(result);
        // Runs after success and failure alike, so the next reject() starts again by asking for a
        // reason.
        m_rejectQueue->clear();
    });
    request->reject(id, reason);
}

void TenderModel::afterAcceptOrReject(const HttpResult &result)
{
    // A failed answer skips select(), so the page keeps the values it already shows.
    if (!result.isSuccess()) {
        Q_EMIT error(result.errorText, TextNormal);
        Q_EMIT loaded(false);
        return;
    }
    // The cast yields null for a missing parser or one of another type, and then no warning is
    // raised.
    if (const auto *parser = qobject_cast<HttpEdiTenderResultParser *>(result.parser);
        parser && !parser->warnings.isEmpty())
        Q_EMIT warning(parser->warnings.join(QLatin1Char('\n')), TextNormal);
    select();
    Q_EMIT loaded(false);
}

#include "moc_TenderModel.cpp"
