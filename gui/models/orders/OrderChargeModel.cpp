/*
 * Loads, edits and saves one charge of an order over HTTP. A new charge starts from defaults the
 * server gives for the order, an existing one is read with its related records and spread over the
 * fields by applyExisting, which also decides whether it may be edited. Both loads keep the
 * received row in recordValues, and saveModel consults it again when it builds the parameters. The
 * order id must be set before a load or a save, as each request path contains it.
 */
#include "OrderChargeModel.h"

#include "OrderModel.h"
#include "models/lists/ComboBoxListModel.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/db/KeyRules.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRecordPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/rights/RightsChecker.h"

#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

namespace {
// Gives the caller a fresh request with auto-delete switched on, so the callers here start it and
// never delete it.
HttpRequest *orderChargeModelNewRequest()
{
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    return request;
}

// Without a parser the row is empty; fields read from it then come out as empty text, 0 or false.
QVariantMap orderChargeModelFirstRow(const HttpResult &result)
{
    return result.parser ? result.parser->first() : QVariantMap();
}
} // namespace

OrderChargeModel::OrderChargeModel(QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/OrderChargePage.qml"), parent)
    , m_typesModel(new ComboBoxListModel(this))
{
    // Counts through the enum, so Type must stay without gaps from Other (0) to Deadhead (30):
    // that makes 31 entries, each carrying its number as the value.
    for (int value = Other; value <= Deadhead; ++value)
        m_typesModel->addItem(getTypeName(Type(value)), value);
}

QString OrderChargeModel::getTypeName(const OrderChargeModel::Type &type)
{
    // The position in the table is the enum value: TONU is 4, and names[4] is "TONU". A type
    // inserted in one place but not in the other would shift the names after it. QT_TR_NOOP only
    // marks the texts for translation; tr() below looks them up on each call.
    static const char *const names[] = { QT_TR_NOOP("Other"), QT_TR_NOOP("Detention"), QT_TR_NOOP("Lumper"),
        QT_TR_NOOP("Re-Delivery"), QT_TR_NOOP("TONU"), QT_TR_NOOP("Additional Stops"),
        QT_TR_NOOP("Advance Notice"), QT_TR_NOOP("After Hours Delivery"), QT_TR_NOOP("Blind Shipment"),
        QT_TR_NOOP("Reconsignment"), QT_TR_NOOP("Driver Load/Unload"), QT_TR_NOOP("Fuel Surcharge"),
        QT_TR_NOOP("Layover"), QT_TR_NOOP("Liftgate"), QT_TR_NOOP("Pallet Jack"), QT_TR_NOOP("Tarps"),
        QT_TR_NOOP("Hazmat"), QT_TR_NOOP("Limited Access"), QT_TR_NOOP("BOL Correction"),
        QT_TR_NOOP("Reclass/Reweigh"), QT_TR_NOOP("Tolls"), QT_TR_NOOP("Sort/Segregate"),
        QT_TR_NOOP("Oversize/Overweight"), QT_TR_NOOP("Overlength"), QT_TR_NOOP("Special Equipment"),
        QT_TR_NOOP("Storage"), QT_TR_NOOP("Inside Delivery"), QT_TR_NOOP("Residential"),
        QT_TR_NOOP("Metro Pickup/Delivery"), QT_TR_NOOP("Diversion Miles"), QT_TR_NOOP("Deadhead") };
    // The check is made on the number because a Type can be cast from any integer: -1 or 31 gives
    // an empty string instead of a read outside the table. Deadhead is the upper bound here and in
    // the constructor, so a type added after it must replace it in both.
    const int value = int(type);
    if (value < 0 || value > Deadhead)
        return QString();
    return tr(names[value]);
}

// Generates a plain setter. Returning early on an equal value keeps a two-way QML binding from
// signalling back and forth without end. The type is a parameter so that text can be taken by
// const reference and numbers by value.
#define CHARGE_SETTER(name, Type, member)                                                                    \
    void OrderChargeModel::name(Type value)                                                                  \
    {                                                                                                        \
        if (member == value)                                                                                 \
            return;                                                                                          \
        member = value;                                                                                      \
        Q_EMIT dataChanged();                                                                                \
    }

CHARGE_SETTER(setDescription, const QString &, m_description)
CHARGE_SETTER(setRate, double, m_rate)
CHARGE_SETTER(setTargetCost, double, m_targetCost)
CHARGE_SETTER(setTotalMiles, double, m_totalMiles)
CHARGE_SETTER(setType, OrderChargeModel::Type, m_type)
CHARGE_SETTER(setQuantity, uint, m_quantity)
CHARGE_SETTER(setOrderStatus, uint, m_orderStatus)
CHARGE_SETTER(setCustomerCharge, bool, m_customerCharge)
CHARGE_SETTER(setDriverChargeAmount, double, m_driverChargeAmount)
CHARGE_SETTER(setCoDriverChargeAmount, double, m_coDriverChargeAmount)
CHARGE_SETTER(setDriverDeductionSelected, bool, m_driverDeductionSelected)
CHARGE_SETTER(setCoDriverDeductionSelected, bool, m_coDriverDeductionSelected)
CHARGE_SETTER(setHasDriver, bool, m_hasDriver)
CHARGE_SETTER(setHasCoDriver, bool, m_hasCoDriver)
#undef CHARGE_SETTER

#define CHARGE_KEY_SETTER(name, member, signal)                                                              \
    void OrderChargeModel::name(const QString &id)                                                           \
    {                                                                                                        \
        if (DB::assignKey(member, id))                                                                       \
            Q_EMIT signal();                                                                                 \
    }

CHARGE_KEY_SETTER(setOrderId, m_orderId, dataChanged)
CHARGE_KEY_SETTER(setDriverChargeAccountId, m_driverChargeAccountId, dataChanged)
CHARGE_KEY_SETTER(setCoDriverChargeAccountId, m_coDriverChargeAccountId, dataChanged)
CHARGE_KEY_SETTER(setDriverChargeInvoicingCompanyId, m_driverChargeInvoicingCompanyId,
    driverChargeInvoicingCompanyIdChanged)
CHARGE_KEY_SETTER(setDriverChargesCodeId, m_driverChargesCodeId, driverChargesCodeIdChanged)
CHARGE_KEY_SETTER(setCoDriverChargeInvoicingCompanyId, m_coDriverChargeInvoicingCompanyId,
    coDriverChargeInvoicingCompanyIdChanged)
CHARGE_KEY_SETTER(setCoDriverChargesCodeId, m_coDriverChargesCodeId, coDriverChargesCodeIdChanged)
#undef CHARGE_KEY_SETTER

void OrderChargeModel::clear()
{
    // Lifts the lock a former record may have left. applyReadOnlyRule only ever sets it, so
    // without this line the next charge would stay locked.
    setReadOnly(false);
    m_description.clear();
    m_rate = 0;
    m_type = Other;
    // A blank charge counts once and is billed to the customer, the same start values as in the
    // class definition.
    m_quantity = 1;
    m_customerCharge = true;
    m_driverChargeAmount = 0;
    m_coDriverChargeAmount = 0;
    m_driverDeductionSelected = false;
    m_coDriverDeductionSelected = false;
    m_hasDriver = false;
    m_hasCoDriver = false;
    m_driverChargeAccountId = DB::ForeignKey();
    m_coDriverChargeAccountId = DB::ForeignKey();
    // These four keys go through their setters because each has its own notify signal; the
    // dataChanged below would not reach bindings on them. The order id, order status, target cost
    // and miles are left as they were.
    setDriverChargeInvoicingCompanyId(QString());
    setCoDriverChargeInvoicingCompanyId(QString());
    setDriverChargesCodeId(QString());
    setCoDriverChargesCodeId(QString());
    Q_EMIT dataChanged();
}

// Asks the server for the order's figures that a new charge starts from. The reply sets just the
// target cost, the miles, the two driver flags and the company ids; the other fields keep what
// they had.
void OrderChargeModel::loadNew()
{
    HttpRequest *request = orderChargeModelNewRequest();
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        recordValues = orderChargeModelFirstRow(result);
        // A failed request leaves nothing to start from: the page shows why.
        if (!result.isSuccess())
            m_errorText = result.errorText;
        // After a failed request without a row the lines below still run and set zeros, no drivers
        // and empty companies, so no figures of an earlier order remain.
        const QVariantMap &row = recordValues;
        m_targetCost = row.value(QStringLiteral("payUnit")).toDouble();
        m_totalMiles = row.value(QStringLiteral("totalMiles")).toDouble();
        // A missing, null or non-numeric id converts to 0, which here means that the order has no
        // such driver.
        m_hasDriver = row.value(QStringLiteral("driverId")).toUInt() != 0;
        m_hasCoDriver = row.value(QStringLiteral("coDriverId")).toUInt() != 0;
        // Driver and co-driver both start with the order's own invoicing company.
        const QString company = row.value(QStringLiteral("invoicingCompanyId")).toString();
        setDriverChargeInvoicingCompanyId(company);
        setCoDriverChargeInvoicingCompanyId(company);
        Q_EMIT dataChanged();
        // Emitted after a failure as well, so whoever waits for the load learns that it has ended.
        Q_EMIT loaded(false);
    });
    request->get(HttpPath::format(u"orders/%1/charges/load-new", orderId()));
}

