// SettlementsDriverModel: the five table requests, their answers and the
// totals table.
#include "SettlementsDriverModel.h"

#include "SettlementOrdersListModel.h"
#include "SettlementsDriversListModel.h"
#include "models/orders/OrderModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"

#include <QMetaEnum>

#include <algorithm>

namespace {

// Indexed by Kind, so the order must follow the enum: Charges is 1 and picks the second path. A
// new kind needs its path here, or fill() would read past the end.
const char *const fillPaths[] = { "driver-prepare-movements", "driver-prepare-charges",
    "driver-prepare-fuel-cards", "driver-prepare-express-codes", "driver-prepare-tolls" };

// Turns the name of an enum value, as the service sends it, into its number. An empty or unknown
// name gives -1.
int settlementsDriverModelFillKeyOf(const QMetaEnum &meta, const QVariant &text)
{
    const QByteArray key = text.toString().toLatin1();
    bool ok = false;
    const int value = key.isEmpty() ? -1 : meta.keyToValue(key.constData(), &ok);
    return ok ? value : -1;
}

// Reads the values of a fixed list of keys from the rows of a reply, each
// row in one walk over its keys beside the sorted list (both in the map's
// order), instead of a look-up a key. value(n) is the value of the list's
// n-th key in the row read last; invalid when the row has no such key.
class SettlementsDriverModelFillReader
{
public:
    // A key's slot is its position in the list as the caller wrote it, which is what value() and
    // first() go by.
    explicit SettlementsDriverModelFillReader(std::initializer_list<const char *> keys)
        : m_values(qsizetype(keys.size()))
    {
        int slot = 0;
        for (const char *key : keys)
            m_keys.append({ QString::fromLatin1(key), slot++ });
        // The slot travels with its name through the sort. For "id", "date" the sorted order is
        // date (slot 1), id (slot 0), and value(0) is still the id. The order must be that of the
        // map, or read() would step past keys that are there.
        std::sort(m_keys.begin(), m_keys.end(), [](const Key &a, const Key &b) { return a.name < b.name; });
    }

    void read(const QVariantMap &row)
    {
        // Without this, a key missing from the row would show the value of the row before.
        for (QVariant &value : m_values)
            value = QVariant();
        auto it = row.cbegin();
        const auto end = row.cend();
        qsizetype k = 0;
        // Both sides move forward only, so a row costs one pass over its keys and the list
        // together.
        while (it != end && k < m_keys.size()) {
            const int order = it.key().compare(m_keys.at(k).name);
            // The row has a key that nobody asked for.
            if (order < 0) {
                ++it;
            } else if (order > 0) {
                // The row lacks this wanted key, so its value stays invalid.
                ++k;
            } else {
                // The row's key stays for a key listed twice.
                m_values[m_keys.at(k).slot] = it.value();
                ++k;
            }
        }
    }

    // The reference shows the row read last; the next read() overwrites what it refers to.
    const QVariant &value(int slot) const { return m_values.at(slot); }
    // The values of the first `count` keys, in the list's order.
    QList<QVariant> first(int count) const { return m_values.first(count); }

private:
    struct Key
    {
        QString name;
        int slot = 0;
    };
    QList<Key> m_keys;
    QList<QVariant> m_values;
};

// The totals of one payee: the reply's "total.driver" or "total.owner".
QVariantMap settlementsDriverModelFillTotalsOf(const QVariantMap &reply, const QString &payee)
{
    // The totals may come under one key with a dot in it or as a map nested in "total". When
    // neither is there the result is an empty map, from which the callers read zeros.
    const QVariant flat = reply.value(QStringLiteral("total.") + payee);
    if (flat.isValid())
        return flat.toMap();
    return reply.value(QStringLiteral("total")).toMap().value(payee).toMap();
}

} // namespace

