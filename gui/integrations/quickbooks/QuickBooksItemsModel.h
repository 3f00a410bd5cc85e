#pragma once

#include "IQBProcessor.h"

#include <QAbstractListModel>
#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QString>
#include <QStringList>

// The checkable records of one kind that a step of the QuickBooks page
// offers: each row is a service record with the QuickBooks id of its link
// (empty for a record QuickBooks does not know yet, a "new" one; "existing"
// otherwise). The page shows `label` beside its step, opens the item dialog
// while `selectable`, and ticks rows through the role "selected"; a step
// asks for the ids (export) or the id-to-QuickBooks-id map (import) the
// chosen type selects. Rows come in ticked; the counts behind the label
// follow every added row and every tick.
class QuickBooksItemsModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QString label READ label NOTIFY labelChanged)
    Q_PROPERTY(bool selectable READ selectable NOTIFY labelChanged)

public:
    enum ItemRoles {
        NameRole = Qt::UserRole + 1,
        SelectedRole,
        QBListIdRole,
    };
    Q_ENUM(ItemRoles)

    // Which counts the label shows.
    enum LabelType {
        NewAndExistingLabel = 0,
        NewLabel = 1,
        ExistingLabel = 2,
        NotPaidLabel = 3,
    };

    struct Item
    {
        QString id;
        QString name;
        QString qbListId;
        bool selected = true;
    };

    explicit QuickBooksItemsModel(LabelType labelType, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

    QString label() const { return m_label; }
    bool selectable() const { return m_selectable; }
    uint type() const { return m_type; }

    Q_INVOKABLE void setType(uint type);
    // Ticks or unticks every row the type matches, opposite to the first of them.
    Q_INVOKABLE void checkAll(int type);
    Q_INVOKABLE virtual void setCheckedRange(const QList<QModelIndex> &indexList, bool checked);

    void clear();
    void addItem(const QString &id, const QString &name, const QString &qbListId);
    // Remembers the ticked rows before a reload; restoreChecked() puts the
    // ticks back unless every row was ticked.
    void saveChecked();
    void restoreChecked();

    // The ids of the ticked rows the type matches, in row order.
    QStringList idList(IQBProcessor::Type type) const;
    // Record id to QuickBooks id of the linked rows: all of them for New and
    // All, the ticked ones for Existing and CompleteOrder.
    QMap<QString, QString> existing(IQBProcessor::Type type) const;

Q_SIGNALS:
    void labelChanged();

private Q_SLOTS:
    void updateLabel();

private:
    static bool matches(const Item &item, int type);

    QList<Item> m_items;
    LabelType m_labelType;
    uint m_type = IQBProcessor::None;
    QString m_label;
    bool m_selectable = false;
    uint m_newCount = 0;
    uint m_newSelected = 0;
    uint m_existingCount = 0;
    uint m_existingSelected = 0;
    QStringList m_savedIds;
    int m_savedRowCount = 0;
};
