#include "application/UiModules.h"
#include "common/PdfFixtures.h"
#include "common/QuickTestSetup.h"
#include "common/SessionFixture.h"
#include "models/tables/ColumnsModel.h"
#include "models/tables/HttpTableListModel.h"
#include "models/tables/SqlTableColumn.h"
#include "models/tables/TableModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/rights/RightsChecker.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QUrl>
#include <QtQuickTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <memory>

// A local table whose first rows have a colour of their own.
class ColouredTable : public TableModel
{
public:
    explicit ColouredTable(int colouredRows)
        : m_colouredRows(colouredRows)
    { }
    QString rowColor(int row) const override
    {
        return row < m_colouredRows ? QStringLiteral("#ffd966") : QString();
    }

private:
    int m_colouredRows = 0;
};

// GridFixture (module ferrow.testing): the tables the documents show, made
// as the list catalogue makes them, and what the grid hands to the desktop.
class GridFixture : public QObject
{
    Q_OBJECT

public:
    GridFixture()
    {
        // The browser and the file manager are the desktop's: tests see
        // what would have been opened instead.
        for (const char *scheme : { "http", "https", "file" })
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "openUrl");
    }
    ~GridFixture() override
    {
        for (const char *scheme : { "http", "https", "file" })
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }

    // The local service's "test-grid" list, 50 rows a page, exported by the
    // service, with header totals when asked; a table key keeps its columns
    // apart from other tests'.
    Q_INVOKABLE HttpTableListModel *grid(const QString &stateKey = QString(), bool totals = false) const
    {
        auto *columns = new ColumnsModel;
        const auto add = [columns](const QString &title, const QString &key, SqlTableColumn::Type type,
                             int width = 100, int precision = 2, QFlags<SqlTableColumn::Attribute> extra = {},
                             Qt::Alignment alignment = Qt::AlignLeft) {
            columns->addColumn(new SqlTableColumn(SqlTableColumn::AUTO_ID, title, key, width,
                SqlTableColumn::VisibleByDefault | extra, alignment, type, precision));
        };
        add(QStringLiteral("ID"), QStringLiteral("id"), SqlTableColumn::Integer, 60, 0,
            SqlTableColumn::Sortable | SqlTableColumn::Required);
        add(QStringLiteral("Seq"), QStringLiteral("seq"), SqlTableColumn::Integer, 60, 0,
            SqlTableColumn::Sortable | SqlTableColumn::SortedColumn);
        add(QStringLiteral("Name"), QStringLiteral("name"), SqlTableColumn::None, 160, 0,
            SqlTableColumn::Sortable);
        add(QStringLiteral("Amount"), QStringLiteral("amount"), SqlTableColumn::Money, 100, 2,
            SqlTableColumn::Sortable, Qt::AlignRight);
        add(QStringLiteral("Paid"), QStringLiteral("paid"), SqlTableColumn::YesNo, 60, 0);
        add(QStringLiteral("Due date"), QStringLiteral("dueDate"), SqlTableColumn::Date, 90, 0,
            SqlTableColumn::Sortable);
        add(QStringLiteral("Pickup date"), QStringLiteral("pickedUpAt"), SqlTableColumn::DateTime, 120, 0);
        add(QStringLiteral("Rate"), QStringLiteral("rate"), SqlTableColumn::Double, 80, 2);
        add(QStringLiteral("Share"), QStringLiteral("share"), SqlTableColumn::Percent, 80, 2);
        add(QStringLiteral("Phone"), QStringLiteral("phone"), SqlTableColumn::PhoneNumber, 130, 0);
        add(QStringLiteral("Website"), QStringLiteral("website"), SqlTableColumn::Url, 150, 0,
            SqlTableColumn::NotSearchable);
        add(QStringLiteral("Status"), QStringLiteral("status"), SqlTableColumn::OrderStatus, 100, 0);
        add(QStringLiteral("File types"), QStringLiteral("fileTypes"), SqlTableColumn::OrderFileType, 120, 0);
        auto *table = new HttpTableListModel(QStringLiteral("test_grid"));
        table->setPath(QStringLiteral("test-grid"));
        table->setColumns(columns, stateKey);
        table->setLimitCount(50);
        table->setUseHttpExport(true);
        table->setActiveOnlyFilter(false, QStringLiteral("active"));
        table->setHasTotalHeader(totals);
        return table;
    }

    // A local table of drivers (three unless asked), the last without id,
    // the first with five lines of notes; checkable when asked, its first
    // colouredRows rows coloured. The engine owns it.
    Q_INVOKABLE TableModel *drivers(bool checkable = false, int rows = 3, int colouredRows = 0) const
    {
        auto *columns = new ColumnsModel;
        const auto add = [columns](const QString &title, const QString &key, SqlTableColumn::Type type) {
            columns->addColumn(new SqlTableColumn(SqlTableColumn::AUTO_ID, title, key, 100,
                SqlTableColumn::Sortable | SqlTableColumn::VisibleByDefault, Qt::AlignLeft, type, 2));
        };
        add(QStringLiteral("ID"), QStringLiteral("id"), SqlTableColumn::Integer);
        add(QStringLiteral("Driver"), QStringLiteral("driver"), SqlTableColumn::None);
        add(QStringLiteral("Pay"), QStringLiteral("pay"), SqlTableColumn::Money);
        add(QStringLiteral("Paid"), QStringLiteral("paid"), SqlTableColumn::YesNo);
        add(QStringLiteral("Trips"), QStringLiteral("trips"), SqlTableColumn::None);
        add(QStringLiteral("Notes"), QStringLiteral("notes"), SqlTableColumn::None);
        auto *table = new ColouredTable(colouredRows);
        table->setColumns(columns);
        if (checkable)
            table->setCheckable(true);
        QList<QList<QVariant>> data;
        for (int row = 0; row < rows; ++row) {
            const QVariant id = row == rows - 1 ? QVariant(QString()) : QVariant(17 + row);
            data.append({ id, QStringLiteral("Driver %1").arg(row + 1), row * 10.0, row % 2, row,
                row == 0 ? QStringLiteral("line 1\nline 2\nline 3\nline 4\nline 5") : QString() });
        }
        table->setDataSet(data);
        return table;
    }

    // A path in a folder of this run, removed at its end.
    Q_INVOKABLE QString tempPath(const QString &name) const { return m_folder.filePath(name); }
    Q_INVOKABLE qint64 fileSize(const QString &path) const { return QFileInfo(path).size(); }
    // The text of a PDF file as pdftotext reads it.
    Q_INVOKABLE QString pdfText(const QString &path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? PdfFixtures::pdfText(file.readAll()) : QString();
    }

    // Where the picture of the grid goes: FERROW_SCREENSHOT, empty for none.
    Q_INVOKABLE QString screenshotPath() const { return qEnvironmentVariable("FERROW_SCREENSHOT"); }

    Q_INVOKABLE QStringList openedUrls() const { return m_opened; }
    Q_INVOKABLE void clearOpenedUrls() { m_opened.clear(); }
    // The saved column state of a table key of the signed-in user.
    Q_INVOKABLE QString savedColumns(const QString &stateKey) const
    {
        return ConfigurationManager::getInstance()
            ->getLocalValue(QStringLiteral("ColumnOptions_%1_%2")
                                .arg(RightsChecker::getInstance()->getUserId())
                                .arg(stateKey))
            .toString();
    }

