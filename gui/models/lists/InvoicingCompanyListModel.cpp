/*
 * Loads the companies with one request sent from the constructor and puts them in the list when
 * the answer arrives. load() sends the request and fill() builds the rows, placing the own company
 * by comparing ids as text. Until then the list is empty, which leaves time for setEmptyFirst().
 */
#include "InvoicingCompanyListModel.h"

#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/logging/Logging.h"

InvoicingCompanyListModel::InvoicingCompanyListModel(QObject *parent)
    : InvoicingCompanyListModel(Query(), false, parent)
{ }

InvoicingCompanyListModel::InvoicingCompanyListModel(const Query &query, bool emptyFirst, QObject *parent)
    : ComboBoxListModel(parent)
    , m_emptyFirst(emptyFirst)
{
    load(query);
}

void InvoicingCompanyListModel::load(const Query &query)
{
    auto *request = new HttpRequest();
    request->setAutoDelete(true);
    if (!query.first.isEmpty() && !query.second.isEmpty())
        request->setUrlQueryItems({ query });
    // With this model as context: an answer after the page closed reaches nobody.
    connect(request, &HttpRequest::finished, this, &InvoicingCompanyListModel::fill);
    request->get(QStringLiteral("companies/invoicing-list"));
}

void InvoicingCompanyListModel::fill(const HttpResult &result)
{
    // A failure is only logged and the code goes on, so the optional blank entry is still added.
    if (!result.isSuccess())
        qCWarning(lcLists).noquote() << "Invoicing companies not loaded:" << result.errorText;
    const QString ownCompany
        = ConfigurationManager::getInstance()->getValue(ConfigurationManager::CompanyID).toString();

    // Entries go in as the service sends them, without addItem()'s refusals,
    // all inside one reset.
    beginResetModel();
    QList<Item> &list = items();
    if (result.parser) {
        // An empty map marks the end of the rows.
        for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next()) {
            const QString id = row.value(QStringLiteral("id")).toString();
            Item item { row.value(QStringLiteral("name")).toString(), id, QString(),
                row.value(QStringLiteral("extraData")).toString() };
            // Rows B, own, C come out as own, B, C.
            if (id == ownCompany)
                list.prepend(item);
            else
                list.append(item);
        }
    }
    // This has to follow the loop, or the own company would be put above the blank entry.
    if (m_emptyFirst)
        list.prepend(Item { QStringLiteral(" "), QString(), QString(), QVariant() });
    endResetModel();
}

#include "moc_InvoicingCompanyListModel.cpp"
