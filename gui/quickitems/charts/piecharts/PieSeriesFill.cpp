// The pie series fill of PieSlices and its chart layout and drawing, with Qt
// Charts, in a module that loads with the dashboard's first chart: the
// sign-in page does not load the chart library.
#include <QAbstractSeries>
#include <QChart>
#include <QColor>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLegend>
#include <QList>
#include <QObject>
#include <QPieSeries>
#include <QPieSlice>
#include <QVariantList>
#include <QVariantMap>

extern "C" Q_DECL_EXPORT bool ferrowReplacePieSlices(QObject *series, const QVariantList &slices, const QColor &borderColor)
{
    auto *pie = qobject_cast<QPieSeries *>(series);
    if (!pie)
        return false;
    QList<QPieSlice *> made;
    made.reserve(slices.size());
    for (const QVariant &entry : slices) {
        const QVariantMap slice = entry.toMap();
        auto *item = new QPieSlice(slice.value(QStringLiteral("label")).toString(),
            slice.value(QStringLiteral("value")).toDouble());
        const QVariant color = slice.value(QStringLiteral("color"));
        item->setColor(color.metaType() == QMetaType::fromType<QColor>() ? color.value<QColor>()
                                                                          : QColor::fromString(color.toString()));
        item->setBorderColor(borderColor);
        made.append(item);
    }
    pie->clear();
    if (made.isEmpty() || pie->append(made))
        return true;
    // The series refused the list (a slice it does not take): the others
    // go in one by one.
    for (QPieSlice *item : std::as_const(made))
        if (!pie->append(item))
            delete item;
    return true;
}

namespace {

QChart *chartOf(QObject *series)
{
    auto *chartSeries = qobject_cast<QAbstractSeries *>(series);
    QChart *chart = chartSeries ? chartSeries->chart() : nullptr;
    return chart && chart->layout() ? chart : nullptr;
}

} // namespace

extern "C" Q_DECL_EXPORT bool ferrowLayOutChart(QObject *series)
{
    QChart *chart = chartOf(series);
    if (!chart)
        return false;
    chart->layout()->activate();
    return true;
}

extern "C" Q_DECL_EXPORT bool ferrowDrawChart(QObject *series)
{
    QChart *chart = chartOf(series);
    if (!chart)
        return false;
    // The layouts the change asked for (the chart's for its margins and
    // size, its legend's) are posted for a later turn: done now, so that
    // the scene holds its final geometry before it is drawn.
    chart->layout()->activate();
    QCoreApplication::sendPostedEvents(chart, QEvent::LayoutRequest);
    if (chart->legend())
        QCoreApplication::sendPostedEvents(chart->legend(), QEvent::LayoutRequest);
    // The scene takes in its changed items in a queued call, which reports
    // the change in another; the chart item then draws the scene into its
    // picture in a third. All three now, in order.
    QGraphicsScene *scene = chart->scene();
    if (!scene)
        return true;
    QCoreApplication::sendPostedEvents(scene, QEvent::MetaCall);
    QCoreApplication::sendPostedEvents(scene, QEvent::MetaCall);
    if (scene->parent())
        QCoreApplication::sendPostedEvents(scene->parent(), QEvent::MetaCall);
    return true;
}
