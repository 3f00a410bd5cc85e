/*
 * Checks DriverModel in memory: the defaults and choice lists of a new driver, the paths its tab
 * tables get once an id is set, the static name and pay functions, and the deduction lists that
 * depend on an owner. Many values are read with property() by name, which tests the Qt properties
 * along with the C++ getters. Tests that need a driver build their own, so they share no state and
 * can run in any order. Each slot ending in _data supplies the rows for the slot of the same name
 * without that ending.
 */
#include "models/drivers/DriverModel.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/tables/ColumnsModel.h"
#include "models/tables/HttpTableListModel.h"
#include "models/tables/SqlTableColumn.h"
#include "models/tables/TableFilterModel.h"
#include "tools/converters/MoneyConverter.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

namespace {

using Pay = DriverModel::PayMethod;
using Deduct = DriverModel::Deduct;

// Flattens a list model into text and value pairs so that a whole list can be compared at once.
// Rows keep their display order, which need not follow the values: in the pay methods Loaded Miles
// (4) stands before Percent (2). A value that is not a number would come out as 0.
QList<QPair<QString, int>> comboRows(QAbstractListModel *model)
{
    QList<QPair<QString, int>> rows;
    for (int row = 0; row < model->rowCount(); ++row)
        rows.append({ model->data(model->index(row), ComboBoxListModel::TextRole).toString(),
            model->data(model->index(row), ComboBoxListModel::ValueRole).toInt() });
    return rows;
}

// Builds the expected text with the converter and currency symbol of the current locale, so the
// comparisons hold on a machine with any regional settings.
QString money(double amount)
{
    return MoneyConverter::money2String(amount, QLocale().currencySymbol(), 2);
}

// The cast gives null for any other kind of TableModel, and callers use the result directly, so
// every table passed in must be an HttpTableListModel.
HttpTableListModel *table(TableModel *model)
{
    return qobject_cast<HttpTableListModel *>(model);
}

} // namespace

class TestDriverModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void constructionGivesANewDriverWithItsChoices()
    {
        DriverModel driver;
        QCOMPARE(driver.property("type").value<DriverModel::Type>(), DriverModel::None);
        QCOMPARE(driver.property("payMethod").value<Pay>(), Pay::None);
        QCOMPARE(driver.property("gender").value<GenderComboBoxListModel::Gender>(),
            GenderComboBoxListModel::Gender::Male);
        QCOMPARE(driver.property("fuelDiscountType").value<DriverModel::FuelDiscountTypes>(),
            DriverModel::FuelDiscountTypes::Empty);
        // The flag's name is the failure message, which tells which one in the loop was wrong.
        for (const char *flag : { "active", "freezePayable", "sendTargetCost", "showSettlementsInApp",
                 "eligibleForRehire", "advance" })
            QVERIFY2(driver.property(flag).toBool(), flag);
        // property() gives an invalid variant for an unknown name, and that reads as false. Keep
        // these names in step with the model's properties, or the check says nothing about them.
        for (const char *flag :
            { "licenseExpDateReadOnly", "medicalCardExpDateReadOnly", "lastCQDateReadOnly",
                "lastMVRDateReadOnly", "lastDrugTestDateReadOnly", "truckIsConnected", "waitForFile" })
            QVERIFY2(!driver.property(flag).toBool(), flag);
        // An invalid date is how a date not yet entered is represented.
        QVERIFY(!driver.licenseExpDate()->date().isValid());

        // Movement flat rates are not offered.
        QCOMPARE(comboRows(driver.payMethodModel()),
            (QList<QPair<QString, int>> { { " ", 0 }, { "Total Miles", 1 }, { "Loaded Miles", 4 },
                { "Percent", 2 }, { "Flat Salary", 3 }, { "Guaranteed Miles", 6 } }));
        QCOMPARE(comboRows(driver.typeModel()).size(), 4);
        QCOMPARE(
            comboRows(driver.fuelDiscountTypesModel()).last(), (QPair<QString, int> { "$ per gallon", 4 }));
        // Only two choices while the driver has no owner; a third appears once one is set, as
        // ownerTestAndDeductLists shows.
        QCOMPARE(comboRows(driver.deductFuelCardModel()),
            (QList<QPair<QString, int>> { { "Non-deductible", 0 }, { "Driver", 1 } }));

        // The list model is reached through its property. Its item text sits in role Qt::UserRole
        // + 1, and the order of the names is part of what is checked.
        auto *stops = driver.property("stopFeeTypeModel").value<MultiComboBoxModel *>();
        QStringList stopNames;
        for (int row = 0; row < stops->rowCount(); ++row)
            stopNames.append(stops->data(stops->index(row), Qt::UserRole + 1).toString());
        QCOMPARE(stopNames,
            (QStringList {
                "Pickup", "Delivery", "LTL Pickup", "LTL Delivery", "Split Drop", "Split Pickup", "Stop" }));
        QVERIFY(stops->checkedValues().isEmpty());

        auto *cdl = driver.property("cdlClassificationModel").value<MultiComboBoxModel *>();
        QCOMPARE(cdl->rowCount(), 3);
        // Items are ticked by their codes, and the display text joins the ticked codes with a
        // comma and a space.
        cdl->setCheckedValues(QList<QString> { "A", "C" });
        QCOMPARE(cdl->displayText(), "A, C");
        QCOMPARE(driver.property("licenseTypeModel").value<MultiComboBoxModel *>()->rowCount(), 9);
        QCOMPARE(driver.property("licenseRestrictionsModel").value<MultiComboBoxModel *>()->rowCount(), 18);
    }

    void tabTablesHaveColumnsButNoPathUntilSaved()
    {
        DriverModel driver;
        struct Tab
        {
            TableModel *model;
            const char *tableName;
            const char *firstHidden; // a column that starts hidden, or none
        };
        // The table name and the request path are separate things: express_codes is later fetched
        // from drivers/5/money-codes.
        const Tab tabs[] = { { driver.ptoModel(), "driver_pto", nullptr },
            { driver.chargesModel(), "driver_charges", nullptr },
            { driver.deductionsModel(), "driver_recurring_charges", "collectDataFrom" },
            { driver.expressCodesModel(), "express_codes", nullptr },
            { driver.fuelCardTransactionsModel(), "fuel_card_transactions", "locationName" },
            { driver.tollsModel(), "tolls", nullptr }, { driver.ticketsModel(), "tickets", nullptr },
            { driver.claimsModel(), "claims", nullptr }, { driver.accidentsModel(), "accidents", nullptr },
            { driver.inspectionsModel(), "inspections", nullptr },
            { driver.inventoryModel(), "driver_inventory", nullptr } };
        for (const Tab &tab : tabs) {
            QCOMPARE(tab.model->tableName(), QString::fromLatin1(tab.tableName));
            QCOMPARE(tab.model->limitCount(), 25);
            // A driver without an id has no records to ask for, so the path stays empty until
            // setId().
            QVERIFY2(table(tab.model)->path().isEmpty(), tab.tableName);
        }
        // The files table is checked apart from the others because it also behaves differently
        // when the id is cleared, as the last line of this test shows.
        QCOMPARE(driver.filesModel()->limitCount(), 25);

        // Setting the id is what gives the tables their paths, with the id placed in the middle:
        // "5" makes drivers/5/charges.
        driver.setId(QStringLiteral("5"));
        QCOMPARE(table(driver.chargesModel())->path(), "drivers/5/charges");
        QCOMPARE(table(driver.expressCodesModel())->path(), "drivers/5/money-codes");
        // The counter key is a third name, equal to neither the table name nor the path, so it has
        // to be checked by itself.
        QCOMPARE(table(driver.deductionsModel())->counterKey(), "recurringCharges");
        QCOMPARE(table(driver.tollsModel())->counterKey(), "tollTransactions");
        QCOMPARE(table(driver.filesModel())->path(), "drivers/5/files");
        QCOMPARE(table(driver.inspectionsModel())->filterModel()->toHttpFilter().contains("DriverID"), true);

        // Another id gives fresh filters; an empty one no paths at all.
        QPointer<TableFilterModel> before = table(driver.chargesModel())->filterModel();
        // The QPointer turns null when the old filter model is destroyed. QTRY_VERIFY keeps the
        // event loop running meanwhile, so a deletion that is put off until later also counts.
        driver.setId(QString());
        QTRY_VERIFY(!before);
        QVERIFY(table(driver.chargesModel())->path().isEmpty());
        QCOMPARE(table(driver.filesModel())->path(), "drivers/5/files"); // kept
    }

    // One table serves three lookups, chosen by the "kind" column. Codes match in either case, as
    // "x" and "b" show, and a code that is not known gives an empty name.
    void names_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("restriction x")
            << "restriction"
            << "x"
            << "X - Commercial Learner's Permit Only - No cargo in tank vehicle and "
               "tank must be purged. Restricts \"N\" endorsement";
        // The whole code has to match: "XX" must not be taken for "X".
        QTest::newRow("restriction XX") << "restriction"
                                        << "XX"
                                        << "";
        QTest::newRow("restriction empty") << "restriction"
                                           << ""
                                           << "";
        QTest::newRow("restriction Q") << "restriction"
                                       << "Q"
                                       << "";
        QTest::newRow("restriction 3")
            << "restriction"
            << "3"
            << "3 - With \"M\" endorsement allows operation of a three-wheeled motorcycle";
        QTest::newRow("cdl D") << "cdl"
                               << "D"
                               << "";
        QTest::newRow("cdl b") << "cdl"
                               << "b"
                               << "Class B CDL";
        QTest::newRow("endorsement T") << "endorsement"
                                       << "T"
                                       << "T - Double/Triples";
    }
    void names()
    {
        QFETCH(QString, kind);
        QFETCH(QString, code);
        QFETCH(QString, name);
        // Any kind other than "cdl" and "endorsement" goes to the restriction lookup, so a
        // misspelt kind in a new row would be tested against the wrong list.
        const QString got = kind == "cdl" ? DriverModel::getCdlClassificationDetailed(code)
            : kind == "endorsement"       ? DriverModel::getLicenseTypeDetailed(code)
                                          : DriverModel::getLicenseRestrictionType(code);
        QCOMPARE(got, name);
    }

    void enumerationNames()
    {
        // A single space is the label of the blank choice, while an empty string means the value
        // is not in the enumeration at all.
        QCOMPARE(DriverModel::getTypeName(DriverModel::None), " ");
        QCOMPARE(DriverModel::getTypeName(DriverModel::Type(-1)), "");
        // This method is missing from the list offered to users but still has a name, so a driver
        // who has it can be described.
        QCOMPARE(DriverModel::getPayMethodName(Pay::MovementFlat), "Movement Flat Rate");
        QCOMPARE(DriverModel::getPayMethodName(Pay(-1)), "");
        QCOMPARE(DriverModel::getDeductName(Deduct::None), "Non-deductible");
        QCOMPARE(DriverModel::getFuelDiscountTypeName(DriverModel::FuelDiscountTypes::Empty), " ");
    }

    void payFormulas_data()
    {
        QTest::addColumn<Pay>("method");
        QTest::addColumn<QList<double>>("args"); // rate, empty rate, empty miles, loaded miles, miles, amount
        QTest::addColumn<double>("paycheck");
        // 1000 miles at 0.55 make 550. Guaranteed miles use the same formula and the same
        // argument.
        QTest::newRow("miles") << Pay::Miles << QList<double> { 0.55, 0, 0, 0, 1000, 0 } << 550.0;
        QTest::newRow("guaranteed") << Pay::GuaranteedMiles << QList<double> { 0.55, 0, 0, 0, 1000, 0 }
                                    << 550.0;
        // 25 percent of the amount: 1234 * 25 / 100 = 308.5.
        QTest::newRow("percent") << Pay::Percent << QList<double> { 25, 0, 0, 0, 0, 1234 } << 308.5;
        // Loaded and empty miles are paid at their own rates: 500 * 0.6 + 100 * 0.3 = 300 + 30 =
        // 330.
        QTest::newRow("loaded") << Pay::LoadedMiles << QList<double> { 0.6, 0.3, 100, 500, 0, 0 } << 330.0;
        // The flat rate is the pay itself, rounded to cents: 150.456 becomes 150.46.
        QTest::newRow("movement") << Pay::MovementFlat << QList<double> { 150.456, 0, 0, 0, 0, 0 } << 150.46;
        // Every argument is non-zero to show that none of them is used: a flat salary gives 0
        // here.
        QTest::newRow("flat") << Pay::FlatSalary << QList<double> { 9, 9, 9, 9, 9, 9 } << 0.0;
    }
    void payFormulas()
    {
        QFETCH(Pay, method);
        QFETCH(QList<double>, args);
        QFETCH(double, paycheck);
        // The arguments are passed by position, so each row needs all six in the order given
        // beside the column. QCOMPARE allows for small rounding differences between doubles.
        QCOMPARE(
            DriverModel::getPaycheck(method, args[0], args[1], args[2], args[3], args[4], args[5]), paycheck);
    }

    void payDescriptions()
    {
        // The last argument is the number of decimals, hence 25.00.
        QCOMPARE(DriverModel::getPayMethodValueName(Pay::Percent, 25, 0, 2), "25.00 percent");
        QCOMPARE(DriverModel::getPayMethodValueName(Pay::FlatSalary, 3, 4, 2), "flat salary");
        // What the second number means depends on the method. Here it is a count of miles, cut to
        // a whole number and not rounded: 900.7 reads as 900.
        QCOMPARE(DriverModel::getPayMethodValueName(Pay::GuaranteedMiles, 0.55, 900.7, 2),
            money(0.55) + " mile, 900 guaranteed miles");
        // For loaded miles the second number is the empty rate, and it is printed first although
        // it is passed second.
        QCOMPARE(DriverModel::getPayMethodValueName(Pay::LoadedMiles, 0.6, 0.3, 2),
            money(0.3) + " empty, " + money(0.6) + " loaded");
        QCOMPARE(DriverModel::getPayMethodValueName(Pay::None, 1, 1, 2), "");
    }

    void ownerTestAndDeductLists()
    {
        // An id of 0 does not count as an owner, so the answer comes from the "driver." key, which
        // holds 17. The next check does the same with the hasOwner flag, false at the top but true
        // in the nested map.
        QVERIFY(DriverModel::getOwnerChangeEnabled({ { "payToOwnerId", 0 }, { "driver.payToOwnerId", 17 } }));
        QVERIFY(DriverModel::getOwnerChangeEnabled({ { "extraData.hasOwner", false },
            { "driver.extraData", QVariantMap { { "hasOwner", true } } } }));
        // With no keys at all the answer is no.
        QVERIFY(!DriverModel::getOwnerChangeEnabled({}));

        DriverModel driver;
        driver.setPayToOwner(QStringLiteral("42"));
        QCOMPARE(comboRows(driver.deductTollModel()).size(), 3);
        // Chosen before the spy is attached, so that only signals from the refill are counted.
        // With a valid owner the refill keeps the choice and emits deductValuesChanged twice.
        driver.setDeductFuelCards(Deduct::Owner);
        QSignalSpy changed(&driver, &DriverModel::deductValuesChanged);
        driver.fillDeductModels(QStringLiteral("42"));
        QCOMPARE(driver.deductFuelCards(), Deduct::Owner);
        QCOMPARE(changed.count(), 2);
        // An empty id, text that is not a number and zero are all treated as having no owner.
        for (const char *noOwner : { "", "abc", "0" }) {
            // Set again on each round, because the previous round has moved it to Driver.
            driver.setDeductFuelCards(Deduct::Owner);
            driver.setDeductTolls(Deduct::None);
            driver.fillDeductModels(QString::fromLatin1(noOwner));
            QCOMPARE(comboRows(driver.deductFuelCardModel()).size(), 2);
            // Owner is no longer in the list, so the choice falls back to Driver. A choice that is
            // still offered, such as None for tolls, is left alone.
            QCOMPARE(driver.deductFuelCards(), Deduct::Driver);
            QCOMPARE(driver.deductTolls(), Deduct::None);
        }
    }

    void pickerSelectionsAndFuelDiscount()
    {
        // The first card has an empty number, so its RFID becomes the label; the second has both,
        // and the number wins. Each pair is the label followed by the id as text.
        const QJsonArray cards { QJsonObject { { "id", 15 }, { "cardNumber", "" }, { "rfid", "RF77" } },
            QJsonObject { { "id", 16 }, { "cardNumber", "7083" }, { "rfid", "RF78" } } };
        QCOMPARE(DriverModel::initialCheckedFuelCards(cards),
            (QList<QPair<QString, QString>> { { "RF77", "15" }, { "7083", "16" } }));
        QCOMPARE(DriverModel::initialCheckedTransponders(
                     QJsonArray { QJsonObject { { "id", 3 }, { "transponderNumber", "EZ-1" } } }),
            (QList<QPair<QString, QString>> { { "EZ-1", "3" } }));

        DriverModel driver;
        driver.setProperty(
            "fuelDiscountType", QVariant::fromValue(DriverModel::FuelDiscountTypes::PerGallon));
        // Only an amount is passed in, so the type must be set beforehand to decide where it goes:
        // per gallon puts 0.05 in the value and leaves the percent at 0.
        driver.initFuelDiscount(0.05);
        QCOMPARE(driver.property("fuelDiscountValue").toDouble(), 0.05);
        QCOMPARE(driver.property("fuelDiscountPercent").toDouble(), 0.0);
        driver.setProperty(
            "fuelDiscountType", QVariant::fromValue(DriverModel::FuelDiscountTypes::FuelProviderDiscount));
        driver.setProperty("fuelDiscountPercent", 4.0);
        // Both fields are filled so that the result shows which one is read: a provider discount
        // returns the percent, 4.0, and not 0.1.
        driver.setProperty("fuelDiscountValue", 0.1);
        QCOMPARE(driver.fuelDiscount(), 4.0);
        // With type None the discount is 0, although both fields were filled just before.
        driver.setProperty("fuelDiscountType", QVariant::fromValue(DriverModel::FuelDiscountTypes::None));
        QCOMPARE(driver.fuelDiscount(), 0.0);
    }
};

QTEST_MAIN(TestDriverModel)
#include "tst_drivermodel.moc"
