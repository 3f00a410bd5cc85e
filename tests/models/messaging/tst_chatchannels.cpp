#include "ChatSeed.h"

#include "application/Application.h"
#include "common/ServerEvents.h"
#include "common/SessionTestCase.h"
#include "models/filters/ChannelFilterModel.h"
#include "models/messaging/ChannelListModel.h"
#include "models/messaging/MembersModel.h"
#include "tools/rights/RightsChecker.h"

#include <QSignalSpy>
#include <QTest>

using ChatSeed::write;

// The chat channel list against the local service: channels made, named and
// found by id, kept current by the message and channel events, members
// added and removed.
class TestChatChannels : public SessionTestCase
{
    Q_OBJECT

    static bool loadedList(ChannelListModel &list)
    {
        QSignalSpy loaded(&list, &ChannelListModel::loaded);
        return loaded.wait(10000);
    }

    // A new channel through the list; its id, 0 when none came.
    static uint create(ChannelListModel &list, const std::function<void()> &ask)
    {
        QSignalSpy created(&list, &ChannelListModel::newChannelCreated);
        QSignalSpy failed(&list, &ChannelListModel::error);
        ask();
        if (!created.wait(10000))
            return 0;
        return created.last().at(0).toUInt();
    }

    static QVariant cell(ChannelListModel &list, uint channelId, int role)
    {
        const int row = list.getIndexById(channelId);
        return row < 0 ? QVariant() : list.data(list.index(row), role);
    }

private Q_SLOTS:
    void initTestCase()
    {
        SessionTestCase::initTestCase();
        QVERIFY(signInAs(DemoAccounts::admin));
    }

    // The demo's direct message with driver Maria Lopez and its channel
    // "Dispatch Chicago", as the list first shows them.
    void demoChannels()
    {
        ChannelListModel list;
        QVERIFY(loadedList(list));
        const int maria = list.getIndexByDriverId(ChatSeed::maria);
        QVERIFY(maria >= 0);
        const QModelIndex row = list.index(maria);
        QCOMPARE(list.data(row, ContactsModel::NameRole).toString(), "Maria Lopez");
        QCOMPARE(list.data(row, ContactsModel::UnreadCountRole).toUInt(), 2u);
        QCOMPARE(list.data(row, ContactsModel::LastMessageRole).toString(),
            "Rested at the Chicago Cross-Dock, ready for tomorrow's pickup.");
        // Her direct message shows her photo once it has come.
        QTRY_VERIFY_WITH_TIMEOUT(
            !list.data(list.index(list.getIndexByDriverId(ChatSeed::maria)), ContactsModel::IconRole)
                 .toByteArray()
                 .isEmpty(),
            10000);
        int dispatch = -1;
        for (int r = 0; r < list.rowCount(); ++r) {
            if (list.data(list.index(r), ContactsModel::NameRole).toString() == "Dispatch Chicago")
                dispatch = r;
        }
        QVERIFY(dispatch >= 0);
        QCOMPARE(list.data(list.index(dispatch), ContactsModel::TypeRole).toString(), "Channel");
        QCOMPARE(list.data(list.index(dispatch), ContactsModel::UnreadCountRole).toUInt(), 1u);
        auto *members = qobject_cast<MembersModel *>(
            list.getMembersModel(list.data(list.index(dispatch), ContactsModel::IdentifiersRole).toUInt()));
        QVERIFY(members);
        QCOMPARE(members->getMemberNames(),
            QStringList({ "Adam Admin", "Cora Coordinator", "Maria Lopez", "Tom Becker" }));
    }

