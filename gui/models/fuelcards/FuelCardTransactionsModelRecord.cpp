#include "FuelCardTransactionsModel.h"

#include "models/edit/RecordReply.h"
#include "models/fuelcards/FuelCardsProvidersModel.h"
#include "models/fuelcards/ProviderTransactions.h"
#include "models/orders/DriverGroupsLoader.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/db/KeyRules.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRecordPath.h"

#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

#include <cmath>

namespace {

// Money goes to the service with a fixed number of decimals; an emptied
// field (NaN) as 0.
QString fuelCardTransactionsModelRecordFixed(double value, int decimals)
{
    return QString::number(std::isnan(value) ? 0.0 : value, 'f', decimals);
}

// A driver's fuel-card deduction as the driver search reports it: its
// number, or its key text ("Owner"); anything else reads as -1.
DriverModel::Deduct deductOf(const QVariant &value)
{
    bool number = false;
    const int deduct = value.toString().toInt(&number);
    if (number)
        return static_cast<DriverModel::Deduct>(deduct);
    return enumFromKey<DriverModel::Deduct>(value.toString());
}

} // namespace

void FuelCardTransactionsModel::loadNew()
{
    const int load = loadNumber();
    m_groups->load([this, load] {
        if (isLatestLoad(load))
            Q_EMIT loaded(false);
    });
}

void FuelCardTransactionsModel::loadExisting()
{
    const int load = loadNumber();
    m_groups->load([this, load] {
        if (!isLatestLoad(load))
            return;
        // A failed group list has been told already; the record's own read
        // decides whether the record is loaded (and may be saved).
        m_errorText.clear();
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("extraData"), QStringLiteral("true"));
        HttpRequest::bindRelations(query, QJsonObject { { QStringLiteral("driverGroups"), true } }, true);
        QUrl url(HttpPath::of(QStringLiteral("fuel-card-transactions"), itemId()));
        url.setQuery(query);
        readRecord(url.toString(), [this] { applyRecord(); });
    });
}

void FuelCardTransactionsModel::applyRecord()
{
    const QVariantMap &row = recordValues;
    const auto v = [&row](const char *path) { return HttpRecordPath::value(row, QString::fromLatin1(path)); };
    m_cardNumber = v("cardNumber").toString();
    m_transactionDate = v("transactionDate").toDateTime();
    m_invoice = v("invoice").toString();
    m_unit = v("unit").toString();
    m_locationName = v("locationName").toString();
    m_city = v("city").toString();
    m_state = v("state").toString();
    m_fees = v("fees").toDouble();
    m_item = v("item").toString();
    m_type = enumFromKey<Type>(v("type").toString());
    m_yourUnitPrice = v("yourUnitPrice").toDouble();
    m_retailUnitPrice = v("retailUnitPrice").toDouble();
    m_quantity = v("quantity").toDouble();
    m_amount = v("amount").toDouble();
    m_truckId = DB::ForeignKey(DB::keyText(v("truckId")));
    m_driverId = DB::ForeignKey(DB::keyText(v("driverId")));
    m_fuelCardTransactionId = DB::ForeignKey(DB::keyText(v("fuelCardTransactionId")));
    m_paidByDriver = v("paidByDriver").toBool();
    m_discount = v("discount").toDouble();
    m_originalDiscount = v("originalDiscount").toDouble();
    // The rule gives the choice; the stored choice wins over its default.
    updatePayToOwner(DriverModel::getOwnerChangeEnabled(row),
        enumFromKey<DriverModel::Deduct>(v("driver.fuelCardDeducted").toString()));
    setPayToOwner(v("payToOwner").toBool());
    const auto provider = enumFromKey<FuelCardsProvidersModel::Provider>(v("provider").toString());
    m_provider = uint(provider);
    FuelCardTransactionModel *original = ProviderTransactions::make(provider, this);
    m_groups->checkGroups(v("driverGroups"));
    Q_EMIT driverIdChanged();
    Q_EMIT amountValuesChanged();
    if (original) {
        original->parse(v("extraData.originalTransaction").toMap());
        original->setReadOnly(true);
        takeOriginalTransaction(original);
    }
}

