/*
 * Fills a tick list from one GET made in the constructor; rows appear only once the reply arrives,
 * so the list starts empty.
 */
#include "PartnerShipsDialogModel.h"

#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include <QUrlQuery>

PartnerShipsDialogModel::PartnerShipsDialogModel(QObject *parent)
    : MultiComboBoxModel(parent)
{
    auto *request = new HttpRequest();
    request->setAutoDelete(true);
    // With this as context, the connection ends with the model, so a late reply cannot reach a
    // destroyed one.
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        if (!result.isSuccess() || !result.parser)
            return;
        // An empty row marks the end of the parser's rows.
        for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next())
            add(row.value(QStringLiteral("partnershipId")).toString(),
                row.value(QStringLiteral("id")).toUInt(), false);
    });
    request->get(QStringLiteral("edi-partnerships"));
}

#include "moc_PartnerShipsDialogModel.cpp"
