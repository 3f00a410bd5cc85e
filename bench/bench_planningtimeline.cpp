// The planning trucks table scrolls about as fast in Timeline mode (one
// Calendar column drawing each truck's week as bars) as in Schedule mode
// (eight day columns of text).
//
// One iteration scrolls seven rows and renders a frame of a 1280 x 800
// window; the counter "median_ms" is the median frame. Goal (in one run, so
// that the machine's load cancels out): scrollTimeline's median frame at most
// 1.5 times scrollSchedule's. 500 trucks, each with 6 bars in its week, two
// of them with delay and overlap segments; four text columns before the week.
#include "application/Application.h"
#include "common/BenchmarkMain.h"
#include "models/planning/PlanningCalendarDaysModel.h"
#include "models/planning/PlanningCalendarHoursModel.h"
#include "models/planning/PlanningCalendarItemsModel.h"
#include "models/tables/ColumnsModel.h"
#include "models/tables/SqlTableColumn.h"
#include "models/tables/TableModel.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int trucks = 500;
constexpr int barsPerTruck = 6;
// data() checks this role before it asks TableModel, so it must not be a number TableModel uses,
// or that role would be hidden.
constexpr int calendarItemsRole = Qt::UserRole + 1;

// The trucks table as the planning window gets it: the week models and,
// per row, the calendar items of its bars.
class PlanningTable : public TableModel
{
    Q_OBJECT
    Q_PROPERTY(QObject *daysModel READ daysModel CONSTANT)
    Q_PROPERTY(QObject *hoursModel READ hoursModel CONSTANT)

public:
    // Both week models are filled here because their properties are CONSTANT: QML gets no change
    // signal and may read them only once.
    PlanningTable()
    {
        m_days.initModel(0);
        m_hours.initModel(PlanningCalendarHoursModel::EightHours);
    }
    QObject *daysModel() { return &m_days; }
    QObject *hoursModel() { return &m_hours; }
    // Takes ownership of the calendars; entry i belongs to row i. No model signal is sent, so call
    // it before a view reads the table, as tableOf does.
    void setCalendars(std::vector<std::unique_ptr<PlanningCalendarItemsModel>> calendars)
    {
        m_calendars = std::move(calendars);
    }
    // The calendar role is answered for any column of a row that has a calendar. The pointer
    // handed out stays owned by the table. Everything else, including an invalid index, whose row
    // is -1, goes to TableModel.
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role == calendarItemsRole && index.row() >= 0 && index.row() < int(m_calendars.size()))
            return QVariant::fromValue<QObject *>(m_calendars.at(size_t(index.row())).get());
        return TableModel::data(index, role);
    }
    // Extends the names of TableModel rather than replacing them, so its delegates still find
    // their roles and can also read calendarItemsModel.
    QHash<int, QByteArray> roleNames() const override
    {
        QHash<int, QByteArray> names = TableModel::roleNames();
        names.insert(calendarItemsRole, "calendarItemsModel");
        return names;
    }

private:
    PlanningCalendarDaysModel m_days;
    PlanningCalendarHoursModel m_hours;
    std::vector<std::unique_ptr<PlanningCalendarItemsModel>> m_calendars;
};

PlanningCalendarEvent span(double begin, double length)
{
    PlanningCalendarEvent event;
    event.xBegin = begin;
    event.partOfWeek = length;
    return event;
}

// Four text columns, then either the eight day columns or the Calendar
// column of the same width.
std::unique_ptr<PlanningTable> tableOf(bool timeline)
{
    auto *definitions = new ColumnsModel;
    const auto add = [definitions](const QString &title, int width, SqlTableColumn::Type type) {
        definitions->addColumn(new SqlTableColumn(SqlTableColumn::AUTO_ID, title, title.toLower(), width,
            SqlTableColumn::VisibleByDefault, Qt::AlignLeft, type, 0));
    };
    for (const QString &title : { QStringLiteral("Driver"), QStringLiteral("Co-driver"), QStringLiteral("Unit"),
             QStringLiteral("Trailer") })
        add(title, 70, SqlTableColumn::None);
    const QStringList days { QStringLiteral("Mon"), QStringLiteral("Tue"), QStringLiteral("Wed"),
        QStringLiteral("Thu"), QStringLiteral("Fri"), QStringLiteral("Sat"), QStringLiteral("Sun"),
        QStringLiteral("Next Mon") };
    // One column of 1600 equals eight of 200. With the four text columns of 70 both tables are
    // 1880 wide, more than the 1280 of the window, so both modes cover the same area.
    if (timeline)
        add(QStringLiteral("Calendar"), 1600, SqlTableColumn::TruckPlanningCalendar);
    else
        for (const QString &day : days)
            add(day, 200, SqlTableColumn::None);
    auto table = std::make_unique<PlanningTable>();
    table->setColumns(definitions);
    QList<QList<QVariant>> rows;
    std::vector<std::unique_ptr<PlanningCalendarItemsModel>> calendars;
    for (int t = 0; t < trucks; ++t) {
        QList<QVariant> row { QStringLiteral("Driver %1").arg(t), QString(), QString::number(100 + t),
            QStringLiteral("TR-%1").arg(t) };
        QList<PlanningCalendarItemsModel::PlanningCalendarItem> items;
        for (int b = 0; b < barsPerTruck; ++b) {
            PlanningCalendarItemsModel::PlanningCalendarItem item;
            // Ids run on across trucks without a gap or a duplicate, from 1 to 499 * 6 + 5 + 1 =
            // 3000.
            item.itemId = quint32(t * barsPerTruck + b + 1);
            item.tableName = QStringLiteral("orders");
            item.title = QStringLiteral("NW-%1").arg(item.itemId);
            item.itemColor = b % 2 ? QStringLiteral("#1E97D4") : QStringLiteral("#F5A623");
            item.toolTipValue = item.title;
            // Bars start 1.25 apart and are 1.1 long, which leaves 0.15 between neighbours. The
            // shift by t % 4 keeps adjacent rows from lining up; the last bar of truck 3 runs from
            // 6.55 to 7.65.
            const double begin = b * 1.25 + (t % 4) * 0.1;
            item.orderEvent = span(begin, 1.1);
            // True for bars 0 and 3. The delay covers the first 0.2 of the bar, and the overlap,
            // from 0.9 to 1.1, ends where the bar ends.
            if (b % 3 == 0) {
                item.pickupDelay = span(begin, 0.2);
                item.deliveryOverlap = span(begin + 0.9, 0.2);
            }
            items.append(item);
        }
        if (!timeline)
            for (int d = 0; d < 8; ++d)
                row.append(QStringLiteral("NW-%1").arg(t * barsPerTruck + d % barsPerTruck + 1));
        else
            row.append(QVariant());
        rows.append(row);
        auto calendar = std::make_unique<PlanningCalendarItemsModel>();
        calendar->setItems(items);
        calendars.push_back(std::move(calendar));
    }
    table->setDataSet(rows);
    table->setCalendars(std::move(calendars));
    return table;
}