    void directMessagesAreNamedAfterTheOtherMember()
    {
        ChannelListModel list;
        QVERIFY(loadedList(list));
        QCOMPARE(RightsChecker::getInstance()->getUserId(), ChatSeed::admin);
        const uint maria = create(list, [&] { list.newDmChannel(ChatSeed::maria, true); });
        QVERIFY(maria);
        QCOMPARE(cell(list, maria, ContactsModel::NameRole).toString(), "Maria Lopez");
        QCOMPARE(cell(list, maria, ContactsModel::TypeRole).toString(), "DM");
        QCOMPARE(list.getIndexByDriverId(ChatSeed::maria), list.getIndexById(maria));

        // Asked again, the service answers the same direct message: one row,
        // made current by its id.
        const int rows = list.rowCount();
        const uint again = create(list, [&] { list.newDmChannel(ChatSeed::maria, true); });
        QCOMPARE(again, maria);
        QCOMPARE(list.rowCount(), rows);
        QCOMPARE(list.getIdentifiers().count(QVariant(maria)), 1);

        const uint cora = create(list, [&] { list.newDmChannel(ChatSeed::cora); });
        QVERIFY(cora);
        QCOMPARE(cell(list, cora, ContactsModel::NameRole).toString(), "Cora Coordinator");
        QVERIFY(cell(list, cora, ContactsModel::IconRole).toByteArray().isEmpty());

        // A channel of these two and Tom, named after all its members.
        const uint group = create(list, [&] { list.newMultiChannel(maria, ChatSeed::tom, 0); });
        QVERIFY(group);
        QCOMPARE(cell(list, group, ContactsModel::TypeRole).toString(), "Channel");
        QCOMPARE(
            cell(list, group, ContactsModel::NameRole).toString(), "Tom Becker, Adam Admin, Maria Lopez");
        QVariantMap sent;
        for (const QVariant &entry : server().requestLog("chat/channels")) {
            if (entry.toMap().value("method") == "POST")
                sent = entry.toMap();
        }
        QCOMPARE(sent.value("body").toMap().value("members").toList(),
            QVariantList({ QVariantMap { { "driverId", ChatSeed::tom } },
                QVariantMap { { "userId", ChatSeed::admin } },
                QVariantMap { { "driverId", ChatSeed::maria } } }));
    }

    void refusedChannelsReportTheServiceText()
    {
        ChannelListModel list;
        QVERIFY(loadedList(list));
        QSignalSpy failed(&list, &ChannelListModel::error);
        list.newDmChannel(999999, true);
        QVERIFY(failed.wait(10000));
        QCOMPARE(failed.last().at(0).toString(), "A member is no user or driver of the company.");
        // Nothing is sent for a channel or member id of 0.
        server().clearRequestLog();
        list.appendMemberToChannel(0, 5);
        list.removeMemberFromChannel(5, 0);
        list.renameChannel(0, "x");
        list.removeChannel(0);
        QCOMPARE(server().requestCount("chat/channels*"), 0);
    }

    // Event 1120 sets the channel's last message, raises its unread count
    // and asks the page to keep its selection; 1121 reloads the list
    // without emptying it first.
    void eventsKeepTheListCurrent_data()
    {
        QTest::addColumn<bool>("fromOtherChannel");
        QTest::newRow("the channel's own") << false;
        QTest::newRow("another channel's") << true;
    }
    void eventsKeepTheListCurrent()
    {
        QFETCH(bool, fromOtherChannel);
        uint cora = 0;
        uint other = 0;
        {
            ChannelListModel setup;
            QVERIFY(loadedList(setup));
            cora = create(setup, [&] { setup.newDmChannel(ChatSeed::cora); });
            other = create(setup, [&] { setup.newMultiChannel(cora, 0, 5); });
            QVERIFY(cora && other);
            // The channel events of these have come before the list below exists.
            QVERIFY(session->deliver(ServerEvents::probeEvent));
        }
        ChannelListModel list;
        QVERIFY(loadedList(list));
        list.markLastMessageAsRead(cora);
        list.markLastMessageAsRead(other);
        const uint target = fromOtherChannel ? other : cora;
        const uint untouched = fromOtherChannel ? cora : other;
        const QString untouchedText = cell(list, untouched, ContactsModel::LastMessageRole).toString();

        QSignalSpy switched(&list, &ChannelListModel::switchToChannel);
        QVERIFY(server().advanceClock(60)); // later than every channel made so far
        QVERIFY(write(server(), target, ChatSeed::cora, "Pickup moved to 09:00"));
        QTRY_COMPARE_WITH_TIMEOUT(cell(list, target, ContactsModel::UnreadCountRole).toUInt(), 1u, 10000);
        QCOMPARE(cell(list, target, ContactsModel::LastMessageRole).toString(), "Pickup moved to 09:00");
        QVERIFY(cell(list, target, ContactsModel::LastMessageDateRole).toDateTime().isValid());
        QCOMPARE(switched.count(), 1);
        QCOMPARE(switched.at(0).at(0).toUInt(), target);
        QCOMPARE(switched.at(0).at(1).toBool(), false);
        QCOMPARE(cell(list, untouched, ContactsModel::UnreadCountRole).toUInt(), 0u);
        QCOMPARE(cell(list, untouched, ContactsModel::LastMessageRole).toString(), untouchedText);

        // The sorted view shows the channel with the newest message first.
        ChannelFilterModel sorted;
        sorted.setSourceModel(&list);
        QCOMPARE(sorted.getIndexOfSortedChannel(target), 0);

        // A new member: the list reloads, and its rows stay while that runs.
        QSignalSpy removed(&list, &QAbstractItemModel::rowsRemoved);
        QSignalSpy loaded(&list, &ChannelListModel::loaded);
        list.appendMemberToChannel(other, 6);
        QVERIFY(loaded.wait(10000));
        QCOMPARE(removed.count(), 0);
        auto *members = qobject_cast<MembersModel *>(list.getMembersModel(other));
        QVERIFY(members);
        QVERIFY(members->getMemberNames().contains("Ava Accounting"));
        QCOMPARE(cell(list, target, ContactsModel::UnreadCountRole).toUInt(), 1u);
    }

