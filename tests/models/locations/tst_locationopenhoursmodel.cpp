/*
 * Exercises the week model with neither a GUI nor a service: each test builds its own model, edits
 * or loads it, and reads the result back through item roles, toVariantList(), errorText() and
 * signal spies. Rows stand for days, Sunday 0 to Saturday 6, and a closed day does not count
 * towards validity. rowChecks and load are data-driven, so Qt Test calls the matching _data slot
 * first and then runs the test once for each of its rows. Where only later calls should be
 * counted, the spies are attached or cleared after the set-up edits.
 */
#include "models/locations/LocationOpenHoursModel.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

// A location's week: row checks and the message naming the first wrong day,
// loading the record's list (one-digit hours, seconds, unknown days) and
// sending it back, copying one day's times and the signals each edit gives.
class TestLocationOpenHoursModel : public QObject
{
    Q_OBJECT

private:
    using M = LocationOpenHoursModel;

    // An invalid QVariant also turns into an empty string here, so a comparison with "" cannot
    // tell an empty time from a missing value. The check past the last row therefore uses
    // isValid() on the QVariant itself.
    static QString at(const M &model, int row, int role) { return model.index(row).data(role).toString(); }
    static bool rowValid(const M &model, int row) { return model.index(row).data(M::RowValidRole).toBool(); }
    // Builds the JSON side of a day, as load() takes it; the lambda in load_data() makes the
    // expected side with the same three keys.
    static QJsonObject day(const char *weekDay, const char *open, const char *close)
    {
        return { { "weekDay", weekDay }, { "openTime", open }, { "closeTime", close } };
    }

private Q_SLOTS:
    // A new model is valid because no day is open, not because times are filled in; -1 is the
    // answer when there is no open row to give.
    void startsClosedAndValid()
    {
        M model;
        QCOMPARE(model.rowCount(), 7);
        QVERIFY(model.isValid());
        QVERIFY(model.toVariantList().isEmpty());
        QCOMPARE(model.firstSelectedRow(), -1);
        QCOMPARE(at(model, 0, M::WeekDayRole), "Sunday");
        QCOMPARE(at(model, 6, M::ShortNameRole), "S");
        QCOMPARE(at(model, 1, M::NameRole), "Monday");
        QVERIFY(!model.index(7).data(M::NameRole).isValid());
    }

    // Both messages say Tuesday because rowChecks() opens row 2, so using another row there needs
    // other texts here.
    void rowChecks_data()
    {
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("close");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("error");
        const QString later = QStringLiteral("Tuesday: Open Time cannot be later than Close Time.");
        const QString both = QStringLiteral("Tuesday: both Open Time and Close Time must be specified.");
        QTest::newRow("open time only") << "08:00"
                                        << "" << false << both;
        QTest::newRow("close time only") << ""
                                         << "17:00" << false << both;
        QTest::newRow("no times") << ""
                                  << "" << false << both;
        QTest::newRow("open after close") << "18:00"
                                          << "08:00" << false << later;
        // Only a strictly later open time is wrong, so 08:00 to 08:00 passes with no message.
        QTest::newRow("equal times") << "08:00"
                                     << "08:00" << true << QString();
        QTest::newRow("open before close") << "08:00"
                                           << "17:00" << true << QString();
        // As text "8:00" sorts after "17:00", since '8' is greater than '1', and this row expects
        // that verdict for a typed time. Loading differs: load_data() expects "9:00" to come back
        // as "09:00".
        QTest::newRow("one-digit hour typed") << "8:00"
                                              << "17:00" << false << later;
    }

    // Only one day is open, so the verdict on the week and the verdict on the row must agree.
    void rowChecks()
    {
        QFETCH(QString, open);
        QFETCH(QString, close);
        QFETCH(bool, valid);
        QFETCH(QString, error);
        M model;
        model.toggleDay(2);
        model.setOpenTime(2, open);
        model.setCloseTime(2, close);
        QCOMPARE(model.isValid(), valid);
        QCOMPARE(rowValid(model, 2), valid);
        QCOMPARE(model.errorText(), error);
    }

    // Friday is opened before Monday, yet Monday is named: the message follows the row order and
    // not the order of the edits. Closing Monday passes the message on to Friday (row 5), and
    // closing that too leaves a valid week.
    void firstWrongDayIsNamed()
    {
        M model;
        model.toggleDay(5);
        model.toggleDay(1);
        QCOMPARE(model.errorText(), "Monday: both Open Time and Close Time must be specified.");
        // Closing a wrong day keeps its times for its reopening.
        model.setOpenTime(1, QStringLiteral("09:00"));
        model.toggleDay(1);
        QCOMPARE(model.errorText(), "Friday: both Open Time and Close Time must be specified.");
        model.toggleDay(5);
        QVERIFY(model.isValid());
        // Monday reopens with its 09:00 but still no close time, so the week turns wrong again.
        model.toggleDay(1);
        QCOMPARE(at(model, 1, M::OpenTimeRole), "09:00");
        QVERIFY(!model.isValid());
    }

