/*
 * Tests the model behind the choice of a send time: the texts it offers, the date each choice
 * stands for and when it signals a change. Everything hangs on a fixed clock, set before each test
 * to Wednesday 23 December 2026, 15:00 in Chicago, so Tomorrow is Thursday the 24th and the two
 * named days are Friday and Saturday. Locale and time zone are process-wide and are set once,
 * before any model exists. The last test moves the clock past midnight and waits for the model to
 * rename its days by itself.
 */
#include "models/lists/ComboBoxListModel.h"
#include "models/scheduling/ScheduleSendModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/converters/DateHelper.h"
#include "tools/timing/Timing.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

// The send-time choice on the test clock, in the service's time zone
// (Chicago): the list, the dates of the choices and the renaming of the day
// choices at the service's midnight.
class TestScheduleSend : public QObject
{
    Q_OBJECT

    // A Wednesday afternoon in Chicago.
    const QDateTime wednesday { QDate(2026, 12, 23), QTime(15, 0), QTimeZone("America/Chicago") };

    static QStringList texts(const ScheduleSendModel &model)
    {
        QStringList all;
        QAbstractListModel *list = model.sendTimeModel();
        for (int row = 0; row < list->rowCount(); ++row)
            all.append(list->index(row, 0).data(ComboBoxListModel::TextRole).toString());
        return all;
    }

    static QDateTime serviceTime(QDate date, QTime time)
    {
        // The model's dates carry the same local label, so the comparison is one of wall clock
        // times and holds on a machine in any zone. A value labelled with Chicago's zone would be
        // compared as a point in time and could differ by hours.
        return QDateTime(date, time); // the service's wall clock, labelled local
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The expected day names are English, whatever the language of the machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        ConfigurationManager::getInstance()->setTemporaryValue(
            ConfigurationManager::TimeZone, QStringLiteral("America/Chicago"), 0);
        Timing::setScale(0.001);
    }

    // Runs before every test function and every data row, so a test that moves the clock does not
    // affect the next one.
    void init() { DateHelper::setFixedDateTime(wednesday); }
    void cleanupTestCase() { DateHelper::setFixedDateTime(QDateTime()); }

    void choices_data()
    {
        QTest::addColumn<bool>("beta");
        QTest::addColumn<QStringList>("expected");
        // Only the first day is called by a word; the two after it carry weekday names, which
        // depend on the clock. The beta mark goes on every choice but Immediately.
        QTest::newRow("plain") << false
                               << QStringList { "Immediately", "Tomorrow", "Friday", "Saturday", "Custom" };
        QTest::newRow("beta") << true
                              << QStringList { "Immediately", "Tomorrow (beta)", "Friday (beta)",
                                     "Saturday (beta)", "Custom (beta)" };
    }

    void choices()
    {
        QFETCH(bool, beta);
        QFETCH(QStringList, expected);
        ScheduleSendModel model(nullptr, beta);
        QCOMPARE(texts(model), expected);
        QAbstractListModel *list = model.sendTimeModel();
        // The value of a row equals its row number, 0 to 4, so the order of the list is part of
        // what callers may rely on.
        for (int row = 0; row < list->rowCount(); ++row)
            QCOMPARE(list->index(row, 0).data(ComboBoxListModel::ValueRole).toInt(), row);
    }

    void dates_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QDateTime>("custom");
        QTest::addColumn<QDateTime>("expected");
        // An invalid date stands for sending at once, with no time scheduled.
        QTest::newRow("immediately") << int(ScheduleSendModel::Immediately) << QDateTime() << QDateTime();
        // Day choices mean 8:00 on that day, whatever the time now; here it is 15:00.
        QTest::newRow("tomorrow") << int(ScheduleSendModel::Tomorrow) << QDateTime()
                                  << serviceTime(QDate(2026, 12, 24), QTime(8, 0));
        QTest::newRow("the day after") << int(ScheduleSendModel::DayAfterTomorrow) << QDateTime()
                                       << serviceTime(QDate(2026, 12, 25), QTime(8, 0));
        QTest::newRow("the day after that") << int(ScheduleSendModel::NextDay) << QDateTime()
                                            << serviceTime(QDate(2026, 12, 26), QTime(8, 0));
        // Seconds are cut off, not rounded: 14:37:52.120 becomes 14:37, not 14:38.
        QTest::newRow("custom, to the minute")
            << int(ScheduleSendModel::Custom) << serviceTime(QDate(2026, 12, 30), QTime(14, 37, 52, 120))
            << serviceTime(QDate(2026, 12, 30), QTime(14, 37));
        QTest::newRow("custom without a date")
            << int(ScheduleSendModel::Custom) << QDateTime() << QDateTime();
        // A number outside the choices must give an invalid date as well.
        QTest::newRow("no such choice") << 9 << QDateTime() << QDateTime();
    }

    void dates()
    {
        QFETCH(int, choice);
        QFETCH(QDateTime, custom);
        QFETCH(QDateTime, expected);
        ScheduleSendModel model;
        model.setSendCustomDate(custom);
        const QDateTime date = model.getSendDate(ScheduleSendModel::SendTime(choice));
        QCOMPARE(date.isValid(), expected.isValid());
        if (expected.isValid())
            QCOMPARE(date, expected);
        // Choice 9 is only asked about and never made the current one. For the real choices,
        // scheduledDate() has to agree with getSendDate() for the same choice.
        if (choice <= ScheduleSendModel::Custom) {
            model.setSendTime(ScheduleSendModel::SendTime(choice));
            QCOMPARE(model.scheduledDate(), date);
        }
    }

    void writesNotifyOnChangeOnly()
    {
        ScheduleSendModel model;
        QSignalSpy changed(&model, &ScheduleSendModel::sendChanged);
        model.setSendTime(ScheduleSendModel::Tomorrow);
        model.setSendTime(ScheduleSendModel::Tomorrow);
        model.setSend(true);
        model.setSend(true);
        model.setSendCustomDate(wednesday);
        model.setSendCustomDate(wednesday);
        // Six writes, three signals: the second write of each pair repeats the value and stays
        // silent. The custom date signals although the current choice is Tomorrow.
        QCOMPARE(changed.size(), 3);
    }

    void dayNamesFollowTheServicesMidnight()
    {
        // One second before midnight it is still the 23rd, so the names start as Friday and
        // Saturday. The clock is set before the model is built, as that is when the first names
        // are made.
        DateHelper::setFixedDateTime(
            QDateTime(QDate(2026, 12, 23), QTime(23, 59, 59), QTimeZone("America/Chicago")));
        ScheduleSendModel model;
        QCOMPARE(texts(model).mid(2, 2), (QStringList { "Friday", "Saturday" }));
        QSignalSpy renamed(model.sendTimeModel(), &QAbstractItemModel::dataChanged);
        // Nothing is called on the model after this jump of two seconds; it has to notice the new
        // day itself, hence the polling below.
        DateHelper::setFixedDateTime(
            QDateTime(QDate(2026, 12, 24), QTime(0, 0, 1), QTimeZone("America/Chicago")));
        QTRY_COMPARE_WITH_TIMEOUT(texts(model).mid(2, 2), (QStringList { "Saturday", "Sunday" }), 10000);
        // The rows are renamed in place and announced with dataChanged, so a view that shows the
        // list gets the new names.
        QVERIFY(!renamed.isEmpty());
        // What is sent matches what is shown.
        QCOMPARE(model.getSendDate(ScheduleSendModel::DayAfterTomorrow).date(), QDate(2026, 12, 26));
    }
};

QTEST_MAIN(TestScheduleSend)
#include "tst_schedulesend.moc"
