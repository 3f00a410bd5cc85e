/*
 * Drives the search and filter proxies over a small in-memory list and compares the rows left
 * visible, as strings in shown order. A test builds its source rows first, then the proxy, joins
 * them with setModel, and only then sets the search text, type or filter. Signal spies check that
 * a repeated setting stays silent, and row lookups check the mapping between shown and source
 * rows. The rows carry just the roles their proxy is expected to read, so a change of role numbers
 * in a proxy shows up here as missing rows.
 */
#include "RowsListModel.h"

#include "models/filters/ChannelFilterModel.h"
#include "models/filters/ColumnsFilterModel.h"
#include "models/filters/ContactsFilterModel.h"
#include "models/filters/DocumentsFilterModel.h"
#include "models/filters/EditFieldsFilterModel.h"
#include "models/filters/QuickBooksItemsFilterModel.h"
#include "models/filters/SettlementsListFilterModel.h"
#include "models/filters/TruckMapListFilterModel.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QTest>

namespace {
// Qt::UserRole is 256, so these are roles 257 and 259. The tests put the name under the first and
// an id under the second, and the numbers must stay equal to those the proxies read.
constexpr int Role257 = Qt::UserRole + 1;
constexpr int Role259 = Qt::UserRole + 3;

// Gives one single-role row per text, in the order of the list. A read of another role finds
// nothing and yields an invalid QVariant.
QList<RowsListModel::Row> textRows(const QStringList &texts, int role = Role257)
{
    QList<RowsListModel::Row> rows;
    for (const QString &text : texts)
        rows.append({ { role, text } });
    return rows;
}

// The shown rows' values of a role, in shown order.
QStringList shown(const QAbstractItemModel &proxy, int role = Role257)
{
    QStringList values;
    for (int row = 0; row < proxy.rowCount(); ++row)
        values.append(proxy.index(row, 0).data(role).toString());
    return values;
}

// The expected lists keep this order, since these proxies filter without sorting. "Unnamed" holds
// "name" only in part and inside a word, and "name2" checks a lower-case start.
const QStringList titles = { "Name", "First name", "Unnamed", "Date", "Last Name", "name2" };
} // namespace

