/*
 * Checks that the record made for a fuel card provider takes the right values from that provider's
 * object. The shared expectation is keysOf(), a table from object key to record property that the
 * demo, gate and write tests walk, so a value property added to a record has to be added there
 * too. The demo tests load a transaction through the signed-in session and look at the record
 * inside it, while the other tests make records directly with ProviderTransactions::make() and
 * fill them with parse(). The record's meta-object supplies the list of its properties, which is
 * how a property left out of the table is noticed. initTestCase() signs in once, before the demo
 * tests load their transactions.
 */
#include "catalogue/EditFactory.h"
#include "common/DemoAccounts.h"
#include "common/EditRecordTestCase.h"
#include "models/fuelcards/FuelCardTransactionModel.h"
#include "models/fuelcards/FuelCardTransactionsModel.h"
#include "models/fuelcards/FuelCardsProvidersModel.h"
#include "models/fuelcards/ProviderTransactions.h"
#include "models/lists/ComboBoxListModel.h"

#include <QMetaProperty>

#include <memory>

using Provider = FuelCardsProvidersModel::Provider;
// key of the provider's object -> property of its record
using KeyTable = QList<QPair<QString, QString>>;

namespace {

// Builds a key table from two lists, so that a key with the same name as its property is written
// once. A pair in renamed is key first, property second: { "fuel", "amount" } means the object's
// "fuel" fills the record's "amount".
KeyTable table(std::initializer_list<const char *> sameNames,
    std::initializer_list<QPair<const char *, const char *>> renamed = {})
{
    KeyTable keys;
    for (const char *name : sameNames)
        keys.append(qMakePair(QString::fromLatin1(name), QString::fromLatin1(name)));
    // These pairs follow the same-name ones. The order does not matter to the tests, as
    // demoObjects() sorts the property names before it compares them.
    for (const auto &[key, property] : renamed)
        keys.append(qMakePair(QString::fromLatin1(key), QString::fromLatin1(property)));
    return keys;
}

// What each provider reports, and which property shows it.
KeyTable keysOf(Provider provider)
{
    // The lists are written out by hand rather than read from the records, so that a key mapped to
    // the wrong property shows up as a difference. Of the base values, a case names just those the
    // provider's object fills.
    switch (provider) {
    case Provider::Comdata:
        // The base amount is the tractor fuel's cost, not the total: "costOfTractorFuel" fills
        // amount, while "totalAmountDue" goes to totalAmount. No key fills discount, so
        // demoObjects() expects 0 there.
        return table(
            { "accountCode", "customerId", "transactionDate", "transactionNumber", "unitNumber",
                "truckStopCode", "truckStopName", "truckStopCity", "truckStopState", "truckStopInvoiceNumber",
                "fuelOilFees", "serviceUsed", "tractorFuelPricePerGallon", "reeferPricePerGallon",
                "cashAdvanceAmount", "driverName", "tripNumber", "hubometerReading", "cardNumber",
                "employeeNumber", "nonFundedItem", "productAmount1", "productAmount2", "productAmount3",
                "trailerNumber", "cancelFlag", "otherFuelGallons", "recordIdentifier" },
            { { "transactionNumberIndicator", "tranNumberIndicator" }, { "totalAmountDue", "totalAmount" },
                { "numReeferGallons", "reeferGallons" }, { "costOfReeferFuel", "reeferFuelAmount" },
                { "numQuartsOil", "quartsOil" }, { "costOfOil", "oilAmount" },
                { "chargesForCashAdvance", "cashAdvanceCharges" },
                { "dateOfOriginalTransaction", "originalTransactionDate" },
                { "otherFuelPPG", "otherFuelPricePerGallon" }, { "otherFuelCost", "otherFuelAmount" },
                { "costOfTractorFuel", "amount" }, { "numTractorGallons", "quantity" } });
    // The diesel figures become the base amount and quantity. The discount comes under its own
    // name, so all three base values are filled.
    case Provider::FleetOne:
        return table(
            { "date", "cardNumber", "unitNumber", "truckStopNumber", "truckStopName", "truckStopCity",
                "truckStopState", "productCode1", "productCode2", "productCode3", "reeferAmount",
                "productAmount1", "productAmount2", "productAmount3", "fuelRelatedFees", "cashAdvance",
                "cashAdvanceFees", "totalAmount", "reeferGallons", "netPPU", "discount" },
            { { "dieselGallons", "quantity" }, { "dieselAmount", "amount" } });
    // The key "cardNumber" fills integrationId. Of the base values just quantity has a key, so
    // amount and discount are expected to stay 0.
    case Provider::Relay:
        return table(
            { "createdAt", "city", "state", "driverName", "productType", "locationName", "quantity", "fees",
                "retailUnitPrice", "totalDiscountedPrice", "totalRetailPrice", "discountedUnitPrice" },
            { { "cardNumber", "integrationId" } });
    // No key here fills amount, discount or quantity. The figures sit in numbered properties such
    // as quantity1 to quantity3, and all three base values are expected to stay 0.
    case Provider::Motive:
        return table({ "transactionDate", "cardNumber", "driverName", "vehicleId", "merchantName",
            "merchantCity", "merchantState", "invoiceNumber", "category1", "category2", "category3",
            "description1", "description2", "description3", "amountPaid", "rebates", "netAmount", "cost1",
            "cost2", "cost3", "rebate1", "rebate2", "rebate3", "netAmount1", "netAmount2", "netAmount3",
            "quantity1", "quantity2", "quantity3", "pricePerUnit1", "pricePerUnit2", "pricePerUnit3",
            "yourPrice1", "yourPrice2", "yourPrice3" });
    // Both ways of receiving these transactions share one table, as they share one record class.
    // This is why gate_data() can run just the first of the two.
    case Provider::EfsSOAP:
    case Provider::EfsIMAP:
        return table({ "transactionDate", "cardNumber", "invoice", "unit", "locationName", "city", "state",
            "item", "fees", "retailAmount", "unitPrice", "retailUnitPrice", "useType", "quantity", "amount",
            "discount" });
    // The date is the one renamed key: "transactionDate" fills tranDate. The base values and the
    // others come under their own names.
    case Provider::Compass:
        return table({ "amount", "discount", "quantity", "cardNumber", "invoice", "unit", "city", "state",
                         "fee", "reeferAmount", "reeferDiscount", "additive", "cash", "carrierCashAdvanceFee",
                         "oil", "other", "totalToPay", "ppg", "defQuantity", "defppg", "reeferQuantity",
                         "reeferPpg", "costPlusDiscount" },
            { { "transactionDate", "tranDate" } });
    // Here "totalAmountDue" keeps its name, unlike in the first table, and the base amount is the
    // gross cost of the diesel. An object's "amount" is not a key of this table, which a row of
    // conversions_data() checks.
    case Provider::LOVEs:
        return table({ "discount", "transactionDate", "cardNumber", "unit", "cardholderName", "driverCode",
                         "product1Description", "truckStop", "city", "state", "totalAmountDue", "reeferCost",
                         "defCost", "oilCost", "fee", "cashAdvanceAmount", "cashAdvanceCharges",
                         "product1Amount", "reeferGallons", "defGallons", "quartsOfOil" },
            { { "dieselGrossCost", "amount" }, { "dieselGallons", "quantity" } });
    // "fuelQuantity" fills the base quantity, but "fuelAmount" and "amount" are two separate keys
    // with a property each. Joining them would lose one of the two values.
    case Provider::TcsIMAP:
        return table(
            { "transactionDate", "cardNumber", "unitNumber", "driverName", "trailerNumber", "truckStop",
                "city", "state", "checkDriverInformation", "bioAmount", "bioDiscount", "reeferAmount",
                "reeferDiscount", "oilAmount", "defAmount", "gasAmount", "cash", "checkAmount",
                "fuelDiscount", "companyDiscount", "driverDiscount", "fee", "fuelAmount", "fuelPpg", "bioPpg",
                "reeferPpg", "defPpg", "gasPpg", "bioQuantity", "reeferQuantity", "oilQuantity",
                "defQuantity", "gasQuantity", "discount", "amount" },
            { { "fuelQuantity", "quantity" } });
    // "fuel" fills the base amount; "detailTotal" and "invoiceAmount" stay apart from it as
    // properties of their own.
    case Provider::PilotFlyJ:
        return table(
            { "transactionDate", "cardNumber", "cardDescription", "storeCity", "storeState", "product",
                "driver", "trailer", "vehicle", "merchandise", "detailTotal", "invoiceAmount", "quantity",
                "transactionNumber", "storeNumber", "odometer", "discount" },
            { { "fuel", "amount" } });
    // No key is renamed, and all three base values are filled.
    case Provider::QuikqIMAP:
        return table(
            { "amount", "discount", "quantity", "transactionDate", "cardNumber", "unitNumber", "driverName",
                "trailerNumber", "transactionNumber", "sequenceNumber", "posTicketNumber", "truckStop",
                "city", "state", "productDescription", "tax", "fee", "ppg", "adjustedPpg", "total" });
    // A provider without a record has an empty table. A loop over it checks nothing, so the tests
    // that walk a table are given rows just for providers listed above.
    default:
        return {};
    }
}

// The value properties of a provider's record: its own and the base's
// three, not the lists or the record frame's.
QStringList valueProperties(const QObject &record)
{
    // The three base values are named by hand because the loop below starts after the base class's
    // properties and would miss them.
    QStringList names { "amount", "discount", "quantity" };
    const QMetaObject *meta = record.metaObject();
    // propertyCount() of the base class counts inherited properties as well, so it is the index of
    // the first property the derived record declares. Properties that point to a QObject, such as
    // the code lists, are skipped because they hold no value the provider sent.
    for (int i = FuelCardTransactionModel::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i)
        if (!meta->property(i).metaType().flags().testFlag(QMetaType::PointerToQObject))
            names.append(QLatin1String(meta->property(i).name()));
    return names;
}

// Copies the record's current values by property name, so that two moments can be compared in one
// step. gate() uses it to show that a rejected object left the values as they were, and that an
// object with just an id brings back the fresh ones.
QVariantMap snapshot(const QObject &record)
{
    QVariantMap values;
    for (const QString &name : valueProperties(record))
        values.insert(name, record.property(name.toLatin1().constData()));
    return values;
}

// Makes a record without a parent, so the unique_ptr is its one owner and deletes it when the test
// ends. The result is null for a provider that has no record, which members() checks.
std::unique_ptr<FuelCardTransactionModel> made(Provider provider)
{
    return std::unique_ptr<FuelCardTransactionModel>(ProviderTransactions::make(provider, nullptr));
}

// Collects one role of the rows in list order, as the order and the number of items are part of
// what the tests compare. With the default role these are the shown texts; with ValueRole, the
// codes behind them.
QStringList texts(const ComboBoxListModel *list, int role = ComboBoxListModel::TextRole)
{
    QStringList all;
    for (int row = 0; row < list->rowCount(); ++row)
        all << list->data(list->index(row), role).toString();
    return all;
}

// Gives null when the property does not exist or holds another type, so codeLists() verifies the
// pointer before it reads the list. The caller must keep the record alive while it uses the list.
ComboBoxListModel *listOf(const QObject &record, const char *name)
{
    return record.property(name).value<ComboBoxListModel *>();
}

} // namespace