// Asks the service for the rows of one table. The call returns at once, and the old rows stay
// until handleFill() gets the answer.
void SettlementsDriverModel::fill(Kind kind)
{
    SettlementsDriversListModel *list = driversList();
    HttpParams body;
    // The company as the 64-bit number it is; 0 when the text is none.
    body.insert(QStringLiteral("settlementCompanyId"), list ? list->invoicingCompanyId().toLongLong() : 0);
    body.insert(QStringLiteral("cutoffDate"), list ? list->cutoffDate() : QDate());
    body.insert(QStringLiteral("showHidden"), m_showHidden[kind]);
    // Only the pay for movements depends on the flat rate. Both values are -1 unless the driver
    // has a flat salary or the inputs were set.
    if (kind == Movements) {
        body.insert(QStringLiteral("flatPaymentRate"), m_inputFlatRate);
        body.insert(QStringLiteral("flatPaymentUnits"), m_inputUnits);
    }
    // Numbers the fetches of this table. If fetches 4 and 5 are both out, only the answer to 5 is
    // used, whichever comes first.
    const quint64 generation = ++m_fillGeneration[kind];
    // Set before the progress is worked out, so that this table already counts as waiting.
    m_awaiting[kind] = true;
    updateProgress();
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    // With this model as the context object, the connection ends when the model is destroyed, and
    // a late answer cannot reach a dead object.
    connect(request, &HttpRequest::finished, this,
        [this, kind, generation](const HttpResult &result) { handleFill(kind, generation, result); });
    request->post(
        HttpPath::format(u"settlements/%1/%2", m_driverId.toString(), QLatin1String(fillPaths[kind])), body);
}

void SettlementsDriverModel::handleFill(Kind kind, quint64 generation, const HttpResult &result)
{
    // A later fetch of the same table holds it; the answer it overtook
    // counts for nothing, or the load would end before its last answer.
    if (generation != m_fillGeneration[kind])
        return;
    // A failed fetch leaves the rows and totals as they were. The text is kept for this table
    // until a later answer succeeds.
    if (!result.isSuccess()) {
        m_failed[kind] = true;
        m_failure[kind] = result.errorText;
        Q_EMIT error(result.errorText);
    } else {
        m_failed[kind] = false;
        m_failure[kind].clear();
        // A success without a parser is read as an empty reply, which empties the table.
        const QVariantMap reply = result.parser ? result.parser->first() : QVariantMap();
        // The run has an owner's side when the service says so: whom the
        // owner is stays out of the answers of a user who may not read it.
        if (reply.value(QStringLiteral("paysOwner")).toBool())
            m_paysOwner = true;
        if (kind == Movements)
            fillMovements(reply);
        else if (kind == Charges)
            fillCharges(reply);
        else
            fillItems(kind, reply);
        // An answer brings only its own share of the totals, so the totals table is rebuilt after
        // each one that succeeds and shows the latest of all kinds.
        fillTotalTable();
    }
    // The wait ends only after the rows and totals are in place, since the progress may reach its
    // maximum here. It ends after a failure too, and m_failed then tells that the table was not
    // refreshed.
    m_awaiting[kind] = false;
    updateProgress();
}

bool SettlementsDriverModel::waitsFor(Kind kind) const
{
    // Changes are counted, not flagged, because several can be out for one table at a time.
    // Charges being made from the recurring ones hold up the charges table alone.
    return m_awaiting[kind] || m_changesOut[kind] > 0 || (kind == Charges && m_creatingCharges);
}

bool SettlementsDriverModel::isBusy() const
{
    for (int kind = Movements; kind < KindCount; ++kind)
        if (waitsFor(Kind(kind)))
            return true;
    return false;
}

void SettlementsDriverModel::updateProgress()
{
    // Counted afresh from the state on each call, so calling this once too often does no harm.
    // With charges being fetched and a change to the tolls out, the result is 3 of 5.
    int settled = 0;
    for (int kind = Movements; kind < KindCount; ++kind)
        if (!waitsFor(Kind(kind)))
            ++settled;
    // Cleared before the progress is reported, so that whoever reacts to the maximum finds the
    // load ended.
    if (settled == KindCount)
        m_loading = false;
    settleProgress(settled);
}

void SettlementsDriverModel::finishFill(SettlementItemsListModel *table)
{
    // Rows were appended in the order of the reply. Sorting once at the end restores the order in
    // use, and a negative column means there is none.
    if (table->sortColumn() >= 0)
        table->sort(table->sortColumn(), table->sortOrder());
    table->select();
}

