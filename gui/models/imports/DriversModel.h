#pragma once

#include "RecordImportModel.h"

// Imports drivers from a workbook or from an ELD provider's list: names and
// addresses cleaned and upper-cased, phones in E.164, e-mail addresses kept
// only when valid, and the company type, male gender and pay method 1 where
// the reply names none.
class DriversModel : public RecordImportModel
{
    Q_OBJECT

public:
    explicit DriversModel(QObject *parent = nullptr);

protected:
    // An import of the same records with a preview of its own.
    DriversModel(const Kind &kind, QObject *parent);
};
