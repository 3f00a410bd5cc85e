/*
 * Describes a Comdata fuel card transaction to the FuelCardTransactionModel base: which keys it
 * has and which codes three of its fields can take. The constructor fills the code lists, so they
 * are ready before parse() is given a record. One key table serves both keys() and parse(), so a
 * field is added or renamed in a single place.
 */
#include "ComdataFuelCardModel.h"

#include "models/lists/ComboBoxListModel.h"

#include <array>
#include <utility>

namespace {

// Both names of a pair are often equal but must not be taken for the same thing:
// "costOfTractorFuel" goes with "amount" and "numTractorGallons" with "quantity". The size is
// written out, so it has to follow the rows: too many do not compile, too few leave empty entries
// at the end.
constexpr std::array<FuelCardTransactionModel::Key, 40> comdataFuelCardModelKeyTable { {
    { "accountCode", "accountCode" },
    { "customerId", "customerId" },
    { "transactionDate", "transactionDate" },
    { "transactionNumberIndicator", "tranNumberIndicator" },
    { "transactionNumber", "transactionNumber" },
    { "unitNumber", "unitNumber" },
    { "truckStopCode", "truckStopCode" },
    { "truckStopName", "truckStopName" },
    { "truckStopCity", "truckStopCity" },
    { "truckStopState", "truckStopState" },
    { "truckStopInvoiceNumber", "truckStopInvoiceNumber" },
    { "totalAmountDue", "totalAmount" },
    { "fuelOilFees", "fuelOilFees" },
    { "serviceUsed", "serviceUsed" },
    { "tractorFuelPricePerGallon", "tractorFuelPricePerGallon" },
    { "numReeferGallons", "reeferGallons" },
    { "reeferPricePerGallon", "reeferPricePerGallon" },
    { "costOfReeferFuel", "reeferFuelAmount" },
    { "numQuartsOil", "quartsOil" },
    { "costOfOil", "oilAmount" },
    { "cashAdvanceAmount", "cashAdvanceAmount" },
    { "chargesForCashAdvance", "cashAdvanceCharges" },
    { "driverName", "driverName" },
    { "tripNumber", "tripNumber" },
    { "hubometerReading", "hubometerReading" },
    { "cardNumber", "cardNumber" },
    { "employeeNumber", "employeeNumber" },
    { "nonFundedItem", "nonFundedItem" },
    { "productAmount1", "productAmount1" },
    { "productAmount2", "productAmount2" },
    { "productAmount3", "productAmount3" },
    { "trailerNumber", "trailerNumber" },
    { "cancelFlag", "cancelFlag" },
    { "dateOfOriginalTransaction", "originalTransactionDate" },
    { "otherFuelGallons", "otherFuelGallons" },
    { "otherFuelPPG", "otherFuelPricePerGallon" },
    { "otherFuelCost", "otherFuelAmount" },
    { "recordIdentifier", "recordIdentifier" },
    { "costOfTractorFuel", "amount" },
    { "numTractorGallons", "quantity" },
} };

} // namespace

ComdataFuelCardModel::ComdataFuelCardModel(QObject *parent)
    : FuelCardTransactionModel(
        QStringLiteral("qrc:///qml/pages/edit/fuelcards/ComdataFuelCardPage.qml"), parent)
    , m_recordIdentifierModel(new ComboBoxListModel(this))
    , m_serviceUsedModel(new ComboBoxListModel(this))
    , m_nonFundedItemModel(new ComboBoxListModel(this))
{
    // Comdata's own names of its codes, shown as they stand.
    m_recordIdentifierModel->addItem(QStringLiteral(" "), QStringLiteral("01"));
    m_recordIdentifierModel->addItem(QStringLiteral("Cancelled"), QStringLiteral("C1"));
    const std::pair<const char *, const char *> services[] { { "Full Service", "F" }, { "Mini service", "M" },
        { "Self service", "S" }, { "Blended fuel", "B" }, { "Terminal Fuel", "T" }, { "Not Applicable", "N" },
        { "Wet Hose", "W" } };
    // The text is shown and the letter is the value: "Self service" stands for "S".
    for (const auto &[text, value] : services)
        m_serviceUsedModel->addItem(QLatin1String(text), QLatin1String(value));
    // The blank choice has an empty value here, whereas the blank one of the record identifiers
    // stands for "01".
    m_nonFundedItemModel->addItem(QStringLiteral(" "), QString());
    m_nonFundedItemModel->addItem(QStringLiteral("Direct Bill Transaction"), QStringLiteral("*"));
    m_nonFundedItemModel->addItem(QStringLiteral("Terminal Fuel Transaction"), QStringLiteral("T"));
}

std::span<const FuelCardTransactionModel::Key> ComdataFuelCardModel::keys()
{
    // The span points into a table with static storage, so it stays valid after the call.
    return comdataFuelCardModelKeyTable;
}

void ComdataFuelCardModel::parse(const QVariantMap &transaction)
{
    const bool filled = readKeys(transaction, comdataFuelCardModelKeyTable);
    // The codes are matched with their lists only after readKeys() has reported success.
    // finishParse() comes last and runs in both cases, being told which one it was.
    if (filled) {
        keepCode(m_recordIdentifierModel, m_recordIdentifier);
        keepCode(m_serviceUsedModel, m_serviceUsed);
        keepCode(m_nonFundedItemModel, m_nonFundedItem);
    }
    finishParse(filled);
}

#include "moc_ComdataFuelCardModel.cpp"