public Q_SLOTS:
    void openUrl(const QUrl &url) { m_opened.append(url.toString()); }

private:
    QStringList m_opened;
    QTemporaryDir m_folder;
};

// Starts the local service and signs the Northwind administrator in, as
// after the sign-in page.
class Setup : public QObject
{
    Q_OBJECT

public:
    Setup() { QtWebEngineQuick::initialize(); }

public Q_SLOTS:
    void applicationAvailable()
    {
        session = SessionFixture::signedIn();
        // The tables' screen views go to the service's analytics receiver,
        // where the tests count them, under the ids a sign-in hands over.
        qputenv("FERROW_ANALYTICS_HOST", session->server().hostUrl().toUtf8());
        ConfigurationManager *config = ConfigurationManager::getInstance();
        config->setTemporaryValue(ConfigurationManager::GoogleAnalytics4MeasurementId, QStringLiteral("G-TABLES"), 0);
        config->setTemporaryValue(ConfigurationManager::GoogleAnalytics4ApiSecret, QStringLiteral("tables-secret"), 0);
        QuickTestSetup::useProgramLook(0.1);
        fixture = std::make_unique<GridFixture>();
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QuickTestSetup::prepareEngine(engine);
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "TestServer", &session->server());
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "GridFixture", fixture.get());
    }

    void cleanupTestCase()
    {
        fixture.reset();
        session.reset();
    }

private:
    std::unique_ptr<SessionFixture> session;
    std::unique_ptr<GridFixture> fixture;
};

QUICK_TEST_MAIN_WITH_SETUP(tableview, Setup)
#include "setup.moc"
