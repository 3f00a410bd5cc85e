#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The entries of a single-choice combo box: the text to show, the value the
// choice stands for, an optional label colour and an extra datum handed to
// the page with the choice. A flat list: no rows under a valid parent.
class ComboBoxListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum ComboBoxRoles {
        TextRole = Qt::UserRole + 1, // 257 "text"
        ValueRole,                   // 258 "value"
        TextColorRole,               // 259 "color"
        ExtraDataRole,               // 260 "extraData"
    };
    Q_ENUM(ComboBoxRoles)

    struct Item
    {
        QString text;
        QVariant value;
        QString color;
        QVariant extraData;

        friend bool operator==(const Item &, const Item &) = default;
    };

    explicit ComboBoxListModel(QObject *parent = nullptr);

    // Appends an entry unless its text is empty or an equal entry (same text,
    // value, colour and extra data) is listed already.
    Q_INVOKABLE void addItem(const QString &name, const QVariant &value, const QString &color = QString(),
        const QVariant &extraData = QVariant());
    // Inserts an entry at `index` (clamped to the list), whatever its text:
    // the way to put a blank entry at the top.
    Q_INVOKABLE void insertItem(int index, const QString &name, const QVariant &value,
        const QString &color = QString(), const QVariant &extraData = QVariant());
    // Removes the first entry holding `value`, announced as a reset so that
    // views drop their current index; an invalid or absent value does nothing.
    Q_INVOKABLE void removeItem(const QVariant &value);
    Q_INVOKABLE void clear();

    // The row of the first entry holding `value`, or -1.
    int findData(const QVariant &value) const;
    // The value of every row in order, as data() gives them: a box looking
    // for the row of its value asks once instead of once a row.
    Q_INVOKABLE QVariantList values() const;
    // The text of every row in order.
    Q_INVOKABLE QStringList texts() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = TextRole) const override;
    // Only the text can be changed. True when it was; a role other than the
    // text, a row outside the list or the same text store nothing and say so.
    bool setData(const QModelIndex &index, const QVariant &value, int role = TextRole) override;
    QHash<int, QByteArray> roleNames() const override;

protected:
    // For subclasses that rebuild the list inside a reset of their own.
    QList<Item> &items() { return m_items; }

private:
    QList<Item> m_items;
};
