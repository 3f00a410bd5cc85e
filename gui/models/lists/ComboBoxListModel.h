#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QVariant>

// The items of a combo box: a text to show, the value it stands for, an
// optional text colour and extra data for the page.
class ComboBoxListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum ComboBoxListModelRoles {
        TextRole = Qt::UserRole + 1,
        ValueRole,
        TextColorRole,
        ExtraDataRole,
    };
    Q_ENUM(ComboBoxListModelRoles)

    struct Item
    {
        QString text;
        QVariant value;
        QString color;
        QVariant extraData;

        friend bool operator==(const Item &, const Item &) = default;
    };

    explicit ComboBoxListModel(QObject *parent = nullptr);

    // Appends an item unless its text is empty or an equal item (same text,
    // value, colour and extra data) is listed already.
    Q_INVOKABLE void addItem(const QString &text, const QVariant &value = QVariant(),
        const QString &color = QString(), const QVariant &extraData = QVariant());
    // Inserts an item at `row` (clamped to the list).
    Q_INVOKABLE void insertItem(const int &row, const QString &text, const QVariant &value = QVariant(),
        const QString &color = QString(), const QVariant &extraData = QVariant());
    Q_INVOKABLE void clear();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = TextRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<Item> m_items;
};