// Replaces the movement rows, the records behind them and the totals that belong to movements. It
// runs only for the latest answer, as handleFill() drops the others.
void SettlementsDriverModel::fillMovements(const QVariantMap &reply)
{
    SettlementsDriversListModel *list = driversList();
    const unsigned company = list ? list->invoicingCompanyId().toUInt() : 0;
    const bool highlightUnbilled
        = ConfigurationManager::getInstance()
              ->getValue(ConfigurationManager::SettlementsHighlightUnbilledOrders, company)
              .toBool();
    const int driver = m_driverId.toString().toInt();
    // Rows, records and the index of ids go together. An index kept from the old records would
    // lead an id to the wrong one.
    m_ordersModel->clear();
    m_movements.clear();
    clearRecordIndex(Movements);
    const QList<QVariant> movements = reply.value(QStringLiteral("movements")).toList();
    m_movements.reserve(movements.size());
    // The row's values first, in the order of the columns.
    enum {
        // These are slots in the key list given to the reader below. A key added or moved there
        // shifts the numbers here.
        MovementId = 0,
        OrderId,
        Type = 6,
        // Slots 0 to 11 go into the row unchanged. From 12 on the values are converted first or
        // serve only the record and the row's marks.
        EndOfRow = 12,
        Distance = EndOfRow,
        GrossPay,
        DriverPayMethod,
        Paycheck,
        OrderFiles,
        DispatchNotes,
        PayUnit,
        CoDriverId,
        SettlementInclude,
        Status,
        IsOrderSubmitted,
        SettlementSkipped,
        OrderHold,
        OrderHoldReason
    };
    SettlementsDriverModelFillReader item({ "movementId", "orderId", "loadNumber", "loaded",
        "invoicingCompanyName", "truckUnitNumber", "type", "origin", "destination", "startDate", "endDate",
        "rate", "distance", "grossPay", "driverPayMethod", "paycheck", "orderFiles", "dispatchNotes",
        "payUnit", "coDriverId", "settlementInclude", "status", "isOrderSubmitted", "settlementSkipped",
        "orderHold", "orderHoldReason" });
    for (const QVariant &element : movements) {
        item.read(element.toMap());
        PreparedMovement record;
        record.movementId = item.value(MovementId).toUInt();
        record.orderId = item.value(OrderId).toUInt();
        record.payUnit = item.value(PayUnit).toDouble();
        // Tells whether this driver rode the movement as the second driver.
        record.isCoDriver = item.value(CoDriverId).toInt() == driver;
        record.settlementInclude = item.value(SettlementInclude).toBool();
        record.orderType
            = settlementsDriverModelFillKeyOf(QMetaEnum::fromType<OrderModel::Type>(), item.value(Type));
        record.orderStatus
            = settlementsDriverModelFillKeyOf(QMetaEnum::fromType<OrderModel::Status>(), item.value(Status));
        record.distance = item.value(Distance).toDouble();
        // The record must be in the list before its row is checked below, because the check
        // handlers look records up by id.
        m_movements.append(record);

        QList<QVariant> row = item.first(EndOfRow);
        // From here the order of the appends is the order of the columns, from the thirteenth on.
        row.append(record.distance);
        row.append(item.value(GrossPay));
        row.append(item.value(DriverPayMethod));
        // A leg's pay is left out for a user who may not read the pay rate.
        const QVariant paycheck = item.value(Paycheck);
        // An empty cell keeps "not readable" apart from a pay of 0.
        row.append(paycheck.isValid() && !paycheck.isNull() ? QVariant(paycheck.toDouble()) : QVariant());
        // The files come as one text with commas between them. An empty text still splits into a
        // list of one empty element.
        row.append(getOrderFilesNames(item.value(OrderFiles).toString().split(QLatin1Char(','))));
        row.append(item.value(DispatchNotes));
        // Marked only when the company's setting asks for it. A reply without the submitted flag
        // counts as not submitted.
        const bool unbilled = highlightUnbilled && !item.value(IsOrderSubmitted).toBool();
        const int at = m_ordersModel->appendRow(row, item.value(SettlementSkipped).toInt() != 0, unbilled,
            item.value(OrderHold).toBool(), item.value(OrderHoldReason).toString());
        // The check follows what the service holds, by the row number that appendRow() gave.
        m_ordersModel->setChecked(at, record.settlementInclude);
    }
    finishFill(m_ordersModel);
    // Writes only the fields that come with the movements, so that the shares of the other four
    // answers survive. The paycheck total is sent under the key "movements".
    const auto take = [](SettlementTotals &totals, const QVariantMap &values) {
        totals.emptyDistance = values.value(QStringLiteral("emptyDistance")).toDouble();
        totals.loadedDistance = values.value(QStringLiteral("loadedDistance")).toDouble();
        totals.distance = values.value(QStringLiteral("distance")).toDouble();
        totals.paycheck = values.value(QStringLiteral("movements")).toDouble();
        totals.grossPay = values.value(QStringLiteral("grossPay")).toDouble();
    };
    take(m_driverTotals, settlementsDriverModelFillTotalsOf(reply, QStringLiteral("driver")));
    // Without an owner's part in the reply these fields become 0.
    take(m_ownerTotals, settlementsDriverModelFillTotalsOf(reply, QStringLiteral("owner")));
}

