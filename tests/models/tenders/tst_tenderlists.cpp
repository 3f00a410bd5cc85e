/*
 * Drives the tender screens' list models directly, with no sign-in and no local service, so what
 * is checked is row state, role data and change signals. Each test builds its own models and the
 * class holds no members, so the slots share nothing and do not depend on their order. The reason
 * codes and the stop names are table tests: a _data slot lists inputs with expected texts and the
 * slot of the same name runs once per row. Stop names and places are parsed by static functions
 * from a row map, without a model.
 */
#include "models/maps/GeoAddressFormat.h"
#include "models/tenders/ProcessingTendersDialogModel.h"
#include "models/tenders/RejectReasonsModel.h"
#include "models/tenders/RejectTenderListModel.h"
#include "models/tenders/TenderStopsModel.h"

#include <QAbstractItemModelTester>
#include <QGeoAddress>
#include <QGeoCoordinate>
#include <QSignalSpy>
#include <QTest>

// The small lists of the tender screens on their own: a batch's status
// rows, the reject queue, the reason codes and how a tender stop reads its
// name and place.
class TestTenderLists : public QObject
{
    Q_OBJECT

    using P = ProcessingTendersDialogModel;

private Q_SLOTS:
    // The setters find their row by tender id, not by position. A value that is already set and an
    // id that is not in the list both leave the model silent.
    void statusRowsChangeOnlyWhenTheValueDoes()
    {
        P model;
        QAbstractItemModelTester tester(&model);
        model.append(7, QStringLiteral("EDI-1"));
        model.append(9, QStringLiteral("EDI-2"));
        model.append(11, QStringLiteral("EDI-3"));
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // Three calls make one signal: the first moves tender 9 to Processing, the second sets the
        // same value again, and the third finds no row.
        model.setStatus(9, P::Processing);
        model.setStatus(9, P::Processing);
        model.setStatus(42, P::Finished); // no such tender
        QCOMPARE(changed.count(), 1);
        // The third argument of dataChanged lists the changed roles, so a view need only read the
        // status again and not the whole row.
        QCOMPARE(changed.first().at(2).value<QList<int>>(), QList<int> { P::StatusRole });
        model.setErrors(9, { QStringLiteral("Refused") });
        model.setWarnings(11, { QStringLiteral("a"), QStringLiteral("b") });
        QCOMPARE(model.index(1).data(P::ErrorsRole).toStringList(), QStringList { "Refused" });
        QCOMPARE(model.index(2).data(P::WarningsRole).toStringList(), (QStringList { "a", "b" }));
        QCOMPARE(model.getIndexById(11), 2);
        QCOMPARE(model.getIndexById(12), -1);
        // Only the rows still waiting are cancelled.
        model.markIncompleteAsCanceled();
        // Row 0 never had its status set, so it counts as waiting. Row 1 was set to Processing and
        // keeps that, because a tender already under way is not called back.
        QCOMPARE(model.index(0).data(P::StatusRole).toUInt(), uint(P::Canceled));
        QCOMPARE(model.index(1).data(P::StatusRole).toUInt(), uint(P::Processing));
        QCOMPARE(model.index(0).data(P::LoadNumberRole).toString(), QStringLiteral("EDI-1"));
        // The id is the key the setters search by, so it cannot be written through setData, and
        // the plain display role holds nothing: a view has to name the roles it wants.
        QVERIFY(!model.setData(model.index(0), 3u, P::IdRole));
        QVERIFY(!model.index(0).data(Qt::DisplayRole).isValid());
        QCOMPARE(model.roleNames().value(P::IdRole), QByteArray("id"));
        model.clear();
        QCOMPARE(model.rowCount(), 0);
    }

    void rejectQueue()
    {
        RejectTenderListModel queue;
        QAbstractItemModelTester tester(&queue);
        QSignalSpy removed(&queue, &QAbstractItemModel::rowsRemoved);
        // An empty queue answers with id 0 and an empty reason instead of failing. It must not
        // announce a row removal, since no row was there.
        QCOMPARE(queue.takeFirst(), (std::pair<uint, QString>(0, QString())));
        QCOMPARE(removed.count(), 0);
        queue.append(5, QStringLiteral("EDI-5"));
        queue.append(6, QStringLiteral("EDI-6"), QStringLiteral("T03"));
        QSignalSpy changed(&queue, &QAbstractItemModel::dataChanged);
        // Here the first argument is a row, unlike the status list, which takes a tender id. With
        // two rows queued, 2 is one past the last; only the first of the three calls changes
        // anything.
        queue.setReason(0, QStringLiteral("D02"));
        queue.setReason(0, QStringLiteral("D02"));
        queue.setReason(2, QStringLiteral("D02")); // past the end
        QCOMPARE(changed.count(), 1);
        QCOMPARE(queue.roleNames().value(RejectTenderListModel::IdRole), QByteArray("id"));
        // The queue is first in, first out: tender 5 leaves with the reason set later, then tender
        // 6 with the one given to append. Each take removes one row.
        QCOMPARE(queue.takeFirst(), (std::pair<uint, QString>(5, QStringLiteral("D02"))));
        QCOMPARE(queue.takeFirst(), (std::pair<uint, QString>(6, QStringLiteral("T03"))));
        QCOMPARE(removed.count(), 2);
    }

