#include "application/UiModules.h"
#include "common/QuickTestSetup.h"
#include "common/TestEnvironment.h"
#include "models/tables/ColumnsModel.h"
#include "models/tables/SqlTableColumn.h"
#include "models/tables/TableModel.h"
#include "tools/configuration/ConfigurationManager.h"

#include <QLocale>
#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>

// TablesFixture (module ferrow.testing): a table as the table models build
// it, which QML cannot fill itself.
class TablesFixture : public QObject
{
    Q_OBJECT

public:
    // ID (integer), Driver, Pay (money), Paid (yes/no), two drivers; the
    // engine owns the table.
    Q_INVOKABLE TableModel *drivers() const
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
        auto *table = new TableModel;
        table->setColumns(columns);
        table->setDataSet(
            { { 17, QStringLiteral("Ann Lee"), 1234.5, 1 }, { 18, QStringLiteral("Bo Park"), 80, 0 } });
        return table;
    }

    // Hides or shows a column as the column chooser does.
    Q_INVOKABLE bool setHidden(TableModel *table, int columnRow, bool hidden) const
    {
        ColumnsModel *columns = table->columns();
        return columns->setData(columns->index(columnRow), hidden, ColumnsModel::HiddenRole);
    }
};

// Registers the program's modules and gives the run folders of its own.
class Setup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable()
    {
        environment = std::make_unique<TestEnvironment>();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QuickTestSetup::prepareEngine(engine);
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "TablesFixture", &tables);
    }

private:
    std::unique_ptr<TestEnvironment> environment;
    TablesFixture tables;
};

QUICK_TEST_MAIN_WITH_SETUP(tables, Setup)
#include "setup.moc"
