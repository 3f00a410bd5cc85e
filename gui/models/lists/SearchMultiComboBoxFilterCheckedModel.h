#pragma once

#include <QSortFilterProxyModel>
#include <QString>

// The chosen part of a server-searched multi-select: the chosen items whose
// name holds the search text (any case); all of them without a text.
class SearchMultiComboBoxFilterCheckedModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit SearchMultiComboBoxFilterCheckedModel(QObject *parent = nullptr);

    QString filterText() const { return m_filterText; }
    // Stored upper-cased; the filter runs again only when that changes.
    void setFilterText(const QString &text);
    // Runs the filter again after the source reordered its rows in place.
    void refilter();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QString m_filterText;
};
