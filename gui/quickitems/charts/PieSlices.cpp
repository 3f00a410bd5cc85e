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
    static const auto fill = reinterpret_cast<Replace>(
        LoadableModule::resolve(QStringLiteral("piecharts"), "ferrowReplacePieSlices"));
    return fill && fill(series, slices, borderColor);
}

#include "moc_PieSlices.cpp"
