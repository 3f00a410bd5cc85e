#pragma once

#include <QColor>
#include <QObject>
#include <QVariantList>

class QQmlEngine;
class QJSEngine;

// Fills a chart's pie series with all its slices in one call, so that the
// series and its legend take them once instead of once per slice and per
// colour set; and lays a chart out, or lays it out and draws it, at once.
// Each QML engine gets an object of its own.
class PieSlices : public QObject
{
    Q_OBJECT

public:
    explicit PieSlices(QObject *parent = nullptr);

    static PieSlices *create(QQmlEngine *engine, QJSEngine *);

    // Replaces the slices of `series` (a PieSeries) with `slices`, each a map
    // of label, value and color, in order, bordered in `borderColor`; false
    // (and the series unchanged) when `series` is not a pie series.
    Q_INVOKABLE static bool replace(QObject *series, const QVariantList &slices, const QColor &borderColor);
    // Lays out the chart of `series` (any chart series) now, as it would in
    // a later turn of the event loop after a change of its size, margins or
    // axes, so that its plot area is final in this turn; false when the
    // series is in no chart.
    Q_INVOKABLE static bool layOutChart(QObject *series);
    // Lays out the chart of `series` and draws its picture now, where the
    // chart would take in its layouts, its scene's change and its drawing in
    // later turns: the next frame shows what it was given, in one picture of
    // its final layout (not one drawn before the layouts and another after
    // them). False when the series is in no chart.
    Q_INVOKABLE static bool drawChart(QObject *series);
};