// Fetches the charge together with the relations that applyExisting reads, then fills the fields
// only if a row came back.
void OrderChargeModel::loadExisting()
{
    HttpRequest *request = orderChargeModelNewRequest();
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        recordValues = orderChargeModelFirstRow(result);
        // A successful reply with no row also counts as a failure. The server's own error text
        // takes precedence, and "Not found!" is used only when there is none.
        if (result.isSuccess() && !recordValues.isEmpty()) {
            applyExisting(recordValues);
        } else {
            m_errorText = result.errorText;
            if (m_errorText.isEmpty() && recordValues.isEmpty())
                m_errorText = tr("Not found!");
        }
        Q_EMIT loaded(false);
    });
    QUrlQuery query;
    // Each driver charge is asked for with its account nested inside, because applyExisting takes
    // the company id from that account.
    const QJsonObject account { { QStringLiteral("account"), true } };
    HttpRequest::bindRelations(query,
        QJsonObject { { QStringLiteral("order"), true }, { QStringLiteral("driverCharge"), account },
            { QStringLiteral("coDriverCharge"), account } },
        true);
    // Goes with the extraData.totalMiles path that applyExisting reads.
    query.addQueryItem(QStringLiteral("extraData"), QStringLiteral("true"));
    QUrl url(HttpPath::format(u"orders/%1/charges/%2", orderId(), itemId()));
    url.setQuery(query);
    request->get(url.toString());
}