// The providers' records of purchases, filled from the providers' objects
// of the local service's demo, and from objects of the tests' own. Demo
// records used: the transactions "CD-48213C" (Comdata), "FO-30518" (Fleet
// One), "RL-88410" (Relay), "MT-1207" (Motive), "EFS-55120" (EFS SOAP),
// "EFS-61207" (EFS IMAP), "CP-22190" (Compass), "LV-90311" and "LV-90312"
// (Love's), "TC-71002" (TCS), "PJ-66093" (Pilot Flying J), "QQ-40771" (QuikQ).
class TestProviderTransactions : public EditRecordTestCase
{
    Q_OBJECT

    std::unique_ptr<FuelCardTransactionsModel> transaction(const char *invoice)
    {
        // The model comes from the factory by its type name, and the cast gives access to the
        // members of the transactions model that the tests need.
        auto record = std::unique_ptr<FuelCardTransactionsModel>(qobject_cast<FuelCardTransactionsModel *>(
            EditFactory::model(QStringLiteral("fuel_card_transactions"))));
        const QString id
            = idByName(QStringLiteral("fuel-card-transactions"), QLatin1String(invoice), "invoice");
        // A failure is told by a null result, because QVERIFY leaves with a plain return and so
        // cannot stand in a function that returns a value. The callers verify the pointer.
        if (id.isEmpty() || !load(*record, id))
            return nullptr;
        return record;
    }

