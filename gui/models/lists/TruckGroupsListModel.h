#pragma once

#include "MultiComboBoxModel.h"

class HttpResult;

// The truck groups of the company (GET "trucks/groups"), loaded once when
// made: one unticked entry per group, named by the group, standing for its id.
class TruckGroupsListModel : public MultiComboBoxModel
{
    Q_OBJECT

public:
    explicit TruckGroupsListModel(QObject *parent = nullptr);

private:
    void handleReply(const HttpResult &result);
};
