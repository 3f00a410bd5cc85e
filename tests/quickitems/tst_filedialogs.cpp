#include "quickitems/fileopendialog/FileOpenDialog.h"
#include "quickitems/filesavedialog/FileSaveDialog.h"

#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {
// An item that counts the mouse presses reaching it.
class PressCounter : public QQuickItem
{
public:
    explicit PressCounter(QQuickItem *parent)
        : QQuickItem(parent)
    {
        setAcceptedMouseButtons(Qt::LeftButton);
        setSize(QSizeF(200, 200));
    }
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        ++presses;
        event->accept();
    }
};
} // namespace

// The open and save dialogs of pages over the system's file dialog, and
// the path a downloaded file's name gets in a folder.
class TestFileDialogs : public QObject
{
    Q_OBJECT

private:
    // The system dialog an item opened.
    static QFileDialog *shown()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *dialog = qobject_cast<QFileDialog *>(widget); dialog && dialog->isVisible())
                return dialog;
        }
        return nullptr;
    }

private Q_SLOTS:
    void validPath_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        QTest::newRow("refused characters") << "/tmp/out"
                                            << "a:b/c?.txt"
                                            << "/tmp/out/abc.txt";
        QTest::newRow("all ten") << "/tmp/out"
                                 << "\\/:;*?\"<>|x.pdf"
                                 << "/tmp/out/x.pdf";
        QTest::newRow("nothing left") << "/tmp/out"
                                      << "/:*?"
                                      << "/tmp/out/file";
        QTest::newRow("leading dots") << "/tmp/out"
                                      << "..hidden.txt"
                                      << "/tmp/out/hidden.txt";
        QTest::newRow("plain") << "/tmp/out"
                               << "Settlement 12.pdf"
                               << "/tmp/out/Settlement 12.pdf";
    }
    void validPath()
    {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(QString, path);
        QCOMPARE(FileSaveDialog::getValidPath(folder, name), path);
    }

    void aLongNameIsShortenedInItsBase()
    {
        const QString folder = QStringLiteral("/tmp/") + QString(40, u'f');
        const QString path
            = FileSaveDialog::getValidPath(folder, QString(300, u'n') + QStringLiteral(".xlsx"));
        QCOMPARE(path.size(), 259);
        QVERIFY(path.startsWith(folder + QLatin1Char('/')));
        QVERIFY(path.endsWith(QStringLiteral("n.xlsx")));
    }

    void aSuffixNarrowsTheSaveFilters()
    {
        FileSaveDialog dialog;
        dialog.setNameFilters({ QStringLiteral("PDF Files (*.pdf)") });
        dialog.setFileName(QStringLiteral("Settlement"));
        QCOMPARE(dialog.nameFilters(), QStringList { "PDF Files (*.pdf)" });
        QSignalSpy filters(&dialog, &FileSaveDialog::nameFiltersChanged);
        dialog.setFileName(QStringLiteral("typeImportTemplate.xlsx"));
        QCOMPARE(dialog.nameFilters(), QStringList { "File (*.xlsx)" });
        QCOMPARE(filters.count(), 1);
    }

    // The pay run's export proposes "Settlement" under "PDF Files (*.pdf)"
    // in a folder a new account does not have yet: the folder is made and
    // the file chosen there is a .pdf.
    void aProposedNameIsSavedWithItsFiltersSuffixInAFolderMadeForIt()
    {
        QTemporaryDir home;
        const QString folder = QDir(home.path()).filePath("Downloads/Pay runs");
        QQuickWindow window;
        FileSaveDialog save(window.contentItem());
        save.setFolder(QUrl::fromLocalFile(folder));
        save.setNameFilters({ QStringLiteral("PDF Files (*.pdf)") });
        save.setFileName(QStringLiteral("Settlement"));
        save.open();
        QFileDialog *dialog = shown();
        QVERIFY(dialog);
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(dialog->defaultSuffix(), QStringLiteral("pdf"));
        QSignalSpy accepted(&save, &FileSaveDialog::accepted);
        // As the dialog's Save button does.
        QMetaObject::invokeMethod(dialog, "accept");
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(save.fileUrl().toLocalFile(), QDir(folder).filePath("Settlement.pdf"));
    }

    // Choosing a file that exists asks before it is replaced: No leaves the
    // dialog open with nothing chosen, Yes chooses that very file (no other
    // name beside it), which is then the file written.
    void anExistingFileIsChosenOnlyOnceTheUserAgreesToReplaceIt()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("chosen.txt"));
        QFile existing(path);
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("yesterday");
        existing.close();
        QQuickWindow page;
        page.resize(300, 300);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        FileSaveDialog save(page.contentItem());
        save.setFolder(QUrl::fromLocalFile(folder.path()));
        save.setNameFilters({ QStringLiteral("Text Files (*.txt)") });
        save.setFileName(QStringLiteral("chosen.txt"));
        QSignalSpy accepted(&save, &FileSaveDialog::accepted);
        for (const QMessageBox::StandardButton answer : { QMessageBox::No, QMessageBox::Yes }) {
            save.open();
            QFileDialog *dialog = shown();
            QVERIFY(dialog);
            // The question waits in a loop of its own while Save is pressed:
            // it is answered from a timer.
            QString asked;
            QTimer answering;
            connect(&answering, &QTimer::timeout, &answering, [&] {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                    answering.stop();
                    asked = box->text();
                    box->button(answer)->click();
                }
            });
            answering.start(10);
            // As the dialog's Save button does.
            QMetaObject::invokeMethod(dialog, "accept");
            QVERIFY(asked.startsWith(QStringLiteral("chosen.txt already exists.")));
            if (answer == QMessageBox::No) {
                QCOMPARE(accepted.count(), 0);
                QCOMPARE(shown(), dialog);
            }
        }
        QCOMPARE(accepted.count(), 1);
        QVERIFY(!shown());
        QCOMPARE(save.fileUrl().toLocalFile(), path);
        QCOMPARE(FileSaveDialog::getValidPath(folder.path(), QFileInfo(save.fileName()).fileName()), path);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList { "chosen.txt" });
    }

    // Answered or closed, the dialog leaves its page's window the active
    // one, so that the keyboard reaches the page at once.
    void thePagesWindowIsActiveAgainOnceTheDialogIsGone()
    {
        QQuickWindow page;
        page.resize(300, 300);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        QTemporaryDir folder;
        FileSaveDialog save(page.contentItem());
        save.setFolder(QUrl::fromLocalFile(folder.path()));
        save.setFileName(QStringLiteral("Trucks List.xlsx"));
        for (const char *end : { "accept", "reject", "close" }) {
            save.open();
            QFileDialog *dialog = shown();
            QVERIFY(dialog);
            dialog->activateWindow();
            QTRY_COMPARE(QGuiApplication::focusWindow(), dialog->windowHandle());
            if (qstrcmp(end, "close") == 0)
                save.close();
            else
                QMetaObject::invokeMethod(dialog, end);
            QVERIFY2(!shown(), end);
            QTRY_COMPARE(QGuiApplication::focusWindow(), &page);
        }
    }

    void foldersDefaultToDownloads()
    {
        FileOpenDialog open;
        const QUrl downloads
            = QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
        QCOMPARE(open.folder(), downloads);
        QSignalSpy folder(&open, &FileOpenDialog::folderChanged);
        open.setFolder(QUrl::fromLocalFile("/tmp"));
        open.setFolder(QUrl::fromLocalFile("/tmp"));
        QCOMPARE(folder.count(), 1);
        QCOMPARE(open.fileMode(), 1u);
    }

    // While the dialog shows, the window of its page takes no input; other
    // windows of the program still do.
    void theDialogIsModalToItsPagesWindow()
    {
        QQuickWindow page;
        QQuickWindow other;
        for (QQuickWindow *window : { &page, &other }) {
            window->resize(300, 300);
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
        }
        PressCounter onPage(page.contentItem());
        PressCounter onOther(other.contentItem());
        FileSaveDialog save(page.contentItem());
        save.open();
        QFileDialog *dialog = shown();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowHandle()->transientParent(), &page);
        QTest::mouseClick(&page, Qt::LeftButton, {}, QPoint(50, 50));
        QCOMPARE(onPage.presses, 0);
        QTest::mouseClick(&other, Qt::LeftButton, {}, QPoint(50, 50));
        QCOMPARE(onOther.presses, 1);
        dialog->reject();
        QTest::mouseClick(&page, Qt::LeftButton, {}, QPoint(50, 50));
        QCOMPARE(onPage.presses, 1);
        // Moved to another window, the dialog follows it.
        save.setParentItem(other.contentItem());
        save.open();
        QCOMPARE(shown()->windowHandle()->transientParent(), &other);
        QTest::mouseClick(&other, Qt::LeftButton, {}, QPoint(50, 50));
        QCOMPARE(onOther.presses, 1);
        shown()->reject();
    }

    void theOpenDialogReportsEveryChosenFile()
    {
        QQuickWindow window;
        FileOpenDialog open(window.contentItem());
        open.setFileMode(3);
        open.setTitle(QStringLiteral("Open file"));
        open.setNameFilters({ QStringLiteral("CSV File (*.csv)") });
        open.setFolder(QUrl::fromLocalFile(QDir::tempPath()));
        open.open();
        QFileDialog *dialog = shown();
        QVERIFY(dialog);
        QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFiles);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Open file"));
        QCOMPARE(dialog->nameFilters(), QStringList { "CSV File (*.csv)" });
        // Opening again while shown changes nothing.
        open.open();
        QSignalSpy accepted(&open, &FileOpenDialog::accepted);
        QSignalSpy rejected(&open, &FileOpenDialog::rejected);
        dialog->reject();
        QCOMPARE(rejected.count(), 1);
        QCOMPARE(open.fileName(), QString());
        open.open();
        QVERIFY(shown());
        QMetaObject::invokeMethod(&open, "accept");
        QCOMPARE(accepted.count(), 1);
        QVERIFY(!shown());
        QCOMPARE(FileOpenDialog::urlsToLocal(
                     { QUrl::fromLocalFile("/tmp/a.csv"), QUrl::fromLocalFile("/tmp/b.csv") }),
            (QStringList { "/tmp/a.csv", "/tmp/b.csv" }));
    }

    // A typed name lists its matches in the completer's pop-up, a window of
    // its own: once the dialog is answered it is gone, and the page's next
    // click (its OK) reaches the page instead of closing it.
    void theNameCompleterClosesWithTheDialog()
    {
        QTemporaryDir folder;
        for (const char *name : { "drivers.xlsx", "drivers-broken.xlsx" }) {
            QFile file(folder.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QQuickWindow page;
        page.resize(300, 300);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        PressCounter onPage(page.contentItem());
        FileOpenDialog open(page.contentItem());
        open.setFolder(QUrl::fromLocalFile(folder.path()));
        for (const bool accepted : { true, false }) {
            open.open();
            QFileDialog *dialog = shown();
            QVERIFY(dialog);
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            dialog->activateWindow();
            name->setFocus();
            name->clear();
            QTest::keyClicks(name, QStringLiteral("dri"));
            // The folder's names arrive from a thread: the list shows once
            // they are there.
            QVERIFY(name->completer());
            QTRY_VERIFY(name->completer()->completionCount() > 0);
            if (!QApplication::activePopupWidget())
                name->completer()->complete();
            QTRY_VERIFY(QApplication::activePopupWidget());
            static_cast<QDialog *>(dialog)->done(accepted ? QDialog::Accepted : QDialog::Rejected);
            QVERIFY(!shown());
            QCOMPARE(QApplication::activePopupWidget(), nullptr);
            const int before = onPage.presses;
            QTest::mouseClick(&page, Qt::LeftButton, {}, QPoint(50, 50));
            QCOMPARE(onPage.presses, before + 1);
        }
    }
};

QTEST_MAIN(TestFileDialogs)
#include "tst_filedialogs.moc"