    // Reads the provider's object straight from the test server, past the models, so the expected
    // values do not depend on the parsing under test. The transaction's fuelCardTransactionId() is
    // the link to the provider's entry, whose "transaction" field holds the object.
    QVariantMap demoObject(const FuelCardTransactionsModel &record)
    {
        return server()
            .record(DemoAccounts::northwind, "fuel-card-provider-transactions",
                record.fuelCardTransactionId().toLongLong())
            .value("transaction")
            .toMap();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // This slot hides the inherited one, so the session's own preparation has to be called by
        // name. It comes before the sign-in.
        SessionTestCase::initTestCase();
        QVERIFY(signInAs(DemoAccounts::admin));
    }

    // One row for each provider case of keysOf(), with both ways that share a table listed
    // separately. The invoice finds the transaction, and the class name shows which record type
    // the window must have chosen for it.
    void demoObjects_data()
    {
        QTest::addColumn<QString>("invoice");
        QTest::addColumn<Provider>("provider");
        QTest::addColumn<QString>("className");
        QTest::newRow("Comdata credit") << "CD-48213C" << Provider::Comdata << "ComdataFuelCardModel";
        QTest::newRow("Fleet One") << "FO-30518" << Provider::FleetOne << "FleetOneFuelCardModel";
        QTest::newRow("Relay") << "RL-88410" << Provider::Relay << "RelayFuelCardModel";
        QTest::newRow("Motive") << "MT-1207" << Provider::Motive << "MotiveFuelCardModel";
        QTest::newRow("EFS SOAP") << "EFS-55120" << Provider::EfsSOAP << "EfsFuelCardModel";
        QTest::newRow("EFS IMAP") << "EFS-61207" << Provider::EfsIMAP << "EfsFuelCardModel";
        QTest::newRow("Compass") << "CP-22190" << Provider::Compass << "CompassFuelCardModel";
        QTest::newRow("Love's") << "LV-90311" << Provider::LOVEs << "LovesFuelCardModel";
        QTest::newRow("TCS") << "TC-71002" << Provider::TcsIMAP << "TcsFuelCardModel";
        QTest::newRow("Pilot Flying J") << "PJ-66093" << Provider::PilotFlyJ << "PilotFlyJFuelCardModel";
        QTest::newRow("QuikQ") << "QQ-40771" << Provider::QuikqIMAP << "QuikqFuelCardModel";
    }

