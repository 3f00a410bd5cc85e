#pragma once

#include "tools/http/HttpRequest.h"

// Operations on EDI load tenders: results carry an HttpEdiTenderResultParser.
class HttpEdiTenderRequest : public HttpRequest
{
    Q_OBJECT

public:
    explicit HttpEdiTenderRequest(QObject *parent = nullptr);

    // The answers to a tender (HttpEdiTenderRequestActions.cpp): POST
    // "edi-tenders/<id>/accept", ".../reject" with the reason code and its
    // text, ".../retrieve" for its state, DELETE "edi-tenders/<id>"; the
    // reply arrives through finished().
    void accept(uint id);
    void deleteTender(uint id);
    void reject(uint id, const QString &reason);
    void retrieve(uint id);

protected:
    QSharedPointer<HttpResult> createResult(QObject *parent) const override;
};
