/*
 * Gives bar chart widgets a common surface towards their view: properties with change signals for
 * the axes, and signals that carry the data. A subclass configures the axes in its constructor,
 * and on each answer stores tool tips, widens a Range and emits the bar set and the range. The
 * view later asks for a tool tip with the same key the subclass stored it under.
 */
#pragma once

#include "WidgetModel.h"

#include <QHash>
#include <QStringList>
#include <QVariantList>

// What the dashboard's bar charts bind to: whole bar sets and the value
// range come by signal, the category names as lists, and each bar's tool
// tip is asked for by the set's title, "_" and the bar's index.
class WidgetBarChartModel : public WidgetModel
{
    Q_OBJECT
    Q_PROPERTY(QStringList barCategoriesXAxisShortName READ barCategoriesXAxisShortName NOTIFY
            barCategoriesXAxisShortNameChanged)
    Q_PROPERTY(QStringList barCategoriesXAxisLongName READ barCategoriesXAxisLongName NOTIFY
            barCategoriesXAxisLongNameChanged)
    Q_PROPERTY(QStringList barCategoriesYAxisShortName READ barCategoriesYAxisShortName NOTIFY
            barCategoriesYAxisShortNameChanged)
    Q_PROPERTY(QStringList barCategoriesYAxisLongName READ barCategoriesYAxisLongName NOTIFY
            barCategoriesYAxisLongNameChanged)
    Q_PROPERTY(
        int axisXLegendAngle READ axisXLegendAngle WRITE setAxisXLegendAngle NOTIFY axisXLegendAngleChanged)
    Q_PROPERTY(bool axisXLegendVisible READ axisXLegendVisible WRITE setAxisXLegendVisible NOTIFY
            axisXLegendVisibleChanged)
    Q_PROPERTY(bool showTimeSelectors READ showTimeSelectors CONSTANT)

public:
    explicit WidgetBarChartModel(QObject *parent = nullptr);

    // Overrides the abstract list model's pure virtual; the bars are not rows, so the count stays
    // 0.
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    QStringList barCategoriesXAxisShortName() const { return m_xShort; }
    void setBarCategoriesXAxisShortName(const QStringList &names);
    QStringList barCategoriesXAxisLongName() const { return m_xLong; }
    void setBarCategoriesXAxisLongName(const QStringList &names);
    QStringList barCategoriesYAxisShortName() const { return m_yShort; }
    void setBarCategoriesYAxisShortName(const QStringList &names);
    QStringList barCategoriesYAxisLongName() const { return m_yLong; }
    void setBarCategoriesYAxisLongName(const QStringList &names);
    int axisXLegendAngle() const { return m_axisXLegendAngle; }
    void setAxisXLegendAngle(int angle);
    bool axisXLegendVisible() const { return m_axisXLegendVisible; }
    void setAxisXLegendVisible(bool visible);
    bool showTimeSelectors() const { return m_showTimeSelectors; }

    // The key must be spelt as toolTipKey() builds it, since that function is not callable from
    // QML.
    Q_INVOKABLE QString getToolTip(const QString &key) const;

Q_SIGNALS:
    void barCategoriesXAxisShortNameChanged();
    void barCategoriesXAxisLongNameChanged();
    void barCategoriesYAxisShortNameChanged();
    void barCategoriesYAxisLongNameChanged();
    void axisXLegendAngleChanged();
    void axisXLegendVisibleChanged();
    // Sent separately from the bars; a Range supplies both numbers, so the axis includes the zero
    // line.
    void rangeChanged(double min, double max);
    // Carries a whole set at once; a value's position in barSet is the index used in its tool tip
    // key.
    void appendBarSet(QString title, QVariantList barSet);

protected:
    static QString toolTipKey(const QString &setTitle, qsizetype index);
    void setToolTip(const QString &key, const QString &toolTip);
    // Call it from the constructor: the property is CONSTANT and has no change signal, so a
    // binding would not notice a later call.
    void setShowTimeSelectors(bool show) { m_showTimeSelectors = show; }

    // The value range of a load: it always holds 0.
    struct Range
    {
        // Starting both ends at 0 keeps the baseline in view and gives 0 to 0 when no value
        // arrives.
        double min = 0;
        double max = 0;
        // Moves an end only when the value lies outside: 500 and then -200 give -200 to 500, while
        // 300 and 500 give 0 to 500.
        void widen(double value)
        {
            min = std::min(min, value);
            max = std::max(max, value);
        }
    };

private:
    // Tool tip texts by the key from toolTipKey(); the sets share this one table, so their titles
    // must differ.
    QHash<QString, QString> toolTips;
    QStringList m_xShort;
    QStringList m_xLong;
    QStringList m_yShort;
    QStringList m_yLong;
    int m_axisXLegendAngle = 0;
    bool m_axisXLegendVisible = true;
    bool m_showTimeSelectors = false;
};
