#pragma once

#include <QSet>
#include <QSortFilterProxyModel>
#include <QString>
#include <QVariantList>

// The results part of a server-searched multi-select: the fetched records
// that are not chosen already (their values, as texts, are excluded).
class SearchMultiComboBoxFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit SearchMultiComboBoxFilterModel(QObject *parent = nullptr);

    QVariantList excludedValues() const { return m_excludedValues; }
    // Always stores the list and runs the filter again.
    void setExcludedValues(const QVariantList &values);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QVariantList m_excludedValues;
    QSet<QString> m_excludedTexts;
};
