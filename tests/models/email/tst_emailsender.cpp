/*
 * Messages go through an EmailSender to a local service, and the tests compare the reports that
 * come back with what the service's mail sink holds. One session is started before the first test
 * and shared by the rest, so the sink is emptied ahead of each of them. A test builds an
 * EmailMessage and hands it to sendAll(), which blocks until the reports are in; what arrived is
 * then read from the sink. That order matters: the sink says nothing reliable before sendAll() has
 * returned.
 */
#include "common/SessionFixture.h"
#include "models/email/EmailSender.h"
#include "models/email/SendEmailResult.h"

#include <QCryptographicHash>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <memory>

// E-mail handed to the local service, read back from its mail sink: the
// fields as sent, attachments, send numbers and every refusal.
class TestEmailSender : public QObject
{
    Q_OBJECT

private:
    // Set in initTestCase() and shared from then on; the tests reach the server and the tenant
    // through it.
    std::unique_ptr<SessionFixture> session;

    // An empty errorText means the message went out, and id is then its send number. A refused
    // message has the reason in errorText and the id 0.
    struct Report
    {
        QString errorText;
        int id = 0;
    };

    // Sends each message and waits for all reports, in the order they came.
    QList<Report> sendAll(const QList<EmailMessage> &messages, QList<int> *numbers = nullptr)
    {
        // A new sender per call: sendNumbers() expects numbering to begin at 1 whatever ran before
        // it.
        EmailSender sender;
        QList<Report> reports;
        // A real event loop: the upload goes to the network thread in small
        // pieces, each one a round trip through this loop.
        QEventLoop loop;
        // Connected before the first send(), so that a refusal reported from inside send() is
        // recorded as well.
        connect(&sender, &EmailSender::finished, this, [&](const SendEmailResult &result) {
            reports.append({ result.errorText, result.id });
            if (reports.size() == messages.size())
                loop.quit();
        });
        for (const EmailMessage &message : messages) {
            // The number is known at once, while the result comes by signal. So numbers follows
            // the order of messages, and reports follows the order of completion.
            const int number = sender.send(message);
            if (numbers)
                numbers->append(number);
        }
        // After 20 seconds the wait is given up and the list comes back shorter than messages,
        // which a comparison of its size shows. With the loop as context, the timer cannot fire
        // once this call has returned.
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        // quit() does nothing to a loop that is not running yet. Had the last report come during
        // send(), exec() would sit there until the time limit.
        if (reports.size() < messages.size())
            loop.exec();
        return reports;
    }

    // The smallest message the tests send: one recipient, nothing else. The address is passed on
    // as it is, which sendNumbers() and refusals() use to build bad ones.
    static EmailMessage to(const QString &address)
    {
        EmailMessage message;
        message.addRecipient(address, EmailMessage::To);
        return message;
    }

    QVariantMap lastSent()
    {
        // With nothing in the sink the map is empty, so a test fails on its comparisons instead of
        // calling last() on an empty list.
        const QVariantList items = session->server().sinkEntries(QStringLiteral("email"));
        return items.isEmpty() ? QVariantMap() : items.last().toMap();
    }

private Q_SLOTS:
    void initTestCase()
    {
        session = std::make_unique<SessionFixture>();
        // When this check fails, Qt Test skips the test functions, so none of them runs without a
        // session.
        QVERIFY2(session->start(), qPrintable(session->error()));
    }

    // Qt Test calls this before each data row too, so a row of refusals() cannot see mail left by
    // another.
    void init() { session->server().clearSinks(); }

    void fieldsAsSent()
    {
        EmailMessage message;
        message.setEmailConfigType(EmailMessage::Settlements);
        message.addRecipient(QStringLiteral("pay@example.com"), EmailMessage::To);
        message.addRecipient(QStringLiteral("a@example.com"), EmailMessage::Cc);
        message.addRecipient(QStringLiteral("b@example.com"), EmailMessage::Cc);
        // The key "0" counts as no company: the message is accepted, and the field list below has
        // no companyId. Compare the key "17" in refusals(), which is looked up and refused.
        message.setCompanyId(DB::ForeignKey(QStringLiteral("0")));
        message.addUrl(QStringLiteral("https://example.com/s/1"), QStringLiteral("Settlement 1"));
        const QList<Report> reports = sendAll({ message });
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports.at(0).errorText, QString());

