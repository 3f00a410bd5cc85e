/*
 * Checks how SuggestLocationsModel pairs an address from outside with saved locations, which
 * choice a new row starts with, and how later edits change the flag that says everything is
 * decided. Addresses and candidates are QVariantMaps with the same keys, and the candidate helper
 * starts from the address, so a test names only the fields that differ. Matching is tested first
 * through the static function, then through append(), whose results are read back by role and by
 * signal spies. LocationsModel, which holds a row's candidates, and the address line from
 * formatFullAddress() are tested directly too. No model is shared between tests.
 */
#include "models/suggestions/AddressFormat.h"
#include "models/suggestions/LocationsModel.h"
#include "models/suggestions/SuggestLocationsModel.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

// Outside addresses matched to saved locations, and the user's choice per address.
class TestSuggestLocationsModel : public QObject
{
    Q_OBJECT

private:
    static QVariantMap address()
    {
        return { { "name", "Stop 1" }, { "address", "12 Main St" }, { "city", "Dallas" }, { "state", "TX" },
            { "zip", "75001" }, { "country", "US" } };
    }
    // Unchanged, the result matches address() in all but id and name. An invalid QVariant in the
    // changes removes the key: { "country", QVariant() } leaves a map with no country at all,
    // which is not the same input as an empty country.
    static QVariantMap candidate(int id, const QVariantMap &changes = {})
    {
        QVariantMap map = address();
        map["id"] = id;
        map["name"] = QString("Location %1").arg(id);
        // The two branches have different types, so both are cast to void to let the conditional
        // operator compile.
        for (auto it = changes.begin(); it != changes.end(); ++it)
            it.value().isValid() ? void(map[it.key()] = it.value()) : void(map.remove(it.key()));
        return map;
    }
    static QVariant role(const SuggestLocationsModel &m, int row, int role)
    {
        return m.index(row, 0).data(role);
    }

private Q_SLOTS:
    void matching_data()
    {
        QTest::addColumn<QVariantMap>("changes");
        QTest::addColumn<bool>("matches");
        QTest::newRow("same") << QVariantMap() << true;
        // Case and outer blanks are ignored in the comparison, while blanks inside a value count,
        // as the row with two inner blanks shows.
        QTest::newRow("case and outer blanks") << QVariantMap { { "address", " 12 MAIN ST " },
            { "city", "dallas" }, { "state", "tx " }, { "country", " us" } }
                                               << true;
        QTest::newRow("another name") << QVariantMap { { "name", "Elsewhere" } } << true;
        QTest::newRow("two inner blanks") << QVariantMap { { "address", "12  Main St" } } << false;
        QTest::newRow("abbreviation") << QVariantMap { { "address", "12 Main Street" } } << false;
        // The address holds the zip as the text "75001" and this candidate as an int, so values
        // have to be compared by their text.
        QTest::newRow("zip as a number") << QVariantMap { { "zip", 75001 } } << true;
        QTest::newRow("another zip") << QVariantMap { { "zip", "75002" } } << false;
        // A missing key counts as empty, and an empty country differs from the given "US". It is
        // not a wildcard.
        QTest::newRow("country missing, given") << QVariantMap { { "country", QVariant() } } << false;
    }

    void matching()
    {
        QFETCH(QVariantMap, changes);
        QFETCH(bool, matches);
        const QVariantMap c = candidate(7, changes);
        // The whole map is compared, so a match must return the candidate as it was passed in,
        // with its own spelling and id, and not the address or a normalized copy. No match gives
        // an empty map.
        QCOMPARE(SuggestLocationsModel::matchedLocation(address(), { c }), matches ? c : QVariantMap());
    }

    void missingKeysCountAsEmpty()
    {
        const QVariantMap bare { { "city", "Dallas" } };
        const QVariantMap emptyCountry { { "id", 3 }, { "city", "Dallas" }, { "country", "" } };
        QCOMPARE(SuggestLocationsModel::matchedLocation(bare, { emptyCountry }), emptyCountry);
        const QVariantMap same { { "id", 4 }, { "city", "DALLAS" } };
        QCOMPARE(SuggestLocationsModel::matchedLocation(bare, { same }), same);
        // The first of two matches wins.
        QCOMPARE(SuggestLocationsModel::matchedLocation(
                     address(), { candidate(8, { { "zip", "1" } }), candidate(9), candidate(10) }),
            candidate(9));
        QCOMPARE(SuggestLocationsModel::matchedLocation(address(), {}), QVariantMap());
    }

