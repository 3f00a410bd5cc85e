#include "common/RecordFixture.h"
#include "common/RecordTestSetup.h"
#include "common/SessionFixture.h"

#include "models/tables/ColumnsModel.h"
#include "models/tables/TableModel.h"

#include <QtQuickTest>

#include <memory>

// ImportsFixture (module ferrow.testing): the import files of the tests and
// what a list window shows.
class ImportsFixture : public RecordFixture
{
    Q_OBJECT

public:
    using RecordFixture::RecordFixture;

    // A file of tests/fixtures/imports.
    Q_INVOKABLE QString importFixture(const QString &name) const
    {
        return QStringLiteral(FERROW_IMPORT_FIXTURES "/") + name;
    }
    // The rows of a table whose column keyed `column` holds `value`.
    Q_INVOKABLE int rowsWith(QObject *table, const QString &column, const QString &value) const
    {
        auto *model = qobject_cast<TableModel *>(table);
        if (!model || !model->columns())
            return -1;
        int at = -1;
        for (int c = 0; c < model->columns()->rowCount(); ++c)
            if (model->columns()->index(c, 0).data(ColumnsModel::NameRole).toString() == column)
                at = c;
        if (at < 0)
            return -1;
        int found = 0;
        for (const auto &row : model->rows())
            found += row.value(at).toString() == value;
        return found;
    }
    // The preview row whose cell `cell` holds `value`, or -1.
    Q_INVOKABLE int rowOf(QObject *table, int cell, const QString &value) const
    {
        auto *model = qobject_cast<TableModel *>(table);
        if (!model)
            return -1;
        const auto &rows = model->rows();
        for (int row = 0; row < rows.size(); ++row)
            if (rows.at(row).value(cell).toString() == value)
                return row;
        return -1;
    }
    // The folder pictures go to (FERROW_SCREENSHOT_DIR), or empty.
    Q_INVOKABLE QString screenshotFolder() const { return qEnvironmentVariable("FERROW_SCREENSHOT_DIR"); }
};

// Starts the local service and signs the Northwind administrator in, as
// after the sign-in page.
class Setup : public RecordTestSetup
{
    Q_OBJECT

public:
    Setup()
        : RecordTestSetup("ImportsFixture", [](SessionFixture &session) {
            return std::make_unique<ImportsFixture>(session, QStringLiteral("RI"));
        })
    { }
};

QUICK_TEST_MAIN_WITH_SETUP(recordimports, Setup)
#include "setup.moc"
