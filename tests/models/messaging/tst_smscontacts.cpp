/*
 * Drives the driver list, the group list and the recipient list through their public calls, then
 * reads the outcome from model roles, emitted errors and the requests logged by the local service.
 * The sign-in and one added driver, both made in initTestCase, serve the whole run, while the
 * tests build their own models. Rows and counters from the service arrive asynchronously, so the
 * tests wait for model signals before they look. Armed faults and held jobs live in the server
 * rather than in a model, so a test that sets one also uses it up or releases it.
 */
#include "SmsSeed.h"

#include "application/UiModules.h"
#include "common/DemoAccounts.h"
#include "common/EditRecordTestCase.h"
#include "common/RequestLog.h"
#include "models/messaging/PhoneContactsListModel.h"
#include "models/messaging/SmsDriverContactsModel.h"
#include "models/messaging/SmsGroupContactsModel.h"
#include "tools/timing/Timing.h"

#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The SMS contact lists (drivers with a phone, driver groups, unread
// counters that follow the service) and the recipient list of a bulk text,
// against the demo: Maria Lopez (+17735550142, two unread), Tom Becker (one
// unread), the group Regional, and Pat Ortiz of Regional, a driver the test
// keeps without a phone.
class TestSmsContacts : public EditRecordTestCase
{
    Q_OBJECT

    static int rowOf(const ContactsModel &model, const QString &name)
    {
        // The first match wins. -1 means not listed, which some tests expect and others rule out
        // with a check before they read the row.
        for (int row = 0; row < model.rowCount(); ++row)
            if (model.data(model.index(row), ContactsModel::NameRole).toString() == name)
                return row;
        return -1;
    }
    static QVariant value(const QAbstractItemModel &model, int row, int role)
    {
        // Taking the Qt base class lets the contact models and the recipient list share this
        // helper. An invalid QVariant converts to 0 or an empty string, so a comparison with 0
        // does not by itself prove that the row exists.
        return model.data(model.index(row, 0), role);
    }
    static QStringList numbers(const PhoneContactsListModel &model)
    {
        // TextRole is the contact's name if there is one and the formatted number if not, so the
        // result can mix both, as in "Pat", "+1 202 555 0144".
        QStringList list;
        for (int row = 0; row < model.rowCount(); ++row)
            list.append(value(model, row, ListMenuItemsModel::TextRole).toString());
        return list;
    }
    // Numbers the phone check takes: +1 312 555 1000 onwards.
    static QString validNumber(int n) { return QStringLiteral("+1312555%1").arg(1000 + n); }

private Q_SLOTS:
    void initTestCase()
    {
        EditRecordTestCase::initTestCase();
        QVERIFY(signInAs(DemoAccounts::admin));
        // The id comes as text and goes back as a number. An empty text would turn into 0 in
        // toInt(), so it is ruled out first.
        const QString regional = idByName("driver-groups", "Regional");
        QVERIFY(!regional.isEmpty());
        // The record has no phone number key at all. The driver list has to leave Pat out for
        // that, while the group list has to keep the name with an empty number.
        QVERIFY(!server()
                    .addRecords(tenant(), "drivers",
                        QVariantMap { { "firstName", "Pat" }, { "lastName", "Ortiz" }, { "type", "Company" },
                            { "groupIds", QVariantList { regional.toInt() } } })
                    .isEmpty());
    }

    void driversWithAPhoneAndTheirUnreadCounts()
    {
        SmsDriverContactsModel model;
        // dataChanged is taken as the sign that the counters are in. The checks of rows and counts
        // below all rest on this one wait.
        QSignalSpy counted(&model, &QAbstractItemModel::dataChanged);
        QVERIFY(counted.wait(10000));
        QCOMPARE(rowOf(model, "Pat Ortiz"), -1);
        const int maria = rowOf(model, "Maria Lopez");
        QVERIFY(maria >= 0);
        QCOMPARE(value(model, maria, ContactsModel::IdentifiersRole).toString(), SmsSeed::mariaPhone);
        QCOMPARE(value(model, maria, ContactsModel::UnitNumberRole).toString(), "101");
        QCOMPARE(value(model, maria, ContactsModel::UnreadCountRole).toUInt(), 2u);
        QCOMPARE(value(model, rowOf(model, "Tom Becker"), ContactsModel::UnreadCountRole).toUInt(), 1u);
        QCOMPARE(model.getIndexByPhoneNumber(SmsSeed::mariaPhone), maria);
        // Her number as typed elsewhere is not the one her record keeps.
        QCOMPARE(model.getIndexByPhoneNumber("773-555-0142"), -1);
        QCOMPARE(RequestLog::queries(server(), "text-messages/unread-count").constFirst().query(),
            "source=drivers");

        // A failed poll zeroes the counters; the next one comes 30 s (scaled) later.
        server().armFault("text-messages/unread-count", 400);
        // wait() returns at the next emission, not at one already recorded, so the two waits step
        // through two polls: Maria goes from 2 to 0 and back to 2. The fault has to be used up by
        // the first of them for the second to succeed.
        QVERIFY(counted.wait(10000));
        QCOMPARE(value(model, maria, ContactsModel::UnreadCountRole).toUInt(), 0u);
        QVERIFY(counted.wait(10000));
        QCOMPARE(value(model, maria, ContactsModel::UnreadCountRole).toUInt(), 2u);
    }

