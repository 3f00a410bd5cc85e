// SettlementsCarrierModel: the two table requests, their answers and the
// totals table.
#include "SettlementsCarrierModel.h"

#include "SettlementItemsListModel.h"
#include "SettlementReplyValues.h"
#include "SettlementsCarriersListModel.h"
#include "models/orders/OrderModel.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"

using SettlementReplyValues::totalsOf;
using SettlementReplyValues::valuesOf;

// Movements and charges are fetched apart, one request per call, and the answer comes later
// through handleFill. The two tables therefore fill in whichever order their answers arrive.
void SettlementsCarrierModel::fill(Kind kind)
{
    SettlementsCarriersListModel *list = carriersList();
    const QString company = list ? list->invoicingCompanyId() : QString();
    // Only charges need a company. Movements are requested without one, and as an empty string
    // converts to 0, they are then posted with settlementCompanyId 0.
    if (kind == Charges && (company.isEmpty() || company == QLatin1String("0"))) {
        Q_EMIT error(tr("Carrier %1. Can't fill charges table until Settlement Company has been selected")
                         .arg(m_carrierId.toString()));
        // No answer will come for a refused fetch, so its progress step is taken here. Rows and
        // totals stay as they were.
        incProgressValue();
        return;
    }
    HttpParams body;
    body.insert(QStringLiteral("settlementCompanyId"), company.toLongLong());
    body.insert(QStringLiteral("cutoffDate"), list ? list->cutoffDate() : QDate());
    body.insert(QStringLiteral("showHidden"), m_showHidden[kind]);
    // Counted per table, so a charges fetch never outdates a movements fetch. If fill(Movements)
    // runs twice and the counter goes from 4 to 6, the answer carrying 5 is dropped and the one
    // carrying 6 is used.
    const quint64 generation = ++m_fillGeneration[kind];
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    // With this as the context object, Qt drops the connection when the model is destroyed, so a
    // late answer can't reach a deleted model.
    connect(request, &HttpRequest::finished, this,
        [this, kind, generation](const HttpResult &result) { handleFill(kind, generation, result); });
    request->post(HttpPath::format(u"settlements/%1/%2", m_carrierId.toString(),
                      kind == Movements ? QStringLiteral("carrier-prepare-movements")
                                        : QStringLiteral("carrier-prepare-charges")),
        body);
}

// A current answer takes one progress step whether it succeeded or failed. A failed one leaves the
// rows and totals of the last good answer in place.
void SettlementsCarrierModel::handleFill(Kind kind, quint64 generation, const HttpResult &result)
{
    // A later fetch of the same table holds it; the answer it overtook
    // counts for nothing, or the load would end before its last answer.
    if (generation != m_fillGeneration[kind])
        return;
    if (!result.isSuccess()) {
        // The flag is kept beside the text so that a failure with an empty errorText still counts
        // as one.
        m_failed[kind] = true;
        m_failure[kind] = result.errorText;
        Q_EMIT error(result.errorText);
    } else {
        m_failed[kind] = false;
        m_failure[kind].clear();
        const QVariantMap reply = result.parser ? result.parser->first() : QVariantMap();
        if (kind == Movements)
            fillMovements(reply);
        else
            fillCharges(reply);
        // Has to follow the fill, which writes m_totals. Each answer replaces only its own table's
        // figures, so the other table's stay in the row.
        fillTotalTable();
    }
    incProgressValue();
}