    void load_data()
    {
        QTest::addColumn<QJsonArray>("days");
        QTest::addColumn<QVariantList>("sent");
        QTest::addColumn<bool>("valid");
        // The map is wrapped in a QVariant so that it can stand as an element of the QVariantList
        // compared with toVariantList().
        const auto entry = [](const char *weekDay, const char *open, const char *close) {
            return QVariant(
                QVariantMap { { "weekDay", weekDay }, { "openTime", open }, { "closeTime", close } });
        };
        QTest::newRow("seconds cut") << QJsonArray { day("Monday", "08:00:00", "17:00:00") }
                                     << QVariantList { entry("Monday", "08:00", "17:00") } << true;
        // The service may write an early hour with one digit; it is the
        // same time as with two, and the day stays savable.
        QTest::newRow("one-digit hour") << QJsonArray { day("Monday", "9:00", "17:00") }
                                        << QVariantList { entry("Monday", "09:00", "17:00") } << true;
        QTest::newRow("one-digit hour with seconds")
            << QJsonArray { day("Tuesday", "9:00:00", "9:30:00") }
            << QVariantList { entry("Tuesday", "09:00", "09:30") } << true;
        // Day names are matched with their case: "monday" is no known day, so the week ends up
        // with no open day and is valid.
        QTest::newRow("unknown day skipped")
            << QJsonArray { day("monday", "08:00", "17:00") } << QVariantList {} << true;
        // Monday comes twice, and 07:00 to 16:00 replaces 08:00 to 09:00. Saturday is listed first
        // but sent last, as the output follows the rows, 1 before 6.
        QTest::newRow("later entry wins, days in order")
            << QJsonArray { day("Saturday", "10:00", "12:00"), day("Monday", "08:00", "09:00"),
                   day("Monday", "07:00", "16:00") }
            << QVariantList { entry("Monday", "07:00", "16:00"), entry("Saturday", "10:00", "12:00") }
            << true;
    }

    // Wednesday is opened beforehand to prove that load() replaces the week rather than adding to
    // it: the day appears in none of the expected lists.
    void load()
    {
        QFETCH(QJsonArray, days);
        QFETCH(QVariantList, sent);
        QFETCH(bool, valid);
        M model;
        model.toggleDay(3);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        // The count signal is expected once even where the number stays the same, as in "seconds
        // cut", where Wednesday gives way to Monday and one day is open before and after. A load
        // must not emit changed, which sets it apart from an edit.
        QSignalSpy counted(&model, &M::selectedCountChanged);
        QSignalSpy changed(&model, &M::changed);
        model.load(days);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(counted.count(), 1);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(model.toVariantList(), sent);
        QCOMPARE(model.isValid(), valid);
    }

    void copyToAll()
    {
        M model;
        for (int row : { 1, 2, 4 })
            model.toggleDay(row);
        model.setOpenTime(2, QStringLiteral("08:00"));
        model.setCloseTime(2, QStringLiteral("17:00"));
        QSignalSpy changed(&model, &M::changed);
        QSignalSpy rows(&model, &QAbstractItemModel::dataChanged);
        // Tuesday's times go to the other open days, Monday and Thursday: two dataChanged signals
        // but a single changed. Wednesday is closed and stays empty.
        model.copyToAll(2);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(rows.count(), 2);
        QCOMPARE(at(model, 1, M::CloseTimeRole), "17:00");
        QCOMPARE(at(model, 4, M::OpenTimeRole), "08:00");
        QCOMPARE(at(model, 3, M::OpenTimeRole), "");
        QVERIFY(model.isValid());
        // Empty times copy too.
        model.copyToAll(0);
        model.setOpenTime(1, QString());
        model.setCloseTime(1, QString());
        changed.clear();
        // The copy from closed Sunday must have left the other days alone. Had it emptied them,
        // this copy would find nothing to change and changed would stay at 0.
        model.copyToAll(1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(at(model, 2, M::OpenTimeRole), "");
        QCOMPARE(at(model, 4, M::CloseTimeRole), "");
    }

    void editsThatChangeNothingSignalNothing()
    {
        M model;
        QSignalSpy changed(&model, &M::changed);
        model.copyToAll(3); // closed source
        model.toggleDay(3);
        model.setOpenTime(3, QStringLiteral("08:00"));
        // Opening Wednesday and giving it a time are real edits, so their signals are dropped
        // before the calls that must stay silent. Rows 9 and -1 below lie outside 0 to 6.
        changed.clear();
        model.copyToAll(3); // no other open day
        model.setOpenTime(3, QStringLiteral("08:00"));
        model.toggleDay(9);
        model.setCloseTime(-1, QStringLiteral("08:00"));
        QCOMPARE(changed.count(), 0);
    }

    void signalsOfEdits()
    {
        M model;
        QSignalSpy valid(&model, &M::validChanged);
        QSignalSpy counted(&model, &M::selectedCountChanged);
        QSignalSpy changed(&model, &M::changed);
        QSignalSpy rows(&model, &QAbstractItemModel::dataChanged);
        // An open day without times is wrong, so this one call also turns the week from valid to
        // invalid.
        model.toggleDay(0);
        QCOMPARE(valid.count(), 1);
        QCOMPARE(counted.count(), 1);
        QCOMPARE(changed.count(), 1);
        // Argument 2 of dataChanged is its list of roles. QList compares in order, so the edited
        // role must come first and RowValidRole second.
        QCOMPARE(rows.at(0).at(2).value<QList<int>>(), (QList<int> { M::SelectedRole, M::RowValidRole }));
        QCOMPARE(model.selectedCount(), 1);
        QCOMPARE(model.firstSelectedRow(), 0);
        model.setOpenTime(0, QStringLiteral("08:00"));
        // Still wrong, with the same message: no validChanged.
        QCOMPARE(valid.count(), 1);
        QCOMPARE(rows.at(1).at(2).value<QList<int>>(), (QList<int> { M::OpenTimeRole, M::RowValidRole }));
        // Unlike closing a day with toggleDay(), clear() also drops its times.
        model.clear();
        QVERIFY(model.isValid());
        QCOMPARE(model.selectedCount(), 0);
        QCOMPARE(at(model, 0, M::OpenTimeRole), "");
    }
};

QTEST_GUILESS_MAIN(TestLocationOpenHoursModel)
#include "tst_locationopenhoursmodel.moc"
