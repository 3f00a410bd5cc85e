#pragma once

#include "SearchFilterModel.h"

// The search over the items of a QuickBooks sync step, by the kind of step:
// none shows nothing; all shows every item whose name contains the search
// text (ignoring case); new shows only such items not yet in QuickBooks
// (no list id), any other kind only those already there.
class QuickBooksItemsFilterModel : public SearchFilterModel
{
    Q_OBJECT
    Q_PROPERTY(int type READ type WRITE setType NOTIFY typeChanged)

public:
    explicit QuickBooksItemsFilterModel(QObject *parent = nullptr);

    int type() const { return m_type; }
    void setType(int type);

Q_SIGNALS:
    void typeChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    int m_type = 0;
};
