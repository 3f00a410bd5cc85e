/*
 * Adds the settlement flag to the shared account code and gives a new code a default account.
 * loadNew() first takes the configured company, then looks up that company's account, and reports
 * loaded() only once the answer is handled.
 */
#include "WireCodeModel.h"

#include "models/edit/RecordReply.h"
#include "tools/http/HttpParams.h"

#include <QUrl>
#include <QUrlQuery>

WireCodeModel::WireCodeModel(QObject *parent)
    : AccountCodeModel(
        QStringLiteral("qrc:///qml/pages/edit/WireCodePage.qml"), QStringLiteral("wire-codes"), parent)
{ }

void WireCodeModel::setAddToSettlement(bool value)
{
    write(m_addToSettlement, value);
}

void WireCodeModel::loadNew()
{
    // Must come before the URL is built, since the query reads invoicingCompany().
    takeConfiguredCompany();
    QUrl url(QStringLiteral("quickbooks-money-codes-account"));
    url.setQuery(QUrlQuery { { QStringLiteral("companyId"), invoicingCompany() } });
    getQueued(this, url.toString(), [this, load = loadNumber()](const HttpResult &result) {
        if (!isLatestLoad(load))
            return;
        // A failed look-up is silent: the code opens without an account.
        const QVariantMap row = firstRowOf(result);
        if (result.isSuccess() && !row.isEmpty()) {
            storeAccountId(row.value(QStringLiteral("moneyCodesAccountId")).toString());
            // storeAccountId() is silent, so the page learns of the account from this signal.
            Q_EMIT dataChanged();
        }
        // Emitted after a failed look-up too; otherwise the page would never hear that loading
        // ended.
        Q_EMIT loaded(false);
    });
}

void WireCodeModel::readFields(const QVariantMap &row)
{
    m_addToSettlement = row.value(QStringLiteral("addToSettlement")).toBool();
}

void WireCodeModel::writeFields(HttpParams &body) const
{
    body.insert(QStringLiteral("addToSettlement"), m_addToSettlement);
}

#include "moc_WireCodeModel.cpp"
