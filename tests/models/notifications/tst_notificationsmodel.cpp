/*
 * Checks NotificationsModel from two sides: the requests it sends itself (count, pages, read
 * marks) and the events that reach it from the service. store() writes a record at the service,
 * whose event arrives some time later, so its callers wait for the id to be listed. deliver()
 * hands an event to the session directly, and its effects are checked right after the call. One
 * session serves all tests, so what one of them stores or marks can show up in the next. For that
 * reason they compare with counts taken after loaded() and not with fixed totals.
 */
#include "application/Application.h"
#include "common/QmlObject.h"
#include "common/RecordFixture.h"
#include "common/SessionFixture.h"
#include "models/notifications/NotificationsModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/rights/RightsChecker.h"

#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The bell's notifications from the local service: the unread count and the
// pages, a notification pushed by the service (the top row, the unread count
// handed to Config, the tray message) and the read marks.
class TestNotificationsModel : public QObject
{
    Q_OBJECT

private:
    // Owned by the test object, so it outlives the models, which exist only within a single test.
    std::unique_ptr<SessionFixture> session;

private Q_SLOTS:
    void initTestCase()
    {
        session = std::make_unique<SessionFixture>();
        // Needed by pagesCreateOneAndReadItsRows, whose QML imports ferrow.models.
        Application::registerQmlTypes();
        QVERIFY2(session->start(), qPrintable(session->error()));
        // Notifications are stored for the signed-in user.
        RecordFixture::takeUserId();
        // store() writes this id into its records, so a missing one is caught here and not as a
        // timeout in a later test.
        QVERIFY(RightsChecker::getInstance()->getUserId() != 0);
    }

    // A model after its start: the unread count, then the newest page.
    static bool loaded(NotificationsModel &model)
    {
        // The rows are looked at first, because a page that is already in sends no further signal
        // and wait() would run into its timeout.
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        return model.rowCount() > 0 || inserted.wait();
    }

    // Stores a notification of the signed-in user through the service; it
    // comes back as event 1100. Its id.
    uint store(const QString &message, bool wasRead = false)
    {
        const QVariantList stored = session->server().addRecords(session->tenant(), QStringLiteral("notifications"),
            QVariantMap { { "userId", RightsChecker::getInstance()->getUserId() }, { "message", message },
                { "date", QDateTime::currentDateTimeUtc().toString(Qt::ISODate) }, { "wasRead", wasRead } });
        // 0 when the service returned no record.
        return stored.isEmpty() ? 0 : stored.first().toMap().value(QStringLiteral("id")).toUInt();
    }

    static int rowOf(const NotificationsModel &model, const QString &message)
    {
        // Qt Test runs only slots that return void and take no parameters, so this helper,
        // loaded() and store() are not taken for tests although they stand among the slots.
        for (int row = 0; row < model.rowCount(); ++row)
            if (model.data(model.index(row), NotificationsModel::MessageRole).toString() == message)
                return row;
        return -1;
    }

    void startAsksTheCountThenTheNewestPage()
    {
        ConfigurationManager *config = ConfigurationManager::getInstance();
        // Attached before the model exists, so that no count handed over during its start is
        // missed.
        QSignalSpy configCount(config, &ConfigurationManager::countNotificationsChanged);
        NotificationsModel model;
        QSignalSpy count(&model, &NotificationsModel::unreadCountChanged);
        QVERIFY(loaded(model));
        // Demo: Adam Admin's newest notification, unread, is on top.
        QVERIFY(model.getUnreadCount() > 0);
        QCOMPARE(configCount.last().at(0).toUInt(), model.getUnreadCount());
        QCOMPARE(model.data(model.index(0), NotificationsModel::MessageRole).toString(),
            "Orders to invoice today: <a href=\"/orders\">orders list</a>.");
        QVERIFY(model.rowCount() <= NotificationsModel::pageSize);
    }

    void aFailedCountStillAsksTheFirstPage()
    {
        // Armed before the model is built, since the count is the first thing it asks for.
        QVERIFY(session->server().armFault(QStringLiteral("*notifications/unread-count"), 500, 1) > 0);
        NotificationsModel model;
        QSignalSpy errors(&model, &NotificationsModel::error);
        QVERIFY(loaded(model));
        QCOMPARE(errors.count(), 1);
        // The count stays 0 although rows are listed: it is the service's number and is not worked
        // out from the page.
        QCOMPARE(model.getUnreadCount(), 0u);
        // The server is shared by all tests, so no fault may be left for the next one.
        session->server().clearFaults();
    }

