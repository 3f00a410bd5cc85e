/*
 * Turns a period choice into one bar set of the chart. Both ways of choosing a period end in
 * filterChanged, which the base class connects to load(). That refreshes the period model and
 * sends a request whose query is read from the same model. A successful answer reaches
 * handleReply(), which clears the chart, sends the new bars and ends the loading state.
 */
#include "TopTenRoutesBarChart.h"

#include "ChartLabels.h"
#include "ChartPeriod.h"
#include "models/lists/CustomPeriodListModel.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

namespace {
const QString routesSet = QStringLiteral("Routes");
} // namespace

TopTenRoutesBarChart::TopTenRoutesBarChart(QObject *parent)
    : WidgetBarChartModel(parent)
    , m_periods(new CustomPeriodListModel(this))
{
    filtersModel()->addFilter(WidgetFiltersModel::ComboBox, QStringLiteral("calcByPeriod"), m_periods);
    setFiltersVisible(true);
    setAxisXLegendAngle(270);
    setShowTimeSelectors(true);
    // The base constructor has already connected filterChanged to load(), and Qt runs direct slots
    // in connection order, so load() reads the period before this slot runs.
    connect(this, &WidgetModel::filterChanged, this, &TopTenRoutesBarChart::updateCustomSelector);
}

void TopTenRoutesBarChart::setCalcByPeriod(int period)
{
    if (m_calcByPeriod == period)
        return;
    m_calcByPeriod = period;
    Q_EMIT filterChanged();
}

void TopTenRoutesBarChart::calcByCustomPeriod()
{
    m_periods->setCustomDate(true);
    // Assigned directly because setCalcByPeriod() returns without a signal when the period is
    // already Custom, and new dates must still reload.
    m_calcByPeriod = CustomPeriodListModel::Custom;
    Q_EMIT filterChanged();
}

void TopTenRoutesBarChart::updateCustomSelector()
{
    ChartPeriod::dropCustom(m_periods, m_calcByPeriod);
}

QUrlQuery TopTenRoutesBarChart::extraQueryParameters() const
{
    return ChartPeriod::query(m_periods);
}

void TopTenRoutesBarChart::load()
{
    setLoading(true);
    if (ChartPeriod::refresh(m_periods, m_calcByPeriod))
        Q_EMIT dateChanged();
    sendWidgetRequest(
        QStringLiteral("widgets/top-ten-lines"), [this](const HttpResult &result) { handleReply(result); });
}

void TopTenRoutesBarChart::handleReply(const HttpResult &result)
{
    Q_EMIT clear();
    ChartLabels labels;
    QVariantList values;
    Range range;
    if (HttpResultParser *parser = result.parser) {
        for (QVariantMap row = parser->first(); !row.isEmpty(); row = parser->next()) {
            labels.take(row.value(QStringLiteral("title")).toString());
            const double number = ChartPeriod::number(row.value(QStringLiteral("value")));
            // Runs before the append, so values.size() is the index of the coming bar: the first
            // row gets "Routes_0".
            setToolTip(toolTipKey(routesSet, values.size()), row.value(QStringLiteral("tooltip")).toString());
            range.widen(number);
            values.append(number);
        }
    }
    Q_EMIT appendBarSet(routesSet, values);
    setBarCategoriesXAxisLongName(labels.labels());
    setBarCategoriesXAxisShortName(labels.labels());
    Q_EMIT rangeChanged(range.min, range.max);
    setLoading(false);
}

#include "moc_TopTenRoutesBarChart.cpp"
