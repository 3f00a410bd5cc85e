#pragma once

#include <QObject>
#include <QString>

// Fetches an order's dispatch message (for SMS, chat or e-mail to the
// driver): the service fills the company's template for that order. The
// caller makes the transformer its own child, connects orderTransformed and
// transforms once.
class OrderMessagesTransformer : public QObject
{
    Q_OBJECT

public:
    OrderMessagesTransformer(uint orderId, bool sendPayUnit, QObject *parent = nullptr);

    // GET "orders/<id>/message-template?sendPayUnit=true|false".
    void transformOrder();

Q_SIGNALS:
    // The filled message; empty on any failure.
    void orderTransformed(const QString &text);

private:
    uint orderId;
    bool sendPayUnit;
};
