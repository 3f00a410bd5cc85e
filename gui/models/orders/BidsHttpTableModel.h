#pragma once

#include "models/tables/HttpTableListModel.h"

// The carriers' bids on one order, newest first; every row carries the
// bid's status key, which decides whether the bid may still be approved or
// rejected.
class BidsHttpTableModel : public HttpTableListModel
{
    Q_OBJECT

public:
    // The bid statuses by the keys the service sends.
    enum class Status {
        Unapproved = 0,
        Approved = 1,
        Rejected = 2,
    };
    Q_ENUM(Status)

    explicit BidsHttpTableModel(QObject *parent = nullptr);

    QStringList extraFields() const override { return { QStringLiteral("status") }; }

    // False for a row outside the page; a status the client does not know
    // allows both.
    Q_INVOKABLE bool isApproveEnabled(int row) const;
    Q_INVOKABLE bool isRejectEnabled(int row) const;

private:
    int status(int row) const;
};
