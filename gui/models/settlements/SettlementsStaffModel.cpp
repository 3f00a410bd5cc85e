/*
 * Loads one staff user's charges, recurring charges and sums from the service and shows them in
 * three tables, the totals being this model's own single row. select() clears the old sums and
 * calls fillChargesTable(), whose answer reaches handleFill(); that rebuilds the marks and both
 * other tables before the totals. The flat payment starts with the staff list's value, and a later
 * change goes back to that list and into the totals without a new fetch. Fetches are numbered, and
 * only the answer to the latest one is applied.
 */
#include "SettlementsStaffModel.h"

#include "SettlementItemsListModel.h"
#include "SettlementReplyValues.h"
#include "SettlementsPayeeColumns.h"
#include "SettlementsStaffListModel.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"

#include <cmath>

using SettlementReplyValues::totalsOf;
using SettlementReplyValues::valuesOf;

// An id that makes no valid key is kept as an empty one.
SettlementsStaffModel::SettlementsStaffModel(const QString &id, QObject *parent)
    : SettlementsInterface(parent)
    , m_userId(DB::ForeignKey(id).isValid() ? id : QString())
    , m_chargesModel(new SettlementItemsListModel(this))
    , m_deductionsModel(new SettlementItemsListModel(this))
{
    // Must stay ahead of the flatPaymentChanged connection below: taking over the list's value
    // would otherwise write it back as an amount entered by hand and start a computation of the
    // run total.
    if (SettlementsStaffListModel *list = staffList())
        setFlatPayment(list->payValue(m_userId.toString()));
    const auto attach
        = [](TableModel *table, ColumnsModel *columns, const QString &key, const QString &sort) {
              table->setColumns(columns, key, true);
              table->setTable(key);
              if (!sort.isEmpty())
                  table->setDefaultSort(sort, Qt::DescendingOrder);
          };
    attach(m_chargesModel, SettlementsPayeeColumns::staffCharges(m_chargesModel),
        QStringLiteral("settlements_staff_charges"), QStringLiteral("date"));
    m_chargesModel->setCheckable(true);
    m_chargesModel->setHasAverageHeader(false);
    connect(m_chargesModel, &TableModel::checkedChanged, this, &SettlementsStaffModel::checkedOne);
    // Check all passes no ids; checkedMany() then goes through the recorded marks instead.
    connect(m_chargesModel, &TableModel::checkedAllChanged, this,
        [this](bool checked) { checkedMany({}, true, checked); });
    // A shift-click over several rows is sent like check all: otherwise the
    // boxes would show charges the posting leaves out.
    connect(m_chargesModel, &TableModel::checkedRangeChanged, this,
        [this](const QStringList &ids, bool checked) { checkedMany(ids, false, checked); });
    attach(m_deductionsModel, SettlementsPayeeColumns::staffRecurringCharges(m_deductionsModel),
        QStringLiteral("settlements_staff_recurring_charges"), QStringLiteral("endDate"));
    m_deductionsModel->setHasTotalHeader(false);
    m_deductionsModel->setHasAverageHeader(false);
    attach(this, SettlementsPayeeColumns::staffTotals(this), QStringLiteral("settlements_staff_total"),
        QString());
    // No total lines above the totals, also after each fill.
    setSummaryLines(false, false);
    setHasTotalHeader(false);
    setHasAverageHeader(false);
    // A load is a single step: the fetch that counts closes it with one incProgressValue(),
    // whether it succeeds or fails.
    setProgressMaximum(1);
    connect(
        this, &SettlementsStaffModel::flatPaymentChanged, this, &SettlementsStaffModel::flatPaymentWritten);
    // The flag is part of the request body, so a change takes effect only through a new fetch.
    connect(this, &SettlementsStaffModel::showHiddenChargesChanged, this,
        &SettlementsStaffModel::fillChargesTable);
}

SettlementsStaffModel::~SettlementsStaffModel() = default;

// Null when the parent is no staff list; callers then fall back to empty values or skip the list.
SettlementsStaffListModel *SettlementsStaffModel::staffList() const
{
    return qobject_cast<SettlementsStaffListModel *>(parent());
}

void SettlementsStaffModel::setShowHiddenCharges(bool show)
{
    if (m_showHiddenCharges == show)
        return;
    m_showHiddenCharges = show;
    Q_EMIT showHiddenChargesChanged();
}

void SettlementsStaffModel::setFlatPayment(double value)
{
    // A NaN is never equal, so it always counts as a change.
    if (m_flatPayment == value)
        return;
    m_flatPayment = value;
    Q_EMIT flatPaymentChanged();
}

// The list stores the amount and has the run total computed again. The user's own totals are
// rebuilt here from the sums of the last fetch, which a flat payment does not change.
void SettlementsStaffModel::flatPaymentWritten()
{
    if (SettlementsStaffListModel *list = staffList())
        list->saveToPaycheck(m_userId.toString(), m_flatPayment);
    fillTotalTable();
}

// Sums and failure of an earlier load go, but the flat payment stays: fillTotalTable() copies it
// into m_paycheck again once the answer is in.
void SettlementsStaffModel::select()
{
    SettlementsStaffListModel *list = staffList();
    setRefreshEnabled(false);
    m_paycheck = m_deductions = m_reimbursements = m_earnings = 0;
    m_failed = false;
    m_failure.clear();
    initModel(list ? list->invoicingCompanyId() : QString());
    fillChargesTable();
}