// Works as fillMovements() does, and also fills the table of recurring charges, which has no
// request of its own and comes with this answer.
void SettlementsDriverModel::fillCharges(const QVariantMap &reply)
{
    m_chargesModel->clear();
    m_charges.clear();
    clearRecordIndex(Charges);
    enum {
        Id = 0,
        RecurringChargeId = 7,
        // The first eleven keys, slots 0 to 10, are the visible row; the three after them are for
        // the record and the row's marks. "ownerCharge" at 10 is a column, while "isOwnerCharge"
        // at 12 goes to the record.
        EndOfRow = 11,
        SettlementInclude = EndOfRow,
        IsOwnerCharge,
        SettlementSkipped
    };
    SettlementsDriverModelFillReader item({ "id", "date", "type", "accountName", "mileage", "engineHours",
        "rate", "recurringChargeId", "orderId", "description", "ownerCharge", "settlementInclude",
        "isOwnerCharge", "settlementSkipped" });
    for (const QVariant &element : reply.value(QStringLiteral("charges")).toList()) {
        item.read(element.toMap());
        PreparedCharge record;
        record.id = item.value(Id).toUInt();
        record.settlementInclude = item.value(SettlementInclude).toBool();
        record.recurringChargeId = item.value(RecurringChargeId).toUInt();
        record.isOwnerCharge = item.value(IsOwnerCharge).toBool();
        m_charges.append(record);
        // A charge counts as skipped only when the value is exactly 1, while for movements any
        // value but 0 does.
        const int at
            = m_chargesModel->appendRow(item.first(EndOfRow), item.value(SettlementSkipped).toInt() == 1);
        m_chargesModel->setChecked(at, record.settlementInclude);
    }
    finishFill(m_chargesModel);
    fillDeductionsTable(reply.value(QStringLiteral("recurring")).toList());
    // Sets the three totals that belong to charges and leaves the rest alone.
    const auto take = [](SettlementTotals &totals, const QVariantMap &values) {
        totals.deductions = values.value(QStringLiteral("deductions")).toDouble();
        totals.reimbursements = values.value(QStringLiteral("reimbursements")).toDouble();
        totals.earnings = values.value(QStringLiteral("earnings")).toDouble();
    };
    take(m_driverTotals, settlementsDriverModelFillTotalsOf(reply, QStringLiteral("driver")));
    take(m_ownerTotals, settlementsDriverModelFillTotalsOf(reply, QStringLiteral("owner")));
}

// Serves the three kinds whose replies share one shape: a list of "items" and one sum for each
// payee. Movements and charges keep their records elsewhere and must not come here.
void SettlementsDriverModel::fillItems(Kind kind, const QVariantMap &reply)
{
    SettlementItemsListModel *items = table(kind);
    items->clear();
    QList<PreparedItem> &records = m_items[kind];
    records.clear();
    clearRecordIndex(kind);
    // The row's values first, then what the records keep.
    const auto reader = [kind]() -> SettlementsDriverModelFillReader {
        // Each list starts with the id and ends with the same four keys in the same order:
        // included, pay to owner, amount used, skipped. The loop below relies on both.
        if (kind == FuelCards)
            return SettlementsDriverModelFillReader({ "id", "transactionDate", "cardNumber", "invoice",
                "unit", "city", "state", "item", "unitPrice", "retailUnitPrice", "discount", "fees", "amount",
                "total", "payTo", "settlementInclude", "payToOwner", "amountUsed", "settlementSkipped" });
        // "amountUsed" is listed twice on purpose: slot 6 is a column and slot 11 feeds the
        // record. The reader fills both from the one value in the row.
        if (kind == ExpressCodes)
            return SettlementsDriverModelFillReader(
                { "id", "issuedDate", "refNumber", "accountName", "fee", "amount", "amountUsed", "total",
                    "comments", "settlementInclude", "payToOwner", "amountUsed", "settlementSkipped" });
        return SettlementsDriverModelFillReader(
            { "id", "truckUnitNumber", "transactionDate", "postDate", "plaza", "location", "amount", "payTo",
                "settlementInclude", "payToOwner", "amountUsed", "settlementSkipped" });
    };
    SettlementsDriverModelFillReader item = reader();
    // The number of visible columns, and so the slot of "settlementInclude" in the list chosen
    // above. For tolls it is 8, which puts the skipped mark at slot 11. It must change along with
    // the lists.
    const int endOfRow = kind == FuelCards ? 15 : kind == ExpressCodes ? 9 : 8;
    for (const QVariant &element : reply.value(QStringLiteral("items")).toList()) {
        item.read(element.toMap());
        PreparedItem record;
        record.id = item.value(0).toUInt();
        record.settlementInclude = item.value(endOfRow).toBool();
        record.payToOwner = item.value(endOfRow + 1).toBool();
        record.amountUsed = item.value(endOfRow + 2).toDouble();
        records.append(record);
        QList<QVariant> row = item.first(endOfRow);
        // The time of a fuel-card transaction becomes a real date and time in its cell, not the
        // text of the reply. The other kinds keep their dates as sent.
        if (kind == FuelCards)
            row[1] = item.value(1).toDateTime();
        const int at = items->appendRow(row, item.value(endOfRow + 3).toInt() == 1);
        items->setChecked(at, record.settlementInclude);
    }
    finishFill(items);
    const double driver = settlementsDriverModelFillTotalsOf(reply, QStringLiteral("driver"))
                              .value(QStringLiteral("items"))
                              .toDouble();
    const double owner = settlementsDriverModelFillTotalsOf(reply, QStringLiteral("owner"))
                             .value(QStringLiteral("items"))
                             .toDouble();
    // A pointer to the member picks the field once, so the driver's and the owner's sums are sure
    // to land in the same one.
    double SettlementTotals::*field = kind == FuelCards ? &SettlementTotals::fuelCards
        : kind == ExpressCodes                          ? &SettlementTotals::expressCodes
                                                        : &SettlementTotals::tolls;
    m_driverTotals.*field = driver;
    m_ownerTotals.*field = owner;
}

