#pragma once

#include "IQBProcessor.h"

#include <QMap>
#include <QVariantMap>

class IQBFieldRequest;

// The export run every record kind follows: the export records of the
// chosen ids become one request each (a later row of the same id replaces
// the earlier), sent lowest id first; a created record is linked under the
// kind's item type. A subclass says how a row fills its request.
class QBExportProcessor : public IQBProcessor
{
    Q_OBJECT

public:
    QBExportProcessor(const QString &kind, ItemType itemType, QObject *parent);

    using IQBProcessor::unlink;
    void unlink(uint companyId, const QString &id) override;

    // The requests waiting to be sent, by record id.
    const QMap<uint, IQBFieldRequest *> &pending() const { return m_pending; }

protected:
    void init() override;
    void processList() override;
    void handleResponse(const HttpResult &result) override;
    // A new request, child of the processor, filled from one export row.
    virtual IQBFieldRequest *makeRequest(const QVariantMap &row) = 0;

    // An export row's value as text, as an integer, as a record id.
    static QString text(const QVariantMap &row, const char *key);
    static qint64 integer(const QVariantMap &row, const char *key);
    static uint recordId(const QVariantMap &row);

private:
    QString m_kind;
    ItemType m_itemType;
    QMap<uint, IQBFieldRequest *> m_pending;
};
