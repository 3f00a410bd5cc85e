#pragma once

#include "ImportTableModel.h"

#include "models/fuelcards/FuelCardsProvidersModel.h"

// The base of the fuel-card transaction imports: one provider's file goes to
// "fuel-card-transactions/parse" with the provider's key name, the preview
// shows the provider's columns, and every transaction goes back whole, in
// the order it came, tagged with the provider.
class ImportFuelCardsModel : public ImportTableModel
{
    Q_OBJECT

public:
    ImportFuelCardsModel(FuelCardsProvidersModel::Provider provider, QObject *parent);

    FuelCardsProvidersModel::Provider provider() const { return m_provider; }
    QString providerKey() const;
    QUrlQuery extraQueryParameters() const override;

protected:
    // Posts the file with the provider; the reply's rows go to rowHandler.
    void postTransactions(const QString &path);
    // Builds the preview row of one transaction (ProviderImportColumns):
    // cells for the eye only, the transaction itself is what is saved.
    virtual QList<QVariant> previewRow(const QVariantMap &transaction) const = 0;
    // The reply of the parse: its transactions into the preview and the
    // list to send, or the failure through error().
    void checkReply(const HttpResult &result);

private:
    FuelCardsProvidersModel::Provider m_provider;
};
