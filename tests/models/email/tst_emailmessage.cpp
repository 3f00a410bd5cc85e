/*
 * Checks EmailMessage without sending anything: what is put in through its add, set and remove
 * methods is read back from its lists or from params(), the form fields made for the request. The
 * containers return their keys sorted, so the expected lists are in key order and not in the order
 * of adding. The last test looks at the configuration enum from QML and needs registerQmlTypes to
 * run before the QML is created.
 */
#include "application/Application.h"
#include "common/QmlObject.h"
#include "models/email/EmailMessage.h"

#include <QQmlEngine>
#include <QTest>

// The e-mail message as a value: recipients, attachments, links and the
// form fields it becomes; its configuration type as QML sees it.
class TestEmailMessage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recipients()
    {
        EmailMessage message;
        message.addRecipient(QStringLiteral("a@x.com"), EmailMessage::To);
        message.addRecipient(QStringLiteral("b@x.com"), EmailMessage::Cc);
        message.addRecipient(QStringLiteral("c@x.com"), EmailMessage::Bcc);
        // A number outside the enum counts as To, both when adding here and when reading the list
        // back below.
        message.addRecipient(QStringLiteral("d@x.com"), EmailMessage::RecipientType(7)); // To
        message.addRecipient(QStringLiteral("a@x.com"), EmailMessage::Cc);               // duplicates kept
        QCOMPARE(message.recipients(EmailMessage::To), QStringList({ "a@x.com", "d@x.com" }));
        QCOMPARE(message.recipients(EmailMessage::RecipientType(9)), QStringList({ "a@x.com", "d@x.com" }));
        QCOMPARE(message.recipients(EmailMessage::Cc), QStringList({ "b@x.com", "a@x.com" }));
        message.removeRecipient(QStringLiteral("A@x.com")); // exact text only
        QCOMPARE(message.recipients(EmailMessage::Cc).size(), 2);
        // Takes the address out of each list that holds it, here To and Cc, and leaves the others
        // alone.
        message.removeRecipient(QStringLiteral("a@x.com"));
        QCOMPARE(message.recipients(EmailMessage::To), QStringList({ "d@x.com" }));
        QCOMPARE(message.recipients(EmailMessage::Cc), QStringList({ "b@x.com" }));
        QCOMPARE(message.recipients(EmailMessage::Bcc), QStringList({ "c@x.com" }));
    }

    void attachmentNames_data()
    {
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QStringList>("stored");
        QTest::newRow("free") << QStringList { "a.pdf", "b.pdf" } << QStringList { "a.pdf", "b.pdf" };
        // The first file keeps its plain name and later ones are numbered from 1. The numbered
        // names come first in the expected list because "(" sorts before ".".
        QTest::newRow("three scans") << QStringList { "scan.pdf", "scan.pdf", "scan.pdf" }
                                     << QStringList { "scan(1).pdf", "scan(2).pdf", "scan.pdf" };
        // The number goes before the first dot, so the whole ending tar.gz survives.
        QTest::newRow("complete suffix") << QStringList { "data.tar.gz", "data.tar.gz" }
                                         << QStringList { "data(1).tar.gz", "data.tar.gz" };
        // Without a dot the number goes at the end and a dot follows it, with nothing after.
        QTest::newRow("no dot") << QStringList { "README", "README" }
                                << QStringList { "README", "README(1)." };
        // The %1 is part of the file name. Putting the number in with QString::arg on the name
        // itself would replace it.
        QTest::newRow("percent sign kept") << QStringList { "50%1.pdf", "50%1.pdf" }
                                           << QStringList { "50%1(1).pdf", "50%1.pdf" };
        // Names that differ only in case are different names, so neither gets a number.
        QTest::newRow("case counts") << QStringList { "Scan.pdf", "scan.pdf" }
                                     << QStringList { "Scan.pdf", "scan.pdf" };
        // scan(1).pdf is already taken by a real file, so the second scan.pdf moves on to 2.
        QTest::newRow("taken number skipped") << QStringList { "scan(1).pdf", "scan.pdf", "scan.pdf" }
                                              << QStringList { "scan(1).pdf", "scan(2).pdf", "scan.pdf" };
    }

    void attachmentNames()
    {
        QFETCH(QStringList, added);
        QFETCH(QStringList, stored);
        EmailMessage message;
        // Each file's content is its position, 0, 1, 2, which tells later which one is stored
        // under a name.
        for (int i = 0; i < added.size(); ++i)
            message.addFile(added.at(i), QByteArray::number(i));
        QCOMPARE(message.files().keys(), stored);
        // Never replaced: the first file keeps its bytes.
        QCOMPARE(message.files().value(added.first()).toByteArray(), QByteArray("0"));
    }

    void fieldsAndLinks()
    {
        EmailMessage message;
        HttpParams params = message.params();
        // These three fields are present even in a new message; the others appear once they have a
        // value.
        QCOMPARE(params.keys(), QStringList({ "body", "subject", "type" }));
        QCOMPARE(params.value("type").toString(), QStringLiteral("General"));
        QCOMPARE(params.value("subject").toString(), QString(""));
        // An empty subject must still be an empty text and not a null one, which isNull tells
        // apart.
        QVERIFY(!params.value("subject").isNull());

        message.setEmailConfigType(EmailMessage::Invoicing);
        message.setCompanyId(DB::ForeignKey(QStringLiteral("17")));
        message.addRecipient(QStringLiteral("a@x.com"), EmailMessage::Cc);
        message.addRecipient(QStringLiteral("b@x.com"), EmailMessage::Cc);
        message.addUrl(QStringLiteral("https://x/1"), QStringLiteral("One"));
        // The name of this link is the address of the first one, so removing by name would take it
        // out too.
        message.addUrl(QStringLiteral("https://x/2"), QStringLiteral("https://x/1"));
        // The same link under another name is kept as a separate entry, which makes three.
        message.addUrl(QStringLiteral("https://x/1"), QStringLiteral("Again"));
        params = message.params();
        QCOMPARE(params.keys(), QStringList({ "body", "cc", "companyId", "subject", "type", "urls" }));
        QCOMPARE(params.value("type").toString(), QStringLiteral("Invoicing"));
        QCOMPARE(params.value("cc").toString(), QStringLiteral("a@x.com,b@x.com"));
        QCOMPARE(params.value("companyId").toUInt(), 17u);
        QCOMPARE(params.value("urls").toList().size(), 3);

        // removeUrl matches the link, not its name.
        message.removeUrl(QStringLiteral("https://x/1"));
        QCOMPARE(message.urls().size(), 1);
        QCOMPARE(message.urls().first().toMap().value("name").toString(), QStringLiteral("https://x/1"));

        // A key of 0 counts as no company, so the field disappears instead of being sent as 0.
        message.setCompanyId(DB::ForeignKey(QStringLiteral("0")));
        QVERIFY(!message.params().contains("companyId"));
    }

    void qmlSeesTheTypes()
    {
        Application::registerQmlTypes();
        QQmlEngine engine;
        auto object = createQmlObject(engine,
            "import QtQml\nimport ferrow.enums\nQtObject {\n"
            "  property int general: EmailConfigType.General\n"
            "  property int settlements: EmailConfigType.Settlements\n"
            "  property int invoicing: EmailConfigType.Invoicing\n}\n");
        QVERIFY(object);
        // The numbers are checked as well as the names, because QML code holds these values as
        // plain ints.
        QCOMPARE(object->property("general").toInt(), 0);
        QCOMPARE(object->property("settlements").toInt(), 2);
        QCOMPARE(object->property("invoicing").toInt(), 3);
        QString error;
        // The type is there for its enum values; creating an object of it has to fail with the
        // registered reason.
        QVERIFY(!createQmlObject(engine, "import QtQml\nimport ferrow.enums\nEmailConfigType {}\n", &error));
        QVERIFY2(error.contains(QStringLiteral("Error: only enums")), qPrintable(error));
        // The conversion to a name works because the enum is known to Qt's meta-object system.
        QCOMPARE(QVariant::fromValue(EmailMessage::Settlements).toString(), QStringLiteral("Settlements"));
    }
};

QTEST_MAIN(TestEmailMessage)
#include "tst_emailmessage.moc"
