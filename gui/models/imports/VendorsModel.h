#pragma once

#include "RecordImportModel.h"

// Imports vendors from a workbook: texts simplified, upper-cased and cut to
// the vendor's field lengths (state 2, MC number 8, USDOT 9), the phone in
// E.164 and the e-mail address kept only when it holds one; a value that
// does not hold is blanked, never the row. A file without a Type column
// sends no type, so the service's default applies.
class VendorsModel : public RecordImportModel
{
    Q_OBJECT

public:
    explicit VendorsModel(QObject *parent = nullptr);
};
