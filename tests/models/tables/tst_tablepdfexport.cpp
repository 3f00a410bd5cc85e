/*
 * Exports small tables to PDF through TableModel::exportToFile() and checks what a user would
 * notice: a file that starts with the PDF signature, or one error signal that names the path. The
 * tests poll for the outcome, so the printer needs a running event loop, which the QTRY macros
 * spin. main() sets up the web engine and the application object before the tests run.
 */
#include "TableFixture.h"

#include "common/TestEnvironment.h"

#include <QApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <memory>

using namespace TableFixture;

namespace {
// An upper limit in milliseconds, not a fixed delay: polling stops as soon as the condition holds.
constexpr int renderWaitMs = 60000;

// A file that cannot be opened yet gives an empty array, so this can be polled before the export
// has created it.
QByteArray fileStart(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(5) : QByteArray();
}
} // namespace

// The PDF export through the program's HTML-to-PDF printer.
class TestTablePdfExport : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> env;

private Q_SLOTS:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        signInWithAllRights(false);
    }

    void writesAPdf()
    {
        std::unique_ptr<TableModel> model(
            table({ { "ID", "id", SqlTableColumn::Integer }, { "Driver", "name" },
                      { "Pay", "pay", SqlTableColumn::Money } },
                { { 17, "Ann Lee", 1234.5 }, { 18, "Bo Park", 80.0 } }));
        QTemporaryDir dir;
        QSignalSpy error(model.get(), &TableModel::error);
        const QString path = dir.filePath("drivers.PDF");
        model->exportToFile(QUrl::fromLocalFile(path));
        QTRY_COMPARE_WITH_TIMEOUT(fileStart(path), QByteArray("%PDF-"), renderWaitMs);
        QCOMPARE(error.count(), 0);
    }

    void anUnwritablePathIsTold()
    {
        std::unique_ptr<TableModel> model(table({ { "Driver", "name" } }, { { "Ann Lee" } }));
        QSignalSpy error(model.get(), &TableModel::error);
        // A file blocks the folder, so it cannot be made.
        const QString path = QStringLiteral("/dev/full/drivers.pdf");
        model->exportToFile(QUrl::fromLocalFile(path));
        QTRY_COMPARE_WITH_TIMEOUT(error.count(), 1, renderWaitMs);
        QVERIFY(error.at(0).at(0).toString().contains(path));
        QVERIFY(!QFile::exists(path));
    }
};

int main(int argc, char **argv)
{
    // Qt requires this call before the application object is constructed.
    QtWebEngineQuick::initialize();
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("tst_tablepdfexport"));
    TestTablePdfExport test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tablepdfexport.moc"
