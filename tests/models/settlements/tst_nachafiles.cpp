/*
 * Drives NachaFilesModel against the test service and checks the rows it lists, the files it
 * writes and the text its finished signal carries. The helpers seed a company, a vendor and a
 * settlement and hand back ids, which the cases pass to loadModel; a row's address then goes to
 * downloadFile. An empty text in finished means success, otherwise it holds the error lines. Each
 * case builds its own model, but the service and the vendor counter are shared by the whole run.
 * Qt Test runs the slots in the order they are declared, so that order matters.
 */
#include "PayeePayTestCase.h"
#include "models/settlements/NachaFilesModel.h"

#include <QDir>
#include <QTemporaryDir>

// The NACHA files of stored settlements against the local service: one
// file per invoicing company, the service's error lines, saving under a
// valid name, downloads refused or of another scheme, and cancelling.
// Each case seeds its companies, vendors and settlements.
class TestNachaFiles : public PayeePayTestCase
{
    Q_OBJECT

    int seeded = 0;

    // Without `bank` the vendor has no routing or account number, which makes its settlement yield
    // an error line instead of a payment.
    QString vendor(bool bank)
    {
        // The counter goes up before it is used, so the names run "NACHA vendor 1", "NACHA vendor
        // 2" and do not repeat within a run.
        QVariantMap record { { "name", QStringLiteral("NACHA vendor %1").arg(++seeded) } };
        if (bank)
            record.insert({ { "routing", "071000013" }, { "accountNumber", "12345678" } });
        return seedOne("vendors", record);
    }
    // An empty vendorId is accepted on purpose: errorsOnly seeds a settlement without a vendor
    // that way.
    QString settlement(const QString &companyId, const QString &vendorId, double total)
    {
        return seedOne("settlements",
            { { "date", QDate::currentDate().toString(Qt::ISODate) },
                { "invoicingCompanyId", companyId.toLongLong() }, { "vendorId", vendorId },
                { "total", total } });
    }
    // A company with the identifiers its bank gave it, or (`bank` false)
    // without them.
    QString company(const QString &name, bool bank = true)
    {
        QVariantMap record { { "name", name } };
        if (bank)
            record.insert({ { "bankName", "Lakeshore Community Bank" }, { "bankNumber", "071000013" },
                { "originatorIdentifier", "1364102958" } });
        return seedOne("companies", record);
    }

    // Names come in row order, so comparing the list checks the order of the files as well as
    // their number.
    static QStringList names(const NachaFilesModel &model)
    {
        QStringList out;
        for (int row = 0; row < model.rowCount(); ++row)
            out << model.data(model.index(row), NachaFilesModel::NameRole).toString();
        return out;
    }

private Q_SLOTS:
    void emptyListSendsNothing()
    {
        NachaFilesModel model;
        QSignalSpy finished(&model, &NachaFilesModel::finished);
        server().clearRequestLog();
        model.loadModel({});
        // wait() returns false on a timeout, so this passes only after 300 ms with no signal at
        // all.
        QVERIFY(!finished.wait(300));
        QCOMPARE(server().requestCount("settlements/generate-nacha"), 0);
    }

    void oneFilePerCompanyAndDownload()
    {
        const QString a = company("Nacha Alpha");
        const QString b = company("Nacha Beta");
        const QString first = settlement(a, vendor(true), 1200.5);
        const QString second = settlement(b, vendor(true), 800);
        NachaFilesModel model;
        QSignalSpy finished(&model, &NachaFilesModel::finished);
        model.loadModel({ first, second });
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.first().at(0).toString(), QString());
        QCOMPARE(names(model), (QStringList { "Nacha Alpha", "Nacha Beta" }));
        const QString url = model.data(model.index(0), NachaFilesModel::UrlRole).toString();
        QVERIFY2(url.startsWith("http://") && !url.contains("/api/app/"), qPrintable(url));

