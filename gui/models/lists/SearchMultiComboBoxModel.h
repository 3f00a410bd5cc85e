#pragma once

#include <QConcatenateTablesProxyModel>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

class HttpResult;
class MultiComboBoxItem;
class MultiComboBoxModel;
class SearchMultiComboBoxFilterCheckedModel;
class SearchMultiComboBoxFilterModel;

// A multi-select field over records too many to load at once (fuel cards,
// transponders, users, customers). One list of two parts: the chosen records
// on top, sorted by name, then the active records matching the typed text,
// fetched from "<path>/list/search" 20 at a time as the list scrolls.
// Records without an owner, or owned by the owner record (foreignKeyField =
// foreignKeyValue), are offered; an empty foreignKeyField offers all.
//
// Ticks and unticks made while the drop-down is open are only noted; rows
// stay where they are. sortCheckedToTop(), when it closes, moves the newly
// ticked records among the chosen ones and drops the unticked ones, so a
// record once ticked stays chosen whatever later searches bring.
//
// One search request at a time (isFetching). A new text, a new owner or
// clear() with a text marks a restart: the next search asks for page 1 and
// its reply replaces the results; a reply that arrives after a restart was
// marked is dropped for the page-1 search. A failed request is asked again
// by the next search.
class SearchMultiComboBoxModel : public QConcatenateTablesProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString displayText READ displayText NOTIFY displayTextChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(QString tableName READ tableName CONSTANT)
    Q_PROPERTY(bool isFetching READ isFetching WRITE setIsFetching NOTIFY isFetchingChanged)

public:
    using NamedValue = QPair<QString, QString>; // name, value as text

    static constexpr int pageSize = 20;

    SearchMultiComboBoxModel(const QString &path, const QString &foreignKeyField, const QString &idField,
        const QList<QString> &searchFields, const QList<QString> &filters, QObject *parent = nullptr);
    SearchMultiComboBoxModel(const QString &path, const QString &foreignKeyField, const QString &idField,
        const QList<QString> &searchFields, QObject *parent = nullptr);

    QString displayText() const;
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    // The name of the edit window of the listed records ("fuel_cards").
    QString tableName() const;
    bool isFetching() const { return m_isFetching; }
    void setIsFetching(bool fetching);

    Q_INVOKABLE void sortCheckedToTop();
    Q_INVOKABLE void search(bool forceRestModel = false);
    Q_INVOKABLE void clear();
    Q_INVOKABLE QVariantList checkedValues() const;

    // For the owner record's model: the chosen records as (name, value text),
    // put in after clear() when a record is loaded, read when it is saved.
    // checkedVariantList, the list a save sends, keeps the order they were
    // put in (the list shows them by name), the records chosen since after
    // them: a record saved without a change sends its list as it came.
    void setInitialCheckedValues(const QList<SearchMultiComboBoxModel::NamedValue> &values);
    QList<SearchMultiComboBoxModel::NamedValue> checkedItems() const;
    QVariantList checkedVariantList(const QString &key) const;
    void setForeignKeyValue(const QString &value);

    QHash<int, QByteArray> roleNames() const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

    // The query of the next search() as it stands (for tests and tools).
    QStringList conditions() const;

Q_SIGNALS:
    void displayTextChanged();
    void searchTextChanged();
    void isFetchingChanged();

protected:
    // What a search request asked for, kept for its reply.
    struct Sent
    {
        int page = 0;
        bool restartPending = false;
        bool forced = false;
    };

    // The reply of the search that asked for `sent` (protected so that a
    // benchmark can feed replies without the service).
    void handleReply(const HttpResult &result, const Sent &sent);

private:
    void markRestart();
    // Where the value stands among those put in (past the last when it is not one).
    qsizetype loadedRank(const QString &value) const;
    // Empties a list and deletes its items once control returns to the event loop.
    static void discardAll(MultiComboBoxModel *model);

    MultiComboBoxModel *checkedModel;
    MultiComboBoxModel *resultsModel;
    SearchMultiComboBoxFilterCheckedModel *checkedFilterModel;
    SearchMultiComboBoxFilterModel *resultsFilterModel;
    QString m_searchText;
    QString path;
    QString idField;
    QList<QString> searchFields;
    QString foreignKeyField;
    QString foreignKeyValue;
    int page = 0;
    bool allFetched = false;
    bool restartPending = false;
    QMap<QString, QString> newlyChecked;
    QStringList loadedOrder; // the values put in, in their order
    QSet<QString> uncheckedValues;
    QList<QString> filters;
    bool m_isFetching = false;
};
