#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>

class WidgetModel;

// The dashboard's widgets for the signed-in user, in the dashboard's order:
// one row per known configured widget name (ActiveWidgets), with its title,
// its kind of delegate and its widget model (a child of the list, made
// anew each time the list is rebuilt).
class WidgetsListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum WidgetType {
        DataList = 0,
        QuickAccess = 1,
        PieChart = 2,
        LineChart = 3,
        BarChart = 4,
    };
    Q_ENUM(WidgetType)

    enum WidgetsListRoles {
        NameRole = Qt::UserRole + 1,
        TypeRole,
        WidgetModelRole,
        DBStoreName,
    };
    Q_ENUM(WidgetsListRoles)

    explicit WidgetsListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private Q_SLOTS:
    void load();

private:
    struct Row
    {
        QString name;
        QString storedName;
        WidgetType type = DataList;
        WidgetModel *widgetModel = nullptr;
    };

    QList<Row> rows;
};
