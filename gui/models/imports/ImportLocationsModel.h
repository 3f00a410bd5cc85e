#pragma once

#include "RecordImportModel.h"

// Imports locations (named addresses) from a workbook: the rows the service
// reads, sorted by name and taken as they are (nothing is geocoded here);
// the ticked locations are saved.
class ImportLocationsModel : public RecordImportModel
{
    Q_OBJECT

public:
    explicit ImportLocationsModel(QObject *parent = nullptr);
};
