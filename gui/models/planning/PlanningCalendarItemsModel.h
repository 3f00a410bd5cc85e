#pragma once

#include "PlanningCalendarEvent.h"

#include <QAbstractListModel>
#include <QList>
#include <QMetaType>
#include <QString>

// The bars of one truck row of the planning calendar. The truck-planning
// reply parser builds the records; the planning list hands each row's
// records to a model of its own.
class PlanningCalendarItemsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    struct PlanningCalendarItem
    {
        quint32 itemId = 0;   // the record the bar stands for
        quint32 parentId = 0; // its parent record, for a sub-record
        QString parentProperty;
        QString tableName; // edit window that opens the record
        QString title;
        QString itemColor;
        QString toolTipValue; // plain text; empty for none
        PlanningCalendarEvent orderEvent;
        PlanningCalendarEvent pickupDelay;
        PlanningCalendarEvent deliveryDelay;
        PlanningCalendarEvent pickupOverlap;
        PlanningCalendarEvent deliveryOverlap;
    };

    enum Roles {
        ItemIdRole = Qt::UserRole + 1, // 257
        TableNameRole,
        TitleRole,
        ItemColorRole,
        ToolTipValueRole,
        OrderEventRole, // 262
        PickupDelayRole,
        DeliveryDelayRole,
        PickupOverlapRole,
        DeliveryOverlapRole,
        ParentIdRole, // 267
        ParentPropertyRole,
    };

    explicit PlanningCalendarItemsModel(QObject *parent = nullptr);
    // A model with the same parent and the same items.
    PlanningCalendarItemsModel(const PlanningCalendarItemsModel &other);

    void setItems(const QList<PlanningCalendarItem> &items);
    const QList<PlanningCalendarItem> &items() const { return m_items; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    static void registerMetaTypes();

private:
    QList<PlanningCalendarItem> m_items;
};

Q_DECLARE_METATYPE(PlanningCalendarItemsModel::PlanningCalendarItem)
Q_DECLARE_METATYPE(QList<PlanningCalendarItemsModel::PlanningCalendarItem>)