    void olderPagesGoAtTheEnd()
    {
        NotificationsModel model;
        QVERIFY(loaded(model));
        // Demo: the oldest notification of Adam Admin's comes with a later page.
        const QString oldest = QStringLiteral("Welcome to Ferrow One, Adam.");
        // The first page must not hold this text yet, otherwise finding it later would prove
        // nothing about the second page.
        QCOMPARE(rowOf(model, oldest), -1);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        model.getNotifications(true);
        QVERIFY(inserted.wait());
        // Argument 2 of rowsInserted is the last inserted row. With 20 rows held and 5 more added
        // it is 24, which is rowCount() - 1, so the page went to the end.
        QCOMPARE(inserted.last().at(2).toInt(), model.rowCount() - 1);
        QVERIFY(rowOf(model, oldest) > 0);
        // Past the end: an empty page changes nothing.
        const int rows = model.rowCount();
        model.getNotifications(true);
        // A second without any insertion is the expected outcome here, so wait() returning false
        // passes.
        QVERIFY(!inserted.wait(1000) || model.rowCount() == rows);
        QCOMPARE(model.rowCount(), rows);
    }

    void pushedNotificationsGoOnTop()
    {
        ConfigurationManager *config = ConfigurationManager::getInstance();
        NotificationsModel model;
        QVERIFY(loaded(model));
        // Taken after the first page is in, as the checks below are relative to it.
        const uint before = model.getUnreadCount();
        const int rows = model.rowCount();
        QSignalSpy tray(config, &ConfigurationManager::showNotification);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

        QVERIFY(session->deliver(1100,
            { { "id", 900041 }, { "message", "Load <b>1207</b> was <a href=\"/orders/1207\">delivered</a>." },
                { "date", "2024-05-01T14:30:00.000Z" }, { "wasRead", false } }));
        QCOMPARE(model.rowCount(), rows + 1);
        QCOMPARE(model.getUnreadCount(), before + 1);
        QCOMPARE(tray.count(), 1);
        QCOMPARE(tray.at(0).at(0).toString(), "Ferrow One");
        // The tray gets plain text: the tags are gone, and the words between them stay.
        QCOMPARE(tray.at(0).at(1).toString(), "Load 1207 was delivered.");
        const QModelIndex top = model.index(0);
        QCOMPARE(model.data(top, NotificationsModel::IdRole).toUInt(), 900041u);
        // 14:30 UTC is shown as 09:30, five hours earlier.
        QCOMPARE(model.data(top, NotificationsModel::DateRole).toDateTime(), // the company's wall clock
            QDateTime(QDate(2024, 5, 1), QTime(9, 30)));
        // Argument 1 of rowsInserted is the first inserted row, and 0 is the top of the list.
        QCOMPARE(inserted.last().at(1).toInt(), 0);

        // A held id is not listed or counted again; a read one is listed, not counted.
        QVERIFY(session->deliver(1100, { { "id", 900041 }, { "message", "Again" } }));
        QCOMPARE(model.rowCount(), rows + 1);
        QCOMPARE(model.getUnreadCount(), before + 1);
        QVERIFY(session->deliver(1100, { { "id", 900042 }, { "message", "Seen" }, { "wasRead", true } }));
        QCOMPARE(model.rowCount(), rows + 2);
        QCOMPARE(model.getUnreadCount(), before + 1);

        // Other codes are not notifications.
        QVERIFY(session->deliver(1120, { { "message", QVariantMap { { "body", "hi" } } } }));
        QCOMPARE(model.rowCount(), rows + 2);
        // Four deliveries gave two new rows and two tray messages.
        QCOMPARE(tray.count(), 2);
    }

    void readMarksLowerTheCountOnce()
    {
        NotificationsModel model;
        QVERIFY(loaded(model));
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        const uint id = store(QStringLiteral("Mark me"));
        QVERIFY(id != 0);
        // The record returns as an event, so the row is awaited by its id.
        QTRY_VERIFY(model.contains(id));
        // Read only now, because the arrival of the unread row has itself raised the count.
        const uint unread = model.getUnreadCount();
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy count(&model, &NotificationsModel::unreadCountChanged);
        model.markAsRead(id);
        // wait() needs an emission after markAsRead() has returned, so the mark is made later and
        // not within the call.
        QVERIFY(count.wait());
        QCOMPARE(model.getUnreadCount(), unread - 1);
        QCOMPARE(model.data(model.index(model.getIndexById(id)), NotificationsModel::WasReadRole).toBool(), true);
        // One mark announces one change, and a reload of the list is not needed for it.
        QCOMPARE(changed.count(), 1);
        // A row already read lowers nothing, though the service accepts:
        // only the second mark, of an unread row, counts.
        const uint second = store(QStringLiteral("Mark me too"));
        QTRY_VERIFY(model.contains(second));
        model.markAsRead(id);
        model.markAsRead(second);
        model.markAsRead(0);
        QTRY_VERIFY(model.data(model.index(model.getIndexById(second)), NotificationsModel::WasReadRole).toBool());
        // If unread was 5, the first mark made it 4, the second notification 5 again and its mark
        // 4. Had the repeated mark of the first id counted too, it would be 3. Id 0 takes nothing
        // off either.
        QCOMPARE(model.getUnreadCount(), unread - 1);

        // All read: every row, the count 0, and never below it.
        model.markAllAsRead();
        QTRY_COMPARE(model.getUnreadCount(), 0u);
        for (int row = 0; row < model.rowCount(); ++row)
            QVERIFY(model.data(model.index(row), NotificationsModel::WasReadRole).toBool());
        // Kept for the last check of this test, which shows that markAllAsRead() sends no request
        // while the count is 0.
        const int allReads = session->server().requestCount(QStringLiteral("*notifications/read-all"));
        QVERIFY(allReads >= 1);
        model.markAllAsRead(); // nothing unread: nothing sent
        const uint seen = store(QStringLiteral("Read elsewhere"), true);
        QTRY_VERIFY(model.contains(seen));
        const uint last = store(QStringLiteral("Last one"));
        // Two notifications were stored, but only this one is unread, so the count goes to 1 and
        // not to 2.
        QTRY_COMPARE(model.getUnreadCount(), 1u);
        // The row already read is marked first, while the count is 1. If it took one off, the mark
        // of the unread row would then push an unsigned 0 below zero.
        model.markAsRead(seen);
        model.markAsRead(last);
        QTRY_COMPARE(model.getUnreadCount(), 0u);
        QTRY_VERIFY(model.data(model.index(model.getIndexById(last)), NotificationsModel::WasReadRole).toBool());
        QCOMPARE(model.getUnreadCount(), 0u); // not 4294967295
        QCOMPARE(session->server().requestCount(QStringLiteral("*notifications/read-all")), allReads);
    }

