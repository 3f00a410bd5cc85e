/*
 * Ends the loads and saves of the charge forms in one way: it takes the reply's first row, keeps
 * the error text and reports the outcome. acceptLoad() only returns its verdict and leaves
 * loaded() to the caller, who must read the row first, while the other endings emit their signal
 * themselves.
 */
#include "ChargeEditModel.h"

#include "tools/configuration/ConfigurationManager.h"
#include "tools/db/KeyRules.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

ChargeEditModel::ChargeEditModel(const QString &viewSource, QObject *parent)
    : EditModel(viewSource, parent)
{ }

HttpRequest *ChargeEditModel::newRequest()
{
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    return request;
}

QVariantMap ChargeEditModel::firstRow(const HttpResult &result)
{
    // A reply without a parser counts as an empty row.
    return result.parser ? result.parser->first() : QVariantMap();
}

bool ChargeEditModel::acceptLoad(const HttpResult &result)
{
    // Replaced on failure too, so enumParam() never falls back on an earlier record.
    recordValues = firstRow(result);
    if (result.status == 0 && result.errorText.isEmpty() && !recordValues.isEmpty())
        return true;
    m_errorText = result.errorText;
    if (m_errorText.isEmpty() && recordValues.isEmpty())
        m_errorText = tr("Not found!");
    return false;
}

void ChargeEditModel::finishSave(const HttpResult &result, bool wasNew)
{
    // The id is set before saved() goes out, so listeners already see it.
    if (wasNew)
        setId(DB::keyText(firstRow(result).value(QStringLiteral("id"))));
    m_errorText = result.errorText;
    Q_EMIT saved(result.status == 0 && m_errorText.isEmpty());
}

void ChargeEditModel::refuseLoad(const QString &text)
{
    m_errorText = text;
    Q_EMIT loaded(false);
}

void ChargeEditModel::refuseSave(const QString &text)
{
    m_errorText = text;
    Q_EMIT saved(false);
}

QString ChargeEditModel::configuredCompany()
{
    return DB::ForeignKey(
        ConfigurationManager::getInstance()->getStringValue(ConfigurationManager::CompanyID))
        .toString();
}

#include "moc_ChargeEditModel.cpp"
