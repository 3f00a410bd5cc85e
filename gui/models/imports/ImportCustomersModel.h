#pragma once

#include "RecordImportModel.h"

// Imports customers from a workbook: every row the service reads becomes an
// unticked preview row, sorted by name, its texts as the file holds them
// ("active" read by the import rule); the ticked customers are saved.
// Billing data is entered on the customer afterwards.
class ImportCustomersModel : public RecordImportModel
{
    Q_OBJECT

public:
    explicit ImportCustomersModel(QObject *parent = nullptr);
};