    // The transaction's window makes the provider's record, fills it from
    // the service's object and holds it read-only; every property of the
    // key table shows its key, and the base values no key fills stay 0.
    void demoObjects()
    {
        QFETCH(QString, invoice);
        QFETCH(Provider, provider);
        QFETCH(QString, className);
        auto record = transaction(invoice.toLatin1().constData());
        QVERIFY(record);
        // The provider is checked first: with a wrong one, the record and the key table below
        // would belong to different providers and the later differences would mislead.
        QCOMPARE(record->provider(), uint(provider));
        FuelCardTransactionModel *original = record->originalTransactionModel();
        QVERIFY(original);
        QCOMPARE(QString::fromLatin1(original->metaObject()->className()), className);
        QVERIFY(original->readOnly());
        // The record still counts as new although the object had an id, so the id was not taken
        // over as the record's own.
        QVERIFY(original->isNew());
        QCOMPARE(original->viewSource(), ProviderTransactions::viewSource(provider));
        const QVariantMap object = demoObject(*record);
        // An object whose id is 0 or missing would be ignored by parse(), as gate() shows.
        // Checking the id here makes sure that the comparisons below are about an object that was
        // really read.
        QVERIFY(object.value("id").toUInt() != 0);
        const KeyTable keys = keysOf(provider);
        QStringList filled;
        for (const auto &[key, property] : keys) {
            // A key missing from the object would give an invalid value further down. Checking for
            // it first names the key in the failure message.
            QVERIFY2(object.contains(key), qPrintable(key));
            const QVariant shown = original->property(property.toLatin1().constData());
            QVariant sent = object.value(key);
            // convert() changes sent in place to the property's type and tells whether it could.
            // An odometer sent as the text "412877" thus becomes the number 412877 before the
            // comparison.
            QVERIFY2(sent.convert(shown.metaType()), qPrintable(key));
            // Date-times reach both records in the company's time zone; the
            // demo gives the company's record the provider's time.
            if (shown.metaType().id() == QMetaType::QDateTime)
                QCOMPARE(shown.toDateTime(), record->transactionDate());
            else
                QCOMPARE(shown, sent);
            filled << property;
        }
        // From here on the check runs the other way. The loop above showed that the table's keys
        // reach their properties; this part shows that the record has no value property the table
        // fails to name.
        QStringList properties = valueProperties(*original);
        // The base values no key fills.
        for (const char *base : { "amount", "discount", "quantity" })
            if (!filled.contains(QLatin1String(base))) {
                // A base value without a key must be 0, and it is then taken off the expected
                // list. In the Relay row amount and discount are removed and quantity stays, as
                // its key is in the table.
                QCOMPARE(original->property(base).toDouble(), 0.0);
                properties.removeOne(QLatin1String(base));
            }
        // List equality depends on order, so both sides are sorted. Comparing lists rather than
        // sets also makes a property that the table names twice fail.
        filled.sort();
        properties.sort();
        QCOMPARE(filled, properties);
    }

    // Picks demo values that a tidy-up on the way in would change: a negative amount, a state in
    // small letters and a name with leading spaces must all arrive as they were sent.
    void demoSpecials()
    {
        auto comdata = transaction("CD-48213C");
        QVERIFY(comdata);
        FuelCardTransactionModel *credit = comdata->originalTransactionModel();
        QCOMPARE(credit->property("recordIdentifier").toString(), QStringLiteral("C1"));
        QVERIFY(credit->property("cancelFlag").toBool());
        // A credit keeps its minus sign. The discount of 0 is the untouched base value, since this
        // provider's table has no key for it.
        QCOMPARE(credit->amount(), -412.37);
        QCOMPARE(credit->discount(), 0.0);
        auto pilot = transaction("PJ-66093");
        QVERIFY(pilot);
        // Sent as text.
        QCOMPARE(pilot->originalTransactionModel()->property("odometer").toUInt(), 412877u);
        auto quikq = transaction("QQ-40771");
        QVERIFY(quikq);
        QCOMPARE(quikq->originalTransactionModel()->property("state").toString(), QStringLiteral("il"));
        QCOMPARE(quikq->originalTransactionModel()->property("driverName").toString(),
            QStringLiteral("   Aisha Khan"));
        QCOMPARE(
            quikq->originalTransactionModel()->property("sequenceNumber").toString(), QStringLiteral("845"));
        // Love's sent this one without an id: the record stays empty.
        auto empty = transaction("LV-90312");
        QVERIFY(empty);
        // The transaction still has a record to show, with its text empty and its amount 0, rather
        // than a null pointer.
        FuelCardTransactionModel *none = empty->originalTransactionModel();
        QVERIFY(none);
        QVERIFY(none->readOnly());
        QCOMPARE(none->property("cardNumber").toString(), QString());
        QCOMPARE(none->amount(), 0.0);
    }