    void preselectionAndVisibility()
    {
        SuggestLocationsModel model;
        // With no rows nothing is undecided, so the flag starts as true.
        QVERIFY(model.locationsSelected());
        QVERIFY(!model.getCurrentLocationByKey(0).isValid());
        QSignalSpy selected(&model, &SuggestLocationsModel::locationsSelectedChanged);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

        model.append(0, "Pickup", address(), { candidate(5) }); // matches
        // Neither candidate matches: one differs in city, the other in zip. The row still starts
        // with the first of them chosen, but keeps the original address visible.
        model.append(1, "Delivery", address(),
            { candidate(6, { { "city", "Plano" } }), candidate(7, { { "zip", "1" } }) });
        model.append(2, "Stop", address(), {}); // no candidates
        QCOMPARE(inserted.size(), 3);
        // append() reports its rows but not the flag, although the third row turns it false. Code
        // that fills the model has to read locationsSelected() afterwards.
        QCOMPARE(selected.size(), 0);

        QCOMPARE(role(model, 0, SuggestLocationsModel::OriginalLocationVisibleRole), QVariant(false));
        QCOMPARE(role(model, 0, SuggestLocationsModel::CurrentLocationIdRole), QVariant("5"));
        QCOMPARE(role(model, 1, SuggestLocationsModel::OriginalLocationVisibleRole), QVariant(true));
        QCOMPARE(role(model, 1, SuggestLocationsModel::CurrentLocationIdRole), QVariant("6")); // the first
        QCOMPARE(role(model, 1, SuggestLocationsModel::SuggestedIdsRole), QVariant(QStringList { "6", "7" }));
        QCOMPARE(role(model, 1, SuggestLocationsModel::NameRole), QVariant("Delivery"));
        // The line starts with the name inside the address map, "Stop 1". The title given to
        // append(), "Delivery", is read through NameRole only.
        QCOMPARE(role(model, 1, SuggestLocationsModel::OriginalAddressRole),
            QVariant("Stop 1, 12 Main St, Dallas, TX 75001, US"));
        auto *candidates
            = role(model, 1, SuggestLocationsModel::SuggestedLocationsModelRole).value<LocationsModel *>();
        QVERIFY(candidates);
        QCOMPARE(candidates->rowCount(), 2);
        // The parent owns the candidate model, so it is destroyed with the suggestion model at the
        // latest.
        QCOMPARE(candidates->parent(), &model);

        // Without candidates the role holds a null pointer, not an empty model, so a reader has to
        // test it first.
        QVERIFY(role(model, 2, SuggestLocationsModel::SuggestedLocationsModelRole).isNull());
        QCOMPARE(role(model, 2, SuggestLocationsModel::SuggestedIdsRole), QVariant(QStringList()));
        QCOMPARE(role(model, 2, SuggestLocationsModel::CurrentLocationIdRole), QVariant(""));
        QCOMPARE(role(model, 2, SuggestLocationsModel::OriginalLocationVisibleRole), QVariant(true));
        // Rows 0 and 1 count as decided through their preselected ids 5 and 6. One row with
        // neither an id nor the create-as-entered mark is enough to make the flag false.
        QVERIFY(!model.locationsSelected()); // the third is undecided
        QVERIFY(!role(model, 3, SuggestLocationsModel::NameRole).isValid());

        // A first candidate without an id decides nothing.
        model.append(3, "Extra", address(), { candidate(0) });
        // This candidate matches the address in full, yet its id 0 is read as no id, so the choice
        // stays empty.
        QCOMPARE(role(model, 3, SuggestLocationsModel::CurrentLocationIdRole), QVariant(""));
    }

    void choices()
    {
        SuggestLocationsModel model;
        model.append(0, "Pickup", address(), {});
        // This row shares key 0 with the first and starts with id 9 chosen, so the flag below
        // depends on the first row alone.
        model.append(0, "Again", address(), { candidate(9) });
        QSignalSpy selected(&model, &SuggestLocationsModel::locationsSelectedChanged);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        const QModelIndex first = model.index(0, 0);

        QVERIFY(!model.locationsSelected());
        QVERIFY(model.setData(first, true, SuggestLocationsModel::CreateAsEnteredRole));
        QVERIFY(model.locationsSelected());
        QCOMPARE(selected.size(), 1);
        QCOMPARE(changed.size(), 1);
        // Argument 2 of dataChanged is the list of roles, which names just the role that was set.
        QCOMPARE(changed.first().at(2).value<QList<int>>(),
            QList<int> { SuggestLocationsModel::CreateAsEnteredRole });
        // The value already held changes nothing and says nothing.
        QVERIFY(!model.setData(first, true, SuggestLocationsModel::CreateAsEnteredRole));
        QCOMPARE(selected.size(), 1);
        QCOMPARE(changed.size(), 1);

        QVERIFY(model.setData(first, "12", SuggestLocationsModel::CurrentLocationIdRole));
        // Repeated keys: the first entry answers.
        QCOMPARE(model.getCurrentLocationByKey(0).toString(), "12");
        QVERIFY(model.setData(first, 0, SuggestLocationsModel::CurrentLocationIdRole)); // 0 empties it
        QCOMPARE(role(model, 0, SuggestLocationsModel::CurrentLocationIdRole), QVariant(""));
        // The second entry with key 0 still holds id 9, but the first entry answers even when it
        // has no choice. The result is the same as for the unknown key 5, so a caller cannot tell
        // the two cases apart.
        QVERIFY(!model.getCurrentLocationByKey(0).isValid());
        QVERIFY(!model.getCurrentLocationByKey(5).isValid());
        QVERIFY(!model.setData(QModelIndex(), true, SuggestLocationsModel::CreateAsEnteredRole));
        // Other roles take nothing.
        QVERIFY(!model.setData(first, "Pickup", SuggestLocationsModel::NameRole));

        // A QPointer becomes null when its object is destroyed, so it can be tested after clear()
        // without touching freed memory.
        QPointer<LocationsModel> candidates
            = role(model, 1, SuggestLocationsModel::SuggestedLocationsModelRole).value<LocationsModel *>();
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.clear();
        QCOMPARE(reset.size(), 1);
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(candidates); // deleted later, not while a view may hold it
        // QTRY_VERIFY runs the event loop while it waits, which is what lets the deferred deletion
        // happen.
        QTRY_VERIFY(!candidates);
    }

