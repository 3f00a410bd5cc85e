// The grid of every list scrolls at the cost of its visible cells, whatever
// the number of rows, and not much dearer than a bare view.
//
// One iteration scrolls seven rows and renders a frame of a 1280 x 800
// window. Goals (in one run, so that the machine's load cancels out):
// - scrollControl/1000000 at most 1.3 times scrollControl/10000;
// - scrollControl at most 3 times scrollBareTableView (a plain TableView
//   with a Text delegate over the same model).
// The model: 20 columns of mixed kinds, every 10th row coloured, row check
// boxes.
#include "application/Application.h"
#include "application/UiModules.h"
#include "common/BenchmarkMain.h"
#include "common/CellValues.h"
#include "models/tables/ColumnsModel.h"
#include "models/tables/SqlTableColumn.h"
#include "models/tables/TableModel.h"

#include <QDate>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <memory>

namespace {
using Type = SqlTableColumn::Type;

const Type kinds[] = { SqlTableColumn::Integer, SqlTableColumn::None, SqlTableColumn::Money,
    SqlTableColumn::Date, SqlTableColumn::None, SqlTableColumn::Double, SqlTableColumn::YesNo,
    SqlTableColumn::None, SqlTableColumn::Money, SqlTableColumn::Percent };

// Every 10th row has a colour of its own, as the service colours rows.
class GeneratedTable : public TableModel
{
public:
    QString rowColor(int row) const override { return row % 10 == 0 ? QStringLiteral("#fff2cc") : QString(); }
};

// `count` rows of 20 columns; repeated rows share their values, so that a
// million rows fit in memory.
std::unique_ptr<GeneratedTable> tableOf(int count)
{
    auto *definitions = new ColumnsModel;
    for (int c = 0; c < 20; ++c) {
        definitions->addColumn(new SqlTableColumn(SqlTableColumn::AUTO_ID, QStringLiteral("Column %1").arg(c),
            QStringLiteral("c%1").arg(c), 90, SqlTableColumn::Sortable | SqlTableColumn::VisibleByDefault,
            c % 10 == 2 ? Qt::AlignRight : Qt::AlignLeft, kinds[c % 10], 2));
    }
    auto table = std::make_unique<GeneratedTable>();
    table->setColumns(definitions);
    table->setCheckable(true);
    QRandomGenerator random(7);
    QList<QList<QVariant>> unique;
    for (int i = 0; i < 1000; ++i) {
        QList<QVariant> row;
        for (int c = 0; c < 20; ++c)
            row.append(benchCellValue(kinds[c % 10], random.generate()));
        unique.append(row);
    }
    QList<QList<QVariant>> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i)
        rows.append(unique.at(i % unique.size()));
    table->setDataSet(rows);
    return table;
}

QQmlEngine &engine()
{
    static QQmlEngine *instance = [] {
        QQuickStyle::setStyle(QStringLiteral("Imagine"));
        Application::registerQmlTypes();
        auto *made = new QQmlEngine;
        made->addImportPath(QStringLiteral("qrc:/"));
        return made;
    }();
    return *instance;
}

// Scrolls the view named "body" of the document seven rows at a time,
// rendering a frame each step, from the middle of the table.
void scroll(benchmark::State &state, const QByteArray &document)
{
    const int rows = int(state.range(0));
    std::unique_ptr<GeneratedTable> table = tableOf(rows);
    QQuickView view(&engine(), nullptr);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(1280, 800);
    QQmlComponent component(&engine());
    component.setData(document, QUrl(QStringLiteral("bench.qml")));
    if (component.isError()) {
        state.SkipWithError(qPrintable(component.errorString()));
        return;
    }
    QObject *root = component.createWithInitialProperties(
        { { QStringLiteral("table"), QVariant::fromValue(table.get()) } });
    auto *item = qobject_cast<QQuickItem *>(root);
    item->setParentItem(view.contentItem());
    item->setSize(QSizeF(1280, 800));
    view.show();
    QQuickItem *body = root->findChild<QQuickItem *>(QStringLiteral("body"));
    if (!body) {
        state.SkipWithError("no body view");
        return;
    }
    const qreal start = qreal(rows / 2) * 30;
    qreal y = start;
    body->setProperty("contentY", y);
    view.grabWindow();
    for (auto _ : state) {
        y += 7 * 30;
        if (y > start + 30 * 3000)
            y = start;
        body->setProperty("contentY", y);
        benchmark::DoNotOptimize(view.grabWindow());
    }
    delete root;
}

void scrollControl(benchmark::State &state)
{
    scroll(state,
        "import QtQuick\nimport ferrow.components\n"
        "Item {\n  id: root\n  required property var table\n"
        "  TableViewControl { id: grid; anchors.fill: parent; model: root.table\n"
        "    Component.onCompleted: contentTable.objectName = \"body\" }\n}\n");
}
BENCHMARK(scrollControl)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void scrollBareTableView(benchmark::State &state)
{
    scroll(state,
        "import QtQuick\n"
        "Item {\n  id: root\n  required property var table\n"
        "  TableView { objectName: \"body\"; anchors.fill: parent; model: root.table; clip: true\n"
        "    columnWidthProvider: () => 90; rowHeightProvider: () => 30\n"
        "    delegate: Text { required property var displayValue; text: displayValue === undefined ? \"\" : "
        "String(displayValue)\n"
        "      font.pixelSize: 11; verticalAlignment: Text.AlignVCenter } }\n}\n");
}
BENCHMARK(scrollBareTableView)->Arg(10000)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    return BenchmarkMain::run(argc, argv, BenchmarkMain::Application::Gui);
}
