/*
 * Builds a list of import sources in two steps: fill() enters the file source at once and sends a
 * request, and addProviders() appends the accounts when the answer comes. The table name has to be
 * set before fill(), which reads it into the request path.
 */
#include "EldProvidersComboBox.h"

#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

EldProvidersComboBox::EldProvidersComboBox(QObject *parent)
    : ComboBoxListModel(parent)
{ }

void EldProvidersComboBox::fill()
{
    clear();
    addItem(tr("From a file"), QStringLiteral("fromFile"));
    auto *request = new HttpRequest();
    // The request has no parent to free it.
    request->setAutoDelete(true);
    // With this model as context: an answer after the model is gone reaches nobody.
    connect(request, &HttpRequest::finished, this, &EldProvidersComboBox::addProviders);
    request->get(QStringLiteral("%1/eld-providers").arg(m_tableName));
}

void EldProvidersComboBox::addProviders(const HttpResult &result)
{
    // Without a parser there are no accounts to add, and the file entry stays usable.
    if (result.parser) {
        for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next()) {
            addItem(QStringLiteral("%1: %2").arg(row.value(QStringLiteral("provider")).toString(),
                        row.value(QStringLiteral("name")).toString()),
                row.value(QStringLiteral("id")).toString());
        }
    }
    Q_EMIT finished();
}

#include "moc_EldProvidersComboBox.cpp"
