/*
 * Holds one Comdata purchase as plain fields that a page binds to by property name. The fields use
 * just the types that the base's readKeys can convert: text, double, uint, bool, date and date
 * with time. Since readKeys finds a property by its name as text, renaming one also means changing
 * the key table behind keys(), and the compiler will not notice a mismatch. The tractor fuel's
 * amount and quantity live in the base class, so the fuel line is spread over both classes. The
 * value properties share the signal dataChanged, so one edit makes a page read them all again.
 */
#pragma once

#include "models/fuelcards/FuelCardTransactionModel.h"
#include "models/lists/ComboBoxListModel.h"

#include <QDate>
#include <QDateTime>
#include <QString>

// One purchase as Comdata reported it: card, driver, trip and truck stop,
// the tractor, reefer, other fuel and oil lines with gallons, prices and
// amounts, the cash advance, three product amounts, the total due and the
// Comdata codes of the record (cancelled or not), the service used and the
// item Comdata does not fund. The amount and quantity are the tractor
// fuel's; Comdata gives no discount. A code outside a code list is listed
// as it came, for this record.
class ComdataFuelCardModel : public FuelCardTransactionModel
{
    Q_OBJECT
    Q_PROPERTY(ComboBoxListModel *recordIdentifierModel MEMBER m_recordIdentifierModel CONSTANT)
    Q_PROPERTY(ComboBoxListModel *serviceUsedModel MEMBER m_serviceUsedModel CONSTANT)
    Q_PROPERTY(ComboBoxListModel *nonFundedItemModel MEMBER m_nonFundedItemModel CONSTANT)
    Q_PROPERTY(QString accountCode MEMBER m_accountCode NOTIFY dataChanged)
    Q_PROPERTY(QString customerId MEMBER m_customerId NOTIFY dataChanged)
    Q_PROPERTY(QDateTime transactionDate MEMBER m_transactionDate NOTIFY dataChanged)
    Q_PROPERTY(uint tranNumberIndicator MEMBER m_tranNumberIndicator NOTIFY dataChanged)
    Q_PROPERTY(QString transactionNumber MEMBER m_transactionNumber NOTIFY dataChanged)
    Q_PROPERTY(QString unitNumber MEMBER m_unitNumber NOTIFY dataChanged)
    Q_PROPERTY(QString truckStopCode MEMBER m_truckStopCode NOTIFY dataChanged)
    Q_PROPERTY(QString truckStopName MEMBER m_truckStopName NOTIFY dataChanged)
    Q_PROPERTY(QString truckStopCity MEMBER m_truckStopCity NOTIFY dataChanged)
    Q_PROPERTY(QString truckStopState MEMBER m_truckStopState NOTIFY dataChanged)
    Q_PROPERTY(QString truckStopInvoiceNumber MEMBER m_truckStopInvoiceNumber NOTIFY dataChanged)
    Q_PROPERTY(double totalAmount MEMBER m_totalAmount NOTIFY dataChanged)
    Q_PROPERTY(double fuelOilFees MEMBER m_fuelOilFees NOTIFY dataChanged)
    Q_PROPERTY(QString serviceUsed MEMBER m_serviceUsed NOTIFY dataChanged)
    Q_PROPERTY(double tractorFuelPricePerGallon MEMBER m_tractorFuelPricePerGallon NOTIFY dataChanged)
    Q_PROPERTY(double reeferGallons MEMBER m_reeferGallons NOTIFY dataChanged)
    Q_PROPERTY(double reeferPricePerGallon MEMBER m_reeferPricePerGallon NOTIFY dataChanged)
    Q_PROPERTY(double reeferFuelAmount MEMBER m_reeferFuelAmount NOTIFY dataChanged)
    Q_PROPERTY(double quartsOil MEMBER m_quartsOil NOTIFY dataChanged)
    Q_PROPERTY(double oilAmount MEMBER m_oilAmount NOTIFY dataChanged)
    Q_PROPERTY(double cashAdvanceAmount MEMBER m_cashAdvanceAmount NOTIFY dataChanged)
    Q_PROPERTY(double cashAdvanceCharges MEMBER m_cashAdvanceCharges NOTIFY dataChanged)
    Q_PROPERTY(QString driverName MEMBER m_driverName NOTIFY dataChanged)
    Q_PROPERTY(QString tripNumber MEMBER m_tripNumber NOTIFY dataChanged)
    Q_PROPERTY(QString hubometerReading MEMBER m_hubometerReading NOTIFY dataChanged)
    Q_PROPERTY(QString cardNumber MEMBER m_cardNumber NOTIFY dataChanged)
    Q_PROPERTY(QString employeeNumber MEMBER m_employeeNumber NOTIFY dataChanged)
    Q_PROPERTY(QString nonFundedItem MEMBER m_nonFundedItem NOTIFY dataChanged)
    Q_PROPERTY(double productAmount1 MEMBER m_productAmount1 NOTIFY dataChanged)
    Q_PROPERTY(double productAmount2 MEMBER m_productAmount2 NOTIFY dataChanged)
    Q_PROPERTY(double productAmount3 MEMBER m_productAmount3 NOTIFY dataChanged)
    Q_PROPERTY(QString trailerNumber MEMBER m_trailerNumber NOTIFY dataChanged)
    Q_PROPERTY(bool cancelFlag MEMBER m_cancelFlag NOTIFY dataChanged)
    Q_PROPERTY(QDate originalTransactionDate MEMBER m_originalTransactionDate NOTIFY dataChanged)
    Q_PROPERTY(double otherFuelGallons MEMBER m_otherFuelGallons NOTIFY dataChanged)
    Q_PROPERTY(double otherFuelPricePerGallon MEMBER m_otherFuelPricePerGallon NOTIFY dataChanged)
    Q_PROPERTY(double otherFuelAmount MEMBER m_otherFuelAmount NOTIFY dataChanged)
    Q_PROPERTY(QString recordIdentifier MEMBER m_recordIdentifier NOTIFY dataChanged)

public:
    explicit ComdataFuelCardModel(QObject *parent = nullptr);