void FuelCardTransactionsModel::takeOriginalTransaction(FuelCardTransactionModel *model)
{
    FuelCardTransactionModel *former = m_originalTransaction;
    m_originalTransaction = model;
    Q_EMIT originalTransactionChanged();
    // The page has moved to the new record by now.
    if (former)
        former->deleteLater();
}

void FuelCardTransactionsModel::updateDriverRelatedFields(
    const QVariant &ownerChargeEnabled, const QVariant &fuelCardDeducted, const QString &driverGroupIds)
{
    m_driverGroupsModel->setCheckedValues(driverGroupIds.split(QLatin1Char(',')));
    updatePayToOwner(ownerChargeEnabled.toUInt() != 0, deductOf(fuelCardDeducted));
    if (m_type != Fuel)
        return;
    HttpRequest *request = newRecordRequest();
    // The quantity goes with the 3 decimals the page edits it with: the
    // discount per gallon is worked out from it.
    request->setUrlQueryItems({ { QStringLiteral("driverId"), m_driverId.toString() },
        { QStringLiteral("originalAmount"), fuelCardTransactionsModelRecordFixed(m_amount, 2) },
        { QStringLiteral("originalDiscount"), fuelCardTransactionsModelRecordFixed(m_originalDiscount, 2) },
        { QStringLiteral("originalQuantity"), fuelCardTransactionsModelRecordFixed(m_quantity, 3) },
        { QStringLiteral("originalFee"), fuelCardTransactionsModelRecordFixed(m_fees, 2) } });
    // Only the answer to the latest pick counts: an earlier driver's answer
    // that comes late is dropped.
    const int asked = ++m_discountRequest;
    connect(
        request, &HttpRequest::finished, this,
        [this, asked](const HttpResult &result) {
            if (asked != m_discountRequest || !result.isSuccess())
                return;
            applyDiscount(firstRowOf(result).value(QStringLiteral("discount")).toDouble());
        },
        Qt::QueuedConnection);
    request->get(QStringLiteral("fuel-card-transactions/discount-for-driver"));
}

void FuelCardTransactionsModel::applyDiscount(double value)
{
    setDiscount(value);
}

void FuelCardTransactionsModel::saveModel()
{
    HttpParams body;
    body.insert(QStringLiteral("cardNumber"), m_cardNumber);
    body.insert(QStringLiteral("invoice"), m_invoice);
    body.insert(QStringLiteral("unit"), m_unit);
    body.insert(QStringLiteral("driverId"), m_driverId);
    body.insert(QStringLiteral("locationName"), m_locationName);
    body.insert(QStringLiteral("city"), m_city);
    body.insert(QStringLiteral("state"), m_state);
    body.insert(QStringLiteral("fees"), m_fees);
    body.insert(QStringLiteral("item"), m_item);
    insertEnumParam(body, QStringLiteral("type"), m_type, recordValues, QStringLiteral("type"));
    body.insert(QStringLiteral("yourUnitPrice"), m_yourUnitPrice);
    body.insert(QStringLiteral("quantity"), m_quantity);
    body.insert(QStringLiteral("amount"), m_amount);
    body.insert(QStringLiteral("discount"), m_discount);
    body.insert(QStringLiteral("retailUnitPrice"), m_retailUnitPrice);
    body.insert(QStringLiteral("truckId"), m_truckId);
    body.insert(QStringLiteral("payToOwner"), m_payToOwner);
    body.insert(QStringLiteral("paidByDriver"), m_paidByDriver);
    // Without the group list the record's own groups were never ticked:
    // sending the empty set would take them away.
    if (m_groups->isLoaded())
        body.insert(
            QStringLiteral("driverGroups"), m_driverGroupsModel->checkedVariantList(QStringLiteral("id")));
    // A provider's transaction keeps the provider's date.
    if (!m_fuelCardTransactionId.isValid())
        body.insert(QStringLiteral("transactionDate"), m_transactionDate);
    writeRecord(isNew()
            ? QStringLiteral("fuel-card-transactions")
            : HttpPath::of(QStringLiteral("fuel-card-transactions"), itemId()),
        body);
}
