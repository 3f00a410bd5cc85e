/*
 * Draws one pie slice per reply row for a named or a custom period. load() first brings the dates
 * of a named period up to date in m_periods, from which extraQueryParameters() takes them.
 * handleReply() then clears the chart and appends the new slices.
 */
#include "TopTenCustomersPieChart.h"

#include "ChartLabels.h"
#include "ChartPeriod.h"
#include "models/lists/CustomPeriodListModel.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

TopTenCustomersPieChart::TopTenCustomersPieChart(QObject *parent)
    : WidgetPieChartModel(parent)
    , m_periods(new CustomPeriodListModel(this))
{
    filtersModel()->addFilter(WidgetFiltersModel::ComboBox, QStringLiteral("calcByPeriod"), m_periods);
    connect(this, &WidgetModel::filterChanged, this, &TopTenCustomersPieChart::updateCustomSelector);
    setFiltersVisible(true);
}

void TopTenCustomersPieChart::setCalcByPeriod(int period)
{
    if (m_calcByPeriod == period)
        return;
    m_calcByPeriod = period;
    Q_EMIT filterChanged();
}

void TopTenCustomersPieChart::calcByCustomPeriod()
{
    // Flag and period are set before the signal, since updateCustomSelector() reads both and
    // load() would otherwise recalculate the picked dates. There is no check for an unchanged
    // period, as new dates can be picked while Custom is already chosen.
    m_periods->setCustomDate(true);
    m_calcByPeriod = CustomPeriodListModel::Custom;
    Q_EMIT filterChanged();
}

void TopTenCustomersPieChart::updateCustomSelector()
{
    ChartPeriod::dropCustom(m_periods, m_calcByPeriod);
}

QUrlQuery TopTenCustomersPieChart::extraQueryParameters() const
{
    return ChartPeriod::query(m_periods);
}

void TopTenCustomersPieChart::load()
{
    setLoading(true);
    // Custom dates are not recomputed, so dateChanged() is not emitted for them here.
    if (ChartPeriod::refresh(m_periods, m_calcByPeriod))
        Q_EMIT dateChanged();
    sendWidgetRequest(QStringLiteral("widgets/top-ten-customers"),
        [this](const HttpResult &result) { handleReply(result); });
}

void TopTenCustomersPieChart::handleReply(const HttpResult &result)
{
    Q_EMIT clear();
    HttpResultParser *parser = result.parser;
    QVariantMap row = parser ? parser->first() : QVariantMap();
    if (row.isEmpty()) {
        // With no rows, one grey slice fills the pie; a value of 0 would give it no area.
        Q_EMIT appendPieSlice(QStringLiteral("-"), 1, QColor(QStringLiteral("#E6E7E8")));
        setLoading(false);
        return;
    }
    // Local to the reply, so the numbering of equal titles starts again each time.
    ChartLabels labels;
    for (; !row.isEmpty(); row = parser->next()) {
        const QString label = labels.take(row.value(QStringLiteral("title")).toString());
        // The tool tip is stored under the unique label, not the raw title, so customers with
        // equal titles keep separate tips.
        setToolTip(label, row.value(QStringLiteral("tooltip")).toString());
        const QColor color = QColor::fromString(row.value(QStringLiteral("color")).toString());
        Q_EMIT appendPieSlice(label, ChartPeriod::number(row.value(QStringLiteral("value"))), color);
    }
    setLoading(false);
}

#include "moc_TopTenCustomersPieChart.cpp"
