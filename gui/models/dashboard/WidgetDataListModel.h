#pragma once

#include "WidgetModel.h"

#include <QList>
#include <QString>

// A dashboard list of figures the service works out, one line each: title,
// value (already formatted by the service) and an optional tool tip. The
// drivers-and-equipment widget is one of these as it stands; the dispatch
// and orders widgets add their header filters.
class WidgetDataListModel : public WidgetModel
{
    Q_OBJECT

public:
    enum Roles {
        TitleRole = Qt::UserRole + 1,
        ValueRole,
        ToolTipRole,
    };

    WidgetDataListModel(const QString &path, QObject *parent = nullptr);

    Q_INVOKABLE void load() override;

    void addData(const QString &title, const QString &value, const QString &toolTip);
    void clearData();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Line
    {
        QString title;
        QString value;
        QString toolTip;
    };

    void handleReply(const HttpResult &result);

    QList<Line> lines;
    QString path;
};
