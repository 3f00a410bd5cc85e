#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

class HttpRequest;

// Sends one text message to one or more numbers through the service: "sms"
// for one number, "smsBulk" (a job of the service whose progress it passes
// on) for more. Every send ends with finished(), after messageSent or
// errorOccured; a cancelled bulk send ends with finished() alone. The row
// and row count of a send come back unchanged in its reports.
class SmsOperationsHandler : public QObject
{
    Q_OBJECT

public:
    explicit SmsOperationsHandler(QObject *parent = nullptr);

    void sendSms(const QList<QString> &numbers, const QString &message, int row, int rowCount);
    // Stops the bulk send under way and ends it with finished() alone; true
    // when there was one. A send to one number is answered at once by the
    // service and reports as usual.
    bool cancelSending();

Q_SIGNALS:
    void finished();
    void errorOccured(QString error, int row, int rowCount);
    void messageSent(QVariantMap data, int row, int rowCount);
    void progressChanged(int progress);

private:
    QPointer<HttpRequest> currentRequest;
    bool currentIsBulk = false;
};
