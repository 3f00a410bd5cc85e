#pragma once

#include "MultiComboBoxItem.h"

#include <QAbstractListModel>
#include <QList>
#include <QPair>
#include <QQmlListProperty>
#include <QString>
#include <QVariant>

#include <functional>

// The model behind every multi-select box: checkable items in insertion
// order, the text of the closed box (displayText: the short texts or names of
// the ticked items, joined by ", "), and the selection kept across runs as
// ","-joined value texts in the local settings (storeValues, restoreValues).
//
// Fixed lists are declared in QML as MultiComboBoxItem children (the default
// property `data`); other classes fill the model with add(). Items made by
// add() are children of the model: clear() only empties the list, and the
// items go with the model.
class MultiComboBoxModel : public QAbstractListModel
{
    Q_OBJECT
    Q_CLASSINFO("DefaultProperty", "data")
    Q_PROPERTY(QString displayText READ displayText NOTIFY displayTextChanged)
    Q_PROPERTY(QQmlListProperty<MultiComboBoxItem> data READ listData NOTIFY listDataChanged)

public:
    enum Roles {
        NameRole = Qt::UserRole + 1, // 257
        CheckedRole,                 // 258
        ToolTipRole,                 // 259
        ValueRole,                   // 260: no role name, for callers of data()
    };
    Q_ENUM(Roles)

    using NamedValue = QPair<QString, QVariant>;

    explicit MultiComboBoxModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    // Ticks or unticks (role 258 only); false when nothing changed.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    void add(const QString &name, const QVariant &value, bool checked);
    void add(const QString &name, const QString &shortText, const QVariant &value, bool checked);
    void add(const QString &name, const QString &shortText, const QString &toolTip, const QVariant &value,
        bool checked);
    void clear();

    QString displayText() const;
    // The ticked items as (name, value), in row order.
    Q_INVOKABLE QList<MultiComboBoxModel::NamedValue> checkedItems() const;
    Q_INVOKABLE QVariantList checkedValues() const;
    // One JSON object {key: value as an integer} per ticked item (0 for a
    // value that is no number), for request bodies.
    QVariantList checkedVariantList(const QString &key) const;
    bool containsValue(const QVariant &value) const;
    // Ticks exactly the items whose value, as text, the list holds.
    void setCheckedValues(const QList<QString> &values);
    // The same for values of any type, compared as texts: the number 5 and
    // the text "5" both tick the item of the group 5.
    void setCheckedValues(const QList<QVariant> &values);
    Q_INVOKABLE void uncheckAll();
    Q_INVOKABLE void storeValues(QString name);
    Q_INVOKABLE void restoreValues(QString name);
    // Every item as (name, value), in row order.
    QList<MultiComboBoxModel::NamedValue> items() const;

    QQmlListProperty<MultiComboBoxItem> listData();

    // For the classes that build on this model (C++ only).
    const QList<MultiComboBoxItem *> &itemObjects() const { return m_items; }
    // Appends items, announced as one insertion; no displayTextChanged.
    void appendItems(const QList<MultiComboBoxItem *> &items);
    // Replaces every item, announced as one reset; no displayTextChanged.
    void resetItems(const QList<MultiComboBoxItem *> &items);
    // Takes one item out of the list (announced); the caller owns it.
    MultiComboBoxItem *takeItem(int row);
    // Sorts by name (UTF-16 code units) and announces every row as changed,
    // when there is more than one.
    void sortItemsByName();
    // Unticks every item, announced as one change of the ticked range; no
    // displayTextChanged (for lists whose text nobody shows).
    void uncheckAllAtOnce();

Q_SIGNALS:
    void displayTextChanged();
    void listDataChanged();

private:
    void appendItem(MultiComboBoxItem *item);
    void applyChecked(const std::function<bool(const QString &valueText)> &isChecked);

    static void appendData(QQmlListProperty<MultiComboBoxItem> *list, MultiComboBoxItem *item);
    static qsizetype countData(QQmlListProperty<MultiComboBoxItem> *list);
    static MultiComboBoxItem *atData(QQmlListProperty<MultiComboBoxItem> *list, qsizetype index);
    static void clearData(QQmlListProperty<MultiComboBoxItem> *list);

    QList<MultiComboBoxItem *> m_items;
};