void SettlementsDriverModel::fillDeductionsTable(const QList<QVariant> &recurring)
{
    m_deductionsModel->clear();
    // All twelve keys are columns, so the count passed to first() below must match this list. No
    // records are kept, as these rows have no check.
    SettlementsDriverModelFillReader item({ "id", "dateFrom", "dateTo", "type", "subtype", "truckUnitNumber",
        "trailerUnitNumber", "accountName", "rate", "recurring", "deductionDay", "description" });
    for (const QVariant &element : recurring) {
        item.read(element.toMap());
        m_deductionsModel->appendRow(item.first(12));
    }
    // The same ending as finishFill(), repeated because that takes a SettlementItemsListModel and
    // this table is a plain TableModel.
    if (m_deductionsModel->sortColumn() >= 0)
        m_deductionsModel->sort(m_deductionsModel->sortColumn(), m_deductionsModel->sortOrder());
    m_deductionsModel->select();
}

// Rebuilds the one or two rows of totals from the sums kept in the members. It fetches nothing, so
// it can run after any answer.
void SettlementsDriverModel::fillTotalTable()
{
    // The rows are replaced as a whole, so views must be told before the old ones go. The count
    // and header are brought up to date before the reset ends.
    beginResetModel();
    dataSet.clear();
    // The values must stand in the order of the totals columns, with the sum of the payee last.
    const auto rowOf = [](const QString &payee, const QString &payTo, const SettlementTotals &t) {
        return QList<QVariant> { payee, payTo, t.emptyDistance, t.loadedDistance, t.distance, t.grossPay,
            t.paycheck, t.deductions, t.reimbursements, t.earnings, t.fuelCards, t.expressCodes, t.tolls,
            t.total() };
    };
    const DB::ForeignKey payTo(m_payToId);
    // Whom the pay goes to, when the user may read it.
    const QString driverPayee = payTo.isValid() ? getPayeeId(payTo.toString())
        : m_payToKnown                          ? getPayeeId(m_driverId.toString())
                                                : QString();
    dataSet.append(rowOf(driverPayee, tr("Driver"), m_driverTotals));
    // The owner's row can appear with no name, when the service says that an owner is paid but not
    // who it is.
    if (paysOwner())
        dataSet.append(rowOf(m_payToOwnerId.isValid() ? getPayeeId(m_payToOwnerId.toString()) : QString(),
            tr("Owner"), m_ownerTotals));
    setCount(int(dataSet.size()));
    resetTotalHeader();
    endResetModel();
    setTotalDistance(m_driverTotals.distance);
    // Adds up the records, not the service's gross total. With 400 and 300 included and 250 not,
    // the result is 700.
    double gross = 0;
    for (const PreparedMovement &m : std::as_const(m_movements))
        if (m.settlementInclude)
            gross += m.payUnit;
    setTotalGrossPay(gross);
}
