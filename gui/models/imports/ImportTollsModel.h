#pragma once

#include "ImportTableModel.h"

#include "models/providers/TollProvidersModel.h"

// Imports one toll provider's CSV file of toll transactions: the service
// reads it for the provider, the preview shows each transaction newest post
// first (with its agency for I-PASS and PrePass), and every transaction goes
// back as the service parsed it.
class ImportTollsModel : public ImportTableModel
{
    Q_OBJECT

public:
    explicit ImportTollsModel(TollProvidersModel::Provider provider, QObject *parent = nullptr);

    TollProvidersModel::Provider provider() const { return m_provider; }
    // Whether the provider's files name the toll's agency.
    bool hasAgency() const;

    void parseCSV(const QString &path) override;

private:
    void readReply(const HttpResult &result);

    TollProvidersModel::Provider m_provider;
};
