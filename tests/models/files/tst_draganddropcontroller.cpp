/*
 * Local files, web addresses and odd directory entries are handed to DragAndDropController, and
 * the signals it emits are collected for comparison. The helper drop() turns one call of
 * readLocalFiles() into a Drop with the names, sizes and errors in the order they were emitted. It
 * reads the spies right after the call, so the tests rely on the controller having emitted
 * everything before it returns. The last test uses the same controller from QML.
 */
#include "application/Application.h"
#include "common/QmlObject.h"
#include "models/files/DragAndDropController.h"

#include <QFile>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// Files dropped on a page: the size limit, web addresses, files that cannot
// be read, and what is not a regular file.
class TestDragAndDropController : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;

    QUrl file(const QString &name, qint64 size)
    {
        // resize() gives the file its length without writing any content. On failure qFatal() ends
        // the run, since QVERIFY cannot be used in a function that returns a value.
        QFile out(dir.filePath(name));
        if (!out.open(QIODevice::WriteOnly) || !out.resize(size))
            qFatal("cannot make %s", qPrintable(name));
        return QUrl::fromLocalFile(out.fileName());
    }

    struct Drop
    {
        QStringList names;
        // Only the lengths of the bytes are kept, which saves comparing and holding contents of up
        // to 25 MB.
        QList<qsizetype> sizes;
        QStringList errors;
    };

    static Drop drop(DragAndDropController &controller, const QList<QUrl> &urls)
    {
        Drop result;
        QSignalSpy dropped(&controller, &DragAndDropController::fileDropped);
        QSignalSpy errors(&controller, &DragAndDropController::error);
        controller.readLocalFiles(urls);
        for (const auto &args : dropped) {
            result.names.append(args.at(0).toString());
            result.sizes.append(args.at(1).toByteArray().size());
        }
        for (const auto &args : errors)
            result.errors.append(args.at(0).toString());
        return result;
    }

private Q_SLOTS:
    void sizeLimit()
    {
        DragAndDropController controller;
        // The limit itself is still allowed: 25 * 1024 * 1024 = 26214400 passes, one byte more
        // does not.
        const Drop result = drop(controller,
            { file(QStringLiteral("exact.bin"), 26214400), file(QStringLiteral("over.bin"), 26214401) });
        QCOMPARE(result.names, QStringList { "exact.bin" });
        QCOMPARE(result.sizes, QList<qsizetype> { 26214400 });
        QCOMPARE(result.errors, QStringList { "over.bin: File size must be less than 25 Mb!" });
        // A name with place markers of its own keeps them.
        const Drop marked = drop(controller, { file(QStringLiteral("rate %2 %1.bin"), 26214401) });
        // If name and text were joined by chained arg() calls, the markers in the name would be
        // replaced as well.
        QCOMPARE(marked.errors, QStringList { "rate %2 %1.bin: File size must be less than 25 Mb!" });

        // A new spy, so the errors of the drops above are not counted.
        QSignalSpy errors(&controller, &DragAndDropController::error);
        // True means too large. Of the three calls only this one reports an error, and without a
        // name the text has no "name: " in front.
        QVERIFY(controller.checkFileSize(qulonglong(26214401)));
        QVERIFY(!controller.checkFileSize(qulonglong(26214400), QStringLiteral("a.pdf")));
        QVERIFY(!controller.checkFileSize(QByteArray(10, 'x'), QStringLiteral("a.pdf")));
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("File size must be less than 25 Mb!"));
    }

    void problemsStopNothingElse()
    {
        DragAndDropController controller;
        const QUrl web(QStringLiteral("https://example.com/files/rate%20con.pdf"));
        const QUrl missing = QUrl::fromLocalFile(dir.filePath(QStringLiteral("gone.pdf")));
        const QString fifo = dir.filePath(QStringLiteral("pipe"));
        // Opening a pipe for reading blocks until somebody writes to it. The controller therefore
        // has to find out that it is no regular file before opening it, or this test would hang.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        // The bad entries stand between and after the good ones, so three.pdf arrives only if the
        // missing file did not end the loop.
        const Drop result = drop(controller,
            { file(QStringLiteral("one.pdf"), 3), missing, file(QStringLiteral("three.pdf"), 5), web,
                QUrl::fromLocalFile(fifo), QUrl::fromLocalFile(dir.filePath(QStringLiteral("folder"))) });
        QCOMPARE(result.names, QStringList({ "one.pdf", "three.pdf" }));
        QCOMPARE(result.sizes, QList<qsizetype>({ 3, 5 }));
        // Errors follow the order of the list. The web address is shown decoded, with %20 as a
        // space.
        QCOMPARE(result.errors,
            QStringList({ "gone.pdf: Can not open file",
                "https://example.com/files/rate con.pdf: Can not download file", "pipe: Can not open file",
                "folder: Can not open file" }));

        QCOMPARE(drop(controller, {}).errors.size() + drop(controller, {}).names.size(), 0);
    }

    void forPages()
    {
        DragAndDropController controller;
        QCOMPARE(controller.urlToLocalPath(QUrl::fromLocalFile(QStringLiteral("/tmp/a b.pdf"))),
            QStringLiteral("/tmp/a b.pdf"));
        // An address that is not a local file gives an empty path.
        QCOMPARE(controller.urlToLocalPath(QUrl(QStringLiteral("https://example.com/a.pdf"))), QString());

        // Has to come before the QML below is loaded, as its import of ferrow.controllers needs
        // the registered types.
        Application::registerQmlTypes();
        QQmlEngine engine;
        auto object = createQmlObject(engine,
            "import QtQml\nimport ferrow.controllers\nDragAndDropController {\n"
            "  property bool urls: checkUrls\n"
            "  property bool big: checkFileSize(26214401, \"x.pdf\")\n}\n");
        QVERIFY(object);
        QCOMPARE(object->property("urls").toBool(), true);
        // The number from QML has to reach the overload that takes a size, not the one that takes
        // bytes; 26214401 is one over the limit, hence true.
        QCOMPARE(object->property("big").toBool(), true);
    }
};

QTEST_MAIN(TestDragAndDropController)
#include "tst_draganddropcontroller.moc"
