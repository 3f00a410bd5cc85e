/*
 * Tests the plain suggestion list, the filter laid over it and two lists that fill themselves with
 * codes and names, all in memory. The filter looks for its search text in the row texts, ignoring
 * case, and setShowAll lifts that limit until the search text next changes. Its lookups by id go
 * to the source list instead, so they find rows the filter hides and return source row numbers. A
 * QAbstractItemModelTester is attached in several tests and reports breaches of the item model
 * rules as failures.
 */
#include "models/suggestions/EquipmentTypeListModel.h"
#include "models/suggestions/LateReasonListModel.h"
#include "models/suggestions/SuggestionsListFilterModel.h"
#include "models/suggestions/SuggestionsListModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {
// Takes the base class, so it reads a list and a filter over a list alike. Comparing the result
// checks texts, order and row count at once.
QStringList texts(const QAbstractItemModel &model)
{
    QStringList result;
    for (int row = 0; row < model.rowCount(); ++row)
        result.append(model.index(row, 0).data(SuggestionsListModel::TextRole).toString());
    return result;
}

// The trailer kinds of a suggestion field, with the blank first entry.
void fill(SuggestionsListModel &list)
{
    // The rows are 0 blank, 1 V, 2 VR, 3 F and 4 SC. The tests below rely on these positions and
    // on the count of five.
    list.addItem(QString(), QString());
    list.addItem(QStringLiteral("V"), QStringLiteral("Dry Van"));
    list.addItem(QStringLiteral("VR"), QStringLiteral("Van or Reefer"));
    list.addItem(QStringLiteral("F"), QStringLiteral("Flatbed"));
    list.addItem(QStringLiteral("SC"), QStringLiteral("Sprinter/Cargo Van"));
}
} // namespace

