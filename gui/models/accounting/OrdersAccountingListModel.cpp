/*
 * Lists orders for accounting and sends status changes for the checked ones. Each row carries
 * extra cells behind its active columns, and the default check marks, the total, the selections by
 * billing type and the id getters all read them. Completing, invoicing and rolling back differ
 * only in path and parameters and meet in executeStatusChange(), which posts the checked ids,
 * passes the job's progress on and signals the outcome. The request is remembered so that
 * cancelChangingStatus() can stop a running job.
 */
#include "OrdersAccountingListModel.h"

#include "models/orders/OrderFileTypeNames.h"
#include "models/orders/OrderModel.h"
#include "models/tables/ActiveColumnsModel.h"
#include "models/tables/ColumnsModel.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

namespace {

// The cells after the active columns, in this order.
enum OrdersAccountingListModelExtra {
    // Counting starts at 0 and must follow the order of extraFields(); a field added in one place
    // needs the same position in the other, ahead of ExtraCount.
    EmailSentDate,
    OrdersTotal,
    OrdersAccountingListModelDriverId,
    OrdersAccountingListModelCoDriverId,
    OrdersAccountingListModelCarrierId,
    BillCustomerId,
    InvoicingCompanyId,
    BillingType,
    ExtraCount
};

constexpr int ordersAccountingListModelFilesColumnId = 14;

} // namespace

OrdersAccountingListModel::OrdersAccountingListModel(QObject *parent)
    : HttpTableListModel(QStringLiteral("orders_accounting"), parent)
{
    setCheckable(true);
}

QStringList OrdersAccountingListModel::extraFields() const
{
    return { QStringLiteral("emailSentDate"), QStringLiteral("ordersTotal"), QStringLiteral("driverId"),
        QStringLiteral("coDriverId"), QStringLiteral("carrierId"), QStringLiteral("billCustomerId"),
        QStringLiteral("invoicingCompanyId"), QStringLiteral("billingType") };
}

// Tells whether the row exists and is long enough for the extra cells. With 10 active columns it
// needs at least 10 + 8 = 18 cells.
bool OrdersAccountingListModel::holdsExtraFields(int row) const
{
    return row >= 0 && row < dataSet.size() && dataSet.at(row).size() >= columnCount() + ExtraCount;
}

// A row without the extra cells starts unchecked, because its sent date can't be read.
bool OrdersAccountingListModel::defaultCheckedValue(int row) const
{
    // An order not billed yet is checked until the user says otherwise.
    return holdsExtraFields(row) && !extraData(row, EmailSentDate).toDateTime().isValid();
}

void OrdersAccountingListModel::setProgressValue(int value)
{
    if (m_progressValue == value)
        return;
    m_progressValue = value;
    Q_EMIT progressValueChanged();
}

// The ids are those checked at the time of the call. Progress runs from 0 to 100 and returns to 0
// after success and failure alike.
void OrdersAccountingListModel::executeStatusChange(const QString &path, const HttpParams &params)
{
    const QStringList ids = checkedIdList();
    setProgressValue(0);
    m_progressMaximum = 100;
    Q_EMIT progressMaximumChanged();
    // No parent: a page closed meanwhile must not take the request (and the
    // cancel of its job) with it.
    auto *request = new HttpRequest;
    m_statusRequest = request;
    request->setAutoDelete(true);
    HttpParams body = params;
    body.insert(QStringLiteral("ids"), ids);
    // With this model as the receiver, Qt drops the connections when it is destroyed, so the
    // parentless request can outlive it without calling into it.
    connect(request, &HttpRequest::jobProgressChanged, this, &OrdersAccountingListModel::setProgressValue);
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        if (!result.isSuccess()) {
            Q_EMIT error(result.errorText);
        } else {
            // Success can still carry errors for single orders: they are joined with line breaks,
            // so "a" and "b" arrive as two lines. A reply without a parser or list gives an empty
            // text.
            const QVariantMap reply = result.parser ? result.parser->first() : QVariantMap();
            Q_EMIT changingStatusFinished(
                reply.value(QStringLiteral("errorList")).toStringList().join(QLatin1Char('\n')));
        }
        setProgressValue(0);
    });
    request->post(path, body, 0);
}

void OrdersAccountingListModel::moveToCompleted()
{
    executeStatusChange(QStringLiteral("orders/complete"), {});
}