// Made once and kept until the process ends, so both modes and repeated runs share the QML types
// already loaded. The style has to be set, and the types registered, before the first component is
// loaded.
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

// Everything up to the first grabWindow() is preparation outside the timed loop. The table is
// declared first, so it outlives the view and the items that read from it.
void scroll(benchmark::State &state, bool timeline)
{
    std::unique_ptr<PlanningTable> table = tableOf(timeline);
    QQuickView view(&engine(), nullptr);
    view.resize(1280, 800);
    QQmlComponent component(&engine());
    // The wrapper names the inner contentTable "body" on completion, which lets findChild reach it
    // from C++.
    component.setData("import QtQuick\nimport ferrow.components\n"
                      "Item {\n  id: root\n  required property var table\n"
                      "  TableViewControl { anchors.fill: parent; model: root.table\n"
                      "    Component.onCompleted: contentTable.objectName = \"body\" }\n}\n",
        QUrl(QStringLiteral("bench.qml")));
    if (component.isError()) {
        state.SkipWithError(qPrintable(component.errorString()));
        return;
    }
    // table is a required property, so it has to be supplied at creation; setting it afterwards
    // would be too late.
    QObject *root = component.createWithInitialProperties(
        { { QStringLiteral("table"), QVariant::fromValue(static_cast<QObject *>(table.get())) } });
    auto *item = qobject_cast<QQuickItem *>(root);
    item->setParentItem(view.contentItem());
    item->setSize(QSizeF(1280, 800));
    view.show();
    QQuickItem *body = root->findChild<QQuickItem *>(QStringLiteral("body"));
    if (!body) {
        state.SkipWithError("no body view");
        return;
    }
    qreal y = 0;
    // The last scroll position at 30 pixels a row: 500 * 30 - 800 = 14200. Steps of 210 reach
    // 14070 after 67 frames, and the next one, 14280, wraps to the top.
    const qreal end = qreal(trucks) * 30 - 800;
    // Renders one frame before timing, so the first build of the visible rows does not count as a
    // scroll step.
    view.grabWindow();
    std::vector<double> frames;
    QElapsedTimer timer;
    for (auto _ : state) {
        timer.start();
        y += 7 * 30;
        if (y > end)
            y = 0;
        body->setProperty("contentY", y);
        // Setting contentY only marks the scene for an update; grabWindow() renders it at once and
        // returns the image, so each sample holds a whole frame.
        benchmark::DoNotOptimize(view.grabWindow());
        frames.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    if (!frames.empty()) {
        // Puts just the middle value in its place, without a full sort. For an even count this is
        // the upper of the two middle values: the sixth smallest of ten.
        std::nth_element(frames.begin(), frames.begin() + frames.size() / 2, frames.end());
        state.counters["median_ms"] = frames.at(frames.size() / 2);
    }
    // The item was given a visual parent only, which does not own it, so it is deleted here while
    // the view and the table still exist.
    delete root;
}

void scrollTimeline(benchmark::State &state)
{
    scroll(state, true);
}
BENCHMARK(scrollTimeline)->Unit(benchmark::kMillisecond);

void scrollSchedule(benchmark::State &state)
{
    scroll(state, false);
}
BENCHMARK(scrollSchedule)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    // QQuickView needs a GUI application, hence the explicit Gui.
    return BenchmarkMain::run(argc, argv, BenchmarkMain::Application::Gui);
}

#include "bench_planningtimeline.moc"
