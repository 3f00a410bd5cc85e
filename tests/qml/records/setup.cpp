#include "TestImportModel.h"

#include "application/Application.h"
#include "application/UiModules.h"
#include "catalogue/EditFactory.h"
#include "catalogue/ImportFactory.h"
#include "common/QuickTestSetup.h"
#include "common/SessionFixture.h"
#include "common/TestCustomerModel.h"
#include "integrations/quickbooks/IQBProcessor.h"
#include "integrations/quickbooks/QuickBooksConfig.h"
#include "models/lists/SearchMultiComboBoxModel.h"
#include "models/tables/ColumnsModel.h"
#include "models/tables/SqlTableColumn.h"
#include "models/tables/TableModel.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/support/HttpTestSupport.h"
#include "tools/timing/Timing.h"

#include "XlsxWorkbook.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtQuickTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <memory>

namespace {

const QStringList importNames { QStringLiteral("customers"), QStringLiteral("locations"),
    QStringLiteral("carriers"), QStringLiteral("trailers"), QStringLiteral("vendors"),
    QStringLiteral("drivers"), QStringLiteral("trucks"), QStringLiteral("drivers_eld"),
    QStringLiteral("trucks_eld"), QStringLiteral("ktag_tolls"), QStringLiteral("ezpass_tolls"),
    QStringLiteral("efs_fuel_cards") };

// A QuickBooks operation that ends well.
class TestQBProcessor : public IQBProcessor
{
    Q_OBJECT

public:
    TestQBProcessor()
    {
        // An update ends well once the company's configuration has answered.
        disconnect(m_config, nullptr, this, nullptr);
        connect(m_config, &QuickBooksConfig::finished, this, &IQBProcessor::finished);
    }

    IQBProcessor *create() override { return new TestQBProcessor; }
    void unlink(uint, const QString &) override { QTimer::singleShot(0, this, &IQBProcessor::finished); }

protected:
    void init() override { }
    void processList() override { }
};

} // namespace

// RecordsFixture (module ferrow.testing): the record model and the import
// models the record, list and import windows get here, sign-ins of other
// demo users, and tables the list pages are tried on.
class RecordsFixture : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int importModelsMade MEMBER m_importModelsMade NOTIFY importModelsMadeChanged)

