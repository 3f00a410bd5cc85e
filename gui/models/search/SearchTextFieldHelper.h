#pragma once

#include <QHash>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrlQuery>
#include <QVariantMap>

#include <functional>

class HttpResult;
#include <QAbstractItemModel>
class SuggestionsListModel;
#include "models/tables/TableFilterModel.h"

// What stands behind one search field, the field with which the user picks
// a record of another table (the driver of a load, the customer of an
// invoice): the picked record's id and the text shown for it. Given an id
// it fetches the record's display text; given typed text it searches the
// table ("<path>/list/search"): one match is picked, several ask the field
// to open the table's list, none is told. While the user types it fills the
// suggestion list, and it keeps every value it fetched of the picked record
// (fieldValue()).
//
// Answers are kept in two caches that all helpers share, by id and by text,
// grouped by (table, display field). They are never read while the helper
// narrows its look-ups (a filter model, active records only, an extra query
// item): a record outside that narrower set must not come from the cache.
// A record model that saved a record drops its group (removeIdFromCache).
class SearchTextFieldHelper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString table READ table WRITE setTable NOTIFY tableChanged)
    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY pathChanged)
    Q_PROPERTY(QString idName READ idName WRITE setIdName NOTIFY idNameChanged)
    Q_PROPERTY(QString field READ field WRITE setField NOTIFY fieldChanged)
    Q_PROPERTY(QStringList extraFields READ extraFields WRITE setExtraFields)
    Q_PROPERTY(QStringList suggestionsFields READ suggestionsFields WRITE setSuggestionsFields)
    Q_PROPERTY(TableFilterModel *filterModel READ filterModel WRITE setFilterModel NOTIFY filterModelChanged)
    Q_PROPERTY(QAbstractItemModel *suggestionsModel READ suggestionsModel CONSTANT)
    Q_PROPERTY(QString itemId READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool isValidItemId READ isValidItemId NOTIFY idChanged)
    Q_PROPERTY(bool hasActive READ hasActive WRITE setHasActive NOTIFY hasActiveChanged)
    Q_PROPERTY(bool useCache READ useCache WRITE setUseCache NOTIFY useCacheChanged)
    Q_PROPERTY(bool isIdIntType READ isIdIntType WRITE setIsIdIntType NOTIFY isIdIntTypeChanged)

public:
    static constexpr unsigned defaultSuggestionLimit = 20;

    explicit SearchTextFieldHelper(QObject *parent = nullptr);
    SearchTextFieldHelper(unsigned int limit, QObject *parent);
    ~SearchTextFieldHelper() override;

    QString table() const { return m_table; }
    void setTable(const QString &table);
    QString path() const { return m_path; }
    void setPath(const QString &path);
    // The path of the look-up requests: path, else the table with "-" for "_".
    QString getPath() const;
    QString idName() const { return m_idName; }
    void setIdName(const QString &name);
    QString field() const { return m_field; }
    void setField(const QString &field);
    QStringList extraFields() const { return m_extraFields; }
    void setExtraFields(const QStringList &fields);
    QStringList suggestionsFields() const { return m_suggestionsFields; }
    void setSuggestionsFields(const QStringList &fields);
    TableFilterModel *filterModel() const { return m_filterModel; }
    void setFilterModel(TableFilterModel *model);
    QString id() const { return m_id; }
    void setId(const QString &id);
    QString text() const { return m_text; }
    void setText(const QString &text);
    bool isValidItemId() const;
    bool hasActive() const { return m_hasActive; }
    void setHasActive(bool active);
    bool useCache() const { return m_useCache; }
    void setUseCache(bool use);
    bool isIdIntType() const { return m_isIdIntType; }
    void setIsIdIntType(bool isInt);
    QVariantMap fieldValues() const { return m_fieldValues; }

    Q_INVOKABLE void search(bool openTable = false, bool strict = false, bool silent = false);
    // The user's choice of a record (a row of the list, or none): the id
    // changes as setId() changes it, and picked() follows when it did.
    Q_INVOKABLE void pick(const QString &id);
    Q_INVOKABLE QVariant fieldValue(const QString &name) const;
    Q_INVOKABLE void updateExtraQuery(const QString &name, const QString &value);

    QString formatSuggestion(const QVariantMap &row) const;

    // The look-up caches.
    bool cacheContainsId(const QString &id) const;
    QVariantMap cacheRestoreId(const QString &id) const;
    bool cacheContainsText(const QString &text) const;
    QVariantMap cacheRestoreText(const QString &text) const;
    void cacheStoreId(const QString &id, QVariantMap &record);
    void cacheStoreText(const QString &text, QVariantMap &record);
    // Drops every group of the table that holds the id, from both caches.
    static void removeIdFromCache(const QString &id, const QString &table);

public Q_SLOTS:
    virtual QAbstractItemModel *suggestionsModel() const;
    virtual void initSuggestions();
    virtual void setIdByIndex(int row);

Q_SIGNALS:
    void idChanged();
    // The id changed by the user's hand: a suggestion or a row of the list
    // chosen, a typed text that named one record. Never for an id written
    // to the helper (a loaded record, a binding).
    void picked();
    void textChanged();
    void fieldValuesChanged();
    void openTableView();
    void notFound();
    void fieldChanged();
    void suggestionsModelChanged();
    void filterModelChanged();
    void tableChanged();
    void idNameChanged();
    void hasActiveChanged();
    void pathChanged();
    void useCacheChanged();
    void isIdIntTypeChanged();
    void error(QString errorText);

protected:
    using Group = QPair<QString, QString>; // (table, display field)
    using Records = QHash<QString, QVariantMap>;

    Group group() const { return { m_table, m_field }; }
    // Whether the caches may answer: never while the look-ups are narrowed.
    bool cacheReadable() const;
    void useIdNameWhenNoField();
    // The alternatives of the typed text and the conditions every search
    // and suggestion carries, joined as the "search" items.
    QStringList searchConditions(const QStringList &alternatives) const;
    bool textMayBeId(const QString &text) const;
    void appendExtraQueryItem(QUrlQuery &query) const;
    void sendSearch(const QStringList &fieldList, const QUrlQuery &query,
        const std::function<void(const HttpResult &)> &answer) const;
    void handleIdAnswer(const QString &askedId, const HttpResult &result);
    void handleSearchAnswer(const QString &askedText, bool openTable, bool silent, const HttpResult &result);
    // The text changed: the suggestions asked for an earlier one fill
    // nothing when they come.
    virtual void outdateSuggestions();
    void handleSuggestions(quint64 generation, const HttpResult &result);

    static QHash<Group, Records> idCache;
    static QHash<Group, Records> textCache;

    QString m_table;
    QString m_path;
    QString m_idName = QStringLiteral("id");
    QString m_field;
    QStringList m_extraFields;
    QStringList m_suggestionsFields;
    QPointer<TableFilterModel> m_filterModel;
    QString m_id;
    QString m_text;
    bool m_hasActive = false;
    bool m_useCache = true;
    bool m_isIdIntType = true;
    QVariantMap m_fieldValues;
    QString lastSearchText;
    QString lastSearchField;
    QPair<QString, QString> extraQueryItem;
    unsigned suggestionLimit = defaultSuggestionLimit;
    quint64 suggestionGeneration = 0;
    SuggestionsListModel *m_suggestions = nullptr;
};
