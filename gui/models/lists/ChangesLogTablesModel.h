#pragma once

#include "MultiComboBoxModel.h"

class HttpResult;

// The tables named in the change log (GET "changes-logs/tables"), loaded
// once when made: one unticked entry per table, its name being its value.
class ChangesLogTablesModel : public MultiComboBoxModel
{
    Q_OBJECT

public:
    explicit ChangesLogTablesModel(QObject *parent = nullptr);

private:
    void handleReply(const HttpResult &result);
};