    // The keys of the provider's transaction object, in the order they are
    // read, with the property each fills.
    static std::span<const Key> keys();

    // The base's helpers set the order: readKeys fills the fields silently, keepCode then adds a
    // missing code to its list, and finishParse signals last. A page told earlier would look up a
    // code that its list does not have yet.
    void parse(const QVariantMap &transaction) override;

private:
    // The three list pointers have no initializer, so the constructor must set them. Their
    // properties are CONSTANT: a binding reads the pointer once, so rows may be added later but
    // the list itself must not be replaced.
    ComboBoxListModel *m_recordIdentifierModel;
    ComboBoxListModel *m_serviceUsedModel;
    ComboBoxListModel *m_nonFundedItemModel;
    // Codes and numbers that identify something stay text, which keeps leading zeros: "0012" would
    // become 12 as a number.
    QString m_accountCode;
    QString m_customerId;
    QDateTime m_transactionDate;
    // Plain numbers and flags need a starting value, unlike the strings and dates, which construct
    // themselves empty.
    uint m_tranNumberIndicator = 0;
    QString m_transactionNumber;
    QString m_unitNumber;
    QString m_truckStopCode;
    QString m_truckStopName;
    QString m_truckStopCity;
    QString m_truckStopState;
    QString m_truckStopInvoiceNumber;
    // Amounts are binary doubles, so sums can be off in the last digits (0.1 + 0.2 is not exactly
    // 0.3); round before comparing them.
    double m_totalAmount = 0;
    double m_fuelOilFees = 0;
    QString m_serviceUsed;
    double m_tractorFuelPricePerGallon = 0;
    // Gallons, price and amount are separate members. Writing one through its property leaves the
    // others alone: changing 50 gallons to 60 does not change m_reeferFuelAmount.
    double m_reeferGallons = 0;
    double m_reeferPricePerGallon = 0;
    double m_reeferFuelAmount = 0;
    // Oil is counted in quarts while the fuels are in gallons, so the quantities must not be added
    // up.
    double m_quartsOil = 0;
    double m_oilAmount = 0;
    double m_cashAdvanceAmount = 0;
    double m_cashAdvanceCharges = 0;
    QString m_driverName;
    QString m_tripNumber;
    QString m_hubometerReading;
    QString m_cardNumber;
    QString m_employeeNumber;
    QString m_nonFundedItem;
    double m_productAmount1 = 0;
    double m_productAmount2 = 0;
    double m_productAmount3 = 0;
    QString m_trailerNumber;
    // QVariant turns text into a flag by its own rule: empty text, "0" and "false" give false, and
    // other text, even "N", gives true.
    bool m_cancelFlag = false;
    // A day without a time, unlike m_transactionDate; it is an invalid QDate until filled.
    QDate m_originalTransactionDate;
    double m_otherFuelGallons = 0;
    double m_otherFuelPricePerGallon = 0;
    double m_otherFuelAmount = 0;
    // Holds the code, not the text shown for it; m_recordIdentifierModel supplies the text, as the
    // other two lists do for m_serviceUsed and m_nonFundedItem.
    QString m_recordIdentifier;
};
