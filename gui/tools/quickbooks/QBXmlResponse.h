#pragma once

#include "QBResponse.h"

// One qbXML answer document, read on demand like the Online answer: the
// status code of its first response element ("...Rs"), the ListID or TxnID
// of its first record ("...Ret"), and the elements inside that record.
class QBXmlResponse : public QBResponse
{
public:
    explicit QBXmlResponse(const QString &text);

    QString getStatusCode() const override;
    QString getResponseText() const override;
    QString getId() const override;
    QString getElement(const QString &name) const override;
    // Repeated elements of one name count as a list.
    QString getElement(const QStringList &path, int index) const override;
};
