#include "application/UiModules.h"
#include "common/QuickTestSetup.h"
#include "common/TestEnvironment.h"
#include "models/tables/ColumnsModel.h"
#include "models/tables/SqlTableColumn.h"

#include <QQmlEngine>
#include <QtQuickTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <memory>

// ColumnsFixture (module ferrow.testing): column sets as the table models
// build them, which QML cannot fill itself.
class ColumnsFixture : public QObject
{
    Q_OBJECT

public:
    // Columns "A", "B", ... with the given attribute bits; the engine owns
    // the model.
    Q_INVOKABLE ColumnsModel *columns(const QVariantList &attributes) const
    {
        auto *model = new ColumnsModel;
        for (int i = 0; i < attributes.size(); ++i) {
            const QString title(QLatin1Char('A' + i));
            model->addColumn(new SqlTableColumn(SqlTableColumn::AUTO_ID, title, title.toLower(), 100,
                SqlTableColumn::Attributes(attributes.at(i).toInt()), Qt::AlignLeft, SqlTableColumn::None,
                2));
        }
        return model;
    }
};

// Registers the program's modules and gives the run folders of its own.
class Setup : public QObject
{
    Q_OBJECT

public:
    // Runs before the application object exists, as the program's start does.
    Setup() { QtWebEngineQuick::initialize(); }

public Q_SLOTS:
    void applicationAvailable() { environment = std::make_unique<TestEnvironment>(); }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QuickTestSetup::prepareEngine(engine);
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "ColumnsFixture", &columns);
    }

private:
    std::unique_ptr<TestEnvironment> environment;
    ColumnsFixture columns;
};

QUICK_TEST_MAIN_WITH_SETUP(models, Setup)
#include "setup.moc"
