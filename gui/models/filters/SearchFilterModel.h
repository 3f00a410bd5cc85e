#pragma once

#include <QAbstractListModel>
#include <QSortFilterProxyModel>
#include <QString>

// Base of the search proxies that pages put between a list and its view: a
// source list (`model`) and a search text; subclasses give the row test.
// Every write of the search text tests all rows again; subclasses that skip
// an unchanged text and announce a change declare their own `searchText`.
class SearchFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QAbstractListModel *model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText)

public:
    explicit SearchFilterModel(QObject *parent = nullptr);

    QAbstractListModel *model() const { return m_model; }
    void setModel(QAbstractListModel *model);

    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);

Q_SIGNALS:
    void modelChanged();

protected:
    // The source's value of `role` at column 0 of the row, as text.
    QString sourceText(int sourceRow, const QModelIndex &sourceParent, int role) const;
    // Whether the upper-cased text starts with the upper-cased search text,
    // or has a word (after a blank) that does.
    static bool wordStartsWith(const QString &text, const QString &search);

    QString m_searchText;

private:
    QAbstractListModel *m_model = nullptr;
};