    // An empty class name marks the rows where no record may be made. The page column holds the
    // bare name, to which members() adds the folder and the ending.
    void members_data()
    {
        QTest::addColumn<Provider>("provider");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("page");
        QTest::newRow("None") << Provider::None << QString() << QString();
        QTest::newRow("Comdata") << Provider::Comdata << "ComdataFuelCardModel"
                                 << "ComdataFuelCardPage";
        QTest::newRow("Compass") << Provider::Compass << "CompassFuelCardModel"
                                 << "CompassFuelCardPage";
        QTest::newRow("EfsSOAP") << Provider::EfsSOAP << "EfsFuelCardModel"
                                 << "EfsFuelCardPage";
        QTest::newRow("EfsIMAP") << Provider::EfsIMAP << "EfsFuelCardModel"
                                 << "EfsFuelCardPage";
        QTest::newRow("FleetOne") << Provider::FleetOne << "FleetOneFuelCardModel"
                                  << "FleetOneFuelCardPage";
        QTest::newRow("TcsIMAP") << Provider::TcsIMAP << "TcsFuelCardModel"
                                 << "TcsFuelCardPage";
        QTest::newRow("QuikqIMAP") << Provider::QuikqIMAP << "QuikqFuelCardModel"
                                   << "QuikqFuelCardPage";
        QTest::newRow("LOVEs") << Provider::LOVEs << "LovesFuelCardModel"
                               << "LovesFuelCardPage";
        QTest::newRow("PilotFlyJ") << Provider::PilotFlyJ << "PilotFlyJFuelCardModel"
                                   << "PilotFlyJFuelCardPage";
        QTest::newRow("Motive") << Provider::Motive << "MotiveFuelCardModel"
                                << "MotiveFuelCardPage";
        QTest::newRow("Relay") << Provider::Relay << "RelayFuelCardModel"
                               << "RelayFuelCardPage";
        // A value cast from -1 must be answered as None is: with no record and an empty page
        // address.
        QTest::newRow("no provider") << Provider(-1) << QString() << QString();
    }

    // A fresh record is empty, writable and shows on its own page.
    void members()
    {
        QFETCH(Provider, provider);
        QFETCH(QString, className);
        QFETCH(QString, page);
        auto record = made(provider);
        if (className.isEmpty()) {
            // Both functions have to agree that there is nothing to show, so the page address is
            // checked as well as the null record.
            QVERIFY(!record);
            QCOMPARE(ProviderTransactions::viewSource(provider), QString());
            return;
        }
        QVERIFY(record);
        QCOMPARE(QString::fromLatin1(record->metaObject()->className()), className);
        QCOMPARE(record->viewSource(), "qrc:///qml/pages/edit/fuelcards/" + page + ".qml");
        QVERIFY(!record->readOnly());
        const QVariantMap values = snapshot(*record);
        // A QVariant built from a type alone holds that type's default value: 0, false, an empty
        // text or an invalid date. This compares each property with its own empty value without
        // listing the types here.
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            QVERIFY2(it.value() == QVariant(it.value().metaType()), qPrintable(it.key()));
    }

    // Six forms of the id for each record class. 0, a missing id, "abc" and "0" all amount to no
    // id, while the text "12" counts just as the number 7 does.
    void gate_data()
    {
        QTest::addColumn<Provider>("provider");
        QTest::addColumn<QVariant>("id");
        QTest::addColumn<bool>("fills");
        // An invalid variant stands for the missing id: gate() then leaves the key out of the
        // object instead of sending an empty one.
        const QVariant missing;
        for (const Provider provider : { Provider::Comdata, Provider::FleetOne, Provider::Relay,
                 Provider::Motive, Provider::EfsSOAP, Provider::Compass, Provider::LOVEs, Provider::TcsIMAP,
                 Provider::PilotFlyJ, Provider::QuikqIMAP }) {
            const QByteArray name = QMetaEnum::fromType<Provider>().valueToKey(int(provider));
            QTest::newRow(QByteArray(name + ": id 0").constData()) << provider << QVariant(0) << false;
            QTest::newRow(QByteArray(name + ": no id").constData()) << provider << missing << false;
            QTest::newRow(QByteArray(name + ": letters").constData()) << provider << QVariant("abc") << false;
            QTest::newRow(QByteArray(name + ": text 0").constData()) << provider << QVariant("0") << false;
            QTest::newRow(QByteArray(name + ": text 12").constData()) << provider << QVariant("12") << true;
            QTest::newRow(QByteArray(name + ": 7").constData()) << provider << QVariant(7) << true;
        }
    }

