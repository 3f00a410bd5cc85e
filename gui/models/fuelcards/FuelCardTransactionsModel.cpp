/*
 * Holds the fields of one fuel-card purchase and the arithmetic that ties its prices, quantity,
 * discount and amount together. Plain fields pass through write(), which emits dataChanged. The
 * setters of the unit prices, quantity, fees and discount end in one of two calculations, which
 * store their results straight into the members and emit amountValuesChanged once. Storing
 * directly, not through the setters, keeps the two calculations from setting each other off.
 */
#include "FuelCardTransactionsModel.h"

#include "models/fuelcards/EfsFuelCardItemsModel.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/orders/DriverGroupsLoader.h"
#include "tools/converters/MoneyConverter.h"

#include <cmath>

namespace {

// A money field the user emptied holds NaN; it counts as 0.
double counted(double value)
{
    // NaN differs from 0, so an unconverted emptied retail price would pass for a real one in
    // recalculate() and spread NaN into the amounts.
    return std::isnan(value) ? 0.0 : value;
}

} // namespace

// m_groups is handed m_driverGroupsModel, so the class must keep declaring that member first:
// members are initialised in declaration order.
FuelCardTransactionsModel::FuelCardTransactionsModel(QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/fuelcards/FuelCardTransactionsPage.qml"), parent)
    , m_driverGroupsModel(new MultiComboBoxModel(this))
    , m_itemsModel(new EfsFuelCardItemsModel(this))
    , m_typeModel(new ComboBoxListModel(this))
    , m_groups(new DriverGroupsLoader(m_driverGroupsModel, this))
{
    for (const Type type : { NonFuel, Fuel, Reefer, CashAdvance })
        m_typeModel->addItem(getTypeName(type), uint(type));
    // loadExisting() clears this text again before it reads the record, so a failed group list
    // does not count against the record's own read.
    connect(m_groups, &DriverGroupsLoader::failed, this, [this](const QString &text) {
        m_errorText = text;
        Q_EMIT error(text, TextNormal);
    });
}

QString FuelCardTransactionsModel::getTypeName(Type type)
{
    switch (type) {
    case NonFuel:
        return tr("Non Fuel");
    case Fuel:
        return tr("Fuel");
    case Reefer:
        return tr("Reefer");
    case CashAdvance:
        return tr("Cash Advance");
    }
    // Reached by a value that is none of the enumerators; it has no name to show.
    return QString();
}

// Defined here because the header only forward-declares the class, and the conversion to its base
// needs the full type.
QAbstractListModel *FuelCardTransactionsModel::itemsModel() const
{
    return m_itemsModel;
}

QAbstractListModel *FuelCardTransactionsModel::typeModel() const
{
    return m_typeModel;
}

// The template's body is visible in this source file only, so setters that use it belong here.
template<typename T> void FuelCardTransactionsModel::write(T &field, const T &value)
{
    if (field == value)
        return;
    field = value;
    Q_EMIT dataChanged();
}

void FuelCardTransactionsModel::setTransactionDate(const QDateTime &value)
{
    write(m_transactionDate, value);
}

void FuelCardTransactionsModel::setCardNumber(const QString &value)
{
    write(m_cardNumber, value);
}

void FuelCardTransactionsModel::setInvoice(const QString &value)
{
    write(m_invoice, value);
}

void FuelCardTransactionsModel::setUnit(const QString &value)
{
    write(m_unit, value);
}

void FuelCardTransactionsModel::setLocationName(const QString &value)
{
    write(m_locationName, value);
}

void FuelCardTransactionsModel::setCity(const QString &value)
{
    write(m_city, value);
}

void FuelCardTransactionsModel::setState(const QString &value)
{
    write(m_state, value);
}

void FuelCardTransactionsModel::setItem(const QString &value)
{
    write(m_item, value);
}

// The owner charge is switched off before driverIdChanged, so whoever handles that signal already
// sees the final state.
void FuelCardTransactionsModel::setDriverId(const QString &id)
{
    if (id == m_driverId.toString())
        return;
    m_driverId = DB::ForeignKey(id);
    if (!m_driverId.isValid()) {
        setPayToOwner(false);
        setPayToOwnerEnabled(false);
    }
    Q_EMIT driverIdChanged();
}

void FuelCardTransactionsModel::setTruckId(const QString &id)
{
    write(m_truckId, DB::ForeignKey(id));
}

// A valid id here makes saveModel() leave the transaction date out.
void FuelCardTransactionsModel::setFuelCardTransactionId(const QString &id)
{
    write(m_fuelCardTransactionId, DB::ForeignKey(id));
}

void FuelCardTransactionsModel::setPaidByDriver(bool value)
{
    write(m_paidByDriver, value);
}

void FuelCardTransactionsModel::setType(Type type)
{
    write(m_type, type);
}

void FuelCardTransactionsModel::setPayToOwner(bool value)
{
    if (value == m_payToOwner)
        return;
    m_payToOwner = value;
    Q_EMIT payToOwnerChanged();
}

void FuelCardTransactionsModel::setPayToOwnerEnabled(bool value)
{
    if (value == m_payToOwnerEnabled)
        return;
    m_payToOwnerEnabled = value;
    Q_EMIT payToOwnerEnabledChanged();
}

// The flag only tells whether the choice is open; setPayToOwner() does not check it, which lets
// applyRecord() put the stored choice over this default.
void FuelCardTransactionsModel::updatePayToOwner(bool ownerChargeEnabled, DriverModel::Deduct deduct)
{
    if (!ownerChargeEnabled) {
        setPayToOwner(false);
        setPayToOwnerEnabled(false);
        return;
    }
    setPayToOwner(deduct == DriverModel::Deduct::Owner);
    // A deduction this client does not know does not forbid the choice.
    setPayToOwnerEnabled(deduct != DriverModel::Deduct::None);
}

// A NaN never equals the stored value: writing one always recalculates.
void FuelCardTransactionsModel::setQuantity(double value)
{
    if (value == m_quantity)
        return;
    m_quantity = value;
    recalculate();
}

void FuelCardTransactionsModel::setDiscount(double value)
{
    if (value == m_discount)
        return;
    m_discount = value;
    recalculate();
}

void FuelCardTransactionsModel::setFees(double value)
{
    if (value == m_fees)
        return;
    m_fees = value;
    recalculate();
}

void FuelCardTransactionsModel::setYourUnitPrice(double value)
{
    if (value == m_yourUnitPrice)
        return;
    m_yourUnitPrice = value;
    calcByYourUnitPrice(true);
}

void FuelCardTransactionsModel::setRetailUnitPrice(double value)
{
    if (value == m_retailUnitPrice)
        return;
    m_retailUnitPrice = value;
    calcByRetailUnitPrice();
}

// Nothing is worked out from a typed amount; it stands until a price, the quantity, the fees or
// the discount changes.
void FuelCardTransactionsModel::setAmount(double value)
{
    if (value == m_amount)
        return;
    m_amount = value;
    Q_EMIT amountValuesChanged();
}

// The retail price leads when there is one. With your price 3.50 typed at quantity 0, the retail
// price is 0; entering quantity 100 then takes the second branch and gives amount 350.00 and
// retail price 3.50.
void FuelCardTransactionsModel::recalculate()
{
    if (counted(m_retailUnitPrice) != 0)
        calcByRetailUnitPrice();
    else
        calcByYourUnitPrice(false);
}

void FuelCardTransactionsModel::calcByRetailUnitPrice()
{
    const double quantity = counted(m_quantity);
    const double gross = counted(m_retailUnitPrice) * quantity;
    const double discount = counted(m_discount);
    m_amount = MoneyConverter::roundMoney(gross, 2);
    // Retail 4.00, quantity 100 and discount 25 give amount 400.00 and your price 3.75. A discount
    // above the amount gives 0, not a negative price, and quantity 0 must not reach the division.
    // The unrounded gross is divided, so rounding to cents does not shift the price.
    m_yourUnitPrice = discount > m_amount || quantity == 0
        ? 0
        : MoneyConverter::roundMoney((gross - discount) / quantity, 3);
    Q_EMIT amountValuesChanged();
}

void FuelCardTransactionsModel::calcByYourUnitPrice(bool yourPrice)
{
    const double quantity = counted(m_quantity);
    const double retail = counted(m_retailUnitPrice);
    // A price just typed wins even over an existing retail price, which is then overwritten below.
    const double price = yourPrice || retail == 0 ? counted(m_yourUnitPrice) : retail;
    const double total = price * quantity;
    m_amount = MoneyConverter::roundMoney(total, 2);
    m_retailUnitPrice = quantity > 0 ? MoneyConverter::roundMoney(total / quantity, 3) : 0;
    Q_EMIT amountValuesChanged();
}

#include "moc_FuelCardTransactionsModel.cpp"
