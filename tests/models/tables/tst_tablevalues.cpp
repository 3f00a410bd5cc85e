/*
 * Checks the text a TableModel shows for a stored value and the total and average lines it puts
 * under its column titles. The first part feeds one value per data row through a one-cell table
 * and compares the cell with the expected variant. The rest builds small tables and reads
 * headerName() and headerHeight(), which depend on the column types and attributes, the signed-in
 * rights, the row window and the rows themselves. The test functions share one environment, and
 * the rights are granted anew before each of them.
 */
#include "TableFixture.h"

#include "application/UiModules.h"

#include "common/TestEnvironment.h"
#include "tools/configuration/ConfigurationManager.h"

#include <QDate>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace TableFixture;
using Type = SqlTableColumn::Type;

namespace {
// Keeps the averages off, as tables whose columns are never averaged do.
class TotalsOnlyTable : public TableModel
{
public:
    // The flag is set in the constructor, so it is already off when columns and rows arrive and
    // the totals are worked out.
    TotalsOnlyTable() { averagesEnabled = false; }
};

// The fifth value is the number of decimals: Rate with 3 shows 3.750, while Pay gives none and
// shows two. Driver has no type, so it gets no header lines.
const QList<Column> payColumns {
    { "Pay", "pay", SqlTableColumn::Money },
    { "Miles", "miles", SqlTableColumn::Integer },
    { "Rate", "rate", SqlTableColumn::Double, 9, 3 },
    { "Driver", "driver" },
};
// Chosen so that rounding shows: Pay sums to 150.75 and averages 75.375, Miles sums to 7 and
// averages 3.5 before it is cut, Rate sums to 3.75 and averages 1.875.
const QList<QList<QVariant>> payRows {
    { 100.5, 3, 1.5, "Ann" },
    { 50.25, 4, 2.25, "Bo" },
};
} // namespace

