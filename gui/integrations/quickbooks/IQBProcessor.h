#pragma once

#include "models/edit/QBRecordProcessor.h"

#include <QHash>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <QPointer>

#include <functional>

class HttpRequest;
class HttpResult;
class QBRequestProcessor;
class QuickBooksConfig;

// Base of the QuickBooks processors: one run carries the chosen records of
// one kind into one company's QuickBooks, or removes one record's link. A
// run loads the company's configuration, fetches the service's export
// records, sends one request per record, lowest id first and one at a time,
// and links each record QuickBooks created to the Id it answered. It ends
// with finished(); errors() then holds one line per failure (for a record
// window, the first line empty or absent means success).
//
// A record model keeps one processor as a prototype and asks it for a
// fresh one per operation with create().
class IQBProcessor : public QBRecordProcessor
{
    Q_OBJECT

public:
    enum Type {
        None = 0,
        New = 1,
        Existing = 2,
        All = 3,
        CompleteOrder = 4,
    };
    Q_ENUM(Type)

    // The kind of record a stored link belongs to; sent as its key name.
    enum ItemType {
        NONE = 0,
        COMPANY = 1,
        CUSTOMER = 2,
        DRIVER = 3,
        INVOICE = 4,
        ACCOUNT = 5,
        SETTLEMENT = 6,
        CARRIER = 7,
        PART = 8,
        SERVICE = 9,
        STOCK_ORDER = 10,
        WORK_ORDER_SR = 11,
        WORK_ORDER_INVOICE = 12,
        VENDOR = 13,
        STAFF = 14,
    };
    Q_ENUM(ItemType)

    // Up to this many ids travel in the query of a GET; more go in a POST body.
    static constexpr int maximumQueryIds = 500;
    // The list id of a QuickBooks reference that does not exist yet.
    static const QString m_emptyListId;

    explicit IQBProcessor(QObject *parent = nullptr);

    // Exports one record, or the records of `ids`.
    void process(uint companyId, const QString &id);
    void process(uint companyId, const QList<QString> &ids);
    // An import run over `map` (service id to QuickBooks id).
    void process(uint companyId, const QMap<QString, QString> &map, Type type);
    void readConfigAndInit();
    // Removes the link of record `id` of `itemType` with the company.
    void unlink(uint companyId, const QString &id, ItemType itemType);

    QStringList errors() const { return m_errors; }
    // What a record model asks of it.
    QBRecordProcessor *createRun() override { return create(); }
    QStringList runErrors() const override { return errors(); }
    void exportRecord(uint companyId, const QString &id) override { process(companyId, id); }
    void unlinkRecord(uint companyId, const QString &id) override { unlink(companyId, id); }
    QHash<uint, QString> storedListIds() const { return m_storedListIds; }
    // The key name of an item type ("CUSTOMER").
    static QString itemTypeKey(ItemType itemType);

public Q_SLOTS:
    // A new processor of the same kind, without a parent: the caller owns it.
    virtual IQBProcessor *create() = 0;
    // Removes the link of record `id`; the base has none and ends at once.
    virtual void unlink(uint companyId, const QString &id);

protected Q_SLOTS:
    virtual void init() = 0;
    virtual void processList() = 0;
    virtual void handleResponse(const HttpResult &result);

Q_SIGNALS:
    void initialized(int count);
    void handled(uint id);
    // finished() is declared by QBRecordProcessor.

protected:
    // Asks for the export records of m_ids; the answer goes to handleResponse().
    void fetch(const QString &kind);
    // Links record `itemId` to `qbListId`, then emits handled(itemId).
    void storeQuickBooksItem(const QString &qbListId, uint itemId, ItemType itemType, uint companyId);
    // Sends `request` for record `id`: a refusal adds the kind's line to the
    // errors, a created record is linked under `itemType`; either way the
    // record ends with handled(id).
    void sendItem(class IQBFieldRequest *request, uint id, ItemType itemType);
    // Runs `exporter`, a new processor of another kind, over `ids` that the
    // current record waits for: its errors join this run's and the list ids
    // it stored join `listIds`; then `resolved` fills in the record's
    // references and the run goes on with processList().
    void exportDependencies(IQBProcessor *exporter, const QList<QString> &ids, QHash<uint, QString> &listIds,
        const std::function<void()> &resolved);

    void clearErrors() { m_errors.clear(); }
    void addError(const QString &error) { m_errors.append(error); }

    QBRequestProcessor *m_requestProcessor = nullptr;
    QuickBooksConfig *m_config = nullptr;
    Type m_type = None;
    uint m_companyId = 0;
    QStringList m_errors;
    QList<QString> m_ids;
    QMap<QString, QString> m_importMap;
    QHash<uint, QString> m_storedListIds;
    QPointer<HttpRequest> m_fetchRequest;
    // The kind's line for a failed record, "Customer %1. Error %2: %3"
    // (record id, QuickBooks code, message), set by the subclass.
    QString m_itemPattern;

private:
    void configLoaded(const QString &errorText);
};
