/*
 * Checks how an EmailAttachmentsListModel turns files, bytes and links into rows, and how long it
 * reports itself busy. Content handed over directly becomes a row at once, while a bare path is
 * read in the background, so those tests wait on the event loop until isFileUploading turns false.
 * The same busy state is also raised by setWaitForFile, without any read.
 */
#include "models/email/EmailAttachmentsListModel.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The files and links of a bulk e-mail: background reads, busy state and
// size texts.
class TestEmailAttachmentsListModel : public QObject
{
    Q_OBJECT

private:
    static QString writeFile(const QTemporaryDir &folder, const QString &name, qint64 size)
    {
        const QString path = folder.filePath(name);
        // The QFile closes and flushes when the function returns, so the bytes are on disk before
        // the model starts to read the path.
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray(size, 'x'));
        return path;
    }

private Q_SLOTS:
    void directRows_data()
    {
        QTest::addColumn<QVariant>("content");
        QTest::addColumn<uint>("size");
        QTest::addColumn<QString>("sizeText");
        QTest::addColumn<bool>("isFile");
        // The size passed is 0, so the text has to come from the bytes: 3145728 / 1048576 = 3.00.
        QTest::newRow("3 MB file") << QVariant(QByteArray(3145728, 'a')) << 0u << "3.00 MB" << true;
        // A link has no bytes to measure, so the size argument counts: 2097152 / 1048576 = 2.00.
        QTest::newRow("2 MB link") << QVariant(QStringLiteral("https://files.example.com/r.pdf")) << 2097152u
                                   << "2.00 MB" << false;
        QTest::newRow("1.5 MB file") << QVariant(QByteArray(1572864, 'a')) << 0u << "1.50 MB" << true;
        // 5000 / 1048576 is about 0.005, which shows as 0.00. A small file still gets its row.
        QTest::newRow("5000 bytes") << QVariant(QByteArray(5000, 'a')) << 0u << "0.00 MB" << true;
    }

    void directRows()
    {
        QFETCH(QVariant, content);
        QFETCH(uint, size);
        QFETCH(QString, sizeText);
        QFETCH(bool, isFile);
        EmailAttachmentsListModel model;
        model.addAttachment(QStringLiteral("a.pdf"), content, size);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.data(model.index(0), ListMenuItemsModel::TextRole).toString(), "a.pdf");
        QCOMPARE(model.data(model.index(0), ListMenuItemsModel::ExtraTextRole).toString(), sizeText);
        QCOMPARE(model.data(model.index(0), ListMenuItemsModel::ValueRole), content);
        QCOMPARE(model.isFile(0), isFile);
    }

    void nothingWithoutBytes()
    {
        EmailAttachmentsListModel model;
        // Empty bytes, an empty link with a size, and an empty path are all dropped. The last must
        // not start a read either, hence the busy check below.
        model.addAttachment(QStringLiteral("empty.pdf"), QVariant(QByteArray()), 0);
        model.addAttachment(QStringLiteral("link"), QVariant(QString()), 100);
        model.addAttachment(QString());
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(!model.isFileUploading());
    }

    void twoReadsKeepTheListBusyUntilBothRows()
    {
        QTemporaryDir folder;
        EmailAttachmentsListModel model;
        QList<int> rowsWhenIdle;
        // Notes the row count at each change to idle, which a check after the wait could not see.
        connect(&model, &EmailAttachmentsListModel::isFileUploadingChanged, &model, [&] {
            if (!model.isFileUploading())
                rowsWhenIdle.append(model.rowCount());
        });
        // The large file is still being read when the small one is added, or so its size makes
        // likely. The busy state has to span both reads.
        model.addAttachment(writeFile(folder, QStringLiteral("one.pdf"), 4 * 1024 * 1024));
        QVERIFY(model.isFileUploading());
        model.addAttachment(writeFile(folder, QStringLiteral("two.txt"), 10));
        QTRY_VERIFY(!model.isFileUploading());
        // One entry of 2 means a single change to idle, after both rows were in. Going idle
        // between the reads would give two entries.
        QCOMPARE(rowsWhenIdle, QList<int>({ 2 }));
        QStringList names { model.data(model.index(0), ListMenuItemsModel::TextRole).toString(),
            model.data(model.index(1), ListMenuItemsModel::TextRole).toString() };
        // The reads may finish in either order, so the names are sorted before comparing.
        names.sort();
        QCOMPARE(names, QStringList({ "one.pdf", "two.txt" }));
    }

    void anUnreadableFileAddsNothing()
    {
        EmailAttachmentsListModel model;
        QSignalSpy busy(&model, &EmailAttachmentsListModel::isFileUploadingChanged);
        model.addAttachment(QStringLiteral("/nonexistent/folder/missing.pdf"));
        // Busy is set before addAttachment returns. The failed read must clear it again, or the
        // list would stay busy for good; on and off make the two signals counted below.
        QVERIFY(model.isFileUploading());
        QTRY_VERIFY(!model.isFileUploading());
        QCOMPARE(busy.count(), 2);
        QCOMPARE(model.rowCount(), 0);
    }

    void waitForFileKeepsTheListBusy()
    {
        EmailAttachmentsListModel model;
        QSignalSpy busy(&model, &EmailAttachmentsListModel::isFileUploadingChanged);
        QSignalSpy waiting(&model, &EmailAttachmentsListModel::waitForFileChanged);
        model.setWaitForFile(true);
        QVERIFY(model.isFileUploading());
        // Setting the same value again is silent and isn't counted up: a single false below ends
        // the wait.
        model.setWaitForFile(true);
        QCOMPARE(waiting.count(), 1);
        model.setWaitForFile(false);
        QVERIFY(!model.isFileUploading());
        QCOMPARE(busy.count(), 2);
    }
};

QTEST_MAIN(TestEmailAttachmentsListModel)
#include "tst_emailattachmentslistmodel.moc"