class TestSuggestions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void list()
    {
        SuggestionsListModel list;
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy removed(&list, &QAbstractItemModel::rowsRemoved);
        // An empty list has no range of rows to remove, so clear() must not announce a removal.
        list.clear();
        QCOMPARE(removed.count(), 0);

        fill(list);
        // An id already held is accepted as a further row, which makes five and one six; row 1
        // keeps "Dry Van".
        list.addItem(QStringLiteral("V"), QStringLiteral("Van"));
        QCOMPARE(list.rowCount(), 6);
        QCOMPARE(list.roleNames(), (QHash<int, QByteArray> { { 257, "text" }, { 258, "itemId" } }));
        QCOMPARE(list.index(1).data(258).toString(), QStringLiteral("V"));
        QCOMPARE(list.index(1).data(257).toString(), QStringLiteral("Dry Van"));
        // Only the two custom roles answer; a view that asks for DisplayRole gets nothing.
        QVERIFY(!list.index(1).data(Qt::DisplayRole).isValid());
        // Row 6 is one past the end, so index() gives an invalid index and its data is an invalid
        // QVariant.
        QVERIFY(!list.index(6).data(257).isValid());
        // The list is flat, so a row used as a parent must report no children.
        QCOMPARE(list.rowCount(list.index(0)), 0);
        QVERIFY(list.contains(QStringLiteral("V")));
        QVERIFY(list.contains(QString()));
        // contains() compares ids in their exact case and does not look at the texts.
        QVERIFY(!list.contains(QStringLiteral("v")));
        QVERIFY(!list.contains(QStringLiteral("Dry Van")));

        list.clear();
        // All six rows leave in a single rowsRemoved, not in one signal per row.
        QCOMPARE(removed.count(), 1);
        QCOMPARE(list.rowCount(), 0);
    }

    void filter_data()
    {
        QTest::addColumn<QString>("searchText");
        QTest::addColumn<bool>("showAll");
        QTest::addColumn<QStringList>("shown");

        const QStringList vans { "Dry Van", "Van or Reefer", "Sprinter/Cargo Van" };
        const QStringList all { "", "Dry Van", "Van or Reefer", "Flatbed", "Sprinter/Cargo Van" };
        QTest::newRow("van") << "van" << false << vans;
        QTest::newRow("VAN") << "VAN" << false << vans;
        QTest::newRow("vAn") << "vAn" << false << vans;
        // The blank is part of the search: "Dry Van" and "Sprinter/Cargo Van" end right after
        // "Van" and so drop out.
        QTest::newRow("trailing blank") << "van " << false << QStringList { "Van or Reefer" };
        // Here "Van or Reefer" drops out, as nothing stands before its "Van".
        QTest::newRow("leading blank") << " van" << false << QStringList { "Dry Van", "Sprinter/Cargo Van" };
        // An empty text is contained in each row text, the blank one included, so the list shows
        // in full.
        QTest::newRow("empty text") << "" << false << all;
        QTest::newRow("no match") << "tanker" << false << QStringList {};
        QTest::newRow("identifiers are not searched") << "SC" << false << QStringList {};
        QTest::newRow("show all") << "tanker" << true << all;
    }

    void filter()
    {
        QFETCH(QString, searchText);
        QFETCH(bool, showAll);
        QFETCH(QStringList, shown);

        SuggestionsListModel list;
        fill(list);
        SuggestionsListFilterModel filter;
        QAbstractItemModelTester tester(&filter, QAbstractItemModelTester::FailureReportingMode::QtTest);
        filter.setModel(&list);
        filter.setSearchText(searchText);
        // Has to follow setSearchText, since a changed text switches showAll off again and the
        // "show all" row would come out filtered.
        filter.setShowAll(showAll);
        QCOMPARE(texts(filter), shown);
    }

    void showAllAndItsSilentReset()
    {
        SuggestionsListModel list;
        fill(list);
        SuggestionsListFilterModel filter;
        QSignalSpy modelChanged(&filter, &SuggestionsListFilterModel::modelChanged);
        QSignalSpy searchChanged(&filter, &SuggestionsListFilterModel::searchTextChanged);
        QSignalSpy showAllChanged(&filter, &SuggestionsListFilterModel::showAllChanged);
        filter.setModel(&list);
        filter.setModel(&list);
        // Setting the same model again emits nothing; the same holds for showAll below.
        QCOMPARE(modelChanged.count(), 1);

        filter.setSearchText(QStringLiteral("flat"));
        filter.setShowAll(true);
        filter.setShowAll(true);
        QCOMPARE(showAllChanged.count(), 1);
        // All five rows show, although "flat" matches only "Flatbed".
        QCOMPARE(filter.rowCount(), 5);
        // The same text again changes nothing.
        filter.setSearchText(QStringLiteral("flat"));
        QVERIFY(filter.showAll());
        QCOMPARE(searchChanged.count(), 1);
        // Typing goes back to filtering, without telling showAll's watchers.
        filter.setSearchText(QStringLiteral("flatb"));
        QVERIFY(!filter.showAll());
        // Still one, although showAll() went from true to false. Code that follows this property
        // has to read it again on searchTextChanged.
        QCOMPARE(showAllChanged.count(), 1);
        QCOMPARE(searchChanged.count(), 2);
        QCOMPARE(texts(filter), QStringList { "Flatbed" });

        // Rows that arrive later are filtered as they come.
        list.addItem(QStringLiteral("FD"), QStringLiteral("Flatbed or Step Deck"));
        list.addItem(QStringLiteral("R"), QStringLiteral("Reefer"));
        QCOMPARE(texts(filter), (QStringList { "Flatbed", "Flatbed or Step Deck" }));
    }

    void lookUps_data()
    {
        QTest::addColumn<QString>("itemId");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("row");

        // The search for "van" hides "Flatbed", yet it is found, and 3 is its row in the source
        // list, not in the filter.
        QTest::newRow("hidden by the filter") << "F"
                                              << "Flatbed" << 3;
        // The test adds a second "VR", "Vented Reefer", at row 5; the one at row 2 wins.
        QTest::newRow("held twice: the first") << "VR"
                                               << "Van or Reefer" << 2;
        QTest::newRow("case-sensitive") << "vr"
                                        << "" << -1;
        QTest::newRow("absent") << "TT"
                                << "" << -1;
        // Row 0 has an empty id, but an empty id is never looked up, so it gives no row.
        QTest::newRow("empty, though listed") << ""
                                              << "" << -1;
    }

    void lookUps()
    {
        QFETCH(QString, itemId);
        QFETCH(QString, name);
        QFETCH(int, row);

        SuggestionsListModel list;
        fill(list);
        list.addItem(QStringLiteral("VR"), QStringLiteral("Vented Reefer"));
        SuggestionsListFilterModel filter;
        // Before a source model is set, a lookup gives the empty string or -1.
        QCOMPARE(filter.getNameById(QStringLiteral("F")), QString());
        QCOMPARE(filter.getIndexById(QStringLiteral("F")), -1);
        filter.setModel(&list);
        filter.setSearchText(QStringLiteral("van"));
        QCOMPARE(filter.getNameById(itemId), name);
        QCOMPARE(filter.getIndexById(itemId), row);
    }

    void equipmentTypes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");

        // Whole codes are compared: "SDB" and "SD", like "F" and "FA", each give their own name
        // although one begins the other.
        QTest::newRow("SDB") << "SDB"
                             << "Step Deck Beavertail";
        QTest::newRow("SD") << "SD"
                            << "Step Deck";
        QTest::newRow("F") << "F"
                           << "Flatbed";
        QTest::newRow("FA") << "FA"
                            << "Flatbed Air-Ride";
        // "TT" and "TL" share one name, so a name can't be turned back into a single code.
        QTest::newRow("TT") << "TT"
                            << "Truck and Trailer";
        QTest::newRow("TL") << "TL"
                            << "Truck and Trailer";
        QTest::newRow("CV") << "CV"
                            << "Conveyor";
        QTest::newRow("TP, the last") << "TP"
                                      << "Trailer, Pneumatic";
        QTest::newRow("lower case") << "ac"
                                    << "";
        QTest::newRow("not a code") << "XYZ"
                                    << "";
        QTest::newRow("empty") << ""
                               << "";
    }

    void equipmentTypes()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        // The static lookup needs no list object and gives an empty string for a code it does not
        // know.
        QCOMPARE(EquipmentTypeListModel::getTypeName(code), name);

        EquipmentTypeListModel list;
        SuggestionsListFilterModel filter;
        filter.setModel(&list);
        // The static lookup and the rows must agree on each known code. Unknown codes are left
        // out, having no name to compare.
        if (!name.isEmpty())
            QCOMPARE(filter.getNameById(code), name);
    }

    void equipmentList()
    {
        EquipmentTypeListModel list;
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The blank first row is counted, so the types take rows 1 to 84 and "TP" at row 84 is the
        // last.
        QCOMPARE(list.rowCount(), 85);
        QCOMPARE(list.index(0).data(SuggestionsListModel::ItemIdRole).toString(), QString());
        QCOMPARE(list.index(0).data(SuggestionsListModel::TextRole).toString(), QString());
        QCOMPARE(list.index(1).data(SuggestionsListModel::ItemIdRole).toString(), QStringLiteral("AC"));
        QCOMPARE(
            list.index(1).data(SuggestionsListModel::TextRole).toString(), QStringLiteral("Auto Carrier"));
        QCOMPARE(list.index(84).data(SuggestionsListModel::ItemIdRole).toString(), QStringLiteral("TP"));
        // "CV" is listed once.
        int conveyors = 0;
        // The comparison gives a bool, which adds 1 for a match and 0 otherwise.
        for (int row = 0; row < list.rowCount(); ++row)
            conveyors += list.index(row).data(SuggestionsListModel::ItemIdRole).toString() == "CV";
        QCOMPARE(conveyors, 1);

        // The blank first row shows only while the field has no text.
        SuggestionsListFilterModel filter;
        filter.setModel(&list);
        QCOMPARE(filter.rowCount(), 85);
        filter.setSearchText(QStringLiteral("reefer"));
        // The blank text does not contain "reefer", so its row is filtered out; showing all brings
        // it back to the top.
        QVERIFY(!texts(filter).contains(QString()));
        filter.setShowAll(true);
        QCOMPARE(texts(filter).first(), QString());
    }

    void lateReasons_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");

        QTest::newRow("AF") << "AF"
                            << "Accident";
        QTest::newRow("AY") << "AY"
                            << "Missed Pick-up";
        QTest::newRow("BG") << "BG"
                            << "Other";
        QTest::newRow("lower case") << "ay"
                                    << "";
        QTest::newRow("not a code") << "ZZ"
                                    << "";
        QTest::newRow("empty") << ""
                               << "";
    }

    void lateReasons()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QCOMPARE(LateReasonListModel::getReasonName(code), name);
    }

    void lateReasonList()
    {
        LateReasonListModel list;
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Row 0 has no code here either, so the reasons take rows 1 to 11.
        QCOMPARE(list.rowCount(), 12);
        QCOMPARE(list.index(0).data(SuggestionsListModel::ItemIdRole).toString(), QString());
        QCOMPARE(list.index(7).data(SuggestionsListModel::ItemIdRole).toString(), QStringLiteral("AY"));
        QCOMPARE(list.index(11).data(SuggestionsListModel::TextRole).toString(), QStringLiteral("Other"));
        SuggestionsListFilterModel filter;
        filter.setModel(&list);
        filter.setSearchText(QStringLiteral("closed"));
        // Matches keep the order of the source list and are not sorted: "Holiday" stands before
        // "Consignee".
        QCOMPARE(texts(filter), (QStringList { "Holiday - Closed", "Consignee Closed" }));
    }
};

// The item models need no window system, so a QCoreApplication is enough here.
QTEST_GUILESS_MAIN(TestSuggestions)
#include "tst_suggestions.moc"