    void candidateRoles()
    {
        LocationsModel model;
        model.setLocations({ candidate(12), QVariantMap { { "id", "abc" }, { "name", "Bare" } },
            QVariantMap { { "id", 0 } } });
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.index(0, 0).data(LocationsModel::FullAddressRole),
            QVariant("ID: 12, Location 12, 12 Main St, Dallas, TX 75001, US"));
        QCOMPARE(model.index(0, 0).data(LocationsModel::IdRole), QVariant("12"));
        // An id that is not a number is given as empty text, like id 0 in the third row. The "ID:
        // " prefix of the full address stays even then.
        QCOMPARE(model.index(1, 0).data(LocationsModel::IdRole), QVariant(""));
        QCOMPARE(model.index(1, 0).data(LocationsModel::FullAddressRole), QVariant("ID: , Bare"));
        QCOMPARE(model.index(2, 0).data(LocationsModel::IdRole), QVariant(""));
        // The numbers follow Qt::UserRole, which is 256.
        QCOMPARE(model.roleNames(),
            (QHash<int, QByteArray> { { 257, "name" }, { 258, "fullAddress" }, { 259, "id" } }));
    }

    void fullAddress_data()
    {
        QTest::addColumn<QStringList>("parts"); // address, city, state, zip, country, name
        QTest::addColumn<QString>("line");
        QTest::newRow("all") << QStringList { "12 Main St", "Dallas", "TX", "75001", "US", "" }
                             << "12 Main St, Dallas, TX 75001, US";
        QTest::newRow("name first") << QStringList { "12 Main St", "Dallas", "TX", "75001", "US", "Dock" }
                                    << "Dock, 12 Main St, Dallas, TX 75001, US";
        // State and zip form one part joined by a blank, as in "TX 75001". If the state is
        // missing, the zip alone follows the city after a comma.
        QTest::newRow("no state") << QStringList { "", "Dallas", "", "75001", "", "" } << "Dallas, 75001";
        QTest::newRow("no state or zip")
            << QStringList { "1 A St", "Dallas", "", "", "US", "" } << "1 A St, Dallas, US";
        // State and zip are trimmed before the test for emptiness, so blanks vanish here. The city
        // is not: in the next row a single blank counts as a city and gives " , TX".
        QTest::newRow("blank state and zip") << QStringList { "", "Dallas", "  ", " ", "", "" } << "Dallas";
        QTest::newRow("blank city stays") << QStringList { "", " ", "TX", "", "", "" } << " , TX";
        QTest::newRow("nothing") << QStringList { "", "", "", "", "", "" } << "";
    }

    void fullAddress()
    {
        QFETCH(QStringList, parts);
        QFETCH(QString, line);
        // The free function and the model's method must give the same line for the same parts, so
        // both are held to one expected value.
        QCOMPARE(formatFullAddress(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]), line);
        SuggestLocationsModel model;
        QCOMPARE(model.fullAddress(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]), line);
        // The name may be left out of the method's arguments, which has to equal passing an empty
        // one.
        if (parts[5].isEmpty())
            QCOMPARE(model.fullAddress(parts[0], parts[1], parts[2], parts[3], parts[4]), line);
    }
};

// The deferred deletion in choices() needs an event loop but no window system, so a core
// application is enough.
QTEST_GUILESS_MAIN(TestSuggestLocationsModel)
#include "tst_suggestlocationsmodel.moc"