    // An object without a non-zero id changes nothing and only says it has
    // loaded; with one, every key is read; a second object with only an id
    // empties every value.
    void gate()
    {
        QFETCH(Provider, provider);
        QFETCH(QVariant, id);
        QFETCH(bool, fills);
        auto record = made(provider);
        QVariantMap object;
        int n = 0;
        for (const auto &[key, property] : keysOf(provider)) {
            // The type of the property on the fresh record decides what sample is sent, so the
            // test needs no list of types beside the key table.
            const QMetaType type = record->property(property.toLatin1().constData()).metaType();
            QVariant value;
            switch (type.id()) {
            case QMetaType::QString:
                // The text contains its own key, so two text keys that were swapped in the parsing
                // would give a difference.
                value = "text " + key;
                break;
            case QMetaType::Bool:
                value = true;
                break;
            case QMetaType::QDate:
                value = "2024-03-05";
                break;
            case QMetaType::QDateTime:
                value = "2024-03-05T14:30:00Z";
                break;
            default:
                // Numbers count up so that no two are alike, and a double gets a fraction as well:
                // the first would be 1.125, a whole number in second place 2. The fraction 0.125
                // is exact in binary, so the comparison needs no tolerance, and it would be lost
                // if the value were cut to a whole number.
                value = ++n + 0.125 * (type.id() == QMetaType::Double);
                break;
            }
            object.insert(key, value);
        }
        // The empty object: nothing at all.
        QSignalSpy changed(record.get(), &EditModel::dataChanged);
        // Both spies stay in place for the whole test, so the counts below are running totals over
        // the three calls of parse().
        QSignalSpy loaded(record.get(), &EditModel::loaded);
        const QVariantMap before = snapshot(*record);
        record->parse({});
        QCOMPARE(changed.count(), 0);
        // Even an object that fills nothing has to report loaded(), with false as its argument;
        // just dataChanged() is held back.
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(loaded.first().first().toBool(), false);
        if (id.isValid())
            object.insert("id", id);
        record->parse(object);
        QCOMPARE(loaded.count(), 2);
        // Many properties are filled, but the change is announced once for the whole object and
        // not once for each property.
        QCOMPARE(changed.count(), fills ? 1 : 0);
        if (!fills) {
            QCOMPARE(snapshot(*record), before);
            return;
        }
        for (const auto &[key, property] : keysOf(provider)) {
            // The sent value gets the same conversion to the property's type as in demoObjects(),
            // so a date sent as text is compared as a date.
            QVariant sent = object.value(key);
            const QVariant shown = record->property(property.toLatin1().constData());
            QVERIFY(sent.convert(shown.metaType()));
            QCOMPARE(shown, sent);
        }
        // The object's id is kept nowhere.
        QVERIFY(record->isNew());
        // Keys absent from the second object must clear what the first one left. If parse()
        // touched just the keys it finds, values of the earlier purchase would remain and the
        // snapshots would differ.
        record->parse({ { "id", 1 } });
        QCOMPARE(changed.count(), 2);
        QCOMPARE(loaded.count(), 3);
        QCOMPARE(snapshot(*record), before);
    }

