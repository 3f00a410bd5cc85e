#pragma once

#include "MultiComboBoxModel.h"

class HttpResult;

// The users named in the change log (GET "changes-logs/users"), loaded once
// when made: one unticked entry per user, named by the e-mail address (by the
// id when the user has none), standing for the user id as an unsigned number.
class ChangesLogUsersModel : public MultiComboBoxModel
{
    Q_OBJECT

public:
    explicit ChangesLogUsersModel(QObject *parent = nullptr);

private:
    void handleReply(const HttpResult &result);
};