// Spreads a loaded row over the fields and signals at the end, when they are all set.
void OrderChargeModel::applyExisting(const QVariantMap &row)
{
    // A dotted path reaches into a related record: "order.payUnit" is the payUnit of the charge's
    // order.
    const auto v = [&row](const char *path) { return HttpRecordPath::value(row, QString::fromLatin1(path)); };
    m_targetCost = v("order.payUnit").toDouble();
    m_totalMiles = v("extraData.totalMiles").toDouble();
    m_description = v("comments").toString();
    m_rate = v("rate").toDouble();
    m_type = enumFromKey<Type>(v("type").toString());
    m_quantity = v("quantity").toUInt();
    m_customerCharge = v("customerCharge").toBool();
    // The record holds one amount plus a type. With type "Deduction" and rate 50 the flag is true
    // and the amount 50; any other type, or no driver charge at all, counts as earnings.
    m_driverDeductionSelected = v("driverCharge.type").toString() == QLatin1String("Deduction");
    m_coDriverDeductionSelected = v("coDriverCharge.type").toString() == QLatin1String("Deduction");
    m_driverChargeAmount = v("driverCharge.rate").toDouble();
    m_coDriverChargeAmount = v("coDriverCharge.rate").toDouble();
    m_hasDriver = v("order.driverId").toUInt() != 0;
    m_hasCoDriver = v("order.coDriverId").toUInt() != 0;
    const QString orderCompany = v("order.invoicingCompanyId").toString();
    m_driverChargeAccountId = DB::ForeignKey(DB::keyText(v("driverCharge.accountId")));
    // The company of the charge's account comes first; the order's company fills in only if that
    // one is empty.
    setDriverChargeInvoicingCompanyId(
        v("driverCharge.account").toMap().value(QStringLiteral("companyId")).toString());
    if (driverChargeInvoicingCompanyId().isEmpty())
        setDriverChargeInvoicingCompanyId(orderCompany);
    m_coDriverChargeAccountId = DB::ForeignKey(DB::keyText(v("coDriverCharge.accountId")));
    setCoDriverChargeInvoicingCompanyId(
        v("coDriverCharge.account").toMap().value(QStringLiteral("companyId")).toString());
    if (coDriverChargeInvoicingCompanyId().isEmpty())
        setCoDriverChargeInvoicingCompanyId(orderCompany);
    // Assigned after the companies, so if a directly connected slot resets a code when its company
    // changes, the loaded code still wins. The members are written without their setters, hence
    // the two explicit signals at the end.
    m_driverChargesCodeId = DB::ForeignKey(DB::keyText(v("driverCharge.chargesCodeId")));
    m_coDriverChargesCodeId = DB::ForeignKey(DB::keyText(v("coDriverCharge.chargesCodeId")));
    applyReadOnlyRule(v("order.status").toString());
    Q_EMIT dataChanged();
    Q_EMIT driverChargesCodeIdChanged();
    Q_EMIT coDriverChargesCodeIdChanged();
}

