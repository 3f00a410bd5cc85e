// The pie series fill of PieSlices and its chart layout, with Qt Charts, in
// a module that loads with the dashboard's first chart: the sign-in page does
// not load the chart library.
#include <QAbstractSeries>
#include <QChart>
#include <QColor>
#include <QGraphicsLayout>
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

extern "C" Q_DECL_EXPORT bool ferrowLayOutChart(QObject *series)
{
    auto *chartSeries = qobject_cast<QAbstractSeries *>(series);
    QChart *chart = chartSeries ? chartSeries->chart() : nullptr;
    if (!chart || !chart->layout())
        return false;
    chart->layout()->activate();
    return true;
}
