#pragma once

#include "IQBProcessor.h"
#include "tools/quickbooks/QBResponse.h"

#include <QList>
#include <QVariantMap>

class IQBAddFieldRequest;
class IQBQueryFieldRequest;

// What the vendor, customer and account imports share: the QuickBooks list
// is read a page of 100 at a time until a page comes back short, then every
// record kept goes to the service in one bulk POST, with the run's type
// ("New", "Existing", "All") as the query item "type". A record already
// linked to a service record carries that record's "id", so the service
// changes it instead of adding another. The service's "errorMessages" (one
// per row it refused) become the run's errors.
class QBImportProcessor : public IQBProcessor
{
    Q_OBJECT

public:
    static constexpr int pageSize = 100;

    // The records the last run read, in QuickBooks' order; children of the processor.
    const QList<IQBAddFieldRequest *> &records() const { return m_records; }

protected:
    // `path` is the service's import path ("quickbooks/vendors-import/%1"),
    // `pagePattern` the line of a page QuickBooks refused ("Vendors Error %1: %2").
    QBImportProcessor(const QString &path, const QString &pagePattern, QObject *parent);

    void init() override;
    void processList() override;

    // The query of one page, child of the processor.
    virtual IQBQueryFieldRequest *pageQuery(int startPosition, int maxResults) = 0;
    // The records of one answer, without parent.
    virtual QList<IQBAddFieldRequest *> parse(const QBResponseShared &answer) = 0;
    // Whether a record goes to the service; `serviceId` is 0 for one not linked.
    virtual bool keeps(const IQBAddFieldRequest *record, uint serviceId) const;
    // The posted object of one record, without "id".
    virtual QVariantMap rowOf(const IQBAddFieldRequest *record) const = 0;

private:
    void initPriv(int lastPageCount);
    void pageAnswered(const QBResponseShared &answer);
    void importAnswered(const HttpResult &result);

    QString m_path;
    QString m_pagePattern;
    QList<IQBAddFieldRequest *> m_records;
    int m_startPosition = 1;
    int m_pageSize = pageSize;
};
