/*
 * Turns each answer to a tender into one HTTP call on the tender's id. The calls return nothing,
 * so success or failure shows only in the reply.
 */
#include "HttpEdiTenderRequest.h"

#include "models/tenders/RejectReasonsModel.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"

void HttpEdiTenderRequest::accept(uint id)
{
    post(HttpPath::format(u"edi-tenders/%1/accept", id), HttpParams(), 0);
}

void HttpEdiTenderRequest::reject(uint id, const QString &reason)
{
    // The description is looked up from the code; a code outside the list is still sent, with an
    // empty description.
    post(HttpPath::format(u"edi-tenders/%1/reject", id),
        HttpParams { { QStringLiteral("id"), id }, { QStringLiteral("reason"), reason },
            { QStringLiteral("description"), RejectReasonsModel::getTypeName(reason) } },
        0);
}

void HttpEdiTenderRequest::retrieve(uint id)
{
    post(HttpPath::format(u"edi-tenders/%1/retrieve", id), HttpParams(), 0);
    // It reads the tender as its window opens: no list need read again.
    writes = false;
}

void HttpEdiTenderRequest::deleteTender(uint id)
{
    deleteResource(HttpPath::format(u"edi-tenders/%1", id));
}
