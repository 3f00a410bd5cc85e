#pragma once

#include "models/imports/ImportModel.h"
#include "models/imports/ImportTableModel.h"
#include "models/tables/TableModel.h"

#include <QSignalSpy>
#include <QString>
#include <QTest>

// The steps the import tests take: a fixture of tests/fixtures/imports, a
// load and a save waited for to their outcome, a preview cell.
namespace ImportTestSteps {

inline QString fixture(const QString &name)
{
    return QStringLiteral(FERROW_IMPORT_FIXTURES "/") + name;
}

// Loads the file and waits for its outcome: "" after loaded(), else the error.
inline QString load(ImportModel &model, const QString &path)
{
    QSignalSpy loaded(&model, &ImportModel::loaded);
    QSignalSpy failed(&model, &ImportModel::error);
    model.load(path);
    const auto done = [&] { return !loaded.isEmpty() || !failed.isEmpty(); };
    if (!done() && !QTest::qWaitFor(done, 15000))
        return QStringLiteral("no outcome");
    return failed.isEmpty() ? QString() : failed.first().first().toString();
}

// Saves and waits for the end: success's text, or "error:" and the error.
inline QString save(ImportModel &model)
{
    QSignalSpy succeeded(&model, &ImportModel::success);
    QSignalSpy failed(&model, &ImportModel::error);
    model.save();
    const auto done = [&] { return !succeeded.isEmpty() || !failed.isEmpty(); };
    if (!done() && !QTest::qWaitFor(done, 30000))
        return QStringLiteral("no outcome");
    return failed.isEmpty() ? succeeded.first().first().toString()
                            : QStringLiteral("error:") + failed.first().first().toString();
}

inline QVariant cell(const ImportTableModel &model, int row, int column)
{
    return model.tableModel()->rows().at(row).value(column);
}

} // namespace ImportTestSteps