    // One key and one property a row, for the forms in which a value may arrive. Some rows send a
    // key the record must not read, and then expect the property's empty value.
    void conversions_data()
    {
        QTest::addColumn<Provider>("provider");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("sent");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("shown");
        // Lets a row be written with plain literals, which become variants at the call. The type
        // of shown matters as well as its value: 0u expects an unsigned number and 0.0 a double.
        const auto row = [](const char *name, Provider provider, const char *key, const QVariant &sent,
                             const char *property, const QVariant &shown) {
            QTest::newRow(name) << provider << key << sent << property << shown;
        };
        // The same clock time twice, once in UTC and once in local time. A text ending in Z must
        // give the first, a text without an offset the second.
        const QDateTime utc(QDate(2024, 3, 5), QTime(14, 30), Qt::UTC);
        const QDateTime local(QDate(2024, 3, 5), QTime(14, 30));
        const QDate day(2024, 3, 5);
        row("yes/no true", Provider::Comdata, "cancelFlag", true, "cancelFlag", true);
        row("yes/no 1", Provider::Comdata, "cancelFlag", 1, "cancelFlag", true);
        row("yes/no text 1", Provider::Comdata, "cancelFlag", "1", "cancelFlag", true);
        row("yes/no yes", Provider::Comdata, "cancelFlag", "yes", "cancelFlag", true);
        row("yes/no text 0", Provider::Comdata, "cancelFlag", "0", "cancelFlag", false);
        row("yes/no false", Provider::Comdata, "cancelFlag", "false", "cancelFlag", false);
        row("yes/no FALSE", Provider::Comdata, "cancelFlag", "FALSE", "cancelFlag", false);
        // The key is misspelt on purpose, so cancelFlag is missing from the object and must be
        // read as false.
        row("yes/no missing", Provider::Comdata, "cancelFlagX", true, "cancelFlag", false);
        row("day", Provider::EfsSOAP, "transactionDate", "2024-03-05", "transactionDate", day);
        // The day is taken as written. Moved to UTC, 23:30 at -05:00 would be 04:30 on 6 March, a
        // day too late.
        row("day of a date-time", Provider::EfsSOAP, "transactionDate", "2024-03-05T23:30:00-05:00",
            "transactionDate", day);
        // Just the year-first form is read. A month-first text gives an invalid date instead of a
        // guess between 5 March and 3 May.
        row("day month first", Provider::EfsSOAP, "transactionDate", "03/05/2024", "transactionDate",
            QDate());
        row("Comdata day of a date-time", Provider::Comdata, "dateOfOriginalTransaction",
            "2024-03-05T10:00:00", "originalTransactionDate", day);
        row("date-time Z", Provider::QuikqIMAP, "transactionDate", "2024-03-05T14:30:00Z", "transactionDate",
            utc);
        row("date-time local", Provider::Motive, "transactionDate", "2024-03-05T14:30:00", "transactionDate",
            local);
        row("date-time with ms", Provider::FleetOne, "date", "2024-03-05T14:30:00.000Z", "date", utc);
        row("date-time month first", Provider::Compass, "transactionDate", "03/05/2024", "tranDate",
            QDateTime());
        row("number text", Provider::QuikqIMAP, "total", "412.75", "total", 412.75);
        row("number letters", Provider::Motive, "amountPaid", "abc", "amountPaid", 0.0);
        row("number unrounded", Provider::QuikqIMAP, "ppg", 3.4567, "ppg", 3.4567);
        row("whole number text", Provider::PilotFlyJ, "odometer", "123456", "odometer", 123456u);
        row("whole number letters", Provider::Comdata, "transactionNumberIndicator", "X",
            "tranNumberIndicator", 0u);
        row("text of a number", Provider::Compass, "cardNumber", 12345, "cardNumber", "12345");
        row("text kept", Provider::QuikqIMAP, "driverName", "  Ann lee", "driverName", "  Ann lee");
        // The list for use types knows the values 0, 1 and 2; a 3 must still reach the property
        // unchanged.
        row("use type outside the list", Provider::EfsSOAP, "useType", 3, "useType", 3);
        // The rows from here to the one for quantity send a base value's own name to providers
        // that fill it from another key or not at all. The record must not fall back on the plain
        // name: 5.0 is sent and 0.0 expected.
        row("Love's amount not from amount", Provider::LOVEs, "amount", 5.0, "amount", 0.0);
        row("Pilot amount not from amount", Provider::PilotFlyJ, "amount", 5.0, "amount", 0.0);
        row("TCS quantity not from quantity", Provider::TcsIMAP, "quantity", 5.0, "quantity", 0.0);
        row("Comdata no discount", Provider::Comdata, "discount", 5.0, "discount", 0.0);
        row("Comdata total due, not total", Provider::Comdata, "totalAmount", 5.0, "totalAmount", 0.0);
        row("Motive fills no base value", Provider::Motive, "quantity", 5.0, "quantity", 0.0);
        row("Relay card is its integration id", Provider::Relay, "cardNumber", "RLY4471020388120",
            "integrationId", "RLY4471020388120");
    }

    void conversions()
    {
        QFETCH(Provider, provider);
        QFETCH(QString, key);
        QFETCH(QVariant, sent);
        QFETCH(QString, property);
        QFETCH(QVariant, shown);
        auto record = made(provider);
        // The id of 5 is needed for the object to be read at all; without it parse() would leave
        // the record empty and the rows that expect an empty value would pass for the wrong
        // reason.
        record->parse({ { "id", 5 }, { key, sent } });
        const QVariant value = record->property(property.toLatin1().constData());
        // The types are compared first because variants of different number types can be equal: an
        // int 3 equals an unsigned 3.
        QCOMPARE(value.metaType(), shown.metaType());
        QCOMPARE(value, shown);
        // Date-times are equal when they mean the same moment, so on a machine running in UTC the
        // local and the UTC value could not be told apart by the comparison above. Invalid ones
        // are left out, as they have no moment to place in a zone.
        if (shown.metaType().id() == QMetaType::QDateTime && shown.toDateTime().isValid())
            QCOMPARE(value.toDateTime().timeSpec(), shown.toDateTime().timeSpec());
    }

    // Texts and codes are two lists matched by position: in the first row the blank text belongs
    // to "01" and "Cancelled" to "C1".
    void codeLists_data()
    {
        QTest::addColumn<Provider>("provider");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("record identifier") << Provider::Comdata << "recordIdentifierModel"
                                           << QStringList { " ", "Cancelled" } << QStringList { "01", "C1" };
        QTest::newRow("service used") << Provider::Comdata << "serviceUsedModel"
                                      << QStringList { "Full Service", "Mini service", "Self service",
                                             "Blended fuel", "Terminal Fuel", "Not Applicable", "Wet Hose" }
                                      << QStringList { "F", "M", "S", "B", "T", "N", "W" };
        QTest::newRow("non funded item")
            << Provider::Comdata << "nonFundedItemModel"
            << QStringList { " ", "Direct Bill Transaction", "Terminal Fuel Transaction" }
            << QStringList { "", "*", "T" };
        for (const char *list : { "product1Model", "product2Model", "product3Model" })
            QTest::newRow(list) << Provider::FleetOne << list
                                << QStringList { " ", "Additives", "Tire repair", "Tire Purchase", "Parts",
                                       "Misc" }
                                << QStringList { "", "0", "1", "4", "7", "9" };
        // Two items share the value "0", the blank one and "Non Fuel". The blank one comes first,
        // so a search for "0" from the top meets it before the other.
        QTest::newRow("EFS use types")
            << Provider::EfsSOAP << "typeModel" << QStringList { " ", "Non Fuel", "Fuel", "Reefer" }
            << QStringList { "0", "0", "1", "2" };
    }

