#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QPair>
#include <QString>

// The entries of a suggestion field: an identifier (what the field stores)
// and a display text, in insertion order. Identifiers need not be unique and
// may be empty. A flat list: no rows under a valid parent.
class SuggestionsListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        TextRole = Qt::UserRole + 1, // 257 "text"
        ItemIdRole,                  // 258 "itemId"
    };

    explicit SuggestionsListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Appends one entry; repeats are kept.
    Q_INVOKABLE virtual void addItem(const QString &id, const QString &text);

    // Whether an entry has exactly this identifier.
    bool contains(const QString &id) const;
    // Removes every entry; an empty list emits nothing.
    void clear();

Q_SIGNALS:
    // Emitted by the lists that the service fills, after each refill.
    void suggestionsUpdated();

protected:
    QList<QPair<QString, QString>> m_items; // (identifier, text)
};
