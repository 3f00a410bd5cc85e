#include "HttpEdiTenderRequest.h"

#include "models/tenders/RejectReasonsModel.h"
#include "tools/http/HttpParams.h"

void HttpEdiTenderRequest::accept(uint id)
{
    post(QStringLiteral("edi-tenders/%1/accept").arg(id), HttpParams(), 0);
}

void HttpEdiTenderRequest::reject(uint id, const QString &reason)
{
    post(QStringLiteral("edi-tenders/%1/reject").arg(id),
        HttpParams { { QStringLiteral("id"), id }, { QStringLiteral("reason"), reason },
            { QStringLiteral("description"), RejectReasonsModel::getTypeName(reason) } },
        0);
}

void HttpEdiTenderRequest::retrieve(uint id)
{
    post(QStringLiteral("edi-tenders/%1/retrieve").arg(id), HttpParams(), 0);
    // It reads the tender as its window opens: no list need read again.
    writes = false;
}

void HttpEdiTenderRequest::deleteTender(uint id)
{
    deleteResource(QStringLiteral("edi-tenders/%1").arg(id));
}