    void groupsByRunsOfNames()
    {
        SmsGroupContactsModel model;
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QVERIFY(reset.wait(10000));
        const int regional = rowOf(model, "Regional");
        QVERIFY(regional >= 0);
        const QStringList members = value(model, regional, ContactsModel::ContactNamesRole).toStringList();
        const QStringList phones = value(model, regional, ContactsModel::IdentifiersRole).toStringList();
        // Names and numbers are parallel lists: the same position in both is the same member. If a
        // member without a phone were dropped from one of them, the numbers after it would slip to
        // the wrong names.
        QCOMPARE(phones.size(), members.size());
        const qsizetype pat = members.indexOf("Pat Ortiz");
        QVERIFY(pat >= 0);
        QCOMPARE(phones.at(pat), QString());
        QCOMPARE(phones.at(members.indexOf("Maria Lopez")), SmsSeed::mariaPhone);
        // 3 is Maria's two unread plus Tom's one. The row is looked up anew at each try, so it may
        // move while the counters are still coming in.
        QTRY_COMPARE_WITH_TIMEOUT(
            value(model, rowOf(model, "Regional"), ContactsModel::UnreadCountRole).toUInt(), 3u, 10000);

        // Runs of names: "A", "A", "B", "A" are three rows.
        const auto member = [](const char *group, const char *name, const char *phone) {
            // The id is 1 in every entry, so only the group's name can split the rows.
            return QVariantMap { { "id", 1 }, { "name", group }, { "driverName", name },
                { "phoneNumber", phone } };
        };
        // Ann and Al are neighbours and share row 0. Bo breaks the run, so Ada opens row 2 instead
        // of joining them: members of one group must arrive side by side to land in one row.
        model.setMembers({ member("A", "Ann", "1"), member("A", "Al", "2"), member("B", "Bo", "3"),
            member("A", "Ada", "") });
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(
            value(model, 0, ContactsModel::ContactNamesRole).toStringList(), QStringList({ "Ann", "Al" }));
        // One empty string, not an empty list: Ada keeps her place without a phone.
        QCOMPARE(value(model, 2, ContactsModel::IdentifiersRole).toStringList(), QStringList({ "" }));
    }

    void addingOneByOne()
    {
        PhoneContactsListModel model;
        QSignalSpy errors(&model, &ListMenuItemsModel::error);
        model.addPhone("not a number");
        QCOMPARE(model.rowCount(), 0);
        model.addContact("2025550143", "Pat");
        model.addContact("2025550143", "Pat again");
        QCOMPARE(model.rowCount(), 1);
        // One error after three calls: the text that is no number was dropped silently, and the
        // repeated number was refused aloud. The number decides what is a repeat, so another name
        // does not help.
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.first().at(0).toString(), "Phone Number +1 202 555 0143 is already in list!");
        // A name shows with the formatted number; no name shows the number once.
        QCOMPARE(value(model, 0, ListMenuItemsModel::ExtraTextRole).toString(), "+1 202 555 0143");
        model.addPhone("2025550144");
        QCOMPARE(value(model, 1, ListMenuItemsModel::TextRole).toString(), "+1 202 555 0144");
        QCOMPARE(value(model, 1, ListMenuItemsModel::ExtraTextRole).toString(), QString());
        // A name equal to the formatted number is treated as no name, otherwise the row would show
        // the number twice.
        model.addContact("2025550145", "+1 202 555 0145");
        QCOMPARE(value(model, 2, ListMenuItemsModel::ExtraTextRole).toString(), QString());