    void reasonCodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("first") << "REJ"
                               << "Rejected - Insufficient or Incorrect Information";
        QTest::newRow("T02") << "T02"
                             << "Tractor, Conventional, Not Available";
        QTest::newRow("T03") << "T03"
                             << "Trailer Not Available";
        // The lookup is case sensitive: "REJ" has a text, "rej" is treated like an unknown code
        // and gives an empty string.
        QTest::newRow("lower case") << "rej"
                                    << "";
        QTest::newRow("unknown") << "XYZ"
                                 << "";
        QTest::newRow("empty") << ""
                               << "";
    }

    void reasonCodes()
    {
        QFETCH(QString, code);
        QFETCH(QString, text);
        QCOMPARE(RejectReasonsModel::getTypeName(code), text);
        RejectReasonsModel reasons;
        // The count and the last row pin the size and the end of the list, rows 0 to 29. Adding or
        // moving a code means changing both lines. They do not depend on the data row and simply
        // run again for each.
        QCOMPARE(reasons.rowCount(), 30);
        QCOMPARE(reasons.index(29).data(SuggestionsListModel::ItemIdRole).toString(), QStringLiteral("TPW"));
    }

    void stopNames_data()
    {
        QTest::addColumn<QVariantMap>("row");
        QTest::addColumn<QString>("name");
        // The location's name can come in two shapes: nested in a "location" map, or flat under
        // the key "location.name". The split drop row covers the flat one.
        const QVariantMap dock { { "name", "Dock 4" } };
        QTest::newRow("pickup") << QVariantMap { { "type", "Pickup" }, { "location", dock } }
                                << "Pickup: Dock 4";
        QTest::newRow("split drop") << QVariantMap { { "type", "SplitDrop" }, { "location.name", "Dock 4" } }
                                    << "Split Drop: Dock 4";
        // The colon stays even when there is no type to put before it.
        QTest::newRow("no type") << QVariantMap { { "location", dock } } << ": Dock 4";
        // "Drop" alone is not a known type, although "SplitDrop" is, so it is left out of the name
        // instead of being shown as it came.
        QTest::newRow("unknown type")
            << QVariantMap { { "type", "Drop" }, { "location", dock } } << ": Dock 4";
    }

    void stopNames()
    {
        QFETCH(QVariantMap, row);
        QFETCH(QString, name);
        QCOMPARE(TenderStopsModel::parseStopName(row), name);
    }

    void stopPlaces()
    {
        const QVariantMap full { { "location",
            QVariantMap { { "address", "1 Main St" }, { "city", "Omaha" }, { "state", "NE" },
                { "zip", "68102" }, { "country", "USA" }, { "latitude", 41.25 },
                { "longitude", -95.93 } } } };
        const QGeoLocation place = TenderStopsModel::parseGeoLocation(full);
        QCOMPARE(geoAddressText(place.address()), QStringLiteral("1 Main St, Omaha, NE 68102, USA"));
        QCOMPARE(place.coordinate(), QGeoCoordinate(41.25, -95.93));

        // With no state and no zip the address closes up to "Omaha, USA" with no empty place
        // between the commas. Null coordinates give an invalid coordinate and not the point 0, 0.
        const QVariantMap partial { { "location",
            QVariantMap { { "address", "1 Main St" }, { "city", "Omaha" }, { "country", "USA" },
                { "latitude", QVariant() }, { "longitude", QVariant() } } } };
        const QGeoLocation bare = TenderStopsModel::parseGeoLocation(partial);
        QCOMPARE(geoAddressText(bare.address()), QStringLiteral("1 Main St, Omaha, USA"));
        QVERIFY(!bare.coordinate().isValid());

        // A coordinate that is no number reads as 0; the other one stays.
        const QVariantMap garbled { { "location",
            QVariantMap { { "latitude", QStringLiteral("north") }, { "longitude", -95.93 } } } };
        const QGeoCoordinate read = TenderStopsModel::parseGeoLocation(garbled).coordinate();
        QCOMPARE(read.latitude(), 0.0);
        QCOMPARE(read.longitude(), -95.93);
    }

    void stopIdChangesOnlyWhenDifferent()
    {
        TenderStopsModel stops;
        QSignalSpy changed(&stops, &TenderStopsModel::tenderIdChanged);
        // Both calls run without a turn of the event loop, so the empty list checked below is the
        // state before any answer could arrive.
        stops.setTenderId(QStringLiteral("12"));
        stops.setTenderId(QStringLiteral("12"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(stops.tenderId(), QStringLiteral("12"));
        QCOMPARE(stops.rowCount(), 0);
        QCOMPARE(stops.roleNames().value(TenderStopsModel::LocationRole), QByteArray("location"));
    }
};

QTEST_MAIN(TestTenderLists)
#include "tst_tenderlists.moc"
