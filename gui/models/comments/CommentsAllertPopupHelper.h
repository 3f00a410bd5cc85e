#pragma once

#include <QObject>
#include <QString>

#include <functional>

class HttpRequest;
class HttpResult;

// Shows the comments marked as alerts once per record page: a driver,
// truck or trailer model asks for its record's alert comments, an order
// model for those of its driver, co-driver, truck and trailer, and the
// helper emits them as one text. The first answer disarms it, whether or
// not it held anything; calls made before that answer are still handled.
//
// The record alert is plain text (the comments joined by line feeds). The
// order alert is rich text under bold headings, with every comment line
// escaped: comments are other users' text and show as written.
class CommentsAllertPopupHelper : public QObject
{
    Q_OBJECT

public:
    explicit CommentsAllertPopupHelper(QObject *parent = nullptr);

    // path: "drivers", "trucks" or "trailers".
    void callAllert(const QString &path, const QString &id);
    void callOrderAllert(uint driverId, uint coDriverId, uint trailerId, uint truckId);

    bool isArmed() const { return alertArmed; }

    // The texts of the answers, for the reply handlers and their tests.
    static QString recordAlertText(const HttpResult &result, bool *hadRows = nullptr);
    static QString orderAlertText(const HttpResult &result);

Q_SIGNALS:
    void allert(QString comments);

private:
    HttpRequest *newRequest(std::function<QString(const HttpResult &)> alertText);
    void finish(const HttpResult &result, const QString &text);

    bool alertArmed = true;
};