        // Three rows are in by now. Without clearing them the loop would reach the limit early and
        // its last numbers would be refused.
        model.clearEverything();
        for (int n = 0; n < PhoneContactsListModel::maximumContacts; ++n)
            model.addPhone(validNumber(n));
        QCOMPARE(model.rowCount(), 1000);
        // This number is valid and new, so the limit is the only reason left to refuse it.
        model.addPhone("2025550146");
        QCOMPARE(model.rowCount(), 1000);
        QCOMPARE(errors.last().at(0).toString(), "Maximum elements in list: 1000!");
    }

    void driversOfAKindReplaceTheList()
    {
        PhoneContactsListModel model;
        model.addPhone("2025550143");
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        // The list is emptied within the call and filled by a later reset. wait() needs an
        // emission after it starts, so a signal sent while emptying cannot satisfy it.
        model.addAllOwnerOperators();
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(reset.wait(10000));
        QCOMPARE(RequestLog::queries(server(), "drivers/short-list").constLast().query(), "type=Owner");
        QVERIFY(numbers(model).contains("Aisha Khan"));
        QVERIFY(!numbers(model).contains("Maria Lopez"));
        QVERIFY(!numbers(model).contains("+1 202 555 0143"));
        model.addAll();
        QVERIFY(reset.wait(10000));
        QVERIFY(numbers(model).contains("Maria Lopez"));
        QVERIFY(!numbers(model).contains("Pat Ortiz"));
        // No type in the query asks for drivers of every kind. Pat stays out even then, for want
        // of a phone.
        QVERIFY(RequestLog::queries(server(), "drivers/short-list").constLast().query().isEmpty());
    }

    void savedListsReopenInE164()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("phone_contacts.ini");
        PhoneContactsListModel model;
        model.addContact("(202) 555-0143", "Pat");
        model.addPhone("202-555-0144");
        model.saveList(QUrl::fromLocalFile(file));
        {
            QSettings written(file, QSettings::IniFormat);
            QCOMPARE(written.value("contacts/size").toInt(), 2);
            // QSettings counts array entries from 1 in its keys, so the first contact is
            // contacts/1. Both were typed in national style, and the file holds the E.164 form.
            QCOMPARE(written.value("contacts/1/Phone").toString(), "+12025550143");
            QCOMPARE(written.value("contacts/1/Name").toString(), "Pat");
        }
        PhoneContactsListModel reopened;
        // Added first to show that opening a file replaces the list: this number is missing from
        // the result below.
        reopened.addPhone("2025550199");
        reopened.openList(file);
        QCOMPARE(numbers(reopened), QStringList({ "Pat", "+1 202 555 0144" }));
        QCOMPARE(value(reopened, 0, ListMenuItemsModel::ExtraTextRole).toString(), "+1 202 555 0143");

        // 1500 entries (one invalid, one repeated) keep the first 1000, silently.
        const QString big = dir.filePath("big.ini");
        {
            // The scope matters: QSettings writes its changes out when destroyed, so the file is
            // complete before openList reads it.
            QSettings settings(big, QSettings::IniFormat);
            settings.beginWriteArray("contacts");
            for (int n = 0; n < 1500; ++n) {
                settings.setArrayIndex(n);
                // Entry 1 fails the phone check and entry 2 repeats entry 0. Reaching 1000 rows
                // therefore takes entries 0 and 3 to 1001, which shows that the limit counts
                // accepted numbers and not entries read.
                settings.setValue("Phone",
                    n == 1       ? QStringLiteral("nonsense")
                        : n == 2 ? validNumber(0)
                                 : validNumber(n));
                settings.setValue("Name", QString());
            }
            settings.endArray();
        }
        QSignalSpy errors(&reopened, &ListMenuItemsModel::error);
        reopened.openList(big);
        QCOMPARE(reopened.rowCount(), 1000);
        QCOMPARE(errors.count(), 0);

        // A list that cannot be written is reported.
        QFile blocker(dir.filePath("blocked"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        reopened.saveList(QUrl::fromLocalFile(dir.filePath("blocked/list.ini")));
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.first().at(0).toString(), "Could not write the file to selected directory!");
    }

    void sendingToTheList()
    {
        PhoneContactsListModel model;
        QSignalSpy messages(&model, &PhoneContactsListModel::message);
        QSignalSpy errors(&model, &ListMenuItemsModel::error);
        QSignalSpy finished(&model, &PhoneContactsListModel::finished);
        model.addContact(SmsSeed::mariaPhone, "Maria Lopez");
        model.sendMessage("Yard closes at 6.");
        // Progress is 0 as soon as the send starts and -1 when none is running.
        QCOMPARE(model.progress(), 0);
        QVERIFY(finished.wait(10000));
        QCOMPARE(messages.last().at(0).toString(), "Text message has been sent successfully");
        QCOMPARE(model.progress(), -1);
        QCOMPARE(server().requestLog("send/sms").first().toMap().value("body").toMap().value("to").toList(),
            QVariantList({ "+17735550142" }));

        // With a second number the send goes to send/smsBulk, which runs as a job. Held jobs keep
        // it open until the cancel.
        model.addPhone("2025550143");
        QVERIFY(server().holdJobs(true));
        model.sendMessage("Held");
        QTRY_COMPARE_WITH_TIMEOUT(server().requestCount("send/smsBulk"), 1, 10000);
        model.cancelSending();
        // Two: one from the first send and one emitted within cancelSending() itself, as nothing
        // is awaited in between. A cancel adds no error either.
        QCOMPARE(finished.count(), 2);
        QCOMPARE(model.progress(), -1);
        QVERIFY(server().holdJobs(false));
        QCOMPARE(errors.count(), 0);
    }
};

QTEST_MAIN(TestSmsContacts)
#include "tst_smscontacts.moc"
