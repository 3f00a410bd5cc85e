#pragma once

#include "SearchFilterModel.h"

#include "models/lists/ComboBoxListModel.h"

// The search over an SMS contact list or the chat channels: a row shows when
// its name or unit number matches the search text (contains it, or starts
// with it, ignoring case) and it is of the kind the filter option names.
class ContactsFilterModel : public SearchFilterModel
{
    Q_OBJECT
    Q_PROPERTY(bool containsSearch READ containsSearch WRITE setContainsSearch NOTIFY containsSearchChanged)
    Q_PROPERTY(uint filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(uint currentChannel READ currentChannel WRITE setCurrentChannel NOTIFY currentChannelChanged)
    Q_PROPERTY(ComboBoxListModel *filterOptions READ filterOptions CONSTANT)

public:
    enum FilterOptions {
        All = 0,
        Direct = 1,
        Channels = 2,
        Unread = 3,
    };
    Q_ENUM(FilterOptions)

    // The roles of a contact list that the tests read.
    enum ContactRoles {
        NameRole = Qt::UserRole + 1,
        UnreadCountRole = Qt::UserRole + 2,
        IdentifiersRole = Qt::UserRole + 3,
        UnitNumberRole = Qt::UserRole + 5,
        TypeRole = Qt::UserRole + 7,
        LastMessageDateRole = Qt::UserRole + 10,
    };

    explicit ContactsFilterModel(QObject *parent = nullptr);

    bool containsSearch() const { return m_containsSearch; }
    void setContainsSearch(bool contains);
    uint filter() const { return m_filter; }
    void setFilter(uint filter);
    uint currentChannel() const { return m_currentChannel; }
    void setCurrentChannel(uint channel);
    // The filter options as combo-box items: the text and the option's value.
    ComboBoxListModel *filterOptions() const { return m_filterOptions; }

    // The tests of one source row.
    bool acceptText(const QModelIndex &sourceIndex) const;
    bool acceptType(const QModelIndex &sourceIndex) const;

Q_SIGNALS:
    void containsSearchChanged();
    void filterChanged();
    void currentChannelChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    ComboBoxListModel *m_filterOptions = nullptr;
    bool m_containsSearch = false;
    uint m_filter = All;
    uint m_currentChannel = 0;
};