class TestTableValues : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        environment = std::make_unique<TestEnvironment>();
        // The expected texts use a comma for grouping and a point for decimals, so the locale is
        // fixed here and not taken from the machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        ConfigurationManager *config = ConfigurationManager::getInstance();
        // The date rows below rely on these two patterns: 7 March 2026 reads 3/7/2026, and with
        // the time 14:05 added it reads 3/7/2026 14:05.
        config->setTemporaryValue(ConfigurationManager::DateFormat, "M/d/yyyy");
        config->setTemporaryValue(ConfigurationManager::DateTimeFormat, "M/d/yyyy h:mm");
    }
    // Qt Test runs this before every test function and every data row, so
    // headerLinesNeedTheRight(), which signs in without the rights, cannot affect the tests after
    // it.
    void init() { signInWithAllRights(true); }

    void formatData_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("precision");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("expected");
        // The type travels as an int, which needs no meta-type registration for the enum;
        // formatData() casts it back. The expected value stays a QVariant so that its type can be
        // compared too.
        const auto row = [](const char *name, Type type, int precision, const QVariant &value,
                             const QVariant &expected) {
            QTest::newRow(name) << int(type) << precision << value << expected;
        };
        row("money, 2", SqlTableColumn::Money, 2, 1234.5, "$1,234.50");
        row("money, 3", SqlTableColumn::Money, 3, 1234.5678, "$1,234.568");
        // The minus sign stands after the currency sign, and the third decimal is rounded away
        // from zero: -7.005 becomes -7.01.
        row("money, negative", SqlTableColumn::Money, 2, -7.005, "$-7.01");
        // Text that is no number counts as 0 and shows as an amount, whereas the missing value in
        // the next row shows as empty text.
        row("money, text", SqlTableColumn::Money, 2, "abc", "$0.00");
        row("money, no value (left out for its reader)", SqlTableColumn::Money, 2, QVariant(), "");
        row("yes/no 0", SqlTableColumn::YesNo, 0, 0, "No");
        row("yes/no empty", SqlTableColumn::YesNo, 0, "", "No");
        row("yes/no false", SqlTableColumn::YesNo, 0, false, "No");
        // Being non-zero is not enough for Yes: -1 gives No, 1 and 2 give Yes. Text is read as a
        // number, so "5" is Yes while "true" is No.
        row("yes/no -1", SqlTableColumn::YesNo, 0, -1, "No");
        row("yes/no 1", SqlTableColumn::YesNo, 0, 1, "Yes");
        row("yes/no 2", SqlTableColumn::YesNo, 0, 2, "Yes");
        row("yes/no text 5", SqlTableColumn::YesNo, 0, "5", "Yes");
        row("yes/no text true", SqlTableColumn::YesNo, 0, "true", "No");
        row("date", SqlTableColumn::Date, 0, QDate(2026, 3, 7), "3/7/2026");
        row("date as text", SqlTableColumn::Date, 0, "2026-11-21", "11/21/2026");
        row("date, no date", SqlTableColumn::Date, 0, "soon", "");
        row("date-time", SqlTableColumn::DateTime, 0, QDateTime(QDate(2026, 3, 7), QTime(14, 5)),
            "3/7/2026 14:05");
        row("double grouping", SqlTableColumn::Double, 2, 12345.678, "12,345.68");
        row("double, 0 decimals", SqlTableColumn::Double, 0, 12345.678, "12,346");
        row("percent", SqlTableColumn::Percent, 2, 12.3456, "12.35");
        // Unlike the double column above, a percent gets no grouping comma, and no percent sign is
        // added: 12345.67 with one decimal is 12345.7.
        row("percent, large", SqlTableColumn::Percent, 1, 12345.67, "12345.7");
        row("change-log action", SqlTableColumn::ChangeLogAction, 0, "update", "UPDATE");
        // The stored key and the shown label can differ, so the label must not be used as a key. A
        // key without a label, such as "Pilot" below, shows as empty text.
        row("user type", SqlTableColumn::UserType, 0, "Dispatcher", "Coordinator");
        row("user type, administrator", SqlTableColumn::UserType, 0, "Administrator", "Administrator");
        row("user type, unknown key", SqlTableColumn::UserType, 0, "Pilot", "");
        // A user type is also accepted by its number, as an int or as text: 2 gives Safety and "4"
        // gives Administrator. The gender column does not do this, as its "2" gives empty text.
        row("user type by its number (a comment's author)", SqlTableColumn::UserType, 0, 2, "Safety");
        row("user type by its number as text", SqlTableColumn::UserType, 0, "4", "Administrator");
        row("job status", SqlTableColumn::ScheduledJobStatus, 0, "Successful", "Successful");
        row("job status, unknown key", SqlTableColumn::ScheduledJobStatus, 0, "Done", "");
        row("gender", SqlTableColumn::Gender, 0, "Female", "Female");
        row("gender, unknown key", SqlTableColumn::Gender, 0, "2", "");
        row("charge type", SqlTableColumn::TruckDeductionType, 0, "Reimbursement", "Reimbursement");
        row("recurring", SqlTableColumn::DriverRecurringChargeRecurring, 0, "Biweekly", "Biweekly");
        row("week day", SqlTableColumn::TrailerDeductionDay, 0, "Friday", "Friday");
        row("tax form", SqlTableColumn::TaxForm, 0, "F1099", "1099");
        row("trailer type", SqlTableColumn::TrailerType, 0, "CN", "Conestoga");
        row("late reason", SqlTableColumn::OrderStopLateReason, 0, "AF", "Accident");
        row("truck status", SqlTableColumn::TruckStatus, 0, 2, "In Progress");
        row("truck status as text", SqlTableColumn::TruckStatus, 0, "1", "Available");
        row("truck status, unknown", SqlTableColumn::TruckStatus, 0, 3, "");
        row("fuel type", SqlTableColumn::TruckFuelType, 0, "e85", "E-85");
        // Keys are matched with their case: "e85" is found above, "Diesel" is not.
        row("fuel type, other case", SqlTableColumn::TruckFuelType, 0, "Diesel", "");
        // Unformatted types keep the value with its type.
        row("integer", SqlTableColumn::Integer, 2, 7, 7);
        row("none", SqlTableColumn::None, 2, "as sent", "as sent");
        row("url", SqlTableColumn::Url, 2, "https://example.com", "https://example.com");
        row("order status", SqlTableColumn::OrderStatus, 0, "InProgress", "In Progress");
        row("order status, unknown key", SqlTableColumn::OrderStatus, 0, "Shipped", "");
        row("billing method", SqlTableColumn::OrderBillingMethod, 0, "COD", "COD");
        row("billing type", SqlTableColumn::OrderBillingType, 0, "Factoring", "Factoring");
        row("history action", SqlTableColumn::OrderHistoryAction, 0, "OrderRollBack", "Order Roll Back");
        row("tarp", SqlTableColumn::OrderTarp, 0, "Tarp4", "4 ft Tarp");
        row("temperature range", SqlTableColumn::OrderTemperatureRange, 0, "CycleT", "Cycle T");
        row("accessorial type", SqlTableColumn::OrderAccessorialType, 0, "FuelSurcharge", "Fuel Surcharge");
        row("bid status", SqlTableColumn::OrderBidStatus, 0, "Approved", "Approved");
        row("stop type", SqlTableColumn::OrderStopType, 0, "SplitPickup", "Split Pickup");
        row("stop status", SqlTableColumn::OrderStopStatus, 0, "CheckedIn", "Checked In");
        row("file type", SqlTableColumn::OrderFileType, 0, "ScaleTicket", "Scale Ticket");
        // A comma-separated list is shown with a space after each comma; the empty list in the
        // next row stays empty.
        row("file types", SqlTableColumn::OrderFileType, 0, "POD,BOL", "POD, BOL");
        row("file types, none", SqlTableColumn::OrderFileType, 0, "", "");
        row("recurring subtype", SqlTableColumn::DriverRecurringChargeSubtype, 0, "Escrow",
            "Escrow/Security Deposit");
        row("truck deduction recurring", SqlTableColumn::TruckDeductionRecurring, 0, "Monthly", "Monthly");
        row("trailer deduction recurring", SqlTableColumn::TrailerDeductionRecurring, 0, "Quarterly",
            "Quarterly");
        row("toll provider", SqlTableColumn::TollProvider, 0, "EZPass", "E-ZPass");
        row("ELD provider", SqlTableColumn::EldProvider, 0, "TrackEnsure", "TrackEnsure");
        row("ELD provider, unknown", SqlTableColumn::EldProvider, 0, "EldProvider1", "");
        row("tender status", SqlTableColumn::TenderStatus, 0, 4, "Updated");
        // The known numbers have gaps: 4 has a label, 2 has none and shows as empty text.
        row("tender status, unknown", SqlTableColumn::TenderStatus, 0, 2, "");
        row("time zone", SqlTableColumn::TimeZone, 0, 6, "CT");
        row("phone", SqlTableColumn::PhoneNumber, 0, "2025550143", "+1 202 555 0143");
        // Punctuation in the input is dropped and the number is rewritten with its country code,
        // keeping the extension.
        row("phone with extension", SqlTableColumn::PhoneNumberWithExtension, 0, "(202) 555-0143 ext. 12",
            "+1 202 555 0143 ext. 12");
        // Text that is no phone number is shown as it was stored, unlike the unknown keys above,
        // which show as empty.
        row("phone, not a number", SqlTableColumn::PhoneNumber, 0, "555", "555");
        row("phone, empty", SqlTableColumn::PhoneNumber, 0, "", "");
    }
    // Takes the value along two paths, through the model's index as a view would and through a
    // direct formatData() call, and expects the same result from both.
    void formatData()
    {
        QFETCH(int, type);
        QFETCH(int, precision);
        QFETCH(QVariant, value);
        QFETCH(QVariant, expected);
        std::unique_ptr<TableModel> model(
            table({ { "Value", "value", Type(type), 9, precision } }, { { value } }));
        const QVariant shown = model->index(0, 0).data();
        QCOMPARE(shown.toString(), expected.toString());
        // Comparing texts alone would let the number 7 pass for the text "7", so the variant types
        // must match as well.
        QCOMPARE(shown.typeId(), expected.typeId());
        QCOMPARE(model->formatData(0, value), shown);
    }

    // A position past the visible columns, or no columns at all: unchanged.
    void valuesOutsideTheColumnsStayAsTheyAre()
    {
        // One column, so position 0 is the last valid one; 1 and -1 fall on either side of it. The
        // money format would have turned 12.5 into $12.50.
        std::unique_ptr<TableModel> model(table({ { "Pay", "pay", SqlTableColumn::Money } }));
        QCOMPARE(model->formatData(1, 12.5), QVariant(12.5));
        QCOMPARE(model->formatData(-1, QDate(2026, 1, 2)), QVariant(QDate(2026, 1, 2)));
        TableModel bare;
        QCOMPARE(bare.formatData(0, 12.5), QVariant(12.5));
        QCOMPARE(bare.headerName(0), QString());
    }

    // The title comes first, then the total, then the average, parted by line breaks and formatted
    // like the cells of the column.
    void headerLines()
    {
        std::unique_ptr<TableModel> model(table(payColumns, payRows));
        QVERIFY(model->hasTotalHeader());
        QVERIFY(model->hasAverageHeader());
        // A base of 30 pixels plus 20 for each of the two lines.
        QCOMPARE(model->headerHeight(), 70);
        // 100.5 + 50.25 is 150.75; half of that is 75.375, which rounds to $75.38.
        QCOMPARE(model->headerName(0), "Pay\nTotal: $150.75\nAvg.: $75.38");
        // An integer average truncates: 7 over 2 rows is 3.
        QCOMPARE(model->headerName(1), "Miles\nTotal: 7\nAvg.: 3");
        QCOMPARE(model->headerName(2), "Rate\nTotal: 3.750\nAvg.: 1.875");
        QCOMPARE(model->headerName(3), "Driver");
        QCOMPARE(model->headerData(0, Qt::Horizontal, Qt::DisplayRole),
            QVariant("Pay\nTotal: $150.75\nAvg.: $75.38"));

        // Only the total line: 50 pixels.
        TotalsOnlyTable totals;
        totals.setColumns(columnsOf(payColumns));
        totals.setDataSet(payRows);
        QCOMPARE(totals.headerHeight(), 50);
        QCOMPARE(totals.headerName(1), "Miles\nTotal: 7");
    }

    // Columns without a name of their own (the settlement charges' "Mileage"
    // and "Rate") each total their own cells.
    void unnamedColumnsTotalApart()
    {
        // With both names empty, totals kept by column name would run together. The zeros in the
        // first column make that visible, since any of the second column's 520 would show there.
        std::unique_ptr<TableModel> model(table(
            { { "Mileage", "", SqlTableColumn::Double, 9, 3 }, { "Rate", "", SqlTableColumn::Money } },
            { { 0.0, 220.0 }, { 0.0, 300.0 } }));
        QCOMPARE(model->headerName(0), "Mileage\nTotal: 0.000\nAvg.: 0.000");
        QCOMPARE(model->headerName(1), "Rate\nTotal: $520.00\nAvg.: $260.00");
    }

    // The right is looked up when the header is read, not when the totals are worked out.
    void headerLinesNeedTheRight()
    {
        signInWithAllRights(false);
        std::unique_ptr<TableModel> model(table(payColumns, payRows));
        QCOMPARE(model->headerHeight(), 30);
        QCOMPARE(model->headerName(0), "Pay");
        QVERIFY(!model->hasTotalHeader());
        // The totals are there: the right shows them at once.
        signInWithAllRights(true);
        // Neither columns nor rows were set again since the sign-in, so the same model goes from
        // 30 to 70 pixels by the right alone.
        QCOMPARE(model->headerHeight(), 70);
        QCOMPARE(model->headerName(1), "Miles\nTotal: 7\nAvg.: 3");
    }

    void columnsThatShowNoTotal()
    {
        QList<Column> columns = payColumns;
        // The attribute is added with |= to keep the ones the column already has. Each flag
        // removes its own line and leaves the other: Pay keeps its average, Miles its total.
        columns[0].attributes |= SqlTableColumn::NoTotal;
        columns[1].attributes |= SqlTableColumn::NoAverage;
        std::unique_ptr<TableModel> model(table(columns, payRows));
        QCOMPARE(model->headerName(0), "Pay\nAvg.: $75.38");
        QCOMPARE(model->headerName(1), "Miles\nTotal: 7");
        // Text columns only: no header lines.
        std::unique_ptr<TableModel> texts(table({ { "Driver", "driver" } }, { { "Ann" } }));
        QVERIFY(!texts->hasTotalHeader());
        QCOMPARE(texts->headerHeight(), 30);
    }

    // With a row limit only the shown window is summed, and its lines say
    // they are the page's while the table holds more rows than it shows.
    void onlyTheWindowCounts()
    {
        std::unique_ptr<TableModel> model(table(payColumns));
        model->setLimitCount(2);
        model->setLimitOffset(1);
        // Offset 1 and limit 2 show rows b and c. The outer rows hold large values, so a sum that
        // reached past the window would stand out: 10 + 20 is 30, not 6030.
        model->setDataSet({ { 1000.0, 100, 0.0, "a" }, { 10.0, 1, 0.0, "b" }, { 20.0, 2, 0.0, "c" },
            { 5000.0, 500, 0.0, "d" } });
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->headerName(0), "Pay\nPage total: $30.00\nPage avg.: $15.00");
        // The integer average is cut here too: 3 over the 2 shown rows is 1.
        QCOMPARE(model->headerName(1), "Miles\nPage total: 3\nPage avg.: 1");
        // A list whose rows all show: its own total.
        model->setLimitCount(0);
        // A limit of 0 shows all rows, so together with offset 0 the window covers the table and
        // the lines lose their page wording.
        model->setLimitOffset(0);
        model->setDataSet({ { 10.0, 1, 0.0, "b" }, { 20.0, 2, 0.0, "c" } });
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->headerName(0), "Pay\nTotal: $30.00\nAvg.: $15.00");
    }

    // Two columns with one title keep a total each.
    void sameTitleColumnsKeepTheirOwnTotals()
    {
        std::unique_ptr<TableModel> model(
            table({ { "Amount", "gross", SqlTableColumn::Money }, { "Amount", "net", SqlTableColumn::Money },
                      { "Count", "stops", SqlTableColumn::Integer },
                      { "Count", "drops", SqlTableColumn::Integer } },
                { { 100.0, 80.0, 2, 1 }, { 50.0, 40.0, 3, 1 } }));
        // The expected sums differ between the twins, so a total kept by title would fail: gross
        // is 100 + 50, net is 80 + 40.
        QCOMPARE(model->headerName(0), "Amount\nTotal: $150.00\nAvg.: $75.00");
        QCOMPARE(model->headerName(1), "Amount\nTotal: $120.00\nAvg.: $60.00");
        // Stops sum to 5 over 2 rows, which is cut to 2.
        QCOMPARE(model->headerName(2), "Count\nTotal: 5\nAvg.: 2");
        QCOMPARE(model->headerName(3), "Count\nTotal: 2\nAvg.: 1");
    }

    // A row too short for a column adds nothing from there on; a table
    // without rows has no header lines.
    void shortRowsAndNoRows()
    {
        std::unique_ptr<TableModel> model(table(payColumns, { { 10.0 }, { 5.0, 2 } }));
        // The average divides by the rows, not by the cells found. Miles has one cell, 2, in two
        // rows, so its average is 1.
        QCOMPARE(model->headerName(0), "Pay\nTotal: $15.00\nAvg.: $7.50");
        QCOMPARE(model->headerName(1), "Miles\nTotal: 2\nAvg.: 1");
        // No cell reached: a total of 0.
        QCOMPARE(model->headerName(2), "Rate\nTotal: 0.000\nAvg.: 0.000");
        // The spies start after the rows are in, so they count just what clear() sets off.
        QSignalSpy total(model.get(), &TableModel::hasTotalHeaderChanged);
        QSignalSpy height(model.get(), &TableModel::headerHeightChanged);
        model->clear();
        QCOMPARE(model->headerHeight(), 30);
        QCOMPARE(total.count(), 1);
        // A lower bound, because the height may be announced more than once while the lines go
        // away.
        QVERIFY(height.count() >= 2);
    }

    // The height is the number of lines times 20 plus the base height, traced here as 70, 90, 100
    // and 80.
    void extraHeaderLines()
    {
        std::unique_ptr<TableModel> model(table(payColumns, payRows));
        QSignalSpy height(model.get(), &TableModel::headerHeightChanged);
        // One extra line joins the total and average lines, giving three.
        model->addExtraHeaderLines(1, SqlTableColumn::Money);
        QCOMPARE(model->headerHeight(), 3 * 20 + 30);
        model->setBaseHeaderHeight(40);
        QCOMPARE(model->headerHeight(), 3 * 20 + 40);
        // Takes back the extra line but leaves the base height at 40.
        model->resetExtraHeaderLines();
        QCOMPARE(model->headerHeight(), 2 * 20 + 40);
        // One signal for each of the three changes above.
        QCOMPARE(height.count(), 3);
    }

private:
    std::unique_ptr<TestEnvironment> environment;
};

QTEST_MAIN(TestTableValues)
#include "tst_tablevalues.moc"