// Sends either the flag or the date, so `date` is ignored when each order's delivery date is to be
// used. The date goes out in ISO form, such as 2024-03-05.
void OrdersAccountingListModel::moveToInvoiced(const QDate &date, bool deliveryDateAsInvoiceDate)
{
    HttpParams params;
    if (deliveryDateAsInvoiceDate)
        params.insert(QStringLiteral("deliveryDateAsInvoiceDate"), true);
    else
        params.insert(QStringLiteral("date"), date.toString(Qt::ISODate));
    executeStatusChange(QStringLiteral("orders/invoice"), params);
}

// The service gets the status by its enum name, not its number. A number outside the enum has no
// name and gives an empty text.
void OrdersAccountingListModel::rollBack(int rollBackToStatus)
{
    HttpParams params;
    params.insert(QStringLiteral("rollBackToStatus"),
        QString::fromLatin1(QMetaEnum::fromType<OrderModel::Status>().valueToKey(rollBackToStatus)));
    executeStatusChange(QStringLiteral("orders/rollback"), params);
}

// Does nothing unless a status change is still running.
void OrdersAccountingListModel::cancelChangingStatus()
{
    if (!m_statusRequest || !m_statusRequest->isInProgress())
        return;
    m_statusRequest->cancelJob(false);
    setProgressValue(0);
}

// Sums the checked rows only. The first row is tested for the extra cells on behalf of the whole
// set, and an empty list gives 0.
double OrdersAccountingListModel::submitTotalAmount() const
{
    if (dataSet.isEmpty() || !holdsExtraFields(0))
        return 0;
    double total = 0;
    for (int row = 0; row < dataSet.size(); ++row)
        if (isChecked(row))
            total += extraData(row, OrdersTotal).toDouble();
    return total;
}

QStringList OrdersAccountingListModel::selectedOfType(int billingType) const
{
    QStringList ids;
    if (dataSet.isEmpty() || !holdsExtraFields(0))
        return ids;
    for (int row = 0; row < dataSet.size(); ++row) {
        if (!isChecked(row))
            continue;
        // The cell holds the billing type as a key name, so it is converted to the enum before its
        // number is compared.
        const auto type = enumFromKey<OrderModel::BillingType>(extraData(row, BillingType).toString());
        if (int(type) == billingType)
            ids.append(rowId(row, true));
    }
    return ids;
}

QStringList OrdersAccountingListModel::selectedFactoringOrders() const
{
    return selectedOfType(int(OrderModel::BillingType::Factoring));
}

QStringList OrdersAccountingListModel::selectedDirectOrders() const
{
    return selectedOfType(int(OrderModel::BillingType::Direct));
}

// A row out of range, such as -1, gives an empty text, so the id getters below need no check of
// their own.
QString OrdersAccountingListModel::extraText(int row, int field) const
{
    if (row < 0 || row >= dataSet.size())
        return {};
    return extraData(row, field).toString();
}

QString OrdersAccountingListModel::driverId(int row) const
{
    return extraText(row, OrdersAccountingListModelDriverId);
}

QString OrdersAccountingListModel::coDriverId(int row) const
{
    return extraText(row, OrdersAccountingListModelCoDriverId);
}

QString OrdersAccountingListModel::customerId(int row) const
{
    return extraText(row, BillCustomerId);
}

QString OrdersAccountingListModel::carrierId(int row) const
{
    return extraText(row, OrdersAccountingListModelCarrierId);
}

QString OrdersAccountingListModel::companyId(int row) const
{
    return extraText(row, InvoicingCompanyId);
}

// `column` is a position among the active columns, which the user's choice can shift, so the files
// column is recognised by its id. Positions beyond the active columns, such as the extra cells,
// return their value unchanged.
QVariant OrdersAccountingListModel::formatData(int column, const QVariant &value) const
{
    const ActiveColumnsModel *active = activeColumns();
    if (!active || column < 0 || column >= active->rowCount())
        return value;
    if (active->index(column, 0).data(ColumnsModel::IdRole).toInt() == ordersAccountingListModelFilesColumnId)
        return orderFileTypeNames(value.toString());
    return HttpTableListModel::formatData(column, value);
}

#include "moc_OrdersAccountingListModel.cpp"
