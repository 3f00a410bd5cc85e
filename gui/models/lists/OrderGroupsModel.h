#pragma once

#include "MultiComboBoxModel.h"

class HttpResult;

// The order groups of the company (GET "order-groups/extra-list"), loaded
// once when made and announced as one reset from the event loop (also when
// the request failed): one unticked entry per group, standing for its id as
// an integer. No displayTextChanged: the planning page restores its stored
// choice when the rows arrive.
class OrderGroupsModel : public MultiComboBoxModel
{
    Q_OBJECT

public:
    explicit OrderGroupsModel(QObject *parent = nullptr);

private:
    void handleReply(const HttpResult &result);
};