    // A failed reload keeps the rows it had.
    void failedReloadKeepsTheRows()
    {
        ChannelListModel list;
        QVERIFY(loadedList(list));
        const uint cora = create(list, [&] { list.newDmChannel(ChatSeed::cora); });
        QVERIFY(cora);
        const int rows = list.rowCount();
        server().armFault("chat/channels", 500, 1,
            { { "method", "GET" }, { "body", QVariantMap { { "message", "Down" } } } });
        QSignalSpy failed(&list, &ChannelListModel::error);
        list.getChannels();
        QVERIFY(failed.wait(10000));
        QCOMPARE(failed.last().at(0).toString(), "Down");
        QCOMPARE(list.rowCount(), rows);
        QVERIFY(list.getIndexById(cora) >= 0);
    }

    void removalsAndTheNextSelection()
    {
        ChannelListModel list;
        QVERIFY(loadedList(list));
        const uint cora = create(list, [&] { list.newDmChannel(ChatSeed::cora); });
        const uint group = create(list, [&] { list.newMultiChannel(cora, ChatSeed::tom, 0); });
        QVERIFY(cora && group);

        // Removing another member asks nothing of the list's rows. The member
        // leaves with the reply, or with the service's event of the channel
        // when that comes first.
        auto *members = qobject_cast<MembersModel *>(list.getMembersModel(group));
        QVERIFY(members);
        const int tomRow = members->getMemberNames().indexOf("Tom Becker");
        QVERIFY(tomRow >= 0);
        list.removeMemberFromChannel(
            group, members->data(members->index(tomRow), MembersModel::MemberIdRole).toUInt());
        QTRY_VERIFY_WITH_TIMEOUT(!members->getMemberNames().contains("Tom Becker"), 10000);
        QVERIFY(list.getIndexById(group) >= 0);

        // Removing oneself drops the channel; the row in its place is selected.
        const int row = list.getIndexById(group);
        const int ownRow = members->getMemberNames().indexOf("Adam Admin");
        QSignalSpy switched(&list, &ChannelListModel::switchToChannel);
        list.removeMemberFromChannel(
            group, members->data(members->index(ownRow), MembersModel::MemberIdRole).toUInt());
        QVERIFY(switched.wait(10000));
        QCOMPARE(list.getIndexById(group), -1);
        const uint next = list.rowCount() == 0 ? ChannelListModel::noChannel
            : row >= list.rowCount() ? list.data(list.index(0), ContactsModel::IdentifiersRole).toUInt()
                                     : list.data(list.index(row), ContactsModel::IdentifiersRole).toUInt();
        QCOMPARE(switched.last().at(0).toUInt(), next);

        // Renaming a direct message is refused; removing it drops it.
        QSignalSpy failed(&list, &ChannelListModel::error);
        list.renameChannel(cora, "Cora");
        QVERIFY(failed.wait(10000));
        QCOMPARE(failed.last().at(0).toString(), "A direct message has no name of its own.");
        list.removeChannel(cora);
        QTRY_COMPARE_WITH_TIMEOUT(list.getIndexById(cora), -1, 10000);
    }
};

QTEST_MAIN(TestChatChannels)
#include "tst_chatchannels.moc"
