#pragma once

#include "MultiComboBoxModel.h"

class HttpResult;

// The driver groups of the company (GET "drivers/groups"), loaded once when
// made: one unticked entry per group, named by the group, standing for its id.
class DriverGroupsListModel : public MultiComboBoxModel
{
    Q_OBJECT

public:
    explicit DriverGroupsListModel(QObject *parent = nullptr);

private:
    void handleReply(const HttpResult &result);
};