    void codeLists()
    {
        QFETCH(Provider, provider);
        QFETCH(QString, list);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, values);
        auto record = made(provider);
        const ComboBoxListModel *items = listOf(*record, list.toLatin1().constData());
        QVERIFY(items);
        // The leading colons are needed because the fetched column named texts hides the helper
        // function of the same name.
        QCOMPARE(::texts(items), texts);
        QCOMPARE(::texts(items, ComboBoxListModel::ValueRole), values);
    }

    // A code no item carries is listed as it came, after the list's own
    // items, in that record's list only.
    void unknownCodes()
    {
        // Three codes in one object show the three cases: "7" is in the list and leaves 6 items,
        // "5" is not and becomes a seventh, and the empty code matches the blank item and adds
        // nothing.
        auto fleetOne = made(Provider::FleetOne);
        fleetOne->parse(
            { { "id", 3 }, { "productCode1", "7" }, { "productCode2", "5" }, { "productCode3", "" } });
        QCOMPARE(texts(listOf(*fleetOne, "product1Model")).size(), 6);
        QCOMPARE(texts(listOf(*fleetOne, "product2Model")),
            (QStringList { " ", "Additives", "Tire repair", "Tire Purchase", "Parts", "Misc", "5" }));
        QCOMPARE(texts(listOf(*fleetOne, "product3Model")).size(), 6);
        // A second, fresh record still has 6 items, so the added "5" did not end up in a list that
        // records share. The temporary record lives until the comparison has been evaluated, which
        // keeps its list usable there.
        QCOMPARE(
            made(Provider::FleetOne)->property("product2Model").value<ComboBoxListModel *>()->rowCount(), 6);
        auto comdata = made(Provider::Comdata);
        comdata->parse({ { "id", 3 }, { "serviceUsed", "X" }, { "recordIdentifier", "C1" } });
        // The added item is looked for at the end, with the code itself as its text. "C1" is a
        // known code, so the other list keeps its 2 items.
        QCOMPARE(texts(listOf(*comdata, "serviceUsedModel")).last(), QStringLiteral("X"));
        QCOMPARE(texts(listOf(*comdata, "recordIdentifierModel")).size(), 2);
        // A missing code adds nothing: the blank item shows.
        QCOMPARE(texts(listOf(*comdata, "nonFundedItemModel")).size(), 3);
    }

    // The values differ from what a fresh record holds, which is 0 or false. With an equal value,
    // the first write in writes() would report no change and the test would fail.
    void writes_data()
    {
        QTest::addColumn<Provider>("provider");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("Pilot Flying J odometer") << Provider::PilotFlyJ << "odometer" << QVariant(9u);
        QTest::newRow("TCS fee") << Provider::TcsIMAP << "fee" << QVariant(2.5);
        QTest::newRow("Compass ppg") << Provider::Compass << "ppg" << QVariant(3.7);
        QTest::newRow("QuikQ adjusted ppg") << Provider::QuikqIMAP << "adjustedPpg" << QVariant(3.9);
        QTest::newRow("Love's quarts") << Provider::LOVEs << "quartsOfOil" << QVariant(2.0);
        QTest::newRow("Comdata flag") << Provider::Comdata << "cancelFlag" << QVariant(true);
        QTest::newRow("base amount") << Provider::EfsSOAP << "amount" << QVariant(12.5);
    }

    // A write of the value held says nothing; another value, one change.
    void writes()
    {
        QFETCH(Provider, provider);
        QFETCH(QString, property);
        QFETCH(QVariant, value);
        auto record = made(provider);
        QSignalSpy changed(record.get(), &EditModel::dataChanged);
        // Writes back what each property of the table already holds. setProperty() returns true
        // just for a declared property that accepts the write, so this also shows that each of
        // them exists and can be written.
        for (const auto &[key, name] : keysOf(provider))
            QVERIFY(record->setProperty(
                name.toLatin1().constData(), record->property(name.toLatin1().constData())));
        QCOMPARE(changed.count(), 0);
        QVERIFY(record->setProperty(property.toLatin1().constData(), value));
        QCOMPARE(changed.count(), 1);
        // The same value a second time must leave the count at 1. A setter that reports unchanged
        // values would make the record look edited when a field merely writes back its content.
        QVERIFY(record->setProperty(property.toLatin1().constData(), value));
        QCOMPARE(changed.count(), 1);
    }
};

// Provides main() with an application object and runs the private slots as tests. The meta-object
// code is included after it because the class is declared in this source file and not in a header.
QTEST_MAIN(TestProviderTransactions)
#include "tst_providertransactions.moc"
