/*
 * Checks the recipient list of a bulk e-mail and the run that sends it through a local service.
 * The first half fills an EmailContactsListModel by hand, from a saved file or from the service's
 * records, and looks at rows and signals. The second half calls sendMessage, waits for finished,
 * and compares the model's signals and progress with the mail the service recorded. One session is
 * started for the whole class and shared by the tests, so init empties the recorded mail before
 * each of them.
 */
#include "application/Application.h"
#include "common/SessionFixture.h"
#include "models/email/EmailAttachmentsListModel.h"
#include "models/email/EmailContactsListModel.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

// The recipients of a bulk e-mail and the run that mails them, one e-mail
// per recipient, read back from the local service's mail sink.
class TestEmailContactsListModel : public QObject
{
    Q_OBJECT

private:
    // Created in initTestCase and kept until the test object is destroyed; init and sent()
    // dereference it without a check.
    std::unique_ptr<SessionFixture> session;

    QVariantList sent() { return session->server().sinkEntries(QStringLiteral("email")); }

    // Gives one text per recorded mail. A mail with two recipients would become "a,b" as a single
    // entry, so comparing with a list of plain addresses also proves that recipients don't share a
    // mail.
    static QStringList to(const QVariantList &entries)
    {
        QStringList addresses;
        for (const QVariant &entry : entries)
            addresses.append(entry.toMap().value(QStringLiteral("to")).toStringList().join(QLatin1Char(',')));
        return addresses;
    }

    // Runs and waits for the run's end.
    static bool run(EmailContactsListModel &model, const QString &subject = QStringLiteral("Subject"))
    {
        // The spy has to be connected before sendMessage, so that no signal of the run is missed.
        QSignalSpy finished(&model, &EmailContactsListModel::finished);
        model.sendMessage(subject, QStringLiteral("Body"));
        // QSignalSpy::wait counts only signals that arrive while it waits. The model therefore has
        // to emit finished from the event loop, even for an empty list; emitted inside sendMessage
        // it would leave this waiting for the full 30 seconds and return false.
        return finished.wait(30000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        Application::registerQmlTypes();
        session = std::make_unique<SessionFixture>();
        // A failure in initTestCase makes Qt Test skip the test functions, so none of them runs
        // without a service.
        QVERIFY2(session->start(), qPrintable(session->error()));
    }

    // Qt Test calls this before each test function and each data row.
    void init() { session->server().clearSinks(); }

    void addContact_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("log");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("message");
        QTest::newRow("new address") << "b@example.com" << "Bea" << true << 2 << "";
        // An empty address is dropped without a message, even though logging is on.
        QTest::newRow("empty address") << "" << "Nobody" << true << 1 << "";
        // Addresses are compared without regard to case, but the message repeats the text as it
        // was entered.
        QTest::newRow("duplicate in capitals")
            << "A@EXAMPLE.COM" << "" << true << 1 << "Email A@EXAMPLE.COM is already in list!";
        // With log off the duplicate is still refused; just the message is left out.
        QTest::newRow("duplicate not logged") << "a@Example.com" << "Ann" << false << 1 << "";
    }

