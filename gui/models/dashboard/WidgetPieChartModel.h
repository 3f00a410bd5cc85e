#pragma once

#include "WidgetModel.h"

#include <QColor>
#include <QHash>

// What the dashboard's pie chart binds to: one slice per signal, and each
// slice's tool tip asked for by its label.
class WidgetPieChartModel : public WidgetModel
{
    Q_OBJECT

public:
    explicit WidgetPieChartModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    Q_INVOKABLE QString getToolTip(const QString &key) const;

Q_SIGNALS:
    void appendPieSlice(QString label, QVariant sliceSet, QColor color);

protected:
    void setToolTip(const QString &key, const QString &toolTip);

private:
    QHash<QString, QString> toolTips;
};
