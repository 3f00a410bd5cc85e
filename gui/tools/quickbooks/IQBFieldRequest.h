#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QString>

class QBOnlineResponse;

// One QuickBooks request: the QuickBooks identity of a record, rendered in
// either dialect, as a qbXML 13.0 request document or as the resource path
// and JSON body of a QuickBooks Online call. The concrete requests keep
// their record fields as public members that the sync steps fill.
class IQBFieldRequest : public QObject
{
public:
    explicit IQBFieldRequest(QObject *parent);

    // The record's QuickBooks identifier: ListID or TxnID of qbXML, Id of
    // QuickBooks Online; empty while QuickBooks does not hold the record.
    QString id;
    // The record's change marker: EditSequence of qbXML, SyncToken of
    // QuickBooks Online. Building a qbXML document may fill it.
    mutable QString editSequence;
    // The QuickBooks entity ("Customer", "Invoice", "SalesTaxCode" ...), set
    // by the concrete constructor.
    QString entityName;
    // The request id of the last qbXML add or modify document built from
    // this object ("requestID_" and a number); empty for queries.
    mutable QString requestId;

    // The complete qbXML request document.
    virtual QString toXml() const = 0;
    // The QuickBooks Online body; empty for a request without one (a GET).
    virtual QString toJson() const = 0;
    // The QuickBooks Online resource path, relative to the company.
    virtual QString toQuery() const = 0;
    // Takes identifier and SyncToken from the answer of a lookup of this
    // record: the identifier only while it is empty, the SyncToken always.
    virtual void applyQueryResponse(QSharedPointer<QBOnlineResponse> response);
    // The entity name documents are built with.
    virtual QString fieldName() const;

    QString getRequestID() const { return requestId; }
    // `value` escaped for the content of a qbXML element. Escapes every
    // ampersand again, so each value goes through here exactly once.
    QString encodeXmlValue(const QString &value) const;
};