        const QVariantMap sent = lastSent();
        QCOMPARE(sent.value("type").toString(), QStringLiteral("Settlements"));
        QCOMPARE(sent.value("to").toStringList(), QStringList({ "pay@example.com" }));
        QCOMPARE(sent.value("cc").toStringList(), QStringList({ "a@example.com", "b@example.com" }));
        // A missing field would also read as an empty string here. Only the field list below tells
        // an empty subject or body from one that was not sent.
        QCOMPARE(sent.value("subject").toString(), QString());
        QCOMPARE(sent.value("body").toString(), QString());
        // No "bcc" and no "companyId" field at all; empty subject and body are sent.
        QCOMPARE(sent.value("fields").toStringList(),
            QStringList({ "body", "cc", "subject", "to", "type", "urls" }));
        QVERIFY(!sent.contains("companyId"));
        const QVariantMap link = sent.value("urls").toList().value(0).toMap();
        QCOMPARE(link.value("url").toString(), QStringLiteral("https://example.com/s/1"));
        QCOMPARE(link.value("name").toString(), QStringLiteral("Settlement 1"));
        QCOMPARE(sent.value("files").toList().size(), 0); // still multipart, fields only
        QCOMPARE(sent.value("tenantId").toString(), session->tenant());
    }

    void attachmentsKeepTheirNames()
    {
        EmailMessage message = to(QStringLiteral("a@example.com"));
        // The second and third scans are both 6 bytes long, so size alone could not show them
        // swapped; the hash comparison below does.
        const QList<QByteArray> scans { "first scan", "second", "third!" };
        for (const QByteArray &bytes : scans)
            message.addFile(QStringLiteral("scan.pdf"), bytes);
        message.setSubject(QStringLiteral("Scans"));
        message.setBody(QStringLiteral("Three pages\nattached"));
        QCOMPARE(sendAll({ message }).value(0).errorText, QString());
        const QVariantMap sent = lastSent();
        QCOMPARE(sent.value("subject").toString(), QStringLiteral("Scans"));
        QCOMPARE(sent.value("body").toString(), QStringLiteral("Three pages\nattached"));
        const QVariantList files = sent.value("files").toList();
        QCOMPARE(files.size(), 3);
        // Three files named scan.pdf: the first keeps its name, the next two get (1) and (2). The
        // lists are in name order, and "(" sorts before ".", so the first scan is expected last.
        const QStringList names { "scan(1).pdf", "scan(2).pdf", "scan.pdf" };
        const QList<QByteArray> bytes { scans[1], scans[2], scans[0] };
        for (int i = 0; i < 3; ++i) {
            const QVariantMap file = files.at(i).toMap();
            QCOMPARE(file.value("name").toString(), names.at(i));
            QCOMPARE(file.value("type").toString(), QStringLiteral("application/pdf"));
            QCOMPARE(file.value("size").toInt(), bytes.at(i).size());
            QCOMPARE(file.value("sha256").toString(),
                QString::fromLatin1(
                    QCryptographicHash::hash(bytes.at(i), QCryptographicHash::Sha256).toHex()));
        }
    }

    void sendNumbers()
    {
        // Placed between two good messages to show that a refusal uses up a number and does not
        // stop the message after it.
        EmailMessage bad = to(QStringLiteral("not an address"));
        QList<int> numbers;
        const QList<Report> reports = sendAll(
            { to(QStringLiteral("a@example.com")), bad, to(QStringLiteral("b@example.com")) }, &numbers);
        // The refused message has number 2, although its report carries the id 0.
        QCOMPARE(numbers, QList<int>({ 1, 2, 3 }));
        QCOMPARE(reports.size(), 3);
        QList<int> ids;
        int failures = 0;
        for (const Report &report : reports) {
            if (report.errorText.isEmpty())
                ids.append(report.id);
            else {
                ++failures;
                QCOMPARE(report.id, 0);
            }
        }
        // Reports may come in any order, so the ids are sorted before they are compared with 1 and
        // 3.
        std::sort(ids.begin(), ids.end());
        QCOMPARE(ids, QList<int>({ 1, 3 }));
        QCOMPARE(failures, 1);
    }

    void refusals_data()
    {
        // The kind picks the case in refusals(). Kind 0 has no case there, because its message is
        // made without a recipient from the start.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("no recipient") << 0 << "The message has no recipient.";
        QTest::newRow("two addresses in one")
            << 1 << "\"a@example.com b@example.com\" in \"to\" is not an e-mail address.";
        QTest::newRow("line break in address") << 2 << "The field \"bcc\" may not hold a line break.";
        QTest::newRow("line break in subject") << 3 << "The subject may not hold a line break.";
        QTest::newRow("company of nobody") << 4 << "There is no company 17.";
        QTest::newRow("unknown type") << 5 << "\"\" is not an e-mail configuration type.";
        QTest::newRow("over 25 MB") << 6 << "The attachments are larger than 25 MB.";
    }

    void refusals()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        // Apart from kind 0, each row starts from a message that could be sent and spoils one
        // thing, so the expected text can only come from that.
        EmailMessage email = kind == 0 ? EmailMessage() : to(QStringLiteral("a@example.com"));
        switch (kind) {
        case 1:
            email = to(QStringLiteral("a@example.com b@example.com"));
            break;
        case 2:
            // The line break would start a header line of its own in a mail. The refusal names the
            // field, not the address.
            email.addRecipient(QStringLiteral("x@example.com\r\nBcc: all@example.com"), EmailMessage::Bcc);
            break;
        case 3:
            email.setSubject(QStringLiteral("Hello\nBcc: all@example.com"));
            break;
        case 4:
            email.setCompanyId(DB::ForeignKey(QStringLiteral("17")));
            break;
        case 5:
            // A value cast from outside the named types has no name to show, which is why the
            // expected text begins with empty quotes.
            email.setEmailConfigType(EmailMessage::EmailConfigType(7));
            break;
        case 6:
            // One byte over the limit: 25 * 1024 * 1024 + 1 = 26214401.
            email.addFile(QStringLiteral("big.bin"), QByteArray(25 * 1024 * 1024 + 1, 'x'));
            break;
        }
        const QList<Report> reports = sendAll({ email });
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports.at(0).errorText, message);
        QCOMPARE(reports.at(0).id, 0);
        // A report with an error is not enough; nothing may have reached the service either.
        QVERIFY(session->server().sinkEntries(QStringLiteral("email")).isEmpty());
    }
};

QTEST_MAIN(TestEmailSender)
#include "tst_emailsender.moc"
