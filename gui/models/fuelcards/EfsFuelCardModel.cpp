/*
 * Reads an EFS purchase through a key table and supplies the two lists its page chooses from. Both
 * lists are built in the constructor and owned by the model through their parent, so they exist
 * before parse() runs. Parsing changes the fields but leaves the lists as they are.
 */
#include "EfsFuelCardModel.h"

#include "models/fuelcards/EfsFuelCardItemsModel.h"
#include "models/fuelcards/FuelCardTransactionsModel.h"
#include "models/lists/ComboBoxListModel.h"

#include <array>

namespace {

// Here each key has the same name as its property. Quantity, amount and discount belong to the
// base class, yet are found the same way because the lookup covers inherited properties.
constexpr std::array<FuelCardTransactionModel::Key, 16> efsFuelCardModelKeyTable { {
    { "transactionDate", "transactionDate" },
    { "cardNumber", "cardNumber" },
    { "invoice", "invoice" },
    { "unit", "unit" },
    { "locationName", "locationName" },
    { "city", "city" },
    { "state", "state" },
    { "item", "item" },
    { "fees", "fees" },
    { "retailAmount", "retailAmount" },
    { "unitPrice", "unitPrice" },
    { "retailUnitPrice", "retailUnitPrice" },
    { "useType", "useType" },
    { "quantity", "quantity" },
    { "amount", "amount" },
    { "discount", "discount" },
} };

} // namespace

EfsFuelCardModel::EfsFuelCardModel(QObject *parent)
    : FuelCardTransactionModel(QStringLiteral("qrc:///qml/pages/edit/fuelcards/EfsFuelCardPage.qml"), parent)
    , m_itemsModel(new EfsFuelCardItemsModel(this))
    , m_typeModel(new ComboBoxListModel(this))
{
    // The blank item and Non Fuel share 0: a use type of 0 shows blank.
    m_typeModel->addItem(QStringLiteral(" "), 0);
    // The order here is the order of rows on the page; the stored value is the enum's number, so
    // rows can move without changing saved use types.
    for (const auto type : { FuelCardTransactionsModel::NonFuel, FuelCardTransactionsModel::Fuel,
             FuelCardTransactionsModel::Reefer })
        m_typeModel->addItem(FuelCardTransactionsModel::getTypeName(type), int(type));
}

std::span<const FuelCardTransactionModel::Key> EfsFuelCardModel::keys()
{
    return efsFuelCardModelKeyTable;
}

// Defined here because the header only forward declares the list class, and converting to the base
// pointer needs its full definition.
QAbstractListModel *EfsFuelCardModel::itemsModel() const
{
    return m_itemsModel;
}

void EfsFuelCardModel::parse(const QVariantMap &transaction)
{
    finishParse(readKeys(transaction, efsFuelCardModelKeyTable));
}

#include "moc_EfsFuelCardModel.cpp"
