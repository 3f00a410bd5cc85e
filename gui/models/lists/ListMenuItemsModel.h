#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

// The checkable item list behind the side lists of report pages, the payee
// lists of pay runs, contact lists and the tab settings of edit forms. The
// base keeps the items and offers checking, removal and look-up; subclasses
// fill the protected item list and override the virtual operations.
class ListMenuItemsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum ListMenuItemsModelRoles {
        TextRole = Qt::UserRole + 1,
        ExtraTextRole,
        IdRole,
        CheckedRole,
        CounterRole,
        ValueRole,
    };
    Q_ENUM(ListMenuItemsModelRoles)

    struct Item
    {
        QString id;
        QString text;
        QString extraText;
        QVariant value;
        bool checked = false;
        int counter = 0;
        // Deleted later when the item leaves the list, not when the list
        // model is destroyed: a subclass that keeps such objects parents them
        // or clears the list first.
        QPointer<QObject> model;
        // A second flag whose meaning belongs to the subclass (last, so
        // that the lists written field by field keep their order).
        bool extraFlag = false;
    };

    explicit ListMenuItemsModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    // Stores only the extra text; any changed value is announced.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QHash<int, QByteArray> roleNames() const override;
    // Announces and removes only the rows that exist.
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

    Q_INVOKABLE bool remove(int row) { return removeRows(row, 1, QModelIndex()); }
    Q_INVOKABLE QObject *itemModel(const QString &id) const;
    Q_INVOKABLE void clearEverything();

    QStringList getIdList() const;
    Q_INVOKABLE QStringList checkedIdList() const;

public Q_SLOTS:
    virtual void addItem(const QString &id);
    virtual void addAll();
    virtual void check(const QString &id);
    virtual void uncheck(const QString &id);
    virtual void checkAll();
    virtual void uncheckAll();
    virtual void initModel(int value);

Q_SIGNALS:
    void error(QString errorString);

protected:
    void setChecked(const QString &id, bool checked);
    void setAllChecked(bool checked);

    QList<Item> items;
};
