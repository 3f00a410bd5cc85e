/*
 * Reads a Fleet One purchase and keeps three product lists in step with its codes. After the key
 * table has filled the fields, parse() makes sure that each product code has a row in its own
 * list, and only then signals the page.
 */
#include "FleetOneFuelCardModel.h"

#include "models/lists/ComboBoxListModel.h"

#include <array>
#include <utility>

namespace {

// Diesel is the main fuel of the record, so dieselGallons and dieselAmount fill the base's
// quantity and amount; the other keys match their property names.
constexpr std::array<FuelCardTransactionModel::Key, 23> fleetOneFuelCardModelKeyTable { {
    { "date", "date" },
    { "cardNumber", "cardNumber" },
    { "unitNumber", "unitNumber" },
    { "truckStopNumber", "truckStopNumber" },
    { "truckStopName", "truckStopName" },
    { "truckStopCity", "truckStopCity" },
    { "truckStopState", "truckStopState" },
    { "productCode1", "productCode1" },
    { "productCode2", "productCode2" },
    { "productCode3", "productCode3" },
    { "reeferAmount", "reeferAmount" },
    { "productAmount1", "productAmount1" },
    { "productAmount2", "productAmount2" },
    { "productAmount3", "productAmount3" },
    { "fuelRelatedFees", "fuelRelatedFees" },
    { "cashAdvance", "cashAdvance" },
    { "cashAdvanceFees", "cashAdvanceFees" },
    { "totalAmount", "totalAmount" },
    { "reeferGallons", "reeferGallons" },
    { "netPPU", "netPPU" },
    { "dieselGallons", "quantity" },
    { "dieselAmount", "amount" },
    { "discount", "discount" },
} };

} // namespace

FleetOneFuelCardModel::FleetOneFuelCardModel(QObject *parent)
    : FuelCardTransactionModel(
        QStringLiteral("qrc:///qml/pages/edit/fuelcards/FleetOneFuelCardPage.qml"), parent)
    , m_product1Model(new ComboBoxListModel(this))
    , m_product2Model(new ComboBoxListModel(this))
    , m_product3Model(new ComboBoxListModel(this))
{
    // Built anew for each model, so the names follow the translation in force at construction.
    const std::pair<QString, QString> products[] { { QStringLiteral(" "), QString() },
        { tr("Additives"), QStringLiteral("0") }, { tr("Tire repair"), QStringLiteral("1") },
        { tr("Tire Purchase"), QStringLiteral("4") }, { tr("Parts"), QStringLiteral("7") },
        { tr("Misc"), QStringLiteral("9") } };
    // Each product has its own list, because a code added for one product must not appear as a
    // choice for the others.
    for (ComboBoxListModel *list : { m_product1Model, m_product2Model, m_product3Model })
        for (const auto &[text, value] : products)
            list->addItem(text, value);
}

std::span<const FuelCardTransactionModel::Key> FleetOneFuelCardModel::keys()
{
    return fleetOneFuelCardModelKeyTable;
}

void FleetOneFuelCardModel::parse(const QVariantMap &transaction)
{
    const bool filled = readKeys(transaction, fleetOneFuelCardModelKeyTable);
    // When nothing was read the fields still hold their earlier values, so there is no new code to
    // list.
    if (filled) {
        // An unknown code such as "5" gets the row "5" with the value "5". This has to happen
        // before finishParse, whose dataChanged makes the page look the codes up.
        keepCode(m_product1Model, m_productCode1);
        keepCode(m_product2Model, m_productCode2);
        keepCode(m_product3Model, m_productCode3);
    }
    finishParse(filled);
}

#include "moc_FleetOneFuelCardModel.cpp"
