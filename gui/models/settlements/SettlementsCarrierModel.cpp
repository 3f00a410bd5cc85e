/*
 * Prepares the settlement of one carrier, shows its movements, charges and totals, and posts it.
 * select() clears the totals and the failure marks and then starts filling both tables. process()
 * checks those marks and the totals, and posts what settlementObject() gathers from the included
 * items; exportToFile() asks for a preview from the ids and dates alone. The company and the dates
 * come from the carriers list that is this object's parent, and each use allows for that parent
 * being absent.
 */
#include "SettlementsCarrierModel.h"
#include "tools/files/FileWriter.h"

#include "SettlementItemsListModel.h"
#include "SettlementsCarriersListModel.h"
#include "SettlementsPayeeColumns.h"
#include "models/orders/OrderModel.h"
#include "tools/converters/MoneyConverter.h"
#include "tools/http/HttpRequest.h"

#include <QSaveFile>

// An invalid id is stored as an empty one. This object is itself the table of totals, so it goes
// through the same setup as its two item tables.
SettlementsCarrierModel::SettlementsCarrierModel(const QString &id, QObject *parent)
    : SettlementsInterface(parent)
    , m_carrierId(DB::ForeignKey(id).isValid() ? id : QString())
    , m_ordersModel(new SettlementItemsListModel(this))
    , m_chargesModel(new SettlementItemsListModel(this))
{
    const auto attach
        = [](TableModel *table, ColumnsModel *columns, const QString &key, const QString &sort) {
              table->setColumns(columns, key, true);
              table->setTable(key);
              // The totals pass an empty sort key and so get no default sort.
              if (!sort.isEmpty())
                  table->setDefaultSort(sort, Qt::DescendingOrder);
          };
    attach(m_ordersModel, SettlementsPayeeColumns::carrierOrders(m_ordersModel),
        QStringLiteral("settlements_carrier_orders"), QStringLiteral("endDate"));
    attach(m_chargesModel, SettlementsPayeeColumns::carrierCharges(m_chargesModel),
        QStringLiteral("settlements_carrier_charges"), QStringLiteral("date"));
    attach(this, SettlementsPayeeColumns::carrierTotals(this), QStringLiteral("settlements_carrier_total"),
        QString());
    // No total lines above the totals, also after each fill.
    setSummaryLines(false, false);
    setHasTotalHeader(false);
    setHasAverageHeader(false);
    for (int kind = Movements; kind < KindCount; ++kind) {
        table(Kind(kind))->setCheckable(true);
        table(Kind(kind))->setHasAverageHeader(false);
        connectChecks(Kind(kind));
    }
    setProgressMaximum(KindCount);
}

SettlementsCarrierModel::~SettlementsCarrierModel() = default;

SettlementsCarriersListModel *SettlementsCarrierModel::carriersList() const
{
    return qobject_cast<SettlementsCarriersListModel *>(parent());
}

// Any kind other than Movements gives the charges. A further kind would need its own case here and
// in setShowHidden(), since the loops up to KindCount would otherwise set up the charges table
// again.
SettlementItemsListModel *SettlementsCarrierModel::table(Kind kind) const
{
    return kind == Movements ? m_ordersModel : m_chargesModel;
}

// The early return keeps a repeated value from emitting a change and filling the table again. The
// flag is set before fill(), so the fill already sees the new choice.
void SettlementsCarrierModel::setShowHidden(Kind kind, bool show)
{
    if (m_showHidden[kind] == show)
        return;
    m_showHidden[kind] = show;
    if (kind == Movements)
        Q_EMIT showHiddenOrdersChanged();
    else
        Q_EMIT showHiddenChargesChanged();
    fill(kind);
}

// Searches the prepared movements one by one. The pointer leads into m_movements and is good only
// until that list changes, so use it at once and do not store it. Null means a non-numeric or
// unknown id, which the getters below turn into false or 0.
const PreparedCarrierMovement *SettlementsCarrierModel::movement(const QString &id) const
{
    bool ok = false;
    const quint32 movementId = id.toUInt(&ok);
    if (!ok)
        return nullptr;
    for (const PreparedCarrierMovement &m : m_movements)
        if (m.movementId == movementId)
            return &m;
    return nullptr;
}

bool SettlementsCarrierModel::isOrderGeneral(const QString &id) const
{
    const PreparedCarrierMovement *m = movement(id);
    return m && m->orderType == int(OrderModel::Type::General);
}

unsigned SettlementsCarrierModel::orderId(const QString &id) const
{
    const PreparedCarrierMovement *m = movement(id);
    return m ? unsigned(m->orderId) : 0;
}

unsigned SettlementsCarrierModel::orderStatus(const QString &id) const
{
    const PreparedCarrierMovement *m = movement(id);
    return m ? unsigned(m->orderStatus) : 0;
}

double SettlementsCarrierModel::distance(const QString &id) const
{
    const PreparedCarrierMovement *m = movement(id);
    return m ? m->distance : 0;
}

double SettlementsCarrierModel::payUnit(const QString &id) const
{
    const PreparedCarrierMovement *m = movement(id);
    return m ? m->payUnit : 0;
}

// Does nothing while a load is running. Totals and failure marks are reset before the tables are
// filled, so that process() judges this load alone and no failure of the previous one blocks it.
void SettlementsCarrierModel::select()
{
    if (isLoading())
        return;
    SettlementsCarriersListModel *list = carriersList();
    setRefreshEnabled(false);
    initModel(list ? list->invoicingCompanyId() : QString());
    m_totals = CarrierTotals();
    for (int kind = Movements; kind < KindCount; ++kind) {
        m_failed[kind] = false;
        m_failure[kind].clear();
    }
    fillOrdersTable();
    fillChargesTable();
}

