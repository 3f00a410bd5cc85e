/*
 * Loads the gross figures and hands them to the chart as bar sets through signals. Changing a
 * switch emits filterChanged(), and extraQueryParameters() puts both switches into the query as
 * period and type. The reply has one of two shapes, and handleReply() picks the way to read it by
 * m_calcPerDay, the flag that also sets the period asked for. Names, values and range are
 * collected over the rows, and the axis names and the range go out after the last bar set.
 */
#include "DailyGrossBarChart.h"

#include "ChartPeriod.h"
#include "PeriodFigures.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include <QJsonArray>

namespace {

// A JSON array can sit in a QVariant in either of these two forms, and toList() reads both.
bool isList(const QVariant &value)
{
    const int type = value.metaType().id();
    return type == QMetaType::QVariantList || type == QMetaType::QJsonArray;
}

} // namespace

DailyGrossBarChart::DailyGrossBarChart(QObject *parent)
    : WidgetBarChartModel(parent)
{
    PeriodFigures::addSwitches(filtersModel(), this);
    setFiltersVisible(true);
}

void DailyGrossBarChart::setCalcByPickup(bool byPickup)
{
    // Setting the same value again stays silent, so filterChanged() stands for a real change.
    if (m_calcByPickup == byPickup)
        return;
    m_calcByPickup = byPickup;
    Q_EMIT filterChanged();
}

void DailyGrossBarChart::setCalcPerDay(bool perDay)
{
    if (m_calcPerDay == perDay)
        return;
    m_calcPerDay = perDay;
    Q_EMIT filterChanged();
}

QUrlQuery DailyGrossBarChart::extraQueryParameters() const
{
    QUrlQuery query;
    query.addQueryItem(
        QStringLiteral("period"), m_calcPerDay ? QStringLiteral("day") : QStringLiteral("week"));
    query.addQueryItem(
        QStringLiteral("type"), m_calcByPickup ? QStringLiteral("pickup") : QStringLiteral("delivery"));
    return query;
}

void DailyGrossBarChart::load()
{
    setLoading(true);
    sendWidgetRequest(
        QStringLiteral("widgets/daily-gross"), [this](const HttpResult &result) { handleReply(result); });
}

void DailyGrossBarChart::handleReply(const HttpResult &result)
{
    // Goes out before the first appendBarSet(), so that old bars can be dropped before new ones
    // arrive.
    Q_EMIT clear();
    QString setTitle;
    QVariantList values;
    QStringList longNames;
    QStringList shortNames;
    Range range;
    const QString title = QStringLiteral("title");
    const QString shortTitle = QStringLiteral("shortTitle");
    const QString value = QStringLiteral("value");
    const QString tooltip = QStringLiteral("tooltip");
    HttpResultParser *parser = result.parser;
    if (!m_calcPerDay) {
        // One set of a bar per week, named after its last week; each bar's
        // tool tip goes under that name and the bar's index.
        QStringList toolTips;
        if (parser) {
            // An empty row marks the end of the reply.
            for (QVariantMap row = parser->first(); !row.isEmpty(); row = parser->next()) {
                setTitle = row.value(title).toString();
                longNames.append(setTitle);
                shortNames.append(row.value(shortTitle).toString());
                const double number = ChartPeriod::number(row.value(value));
                range.widen(number);
                values.append(number);
                toolTips.append(row.value(tooltip).toString());
            }
        }
        // The tool tips wait for the end of the loop because setTitle is final only then: rows W1,
        // W2, W3 give keys made of W3 with 0, 1 and 2.
        for (qsizetype i = 0; i < toolTips.size(); ++i)
            setToolTip(toolTipKey(setTitle, i), toolTips.at(i));
        Q_EMIT appendBarSet(setTitle, values);
    } else if (parser) {
        for (QVariantMap row = parser->first(); !row.isEmpty(); row = parser->next()) {
            const QVariant bars = row.value(value);
            if (isList(bars)) {
                setTitle = row.value(title).toString();
                const QVariantList list = bars.toList();
                for (qsizetype i = 0; i < list.size(); ++i) {
                    const QVariantMap bar = list.at(i).toMap();
                    longNames.append(bar.value(title).toString());
                    shortNames.append(bar.value(shortTitle).toString());
                    const double number = ChartPeriod::number(bar.value(value));
                    range.widen(number);
                    values.append(number);
                    // The index starts at 0 again in each row, so it is the row's title that keeps
                    // the keys of two sets apart.
                    setToolTip(toolTipKey(setTitle, i), bar.value(tooltip).toString());
                }
            }
            Q_EMIT appendBarSet(setTitle, values);
            // Only the values start afresh for the next set. The names and the range run on: two
            // sets of seven bars leave fourteen names and one range over all of them.
            values.clear();
        }
    }
    setBarCategoriesXAxisLongName(longNames);
    setBarCategoriesXAxisShortName(shortNames);
    Q_EMIT rangeChanged(range.min, range.max);
    setLoading(false);
}

#include "moc_DailyGrossBarChart.cpp"