        QTemporaryDir folder;
        const QString path = QDir(folder.path()).filePath("Nacha Alpha");
        model.downloadFile(url, QUrl::fromLocalFile(path));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path), 10000);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        // The text ends in a newline, so split() leaves one empty piece at the end, which is taken
        // off first: 10 lines give 11 pieces, and (11 - 1) % 10 is 0.
        QCOMPARE((lines.size() - 1) % 10, 0);
        QCOMPARE(lines.first().size(), 94);
        // The company's bank and its identification at that bank.
        QCOMPARE(lines.first().mid(3, 20), QByteArray(" 0710000131364102958"));
        // The third line carries the vendor's routing number, 071000013, right after its 622.
        QVERIFY(lines.at(2).startsWith("622071000013"));
    }

    void errorsOnly()
    {
        const QString a = company("Nacha Gamma");
        NachaFilesModel model;
        QSignalSpy finished(&model, &NachaFilesModel::finished);
        // One vendor lacks bank details and the other settlement has no vendor; each gives its own
        // line, joined by a newline, hence the size of 2.
        model.loadModel({ settlement(a, vendor(false), 10), settlement(a, QString(), 20) });
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.first().at(0).toString().split('\n').size(), 2);
        QCOMPARE(model.rowCount(), 0);

        // A company its bank has given no identifiers gets no file: the
        // message names what its settings lack.
        const QString b = company("Nacha Zeta", false);
        model.loadModel({ settlement(b, vendor(true), 10) });
        QVERIFY(finished.wait(10000));
        // The spy still holds the signal of the first load, so the newest one is read with last().
        QCOMPARE(finished.last().at(0).toString(),
            QString("No NACHA file for Nacha Zeta: the company's Bank Number and Originator Identifier are "
                    "not set (Companies, Nacha Zeta)."));
        QCOMPARE(model.rowCount(), 0);
    }

    void savesUnderAValidName()
    {
        NachaFilesModel model;
        QTemporaryDir folder;
        // saveFile returns the error text, empty on success. The colon and question mark are
        // dropped and the inner space stays: "A: Co?" becomes "A Co".
        QCOMPARE(
            model.saveFile(QUrl::fromLocalFile(QDir(folder.path()).filePath("A: Co?")), "101"), QString());
        QVERIFY(QFile::exists(QDir(folder.path()).filePath("A Co")));
        // A folder named but not there yet is made.
        QCOMPARE(model.saveFile(QUrl::fromLocalFile(QDir(folder.path()).filePath("Downloads/x")), "101"),
            QString());
        QVERIFY(QFile::exists(QDir(folder.path()).filePath("Downloads/x")));
        // A plain file stands where the next save needs a folder, so that folder cannot be made
        // and an error must come back.
        QFile blocker(QDir(folder.path()).filePath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY(
            !model.saveFile(QUrl::fromLocalFile(QDir(folder.path()).filePath("blocker/x")), "101").isEmpty());
        // Empty content is refused, and no empty file may be left behind.
        QVERIFY(!model.saveFile(QUrl::fromLocalFile(QDir(folder.path()).filePath("empty")), "").isEmpty());
        QVERIFY(!QFile::exists(QDir(folder.path()).filePath("empty")));
    }

    void refusedDownloads()
    {
        NachaFilesModel model;
        QSignalSpy finished(&model, &NachaFilesModel::finished);
        QTemporaryDir folder;
        const QString path = QDir(folder.path()).filePath("gone");
        model.downloadFile(server().hostUrl() + "/nacha/doesnotexist", QUrl::fromLocalFile(path));
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.first().at(0).toString(), QString("Not Found"));
        QVERIFY(!QFile::exists(path));

        QTemporaryDir source;
        QFile local(QDir(source.path()).filePath("secret"));
        QVERIFY(local.open(QIODevice::WriteOnly));
        local.write("secret");
        local.close();
        model.downloadFile(QUrl::fromLocalFile(local.fileName()).toString(), QUrl::fromLocalFile(path));
        // Checked without waiting: a file: address must be refused, and finished emitted, before
        // downloadFile returns.
        QCOMPARE(finished.count(), 2);
        QVERIFY(!QFile::exists(path));
    }

    void cancelDropsTheReply()
    {
        const QString a = company("Nacha Delta");
        NachaFilesModel model;
        QSignalSpy finished(&model, &NachaFilesModel::finished);
        QVERIFY(server().holdJobs(true));
        model.loadModel({ settlement(a, vendor(true), 5) });
        // Cancelling waits until the request has reached the service, so that it hits a call under
        // way and not one still unsent.
        QTRY_VERIFY_WITH_TIMEOUT(server().requestCount("settlements/generate-nacha", "POST") == 1, 10000);
        model.cancel();
        QVERIFY(server().holdJobs(false));
        // With the hold released, a full second passes to show that a late reply neither emits
        // finished nor adds rows.
        QVERIFY(!finished.wait(1000));
        QCOMPARE(model.rowCount(), 0);
    }

    // Last: it moves the service's clock past the addresses' hour.
    void addressesExpireAfterAnHour()
    {
        const QString a = company("Nacha Epsilon");
        NachaFilesModel model;
        QSignalSpy finished(&model, &NachaFilesModel::finished);
        model.loadModel({ settlement(a, vendor(true), 5) });
        QVERIFY(finished.wait(10000));
        const QString url = model.data(model.index(0), NachaFilesModel::UrlRole).toString();
        // One second more than an hour: 60 * 60 + 1 = 3601.
        server().advanceClock(3601);
        QTemporaryDir folder;
        const QString path = QDir(folder.path()).filePath("late");
        model.downloadFile(url, QUrl::fromLocalFile(path));
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.last().at(0).toString(), QString("Not Found"));
        QVERIFY(!QFile::exists(path));
    }
};

// The class is declared in this .cpp with Q_OBJECT, so the moc output has to be included below it.
QTEST_MAIN(TestNachaFiles)
#include "tst_nachafiles.moc"
