#include "application/Application.h"
#include "common/QmlObject.h"
#include "common/SessionFixture.h"
#include "models/notifications/NotificationsModel.h"
#include "tools/configuration/ConfigurationManager.h"

#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// A notification pushed by the service: the top row of the bell's list, the
// unread count handed to Config, and the tray message.
class TestNotificationsModel : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SessionFixture> session;

private Q_SLOTS:
    void initTestCase()
    {
        session = std::make_unique<SessionFixture>();
        Application::registerQmlTypes();
        QVERIFY2(session->start(), qPrintable(session->error()));
    }

    void pushedNotificationsGoOnTop()
    {
        ConfigurationManager *config = ConfigurationManager::getInstance();
        NotificationsModel model;
        QSignalSpy count(&model, &NotificationsModel::unreadCountChanged);
        QSignalSpy configCount(config, &ConfigurationManager::countNotificationsChanged);
        QSignalSpy tray(config, &ConfigurationManager::showNotification);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

        QVERIFY(session->deliver(1100,
            { { "id", 41 }, { "message", "Load <b>1207</b> was <a href=\"order://1207\">delivered</a>." },
                { "date", "2024-05-01T14:30:00.000Z" }, { "wasRead", false } }));
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.getUnreadCount(), 1u);
        QCOMPARE(count.count(), 1);
        QCOMPARE(configCount.count(), 1);
        QCOMPARE(configCount.at(0).at(0).toUInt(), 1u);
        QCOMPARE(tray.count(), 1);
        QCOMPARE(tray.at(0).at(0).toString(), "Ferrow One");
        QCOMPARE(tray.at(0).at(1).toString(), "Load 1207 was delivered.");

        const QModelIndex top = model.index(0);
        QCOMPARE(model.data(top, NotificationsModel::IdRole).toUInt(), 41u);
        QCOMPARE(model.data(top, NotificationsModel::MessageRole).toString(),
            "Load <b>1207</b> was <a href=\"order://1207\">delivered</a>.");
        QCOMPARE(model.data(top, NotificationsModel::DateRole).toDateTime(), // the company's wall clock
            QDateTime(QDate(2024, 5, 1), QTime(9, 30)));

        // Read or not, the same id or not: a new top row and one more unread.
        QVERIFY(session->deliver(1100, { { "id", 41 }, { "message", "Again" }, { "wasRead", true } }));
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.data(model.index(0), NotificationsModel::MessageRole).toString(), "Again");
        QCOMPARE(model.data(model.index(0), NotificationsModel::WasReadRole).toBool(), true);
        QCOMPARE(model.data(model.index(1), NotificationsModel::IdRole).toUInt(), 41u);
        QCOMPARE(model.getUnreadCount(), 2u);
        QCOMPARE(configCount.at(1).at(0).toUInt(), 2u);
        QCOMPARE(inserted.count(), 2);
        QCOMPARE(inserted.at(1).at(1).toInt(), 0);
        QCOMPARE(inserted.at(1).at(2).toInt(), 0);

        // Other codes are not notifications.
        QVERIFY(session->deliver(1120, { { "message", QVariantMap { { "body", "hi" } } } }));
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.getUnreadCount(), 2u);
        QCOMPARE(tray.count(), 2);
    }

    void pagesCreateOneAndReadItsRows()
    {
        QQmlEngine engine;
        auto object = createQmlObject(engine, "import QtQml\nimport ferrow.models\nNotificationsModel {}\n");
        QVERIFY(object);
        auto *model = qobject_cast<NotificationsModel *>(object.get());
        QVERIFY(model);
        QVERIFY(session->deliver(1100, { { "id", 5 }, { "message", "Hello" } }));
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(model->property("unreadCount").toUInt(), 1u);
    }

    void rolesAndMissingFields()
    {
        NotificationsModel model;
        QCOMPARE(model.roleNames().value(NotificationsModel::MessageRole), "message");
        QCOMPARE(model.roleNames().value(NotificationsModel::DateRole), "date");
        QCOMPARE(model.roleNames().value(NotificationsModel::IdRole), "id");
        QCOMPARE(model.roleNames().value(NotificationsModel::WasReadRole), "wasRead");
        QCOMPARE(int(NotificationsModel::MessageRole), 257);

        QVERIFY(session->deliver(1100, {}));
        QCOMPARE(model.rowCount(), 1);
        const QModelIndex top = model.index(0);
        QCOMPARE(model.data(top, NotificationsModel::IdRole).toUInt(), 0u);
        QCOMPARE(model.data(top, NotificationsModel::MessageRole).toString(), QString());
        QVERIFY(!model.data(top, NotificationsModel::DateRole).toDateTime().isValid());
        QCOMPARE(model.data(top, NotificationsModel::WasReadRole).toBool(), false);
        QVERIFY(!model.data(top, Qt::DisplayRole).isValid());
        QVERIFY(!model.data(model.index(1), NotificationsModel::IdRole).isValid());

        // setUnreadCount announces changes only.
        QSignalSpy count(&model, &NotificationsModel::unreadCountChanged);
        model.setUnreadCount(1);
        QCOMPARE(count.count(), 0);
        model.setUnreadCount(0);
        QCOMPARE(count.count(), 1);
    }
};

QTEST_MAIN(TestNotificationsModel)
#include "tst_notificationsmodel.moc"
