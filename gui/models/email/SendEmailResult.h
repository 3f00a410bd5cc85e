#pragma once

#include <QObject>
#include <QString>

// What one send reported: an empty error text and the send's number when
// the service accepted the message, the error text and 0 otherwise. Made
// for one emission of EmailSender::finished and destroyed right after it:
// receivers copy what they need.
class SendEmailResult : public QObject
{
    Q_OBJECT

public:
    explicit SendEmailResult(QObject *parent = nullptr);

    QString errorText;
    int id = 0;
};
