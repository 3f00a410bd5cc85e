#pragma once

#include "models/tables/HttpTableListModel.h"

// The saved settlements of drivers and carriers.
class SettlementsListModel : public HttpTableListModel
{
    Q_OBJECT

public:
    explicit SettlementsListModel(QObject *parent = nullptr);
};
