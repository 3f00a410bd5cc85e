#include "PieSlices.h"

#include <QPieSeries>
#include <QPieSlice>
#include <QQmlEngine>
#include <QVariantMap>

PieSlices::PieSlices(QObject *parent)
    : QObject(parent)
{ }

PieSlices *PieSlices::create(QQmlEngine *engine, QJSEngine *)
{
    return new PieSlices(engine);
}

bool PieSlices::replace(QObject *series, const QVariantList &slices, const QColor &borderColor)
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

#include "moc_PieSlices.cpp"
