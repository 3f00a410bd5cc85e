#pragma once

#include "RecordImportModel.h"

// Imports trailers from a workbook.
class TrailersModel : public RecordImportModel
{
    Q_OBJECT

public:
    explicit TrailersModel(QObject *parent = nullptr);
};
