#pragma once

#include "QBResponse.h"

#include <QJsonObject>

// One answer of the QuickBooks Online REST API. It keeps the body and reads
// it anew on every question: the fault code and message of a failed call,
// the "Id" of the record a call created, changed or found, and any element
// of that record by name or by path.
class QBOnlineResponse : public QBResponse
{
public:
    // An empty answer: a call that could not be made or completed.
    QBOnlineResponse();
    explicit QBOnlineResponse(const QString &text);

    QString getStatusCode() const override;
    QString getResponseText() const override;
    QString getId() const override;
    QString getElement(const QString &name) const override;
    QString getElement(const QStringList &path, int index) const override;
    bool isJson() const override { return true; }

    // The record of the answer: under "QueryResponse" for a query, the
    // first entity of the answer (the first of a list), skipping "Fault"
    // and "time"; the whole answer when it holds nothing else.
    QJsonObject getJsonObject() const;
    // The fault's detail, or its message when the detail is empty.
    QString getStatusMessage() const;
};