    void pagesCreateOneAndReadItsRows()
    {
        // Declared before the object, so it is destroyed after it: an object created from QML must
        // not outlive its engine.
        QQmlEngine engine;
        auto object = createQmlObject(engine, "import QtQml\nimport ferrow.models\nNotificationsModel {}\n");
        QVERIFY(object);
        auto *model = qobject_cast<NotificationsModel *>(object.get());
        QVERIFY(model);
        QVERIFY(loaded(*model));
        const int rows = model->rowCount();
        // Read by name through the property system, the way QML reaches it.
        const uint unread = model->property("unreadCount").toUInt();
        // An event without wasRead counts as unread, so the count goes up as well.
        QVERIFY(session->deliver(1100, { { "id", 900005 }, { "message", "Hello" } }));
        QCOMPARE(model->rowCount(), rows + 1);
        QCOMPARE(model->property("unreadCount").toUInt(), unread + 1);
    }

    void rolesAndMissingFields()
    {
        NotificationsModel model;
        // QML delegates use roles by these names, so renaming one here would break their bindings
        // without a compile error.
        QCOMPARE(model.roleNames().value(NotificationsModel::MessageRole), "message");
        QCOMPARE(model.roleNames().value(NotificationsModel::DateRole), "date");
        QCOMPARE(model.roleNames().value(NotificationsModel::IdRole), "id");
        QCOMPARE(model.roleNames().value(NotificationsModel::WasReadRole), "wasRead");
        // Qt::UserRole is 256, so this is the first role after it. A role put in front of
        // MessageRole would shift the number.
        QCOMPARE(int(NotificationsModel::MessageRole), 257);
        QVERIFY(loaded(model));
        const int rows = model.rowCount();

        // An event without any fields still adds a row, filled with defaults: id 0, an empty
        // message, an invalid date and not read.
        QVERIFY(session->deliver(1100, {}));
        QCOMPARE(model.rowCount(), rows + 1);
        const QModelIndex top = model.index(0);
        QCOMPARE(model.data(top, NotificationsModel::IdRole).toUInt(), 0u);
        QCOMPARE(model.data(top, NotificationsModel::MessageRole).toString(), QString());
        QVERIFY(!model.data(top, NotificationsModel::DateRole).toDateTime().isValid());
        QCOMPARE(model.data(top, NotificationsModel::WasReadRole).toBool(), false);
        // A role the model does not know gives an invalid QVariant, and so does the row one past
        // the end.
        QVERIFY(!model.data(top, Qt::DisplayRole).isValid());
        QVERIFY(!model.data(model.index(model.rowCount()), NotificationsModel::IdRole).isValid());
        // Only the read flag is written, and only when it changes.
        QVERIFY(!model.setData(top, QStringLiteral("x"), NotificationsModel::MessageRole));
        // The row is unread already, so writing false changes nothing and returns false. Writing
        // true next is a real change and is accepted.
        QVERIFY(!model.setData(top, false, NotificationsModel::WasReadRole));
        QVERIFY(model.setData(top, true, NotificationsModel::WasReadRole));

        // setUnreadCount announces changes only.
        QSignalSpy count(&model, &NotificationsModel::unreadCountChanged);
        // Setting the value it already has must stay silent, while one more has to be announced
        // once.
        model.setUnreadCount(model.getUnreadCount());
        QCOMPARE(count.count(), 0);
        model.setUnreadCount(model.getUnreadCount() + 1);
        QCOMPARE(count.count(), 1);
    }
};

QTEST_MAIN(TestNotificationsModel)
#include "tst_notificationsmodel.moc"
