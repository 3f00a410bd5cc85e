/*
 * Forwards QML's chart calls to functions of the piecharts module, found by name at run time. Each
 * pointer is a local static, looked up at the first call and then kept, even when null: after a
 * failed lookup that method returns false on every later call.
 */
#include "PieSlices.h"

#include "tools/platform/LoadableModule.h"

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
    using Replace = bool (*)(QObject *, const QVariantList &, const QColor &);
    // The cast is unchecked, so the Replace type must match the exported function's signature
    // exactly.
    static const auto fill = reinterpret_cast<Replace>(
        LoadableModule::resolve(QStringLiteral("piecharts"), "ferrowReplacePieSlices"));
    return fill && fill(series, slices, borderColor);
}

bool PieSlices::layOutChart(QObject *series)
{
    using LayOut = bool (*)(QObject *);
    static const auto layOut
        = reinterpret_cast<LayOut>(LoadableModule::resolve(QStringLiteral("piecharts"), "ferrowLayOutChart"));
    return layOut && layOut(series);
}

bool PieSlices::drawChart(QObject *series)
{
    using Draw = bool (*)(QObject *);
    static const auto draw
        = reinterpret_cast<Draw>(LoadableModule::resolve(QStringLiteral("piecharts"), "ferrowDrawChart"));
    return draw && draw(series);
}

#include "moc_PieSlices.cpp"
