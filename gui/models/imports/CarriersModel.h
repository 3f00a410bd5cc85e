#pragma once

#include "RecordImportModel.h"

// Imports carriers from a workbook: names and addresses upper-cased, the
// phone in E.164 and the contact e-mail kept only when valid.
class CarriersModel : public RecordImportModel
{
    Q_OBJECT

public:
    explicit CarriersModel(QObject *parent = nullptr);
};
