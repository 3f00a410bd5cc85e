#pragma once

#include <QPointer>
#include <QSortFilterProxyModel>

class QAbstractListModel;

// What a suggestion field shows of its list: the rows whose text contains
// the typed text (ignoring case), or every row while showAll is set. Rows
// keep the list's order. It also answers the text of an identifier and the
// list row where it stands, whatever the filter hides.
class SuggestionsListFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QAbstractListModel *model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(bool showAll READ showAll WRITE setShowAll NOTIFY showAllChanged)

public:
    explicit SuggestionsListFilterModel(QObject *parent = nullptr);

    QAbstractListModel *model() const { return m_model; }
    void setModel(QAbstractListModel *model);
    QString searchText() const { return m_searchText; }
    // A new text also turns showAll off (without showAllChanged()).
    void setSearchText(const QString &text);
    bool showAll() const { return m_showAll; }
    void setShowAll(bool showAll);

    // The text of the first list row with this identifier; empty when none
    // has it or the identifier is empty.
    Q_INVOKABLE QString getNameById(const QString &itemId) const;
    // The list row (not the filtered row) of the first entry with this
    // identifier, or -1.
    Q_INVOKABLE int getIndexById(const QString &itemId) const;

Q_SIGNALS:
    void modelChanged();
    void searchTextChanged();
    void showAllChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    int sourceRowOf(const QString &itemId) const;

    QPointer<QAbstractListModel> m_model;
    QString m_searchText;
    bool m_showAll = false;
};