// Without a parent list the dates are invalid and the company is 0. The amounts are rounded only
// here, so the total is rounded from the unrounded sum and not added up from rounded parts.
HttpParams SettlementsCarrierModel::settlementObject() const
{
    const SettlementsCarriersListModel *list = carriersList();
    const CarrierTotals &t = m_totals;
    HttpParams body;
    body.insert(QStringLiteral("carrierId"), m_carrierId);
    body.insert(QStringLiteral("date"), list ? list->settlementDate() : QDate());
    body.insert(QStringLiteral("cutoffDate"), list ? list->cutoffDate() : QDate());
    body.insert(QStringLiteral("distanceTotal"), MoneyConverter::roundMoney(t.distance, 3));
    body.insert(QStringLiteral("paycheck"), MoneyConverter::roundMoney(t.paycheck));
    body.insert(QStringLiteral("driverChargesDeductions"), MoneyConverter::roundMoney(t.deductions));
    body.insert(QStringLiteral("driverChargesReimbursements"), MoneyConverter::roundMoney(t.reimbursements));
    body.insert(QStringLiteral("driverChargesEarnings"), MoneyConverter::roundMoney(t.earnings));
    body.insert(QStringLiteral("total"), MoneyConverter::roundMoney(t.total()));
    body.insert(QStringLiteral("invoicingCompanyId"), list ? list->invoicingCompanyId().toLongLong() : 0);
    insertEnumParam(body, QStringLiteral("type"), SettlementModel::Carrier);
    QList<QVariant> movements, charges;
    // Items go out as bare ids, and only those marked for inclusion. With movements 5 and 8
    // prepared and 8 unchecked, the list holds just 5. A list that stays empty is left out of the
    // body.
    for (const PreparedCarrierMovement &m : m_movements)
        if (m.settlementInclude)
            movements.append(QVariantMap { { QStringLiteral("id"), qint64(m.movementId) } });
    for (const PreparedCarrierCharge &c : m_charges)
        if (c.settlementInclude)
            charges.append(QVariantMap { { QStringLiteral("id"), qint64(c.id) } });
    if (!movements.isEmpty())
        body.insert(QStringLiteral("movementsForCarrier"), movements);
    if (!charges.isEmpty())
        body.insert(QStringLiteral("carrierCharges"), charges);
    return body;
}

void SettlementsCarrierModel::process(const DB::ForeignKey &jobId, bool sendImmediately)
{
    // One post at a time: a second one would pay the same items twice.
    if (m_posting)
        return;
    const QString carrier = m_carrierId.toString();
    // A table whose answer failed holds nothing or what it held before: the
    // settlement would pay stale items or lose its charges.
    for (int kind = Movements; kind < KindCount; ++kind) {
        if (!m_failed[kind])
            continue;
        Q_EMIT error(tr("Carrier %1. %2").arg(carrier, m_failure[kind]));
        Q_EMIT finished(false);
        return;
    }
    if (m_totals.isEmpty()) {
        Q_EMIT error(tr("Carrier %1. Settlement cannot be empty.").arg(carrier));
        Q_EMIT finished(false);
        return;
    }
    // Set before the request goes out and cleared first thing in the handler, on success and
    // failure alike. A listener that starts the next post from finished() is therefore not turned
    // away by the guard above.
    m_posting = true;
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    connect(
        request, &HttpRequest::finished, this,
        [this, carrier](const HttpResult &result) {
            m_posting = false;
            if (result.isSuccess()) {
                // The posted settlement is reported before finished(), so listeners to that signal
                // find the report already made.
                reportPosted(result, carrier, tr("carrier %1").arg(carrier));
                Q_EMIT finished(true);
                return;
            }
            Q_EMIT error(tr("Carrier %1. %2").arg(carrier, result.errorText));
            Q_EMIT finished(false);
        },
        Qt::QueuedConnection);
    request->post(settlementsProcessUrl(jobId, sendImmediately), settlementObject());
}

// Posts the ids and dates, then writes the returned file to the chosen place. Items unchecked in
// the tables are not part of this request. A URL that is not a local file gives an empty path and
// ends the call without a request.
void SettlementsCarrierModel::exportToFile(const QUrl &fileUrl)
{
    const QString path = fileUrl.toLocalFile();
    if (path.isEmpty())
        return;
    const SettlementsCarriersListModel *list = carriersList();
    HttpParams body;
    body.insert(QStringLiteral("carrierId"), m_carrierId.toString().toLongLong());
    body.insert(QStringLiteral("invoicingCompanyId"), list ? list->invoicingCompanyId().toLongLong() : 0);
    body.insert(QStringLiteral("cutoffDate"), list ? list->cutoffDate().toString(Qt::ISODate) : QString());
    body.insert(
        QStringLiteral("settlementDate"), list ? list->settlementDate().toString(Qt::ISODate) : QString());
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    request->setUrlQueryItems({ { QStringLiteral("type"), QString::number(int(SettlementModel::Carrier)) } });
    // The path is captured by value, as the answer arrives after this method has returned.
    connect(
        request, &HttpRequest::finished, this,
        [this, path](const HttpResult &result) {
            if (!result.isSuccess()) {
                Q_EMIT error(result.errorText);
                return;
            }
            const QByteArray content = result.file.content;
            // An empty answer counts as a failed write, so no empty file is saved in place of the
            // preview.
            if (content.isEmpty() || !FileWriter::save(path, content))
                Q_EMIT error(tr("Could not write the file to selected directory!"));
        },
        Qt::QueuedConnection);
    request->post(QStringLiteral("settlements/preview"), body);
}

#include "moc_SettlementsCarrierModel.cpp"