    void addContact()
    {
        QFETCH(QString, email);
        QFETCH(QString, name);
        QFETCH(bool, log);
        QFETCH(int, rows);
        QFETCH(QString, message);
        EmailContactsListModel model;
        // Added before the spies exist, so they count the signals of the second call alone.
        model.addContact(QStringLiteral("a@example.com"));
        QSignalSpy messages(&model, &EmailContactsListModel::message);
        QSignalSpy errors(&model, &EmailContactsListModel::error);
        model.addContact(email, name, log);
        QCOMPARE(model.rowCount(), rows);
        QCOMPARE(messages.count(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QCOMPARE(messages.at(0).at(0).toString(), message);
        QCOMPARE(errors.count(), 0);
    }

    void rowsShowTheNameOverTheAddress()
    {
        EmailContactsListModel model;
        model.addContact(QStringLiteral("a@example.com"), QStringLiteral("Ann Lee"));
        // A name equal to the address must not show the same text twice, so the second line stays
        // empty, as it does for a contact without a name.
        model.addContact(QStringLiteral("b@example.com"), QStringLiteral("b@example.com"));
        model.addEmail(QStringLiteral("c@example.com"));
        const auto text = [&](int row, int role) { return model.data(model.index(row), role).toString(); };
        QCOMPARE(text(0, ListMenuItemsModel::TextRole), "Ann Lee");
        QCOMPARE(text(0, ListMenuItemsModel::ExtraTextRole), "a@example.com");
        QCOMPARE(text(1, ListMenuItemsModel::TextRole), "b@example.com");
        QCOMPARE(text(1, ListMenuItemsModel::ExtraTextRole), "");
        QCOMPARE(text(2, ListMenuItemsModel::TextRole), "c@example.com");
        QCOMPARE(text(2, ListMenuItemsModel::ExtraTextRole), "");
        QVERIFY(!model.data(model.index(0), ListMenuItemsModel::ValueRole).isValid());
    }

    void theLimitComesAfterTheDuplicateTest()
    {
        EmailContactsListModel model;
        // Fills the list to the limit with r0 to r999.
        for (int i = 0; i < EmailContactsListModel::maximumContacts; ++i)
            model.addContact(QStringLiteral("r%1@example.com").arg(i));
        QSignalSpy messages(&model, &EmailContactsListModel::message);
        QSignalSpy errors(&model, &EmailContactsListModel::error);
        // R7 matches r7, so the full list answers with the duplicate message and not with the
        // error. Testing the limit first would turn this into an error.
        model.addEmail(QStringLiteral("R7@example.com"));
        QCOMPARE(messages.count(), 1);
        QCOMPARE(errors.count(), 0);
        model.addEmail(QStringLiteral("new@example.com"));
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0).at(0).toString(), "Maximum elements in list: 1000!");
        QCOMPARE(model.rowCount(), 1000);
    }

    void saveAndOpenKeepAThousand()
    {
        QTemporaryDir folder;
        const QString big = folder.filePath(QStringLiteral("big.ini"));
        {
            // The inner block matters: QSettings writes the file when it is destroyed, which has
            // to happen before openList reads it.
            QSettings file(big, QSettings::IniFormat);
            file.beginWriteArray(QStringLiteral("contacts"));
            // 200 entries more than the list can hold.
            for (int i = 0; i < 1200; ++i) {
                file.setArrayIndex(i);
                file.setValue(QStringLiteral("Email"), QStringLiteral("p%1@example.com").arg(i));
                file.setValue(QStringLiteral("Name"), QStringLiteral("P %1").arg(i));
            }
            file.endArray();
        }
        EmailContactsListModel model;
        model.addEmail(QStringLiteral("before@example.com"));
        QSignalSpy errors(&model, &EmailContactsListModel::error);
        QSignalSpy messages(&model, &EmailContactsListModel::message);
        model.openList(big);
        QCOMPARE(model.rowCount(), 1000);
        QCOMPARE(errors.count() + messages.count(), 0);
        QCOMPARE(model.data(model.index(0), ListMenuItemsModel::TextRole).toString(), "P 0");
        QCOMPARE(model.data(model.index(999), ListMenuItemsModel::ExtraTextRole).toString(), "p999@example.com");

        const QString saved = folder.filePath(QStringLiteral("saved.ini"));
        model.saveList(QUrl::fromLocalFile(saved));
        // A second model, so its rows can only come from the saved file.
        EmailContactsListModel reopened;
        reopened.openList(saved);
        QCOMPARE(reopened.rowCount(), 1000);
        QCOMPARE(reopened.data(reopened.index(5), ListMenuItemsModel::TextRole).toString(), "P 5");

        // An empty list saves as an empty array and opens as an empty list.
        EmailContactsListModel empty;
        // Written over the file that held a thousand contacts, so the old array size has to be
        // replaced as well.
        empty.saveList(QUrl::fromLocalFile(saved));
        QCOMPARE(QSettings(saved, QSettings::IniFormat).value(QStringLiteral("contacts/size")).toInt(), 0);
        // The model still holds a thousand rows here; opening an empty list has to clear them.
        reopened.openList(saved);
        QCOMPARE(reopened.rowCount(), 0);
    }