// Rebuilds the records and the table rows together from one answer. Sorting then reorders the rows
// but not m_movements, so a record must be looked up by movement id and never by row number.
void SettlementsCarrierModel::fillMovements(const QVariantMap &reply)
{
    m_movements.clear();
    m_ordersModel->clear();
    for (const QVariant &element : reply.value(QStringLiteral("movements")).toList()) {
        const QVariantMap item = element.toMap();
        PreparedCarrierMovement record;
        record.movementId = item.value(QStringLiteral("movementId")).toUInt();
        record.orderId = item.value(QStringLiteral("orderId")).toInt();
        record.settlementInclude = item.value(QStringLiteral("settlementInclude")).toBool();
        record.payUnit = item.value(QStringLiteral("grossPay")).toDouble();
        record.distance = item.value(QStringLiteral("distance")).toDouble();
        record.orderType = int(enumFromKey<OrderModel::Type>(item.value(QStringLiteral("type")).toString()));
        record.orderStatus
            = int(enumFromKey<OrderModel::Status>(item.value(QStringLiteral("status")).toString()));
        // Stored before the row is checked below: should setChecked report the change, checkedOne
        // finds the record already in that state and sends nothing.
        m_movements.append(record);
        // Cells go in by position: these eleven, then distance, gross pay, file names and notes. A
        // value added or moved here shifts the cells after it.
        QList<QVariant> row = valuesOf(item,
            { "movementId", "orderId", "loadNumber", "loaded", "invoicingCompanyName", "type", "origin",
                "destination", "startDate", "endDate", "rate" });
        row.append(record.distance);
        row.append(item.value(QStringLiteral("grossPay")));
        row.append(
            getOrderFilesNames(item.value(QStringLiteral("orderFiles")).toString().split(QLatin1Char(','))));
        row.append(item.value(QStringLiteral("dispatchNotes")));
        const int at
            = m_ordersModel->appendRow(row, item.value(QStringLiteral("settlementSkipped")).toInt() != 0);
        // The index from appendRow holds only until the sort below, so the box is set now.
        m_ordersModel->setChecked(at, record.settlementInclude);
    }
    // Rows were appended in the order of the reply, so the sorting in use has to be applied again.
    // A negative column means there is none.
    if (m_ordersModel->sortColumn() >= 0)
        m_ordersModel->sort(m_ordersModel->sortColumn(), m_ordersModel->sortOrder());
    m_ordersModel->select();
    const QVariantMap totals = totalsOf(reply, QStringLiteral("carrier"));
    // This answer sets distance and paycheck only; the other three figures belong to fillCharges.
    m_totals.distance = totals.value(QStringLiteral("distance")).toDouble();
    m_totals.paycheck = totals.value(QStringLiteral("movements")).toDouble();
}

// Works like fillMovements, but the record keeps just the id and the include mark, which is what
// the check and paid requests need.
void SettlementsCarrierModel::fillCharges(const QVariantMap &reply)
{
    m_charges.clear();
    m_chargesModel->clear();
    for (const QVariant &element : reply.value(QStringLiteral("charges")).toList()) {
        const QVariantMap item = element.toMap();
        PreparedCarrierCharge record;
        record.id = item.value(QStringLiteral("id")).toUInt();
        record.settlementInclude = item.value(QStringLiteral("settlementInclude")).toBool();
        m_charges.append(record);
        const int at = m_chargesModel->appendRow(
            valuesOf(item, { "id", "date", "type", "accountName", "rate", "description" }),
            item.value(QStringLiteral("settlementSkipped")).toInt() == 1);
        m_chargesModel->setChecked(at, record.settlementInclude);
    }
    if (m_chargesModel->sortColumn() >= 0)
        m_chargesModel->sort(m_chargesModel->sortColumn(), m_chargesModel->sortOrder());
    m_chargesModel->select();
    const QVariantMap totals = totalsOf(reply, QStringLiteral("carrier"));
    m_totals.deductions = totals.value(QStringLiteral("deductions")).toDouble();
    m_totals.reimbursements = totals.value(QStringLiteral("reimbursements")).toDouble();
    m_totals.earnings = totals.value(QStringLiteral("earnings")).toDouble();
}

void SettlementsCarrierModel::fillTotalTable()
{
    // The reset encloses the whole rebuild, so attached views don't read dataSet while it is empty
    // or its count is out of date.
    beginResetModel();
    dataSet.clear();
    const CarrierTotals &t = m_totals;
    // The table is a single row of six cells. The last one is computed from the totals held here,
    // not read from the reply.
    dataSet.append(
        QList<QVariant> { t.distance, t.paycheck, t.deductions, t.reimbursements, t.earnings, t.total() });
    setCount(int(dataSet.size()));
    resetTotalHeader();
    endResetModel();
}
