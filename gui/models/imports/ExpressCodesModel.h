#pragma once

#include "ImportTableModel.h"

// Imports money codes from the CSV file of the codes issued: the service
// reads it, the preview shows the codes in the file's order, and every code
// goes back as the service parsed it.
class ExpressCodesModel : public ImportTableModel
{
    Q_OBJECT

public:
    explicit ExpressCodesModel(QObject *parent = nullptr);

    void parseCSV(const QString &path) override;

private:
    void readReply(const HttpResult &result);
};
