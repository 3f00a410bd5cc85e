/*
 * Checks the two lists of choices by building each model and reading its rows through roles. A
 * week model takes its ranges from the current date, so the clock is pinned before it is built and
 * released after each run. The status model starts with nothing ticked, and the test ticks rows
 * through setData() to see which values come out.
 */
#include "models/lists/ComboBoxListModel.h"
#include "models/planning/TruckStatusModel.h"
#include "models/planning/WeekModel.h"
#include "tools/converters/DateHelper.h"

#include <QLocale>
#include <QTest>

// The week choice and the truck status filter of the planning trucks table.
class TestPlanningChoices : public QObject
{
    Q_OBJECT

    static QStringList texts(const WeekModel &model)
    {
        QStringList list;
        for (int row = 0; row < model.rowCount(); ++row)
            list.append(model.data(model.index(row), ComboBoxListModel::TextRole).toString());
        return list;
    }

private Q_SLOTS:
    // Runs after each data row too, even a failed one, so no pinned date reaches the next.
    void cleanup() { DateHelper::setFixedDateTime(QDateTime()); }

    void weeksRunMondayToMonday_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QStringList>("expected");
        // The week of 10 March contains this day and stands in row 1 with value 0; row 0 is the
        // week after, and the rest go back in time.
        QTest::newRow("Wednesday 12 March 2025")
            << QDateTime(QDate(2025, 3, 12), QTime(12, 0), Qt::UTC)
            << QStringList { "17 Mar. - 24 Mar. 2025", "10 Mar. - 17 Mar. 2025", "03 Mar. - 10 Mar. 2025",
                   "24 Feb. - 03 Mar. 2025", "17 Feb. - 24 Feb. 2025" };
        // 1 January 2026 is a Thursday in the week of 29 December. A label carries one year, that
        // of its closing Monday, so the range reads "29 Dec. - 05 Jan. 2026".
        QTest::newRow("over the new year")
            << QDateTime(QDate(2026, 1, 1), QTime(9, 0), Qt::UTC)
            << QStringList { "05 Jan. - 12 Jan. 2026", "29 Dec. - 05 Jan. 2026", "22 Dec. - 29 Dec. 2025",
                   "15 Dec. - 22 Dec. 2025", "08 Dec. - 15 Dec. 2025" };
        QTest::newRow("a Sunday belongs to the week before")
            << QDateTime(QDate(2025, 3, 16), QTime(20, 0), Qt::UTC)
            << QStringList { "17 Mar. - 24 Mar. 2025", "10 Mar. - 17 Mar. 2025", "03 Mar. - 10 Mar. 2025",
                   "24 Feb. - 03 Mar. 2025", "17 Feb. - 24 Feb. 2025" };
        QTest::newRow("a Monday starts its week")
            << QDateTime(QDate(2025, 3, 17), QTime(12, 0), Qt::UTC)
            << QStringList { "24 Mar. - 31 Mar. 2025", "17 Mar. - 24 Mar. 2025", "10 Mar. - 17 Mar. 2025",
                   "03 Mar. - 10 Mar. 2025", "24 Feb. - 03 Mar. 2025" };
    }

    void weeksRunMondayToMonday()
    {
        QFETCH(QDateTime, now);
        QFETCH(QStringList, expected);
        DateHelper::setFixedDateTime(now);
        // Month names stay English in any locale.
        const QLocale before;
        // German would give other month names, such as "Dez." for December. The old default is put
        // back before the comparisons, because a failing one leaves the function at once and would
        // skip the restoring.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const WeekModel model;
        QLocale::setDefault(before);
        QCOMPARE(texts(model), expected);
        QList<int> values;
        for (int row = 0; row < model.rowCount(); ++row)
            values.append(model.data(model.index(row), ComboBoxListModel::ValueRole).toInt());
        // The values are week offsets from the current week, matching the order of the labels.
        QCOMPARE(values, (QList<int> { 1, 0, -1, -2, -3 }));
    }

    void truckStatusesFilterByOrderStatus()
    {
        TruckStatusModel model;
        QCOMPARE(model.rowCount(), 3);
        QStringList names;
        for (int row = 0; row < 3; ++row) {
            names.append(model.data(model.index(row), MultiComboBoxModel::NameRole).toString());
            QVERIFY(!model.data(model.index(row), MultiComboBoxModel::CheckedRole).toBool());
        }
        QCOMPARE(names, (QStringList { "Assigned", "In Progress", "Delivered" }));
        QCOMPARE(model.data(model.index(1), MultiComboBoxModel::ToolTipRole).toString(),
            QStringLiteral("Truck is assigned to the Order with In Progress status on the current day"));
        QVERIFY(model.checkedValues().isEmpty());
        model.setData(model.index(0), true, MultiComboBoxModel::CheckedRole);
        model.setData(model.index(2), true, MultiComboBoxModel::CheckedRole);
        // Values are not row numbers: rows 0 and 2 give 1 and 3.
        QCOMPARE(model.checkedValues(), (QVariantList { 1, 3 }));
    }
};

QTEST_GUILESS_MAIN(TestPlanningChoices)
#include "tst_planningchoices.moc"