// Locks the charge according to the state of its order. It never unlocks, so the cases that return
// leave the flag as it is.
void OrderChargeModel::applyReadOnlyRule(const QString &orderStatus)
{
    switch (enumFromKey<OrderModel::Status>(orderStatus)) {
    case OrderModel::Unassigned:
    case OrderModel::Assigned:
    case OrderModel::InProgress:
    case OrderModel::Delivered:
    case OrderModel::Quote:
    case OrderModel::TONU:
        return;
    // An invoiced order stays editable only for users who hold the OrderEditFinalData right.
    case OrderModel::Invoiced:
        if (!RightsChecker::getInstance()->hasRight(RightsChecker::OrderEditFinalData))
            setReadOnly(true);
        return;
    // A status not listed above locks the charge, so a newly added order status is read-only until
    // it gets a case here.
    default:
        setReadOnly(true);
    }
}

// Sends the form as a POST for a new charge or a PUT for an existing one. Of the driver settings
// only amounts, account ids and code ids are sent; the invoicing companies stay in the form.
void OrderChargeModel::saveModel()
{
    HttpParams params;
    params.insert(QStringLiteral("rate"), m_rate);
    insertEnumParam(params, QStringLiteral("type"), m_type, recordValues, QStringLiteral("type"));
    params.insert(QStringLiteral("comments"), m_description);
    params.insert(QStringLiteral("orderId"), m_orderId);
    params.insert(QStringLiteral("quantity"), m_quantity);
    params.insert(QStringLiteral("customerCharge"), m_customerCharge);
    // An amount the record holds as unknown is shown as 0: it goes back
    // unknown until the user gives one.
    params.insertKeepingNull(QStringLiteral("driverEarnings"),
        m_driverDeductionSelected ? 0.0 : m_driverChargeAmount, recordValues);
    // The flag sends the one amount to one side and 0 to the other: 50 as a deduction gives
    // earnings 0 and deduction 50, otherwise earnings 50 and deduction 0.
    params.insertKeepingNull(QStringLiteral("driverDeduction"),
        m_driverDeductionSelected ? m_driverChargeAmount : 0.0, recordValues);
    params.insertKeepingNull(QStringLiteral("coDriverEarnings"),
        m_coDriverDeductionSelected ? 0.0 : m_coDriverChargeAmount, recordValues);
    params.insertKeepingNull(QStringLiteral("coDriverDeduction"),
        m_coDriverDeductionSelected ? m_coDriverChargeAmount : 0.0, recordValues);
    params.insert(QStringLiteral("driverCharge"),
        QVariantMap { { QStringLiteral("accountId"), driverChargeAccountId() },
            { QStringLiteral("chargesCodeId"), driverChargesCodeId() } });
    params.insert(QStringLiteral("coDriverCharge"),
        QVariantMap { { QStringLiteral("accountId"), coDriverChargeAccountId() },
            { QStringLiteral("chargesCodeId"), coDriverChargesCodeId() } });
    // Read once, so the choice of POST or PUT and the reply handler agree even if the id changes
    // before the reply arrives.
    const bool newRecord = isNew();
    HttpRequest *request = orderChargeModelNewRequest();
    connect(request, &HttpRequest::finished, this, [this, newRecord](const HttpResult &result) {
        if (newRecord)
            setId(orderChargeModelFirstRow(result).value(QStringLiteral("id")).toString());
        // Set before saved is emitted, and part of the result: a zero status with an error text
        // still counts as a failed save.
        m_errorText = result.errorText;
        Q_EMIT saved(result.status == 0 && m_errorText.isEmpty());
    });
    if (newRecord)
        request->post(HttpPath::format(u"orders/%1/charges", orderId()), params, 0);
    else
        request->put(HttpPath::format(u"orders/%1/charges/%2", orderId(), itemId()), params);
}

#include "moc_OrderChargeModel.cpp"