void SettlementsStaffModel::fillChargesTable()
{
    SettlementsStaffListModel *list = staffList();
    const QString company = list ? list->invoicingCompanyId() : QString();
    if (company.isEmpty() || company == QLatin1String("0")) {
        Q_EMIT error(tr("Staff %1. Can't fill charges table until Settlement Company has been selected")
                         .arg(m_userId.toString()));
        // No request goes out on this path, so the progress step has to be closed here or it would
        // stay open.
        incProgressValue();
        return;
    }
    HttpParams body;
    body.insert(QStringLiteral("settlementCompanyId"), company.toLongLong());
    body.insert(QStringLiteral("cutoffDate"), list ? list->cutoffDate() : QDate());
    body.insert(QStringLiteral("showHidden"), m_showHiddenCharges);
    // Each fetch carries its own number. If fetch 4 is still running when the hidden charges are
    // switched on, that starts fetch 5, and the answer to 4 is dropped even if it arrives last.
    const quint64 generation = ++m_fillGeneration;
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    connect(request, &HttpRequest::finished, this,
        [this, generation](const HttpResult &result) { handleFill(generation, result); });
    request->post(HttpPath::format(u"settlements/%1/staff-prepare-charges", m_userId.toString()), body);
}

void SettlementsStaffModel::handleFill(quint64 generation, const HttpResult &result)
{
    // A later fetch holds the tables; the answer it overtook counts for
    // nothing, or the load would end before its last answer.
    if (generation != m_fillGeneration)
        return;
    // The tables keep their earlier rows. The text is stored because process() refuses to post
    // while m_failed is set and reports this reason.
    if (!result.isSuccess()) {
        m_failed = true;
        m_failure = result.errorText;
        Q_EMIT error(result.errorText);
        incProgressValue();
        return;
    }
    m_failed = false;
    m_failure.clear();
    // A reply without a parser becomes an empty map, which leaves both tables empty.
    const QVariantMap reply = result.parser ? result.parser->first() : QVariantMap();
    m_chargeMarks.clear();
    m_chargesModel->clear();
    for (const QVariant &element : reply.value(QStringLiteral("charges")).toList()) {
        const QVariantMap item = element.toMap();
        const ChargeMark mark { item.value(QStringLiteral("id")).toUInt(),
            item.value(QStringLiteral("settlementInclude")).toBool() };
        // The mark is recorded before the box is set. Should setChecked() report a change,
        // checkedOne() finds the mark already equal and sends nothing back to the service.
        m_chargeMarks.append(mark);
        const int at = m_chargesModel->appendRow(valuesOf(item,
                                                     { "id", "date", "type", "accountName", "rate",
                                                         "recurringChargeId", "orderId", "description" }),
            item.value(QStringLiteral("settlementSkipped")).toInt() == 1);
        m_chargesModel->setChecked(at, mark.included);
    }
    // Rows were appended in the order of the reply, so the table's current sort has to be applied
    // again; a negative column means there is none.
    if (m_chargesModel->sortColumn() >= 0)
        m_chargesModel->sort(m_chargesModel->sortColumn(), m_chargesModel->sortOrder());
    m_chargesModel->select();
    fillDeductionsTable(reply.value(QStringLiteral("recurring")).toList());
    const QVariantMap totals = totalsOf(reply, QStringLiteral("user"));
    m_deductions = totals.value(QStringLiteral("deductions")).toDouble();
    m_reimbursements = totals.value(QStringLiteral("reimbursements")).toDouble();
    m_earnings = totals.value(QStringLiteral("earnings")).toDouble();
    fillTotalTable();
    incProgressValue();
}

// Recurring charges get no marks, so settlementObject() does not list these rows. The qualified
// call picks the appendRow() of TableModel, whatever SettlementItemsListModel declares under that
// name.
void SettlementsStaffModel::fillDeductionsTable(const QList<QVariant> &recurring)
{
    m_deductionsModel->clear();
    for (const QVariant &element : recurring)
        m_deductionsModel->TableModel::appendRow(valuesOf(element.toMap(),
            { "id", "dateFrom", "dateTo", "type", "accountName", "rate", "deductionDay", "description" }));
    if (m_deductionsModel->sortColumn() >= 0)
        m_deductionsModel->sort(m_deductionsModel->sortColumn(), m_deductionsModel->sortOrder());
    m_deductionsModel->select();
}

// Copies the flat payment into m_paycheck, which posting and preview read, so a new amount reaches
// them only through here. Deductions are subtracted, the rest is added: a flat payment of 1000
// with deductions 150, reimbursements 40 and earnings 200 gives 1090.
void SettlementsStaffModel::fillTotalTable()
{
    beginResetModel();
    dataSet.clear();
    m_paycheck = m_flatPayment;
    dataSet.append(QList<QVariant> { m_paycheck, m_deductions, m_reimbursements, m_earnings,
        m_paycheck + m_reimbursements + m_earnings - m_deductions });
    setCount(int(dataSet.size()));
    resetTotalHeader();
    endResetModel();
}

#include "moc_SettlementsStaffModel.cpp"