// A slot ending in _data runs first and fills the table for the test of the same name, which then
// runs once per table row.
class TestFilterModels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Columns dialog and field settings: the title or a word of it starts
    // with the text, ignoring case; documents: the name starts with it.
    void searchTexts_data()
    {
        QTest::addColumn<QString>("proxy");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("expected");
        // The same six cases run for both proxies, and the proxy's name in the tag keeps the
        // twelve rows apart in the output.
        for (const char *proxy : { "columns", "fields" }) {
            QTest::addRow("%s: na", proxy)
                << proxy << "na" << QStringList { "Name", "First name", "Last Name", "name2" };
            QTest::addRow("%s: empty", proxy) << proxy << "" << titles;
            QTest::addRow("%s: NAME", proxy)
                << proxy << "NAME" << QStringList { "Name", "First name", "Last Name", "name2" };
            // "amed" occurs in "Unnamed", but only after "Unn", so neither the title nor a word of
            // it starts there.
            QTest::addRow("%s: mid-word", proxy) << proxy << "amed" << QStringList();
            // A text with a space cannot match within one word. It matches here because the whole
            // title starts with it.
            QTest::addRow("%s: two words", proxy) << proxy << "first n" << QStringList { "First name" };
            QTest::addRow("%s: inside a word", proxy) << proxy << "st na" << QStringList();
        }
        // "First name" and "Last Name" drop out here, though the two proxies above show them: a
        // later word does not count for documents.
        QTest::addRow("documents: na") << "documents"
                                       << "na" << QStringList { "Name", "name2" };
        QTest::addRow("documents: word") << "documents"
                                         << "name" << QStringList { "Name", "name2" };
        QTest::addRow("documents: empty") << "documents"
                                          << "" << titles;
    }
    void searchTexts()
    {
        QFETCH(QString, proxy);
        QFETCH(QString, search);
        QFETCH(QStringList, expected);
        RowsListModel source(textRows(titles));
        // Declared after the source, so the proxy is destroyed before the list it reads. A proxy
        // name other than the two tested below ends up as the documents case.
        std::unique_ptr<SearchFilterModel> filter;
        if (proxy == "columns")
            filter = std::make_unique<ColumnsFilterModel>();
        else if (proxy == "fields")
            filter = std::make_unique<EditFieldsFilterModel>();
        else
            filter = std::make_unique<DocumentsFilterModel>();
        filter->setModel(&source);
        filter->setSearchText(search);
        QCOMPARE(shown(*filter), expected);
    }

    void truckMapContainsAndIgnoresAnUnchangedText()
    {
        RowsListModel source(textRows({ "TRK-101 Volvo", "trk-202 Kenworth", "Peterbilt 303" }));
        TruckMapListFilterModel filter;
        QSignalSpy modelChanged(&filter, &SearchFilterModel::modelChanged);
        filter.setModel(&source);
        // The spy was attached before setModel, so the one signal counted belongs to that call.
        QCOMPARE(modelChanged.count(), 1);
        QCOMPARE(filter.rowCount(), 3);

        QSignalSpy changed(&filter, &TruckMapListFilterModel::searchTextChanged);
        filter.setSearchText("trk");
        QCOMPARE(shown(filter), (QStringList { "TRK-101 Volvo", "trk-202 Kenworth" }));
        // Matches the end of "202", the space and the start of "Kenworth": the text may lie
        // anywhere and cross a word boundary, in either case.
        filter.setSearchText("2 k");
        QCOMPARE(shown(filter), (QStringList { "trk-202 Kenworth" }));
        QCOMPARE(changed.count(), 2);

        // The same text again: no signal and no new filtering.
        QSignalSpy layout(&filter, &QAbstractItemModel::layoutChanged);
        // Both spies start after the filtering for "2 k" is done, so they count only what the
        // repeated call causes. Their sum is 0 only if neither signal came.
        QSignalSpy removed(&filter, &QAbstractItemModel::rowsRemoved);
        filter.setSearchText("2 k");
        QCOMPARE(changed.count(), 2);
        QCOMPARE(layout.count() + removed.count(), 0);
    }

    // Payees: the name starts with the text ignoring case, or the id starts
    // with the text as typed.
    void payeesByNameOrTypedId()
    {
        // "Tabby Haul" has "ab" inside its name and must stay hidden. The two ids differ in case
        // so that the typed case decides between them.
        RowsListModel source({
            { { Role257, "Abbott Trucking" }, { Role259, "7001" } },
            { { Role257, "Zeta Freight" }, { Role259, "ab-17" } },
            { { Role257, "Omega Lines" }, { Role259, "AB-18" } },
            { { Role257, "Tabby Haul" }, { Role259, "9" } },
        });
        SettlementsListFilterModel filter;
        filter.setModel(&source);
        QSignalSpy changed(&filter, &SettlementsListFilterModel::searchTextChanged);
        filter.setSearchText("ab");
        QCOMPARE(shown(filter), (QStringList { "Abbott Trucking", "Zeta Freight" }));
        // originalIndex turns a shown row into its source row. Two rows are shown, so row 2 has no
        // source and gives -1.
        QCOMPARE(filter.originalIndex(0), 0);
        QCOMPARE(filter.originalIndex(1), 1);
        QCOMPARE(filter.originalIndex(2), -1);
        filter.setSearchText("ab");
        QCOMPARE(changed.count(), 1);

        filter.setSearchText("AB");
        // The name still matches in the other case, while the id match moves from "ab-17" to
        // "AB-18". Shown row 1 therefore now stands for source row 2.
        QCOMPARE(shown(filter), (QStringList { "Abbott Trucking", "Omega Lines" }));
        QCOMPARE(filter.originalIndex(1), 2);
        filter.setSearchText("");
        QCOMPARE(filter.rowCount(), 4);
        QCOMPARE(filter.originalIndex(3), 3);
    }

    // A pay run's search: a prefix of the name in any case, never a part
    // inside it, or a prefix of the id; without a search every row is the
    // list's own, shown or not yet.
    void payeeSearchIsAPrefix_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("expected");
        // "Goldsmith" holds "smi" in the middle and is left out, while "SMITHSON" matches despite
        // its case.
        QTest::newRow("smi") << "smi" << QStringList { "Smith", "SMITHSON" };
        QTest::newRow("12") << "12" << QStringList { "Olsen" };
    }

    void payeeSearchIsAPrefix()
    {
        RowsListModel source({
            { { Role257, "Smith" }, { Role259, "31" } },
            { { Role257, "Goldsmith" }, { Role259, "32" } },
            { { Role257, "SMITHSON" }, { Role259, "33" } },
            { { Role257, "Olsen" }, { Role259, "1234" } },
        });
        SettlementsListFilterModel filter;
        filter.setModel(&source);
        QFETCH(QString, search);
        filter.setSearchText(search);
        // QTEST fetches the "expected" column itself, so it needs no QFETCH.
        QTEST(shown(filter), "expected");
        filter.setSearchText("");
        // The source has four rows, yet row 7 comes back as 7 and not as the -1 given past the end
        // of a searched list.
        QCOMPARE(filter.originalIndex(7), 7);
    }

    void quickBooksItemsByStepKind_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("none shows nothing") << 0 << "" << QStringList();
        QTest::newRow("none with a text") << 0 << "oil" << QStringList();
        QTest::newRow("all") << 3 << "" << QStringList { "Fuel", "Oil change", "Tires", "Motor oil" };
        // "Motor oil" matches by its second word, so the start of a later word counts here too.
        QTest::newRow("all with a text") << 3 << "OIL" << QStringList { "Oil change", "Motor oil" };
        QTest::newRow("new: no list id") << 1 << "" << QStringList { "Fuel", "Motor oil" };
        QTest::newRow("new with a text") << 1 << "oil" << QStringList { "Motor oil" };
        QTest::newRow("existing: a list id") << 2 << "" << QStringList { "Oil change", "Tires" };
        // "Motor oil" has a "t" only inside a word, which is not enough to show it.
        QTest::newRow("complete order") << 4 << "t" << QStringList { "Tires" };
    }
    void quickBooksItemsByStepKind()
    {
        QFETCH(int, type);
        QFETCH(QString, search);
        QFETCH(QStringList, expected);
        // "Motor oil" has no Role259 value at all and is expected among the items without a list
        // id.
        RowsListModel source({
            { { Role257, "Fuel" }, { Role259, "" } },
            { { Role257, "Oil change" }, { Role259, "80000001-1" } },
            { { Role257, "Tires" }, { Role259, "80000002-1" } },
            { { Role257, "Motor oil" } },
        });
        QuickBooksItemsFilterModel filter;
        filter.setModel(&source);
        QSignalSpy typeChanged(&filter, &QuickBooksItemsFilterModel::typeChanged);
        filter.setType(type);
        // Type 0 is expected to be no change for a fresh model, so it raises no signal. The other
        // types raise one.
        QCOMPARE(typeChanged.count(), type == 0 ? 0 : 1);
        filter.setSearchText(search);
        QCOMPARE(shown(filter), expected);
    }

    void contactsByTextAndKind_data()
    {
        // The type of a value streamed into a row must be that of its column, which is why the
        // filter numbers below carry the u suffix.
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("contains");
        QTest::addColumn<uint>("filter");
        QTest::addColumn<QStringList>("expected");
        const QStringList all { "Dana Price", "Night shift", "Ray Cole", "Yard crew" };
        QTest::newRow("everything") << "" << false << 0u << all;
        QTest::newRow("name starts") << "ra" << false << 0u << QStringList { "Ray Cole" };
        QTest::newRow("unit number starts") << "t-4" << false << 0u << QStringList { "Dana Price" };
        // "Price" starts the second word of "Dana Price" and is still not found: without the
        // contains option only the start of the whole name or unit number counts.
        QTest::newRow("start only") << "price" << false << 0u << QStringList();
        QTest::newRow("contains") << "price" << true << 0u << QStringList { "Dana Price" };
        QTest::newRow("contains unit") << "-40" << true << 0u << QStringList { "Dana Price" };
        QTest::newRow("direct") << "" << false << 1u << QStringList { "Dana Price", "Ray Cole" };
        QTest::newRow("channels") << "" << false << 2u << QStringList { "Night shift", "Yard crew" };
        QTest::newRow("channels with text") << "y" << false << 2u << QStringList { "Yard crew" };
        // Unread: a count above 0, or the channel being read now (id 12).
        QTest::newRow("unread") << "" << false << 3u << QStringList { "Night shift", "Ray Cole" };
        QTest::newRow("unknown option") << "" << false << 9u << QStringList();
    }
    void contactsByTextAndKind()
    {
        QFETCH(QString, search);
        QFETCH(bool, contains);
        QFETCH(uint, filter);
        QFETCH(QStringList, expected);
        using C = ContactsFilterModel;
        // The two channels have no unit number. The identifiers are strings here, while the
        // current channel is set as a number.
        RowsListModel source({
            { { C::NameRole, "Dana Price" }, { C::UnitNumberRole, "T-401" }, { C::TypeRole, "DM" },
                { C::UnreadCountRole, 0 }, { C::IdentifiersRole, "11" } },
            { { C::NameRole, "Night shift" }, { C::TypeRole, "Channel" }, { C::UnreadCountRole, 0 },
                { C::IdentifiersRole, "12" } },
            { { C::NameRole, "Ray Cole" }, { C::UnitNumberRole, "T-502" }, { C::TypeRole, "DM" },
                { C::UnreadCountRole, 3 }, { C::IdentifiersRole, "13" } },
            { { C::NameRole, "Yard crew" }, { C::TypeRole, "Channel" }, { C::UnreadCountRole, 0 },
                { C::IdentifiersRole, "14" } },
        });
        ContactsFilterModel model;
        model.setModel(&source);
        // "Night shift" has an unread count of 0, so only this call with its id brings it into the
        // unread list.
        model.setCurrentChannel(12);
        model.setContainsSearch(contains);
        model.setFilter(filter);
        model.setSearchText(search);
        QCOMPARE(shown(model, C::NameRole), expected);
        // The list of options keeps its four rows whichever filter is set, the unknown 9 included.
        QCOMPARE(model.filterOptions()->rowCount(), 4);
    }

    // Channels: the latest message first, following the source's changes.
    void channelsLatestMessageFirst()
    {
        using C = ContactsFilterModel;
        // Seen from this time, "Dispatch" is a minute later and "Safety" a day earlier, which
        // gives an order unlike that of the source.
        const QDateTime base(QDate(2026, 3, 2), QTime(8, 0));
        RowsListModel source({
            { { C::NameRole, "Ops" }, { C::IdentifiersRole, 1 }, { C::LastMessageDateRole, base } },
            { { C::NameRole, "Dispatch" }, { C::IdentifiersRole, 2 },
                { C::LastMessageDateRole, base.addSecs(60) } },
            { { C::NameRole, "Safety" }, { C::IdentifiersRole, 3 },
                { C::LastMessageDateRole, base.addDays(-1) } },
        });
        ChannelFilterModel channels;
        channels.setModel(&source);
        QCOMPARE(shown(channels, C::NameRole), (QStringList { "Dispatch", "Ops", "Safety" }));
        // The argument is a channel's identifier and the result its shown row: channel 3 is last,
        // at row 2, and the unknown 7 gives -1.
        QCOMPARE(channels.getIndexOfSortedChannel(3), 2);
        QCOMPARE(channels.getIndexOfSortedChannel(7), -1);

        // setData emits dataChanged for this role, and the proxy must re-sort on that signal
        // alone. "Safety" moves from a day before the base time to a day after it, and so to the
        // top.
        source.setData(source.index(2), base.addDays(1), C::LastMessageDateRole);
        QCOMPARE(shown(channels, C::NameRole), (QStringList { "Safety", "Dispatch", "Ops" }));
        QCOMPARE(channels.getIndexOfSortedChannel(3), 0);

        channels.setSearchText("o");
        QCOMPARE(shown(channels, C::NameRole), (QStringList { "Ops" }));
        // The channel is still in the source, but a row hidden by the search has no shown index.
        QCOMPARE(channels.getIndexOfSortedChannel(3), -1);
    }
};

// Runs under a QCoreApplication, as item models need no GUI. The .moc include is needed because
// the Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestFilterModels)
#include "tst_filtermodels.moc"
