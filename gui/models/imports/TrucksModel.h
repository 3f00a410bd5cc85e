#pragma once

#include "RecordImportModel.h"

// Imports trucks from a workbook or from an ELD provider's list. References
// to other records (owner, drivers, dispatcher, customer, location,
// trailer, company) come as ids and are shown as they are.
class TrucksModel : public RecordImportModel
{
    Q_OBJECT

public:
    explicit TrucksModel(QObject *parent = nullptr);

protected:
    // An import of the same records with a preview of its own.
    TrucksModel(const Kind &kind, QObject *parent);
};
