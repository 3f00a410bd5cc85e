#pragma once

#include <QObject>
#include <QString>

// An EDI load tender's states as the service names them, and their display
// texts, for the order that came from a tender and the tender lists.
class TenderModel : public QObject
{
    Q_OBJECT

public:
    enum Status {
        Available = 0,
        Canceled = 1,
        Updated = 4,
    };
    Q_ENUM(Status)

    using QObject::QObject;

    static QString getStatusName(const Status &status);
};
