#pragma once

#include "models/tables/HttpTableListModel.h"

// The carriers' bids on one order, newest first; every row carries the
// bid's status key.
class BidsHttpTableModel : public HttpTableListModel
{
    Q_OBJECT

public:
    explicit BidsHttpTableModel(QObject *parent = nullptr);

    QStringList extraFields() const override { return { QStringLiteral("status") }; }
};