public:
    RecordsFixture(SessionFixture &session)
        : m_session(session)
    {
        const QString view
            = QUrl::fromLocalFile(QStringLiteral(QUICK_TEST_SOURCE_DIR "/CustomerTestView.qml")).toString();
        EditFactory::setTestModel(QStringLiteral("customers"),
            [view](QObject *parent) -> EditModel * { return new TestCustomerModel(parent, view); });
        ImportFactory::setTestMaker([this](const QString &name) -> QObject * {
            if (!importNames.contains(name))
                return nullptr;
            ++m_importModelsMade;
            Q_EMIT importModelsMadeChanged();
            auto *model = new TestImportModel(name);
            m_lastImportModel = model;
            return model;
        }, importNames);
    }
    ~RecordsFixture() override
    {
        EditFactory::setTestModel(QStringLiteral("customers"), {});
        ImportFactory::setTestMaker({}, {});
    }

    Q_INVOKABLE bool signIn(const QString &email) { return m_session.signIn(email.toLatin1().constData()); }
    Q_INVOKABLE QObject *lastImportModel() const { return m_lastImportModel; }
    Q_INVOKABLE QString tempPath(const QString &name) const { return m_folder.filePath(name); }
    Q_INVOKABLE qint64 fileSize(const QString &path) const { return QFileInfo(path).size(); }
    Q_INVOKABLE QString tenant() const { return m_session.tenant(); }
    // The signed-in company's records of `path` as its list answers them.
    Q_INVOKABLE QVariantList list(const QString &path, const QStringList &fields) const
    {
        HttpRequest request;
        request.get(QStringLiteral("%1/list?fields=%2&limit=1000").arg(path, fields.join(QLatin1Char(','))));
        const HttpResult result = HttpTestSupport::waitForResult(request);
        return result.document.object().value(QLatin1String("items")).toArray().toVariantList();
    }
    // The first sheet of an exported workbook, row by row, each row its
    // cells' texts from column A on (an empty cell inside a row reads "",
    // the empty cells after its last one are left off).
    Q_INVOKABLE QVariantList xlsxRows(const QString &path) const
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const XlsxWorkbook workbook(file.readAll());
        if (!workbook.isValid() || workbook.sheets().isEmpty())
            return {};
        const XlsxWorkbook::Sheet &sheet = workbook.sheets().first();
        QVariantList rows;
        for (int row = 1; sheet.cells.contains(QStringLiteral("A%1").arg(row)); ++row) {
            QVariantList cells;
            for (int column = 0; column < 26; ++column) {
                const QString reference = QStringLiteral("%1%2").arg(QChar(u'A' + column)).arg(row);
                cells.append(
                    sheet.cells.contains(reference) ? sheet.cell(reference).value.toString() : QString());
            }
            while (!cells.isEmpty() && cells.last().toString().isEmpty())
                cells.removeLast();
            rows.append(QVariant(cells));
        }
        return rows;
    }
    // The folder pictures go to (FERROW_SCREENSHOT_DIR), or empty.
    Q_INVOKABLE QString screenshotFolder() const { return qEnvironmentVariable("FERROW_SCREENSHOT_DIR"); }
    // Gives a record page's customer model QuickBooks operations.
    Q_INVOKABLE void enableQuickBooks(QObject *model) const
    {
        auto *customers = qobject_cast<TestCustomerModel *>(model);
        if (!customers)
            return;
        customers->qbProcessor = new TestQBProcessor;
        customers->qbProcessor->setParent(customers);
        customers->setQbEnabled(EditModel::QBAll);
    }
    // Customers searched by name, as a customer box of a form offers them.
    Q_INVOKABLE QObject *customerSearch(QObject *parent) const
    {
        return new SearchMultiComboBoxModel(QStringLiteral("customers"), QString(), QStringLiteral("id"),
            QList<QString> { QStringLiteral("name") }, parent);
    }
    // A new customer of the signed-in company; its id.
    Q_INVOKABLE QString addCustomer(const QString &name)
    {
        const QVariantList stored = m_session.server().addRecords(m_session.tenant(),
            QStringLiteral("customers"), QVariantMap { { QStringLiteral("name"), name } });
        return stored.isEmpty() ? QString() : stored.first().toMap().value(QStringLiteral("id")).toString();
    }

    // A list whose columns have the ids ID 1, Name 2 and Settlement
    // `settlementColumnId`; rows 7 (settlement 31), 8 (settlement "0"), 9
    // (no settlement). The engine owns it.
    Q_INVOKABLE TableModel *settlementRows(int settlementColumnId, const QString &tableName) const
    {
        auto *columns = new ColumnsModel;
        columns->addColumn(new SqlTableColumn(1, QStringLiteral("ID"), QStringLiteral("id"), 60,
            SqlTableColumn::VisibleByDefault, Qt::AlignLeft, SqlTableColumn::Integer, 0));
        columns->addColumn(new SqlTableColumn(2, QStringLiteral("Name"), QStringLiteral("name"), 120,
            SqlTableColumn::VisibleByDefault, Qt::AlignLeft, SqlTableColumn::None, 0));
        columns->addColumn(new SqlTableColumn(settlementColumnId, QStringLiteral("Settlement ID"),
            QStringLiteral("settlementId"), 100, SqlTableColumn::VisibleByDefault, Qt::AlignLeft,
            SqlTableColumn::None, 0));
        auto *table = new TableModel;
        table->setTable(tableName);
        table->setColumns(columns);
        table->setDataSet({ { 7, QStringLiteral("Seven"), QStringLiteral("31") },
            { 8, QStringLiteral("Eight"), QStringLiteral("0") }, { 9, QStringLiteral("Nine"), QString() } });
        return table;
    }

Q_SIGNALS:
    void importModelsMadeChanged();

private:
    SessionFixture &m_session;
    QPointer<QObject> m_lastImportModel;
    QTemporaryDir m_folder;
    int m_importModelsMade = 0;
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
        session = std::make_unique<SessionFixture>();
        if (!session->start())
            qFatal("The session did not start: %s", qPrintable(session->error()));
        QuickTestSetup::useProgramLook(0.1);
        fixture = std::make_unique<RecordsFixture>(*session);
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QuickTestSetup::prepareEngine(engine);
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "TestServer", &session->server());
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "RecordsFixture", fixture.get());
        qmlRegisterUncreatableType<TestImportModel>(
            "ferrow.testing", 1, 0, "TestImportModel", "Made by the fixture");
    }

    void cleanupTestCase()
    {
        fixture.reset();
        session.reset();
    }

private:
    std::unique_ptr<SessionFixture> session;
    std::unique_ptr<RecordsFixture> fixture;
};

QUICK_TEST_MAIN_WITH_SETUP(records, Setup)
#include "setup.moc"
