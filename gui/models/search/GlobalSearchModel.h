#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>

class HttpResult;

// The main page's search over every kind of record: the service searches
// them all at once ("main/search") and each hit becomes a row with its
// display text ("Truck, Unit 105, ID: 125"), the record's edit-window name
// and its id. A failed or empty answer gives one row without an id saying
// that nothing was found.
//
// Each search empties the list at once (a whole reset) and the answer fills
// it with another; only the answer to the latest search counts, and
// `processing` stays true until that one has come.
class GlobalSearchModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int minSearchTextLength READ getMinSearchTextLength CONSTANT)
    Q_PROPERTY(bool processing READ getProcessing WRITE setProcessing NOTIFY processingChanged)

public:
    enum Role {
        TextRole = Qt::UserRole + 1,
        TableRole,
        ItemIdRole,
    };

    struct Result
    {
        QString itemId;
        QString text;
        QString table;
    };

    static constexpr int minSearchTextLength = 3;

    explicit GlobalSearchModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    int getMinSearchTextLength() const { return minSearchTextLength; }
    bool getProcessing() const { return processing; }
    void setProcessing(bool value);

    Q_INVOKABLE void search(const QString &text);
    Q_INVOKABLE void clear();

    // "%1, %3ID: %2": entity, id and, when there is one, the hit's text.
    static QString displayText(const QString &entity, const QString &id, const QString &hit);

Q_SIGNALS:
    void processingChanged();

private:
    void handleReply(const HttpResult &result);

    QList<Result> results;
    quint64 lastSearch = 0;
    bool processing = false;
};