    void addAllOfAKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("address");
        // Demo records: the driver Maria Lopez, the customer O'Brien Hauling
        // (its billing address).
        QTest::newRow("drivers") << "drivers" << "maria.lopez@example.com";
        QTest::newRow("customers") << "customers" << "ap@obrienhauling.example.com";
    }

    void addAllOfAKind()
    {
        QFETCH(QString, kind);
        QFETCH(QString, address);
        EmailContactsListModel model;
        // Upper case, so the record from the service matches only if case is ignored.
        model.addEmail(address.toUpper()); // listed already: skipped silently
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy messages(&model, &EmailContactsListModel::message);
        if (kind == "drivers")
            model.addAllDrivers();
        else
            model.addAllCustomers();
        // The records arrive through the event loop. The wait succeeds only if at least one row is
        // added, so a kind whose sole record was the one already listed would fail here.
        QVERIFY(inserted.wait());
        QCOMPARE(messages.count(), 0);
        int found = 0;
        for (int row = 0; row < model.rowCount(); ++row) {
            // An address stands in the first text when there is no separate name and in the second
            // otherwise, so both are joined before searching.
            const QString listed = model.data(model.index(row), ListMenuItemsModel::TextRole).toString()
                + model.data(model.index(row), ListMenuItemsModel::ExtraTextRole).toString();
            QVERIFY(!listed.isEmpty());
            if (listed.contains(address, Qt::CaseInsensitive))
                ++found;
        }
        // One match is the row added by hand. Two would mean that the service's record was added
        // beside it.
        QCOMPARE(found, 1);
    }

    void oneEmailPerRecipientWithEveryAttachment()
    {
        EmailContactsListModel model;
        model.addContact(QStringLiteral("one@example.com"), QStringLiteral("One"));
        model.addContact(QStringLiteral("two@example.com"));
        model.attachmentsModel()->addAttachment(QStringLiteral("a.pdf"), QByteArray("%PDF-1.4 a"), 0);
        // Same name, other bytes: both files have to reach the mail, which the size of 2 below
        // confirms. The link travels separately, under "urls".
        model.attachmentsModel()->addAttachment(QStringLiteral("a.pdf"), QByteArray("%PDF-1.4 b"), 0);
        model.attachmentsModel()->addAttachment(
            QStringLiteral("Settlement"), QStringLiteral("https://files.example.com/s/1.pdf"), 2048);
        QSignalSpy sentSpy(&model, &EmailContactsListModel::emailSent);
        QSignalSpy messages(&model, &EmailContactsListModel::message);
        QSignalSpy progress(&model, &EmailContactsListModel::progressChanged);
        QVERIFY(run(model));
        // emailSent and the closing message belong to the run as a whole, not to each recipient,
        // so two mails still give one signal.
        QCOMPARE(sentSpy.count(), 1);
        QCOMPARE(messages.last().at(0).toString(), "Email has been sent successfully.");
        QCOMPARE(model.progress(), 2);
        QCOMPARE(model.progressMaximum(), 2);
        const QVariantList entries = sent();
        // The mails go out in list order.
        QCOMPARE(to(entries), QStringList({ "one@example.com", "two@example.com" }));
        for (const QVariant &entry : entries) {
            const QVariantMap mail = entry.toMap();
            QCOMPARE(mail.value(QStringLiteral("subject")).toString(), "Subject");
            QCOMPARE(mail.value(QStringLiteral("files")).toList().size(), 2);
            QCOMPARE(mail.value(QStringLiteral("urls")).toList().size(), 1);
        }
    }

    void failuresAreReportedOncePerText()
    {
        // The service refuses an address that is not one: the second and the
        // fourth fail with one text each, the last one goes out.
        EmailContactsListModel model;
        // The bad addresses stand between good ones, so the test also shows that a failure doesn't
        // stop the run.
        for (const char *address : { "a@example.com", "not-an-address", "b@example.com", "also bad", "c@example.com" })
            model.addEmail(QString::fromLatin1(address));
        QSignalSpy errors(&model, &EmailContactsListModel::error);
        QSignalSpy sentSpy(&model, &EmailContactsListModel::emailSent);
        QVERIFY(run(model));
        // One failed recipient is enough to withhold emailSent for the run, although three mails
        // went out.
        QCOMPARE(sentSpy.count(), 0);
        QCOMPARE(errors.count(), 1);
        // The failures are gathered and reported in a single error signal, one line for each
        // different text.
        const QStringList texts = errors.at(0).at(0).toString().split(QLatin1Char('\n'));
        QCOMPARE(texts.size(), 2);
        QVERIFY2(texts.at(0).contains("not-an-address"), qPrintable(texts.at(0)));
        QVERIFY2(texts.at(1).contains("also bad"), qPrintable(texts.at(1)));
        // Progress counts accepted mails: 5 recipients less 2 refused leaves 3.
        QCOMPARE(model.progress(), 3);
        QCOMPARE(to(sent()), QStringList({ "a@example.com", "b@example.com", "c@example.com" }));
    }

    void cancelStopsAfterTheEmailUnderWay()
    {
        EmailContactsListModel model;
        for (int i = 1; i <= 5; ++i)
            model.addEmail(QStringLiteral("c%1@example.com").arg(i));
        // Once the first is accepted and the second handed to the service.
        connect(&model, &EmailContactsListModel::progressChanged, &model, [&model] {
            // Progress reaches 1 when the first mail is accepted, before the second has been
            // handed over. Two zero timers, one inside the other, put the cancel two turns of the
            // event loop later; cancelling right here could stop the run after one mail.
            if (model.progress() == 1)
                QTimer::singleShot(0, &model, [&model] {
                    QTimer::singleShot(0, &model, [&model] { model.cancelSending(); });
                });
        });
        QSignalSpy sentSpy(&model, &EmailContactsListModel::emailSent);
        QVERIFY(run(model));
        // A cancelled run still reports emailSent, since nothing in it failed. The second mail,
        // already under way, is completed and counted, and the other three are not started.
        QCOMPARE(sentSpy.count(), 1);
        QCOMPARE(model.progress(), 2);
        QCOMPARE(to(sent()), QStringList({ "c1@example.com", "c2@example.com" }));
    }

    void aSecondSendDuringARunStartsNothing()
    {
        EmailContactsListModel model;
        model.addEmail(QStringLiteral("x@example.com"));
        model.addEmail(QStringLiteral("y@example.com"));
        QSignalSpy finished(&model, &EmailContactsListModel::finished);
        model.sendMessage(QStringLiteral("First"), QString());
        // Called while the first run is still going, because no event loop has run in between. The
        // call is ignored, not queued: there are two mails, not four, and both carry the first
        // subject.
        model.sendMessage(QStringLiteral("Second"), QString());
        QVERIFY(finished.wait(30000));
        // A duplicate added during the run does not end it.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(to(sent()), QStringList({ "x@example.com", "y@example.com" }));
        for (const QVariant &entry : sent())
            QCOMPARE(entry.toMap().value(QStringLiteral("subject")).toString(), "First");
    }

    void anEmptyListEndsAtOnce()
    {
        EmailContactsListModel model;
        // -1 stands for no run yet, which keeps it apart from the 0 of a run that has sent
        // nothing.
        QCOMPARE(model.progress(), -1);
        QSignalSpy errors(&model, &EmailContactsListModel::error);
        QSignalSpy messages(&model, &EmailContactsListModel::message);
        QSignalSpy sentSpy(&model, &EmailContactsListModel::emailSent);
        QVERIFY(run(model));
        QCOMPARE(model.progress(), 0);
        QCOMPARE(model.progressMaximum(), 0);
        // A run without recipients ends with finished alone: no error, no message and no
        // emailSent.
        QCOMPARE(errors.count() + messages.count() + sentSpy.count(), 0);
        QVERIFY(sent().isEmpty());
    }
};

QTEST_MAIN(TestEmailContactsListModel)
#include "tst_emailcontactslistmodel.moc"
