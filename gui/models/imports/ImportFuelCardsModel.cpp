/*
 * Runs the parse for the one provider fixed at construction. postTransactions() empties the
 * preview and posts the file with the provider as a field; checkReply() has the subclass's
 * previewRow() build each row and then emits loaded(). The provider's key is also given out as a
 * query item by extraQueryParameters().
 */
#include "ImportFuelCardsModel.h"

#include "models/tables/TableModel.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/http/HttpResultParser.h"

#include <QMetaEnum>

ImportFuelCardsModel::ImportFuelCardsModel(FuelCardsProvidersModel::Provider provider, QObject *parent)
    : ImportTableModel(parent)
    , m_provider(provider)
{
    m_displayName = QStringLiteral("fuel transactions");
    m_resourcePath = QStringLiteral("fuel-card-transactions");
}

QString ImportFuelCardsModel::providerKey() const
{
    // EfsIMAP gives the text "EfsIMAP"; a value without an enumerator gives an empty string, as
    // valueToKey() then returns null.
    return QString::fromLatin1(
        QMetaEnum::fromType<FuelCardsProvidersModel::Provider>().valueToKey(int(m_provider)));
}

QUrlQuery ImportFuelCardsModel::extraQueryParameters() const
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("provider"), providerKey());
    return query;
}

void ImportFuelCardsModel::postTransactions(const QString &path)
{
    tableModel()->clear();
    setProcessing(true);
    beginParse();
    QVariantMap fields;
    insertEnumParam(fields, QStringLiteral("provider"), m_provider);
    postFile(
        m_resourcePath, path, HttpParams(fields), [this](const HttpResult &result) { checkReply(result); });
}

void ImportFuelCardsModel::checkReply(const HttpResult &result)
{
    if (!replyHasRows(result, tr("We couldn't find any Fuel Card Transaction to import"))) {
        setProcessing(false);
        return;
    }
    previewRows(result, [&](const QVariantMap &row) { return previewRow(row); });
    Q_EMIT loaded();
    setProcessing(false);
}

#include "moc_ImportFuelCardsModel.cpp"
