/*
 * Exposes the bid to QML through properties that share one notify signal, so a change to one field
 * makes bindings on the others read again. Ids cross this interface as text and are held as
 * DB::ForeignKey.
 */
#pragma once

#include "models/edit/EditModel.h"
#include "tools/db/ForeignKey.h"

// A carrier's bid on an order: price, carrier and comment. Bids are only
// created here; the order approves or rejects them.
class OrderBidsModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(QString comment READ comment WRITE setComment NOTIFY dataChanged)
    Q_PROPERTY(double price READ price WRITE setPrice NOTIFY dataChanged)
    Q_PROPERTY(QString carrierId READ carrierId WRITE setCarrierId NOTIFY dataChanged)
    Q_PROPERTY(QString orderId READ orderId WRITE setOrderId NOTIFY dataChanged)

public:
    // Q_ENUM makes the names known to the meta-object system; getBidStatusName gives the
    // translated text for display.
    enum Status {
        Unapproved = 0,
        Approved = 1,
        Rejected = 2,
    };
    Q_ENUM(Status)

    explicit OrderBidsModel(QObject *parent = nullptr);

    QString comment() const { return m_comment; }
    void setComment(const QString &comment);
    double price() const { return m_price; }
    void setPrice(double price);
    QString carrierId() const { return m_carrierId.toString(); }
    void setCarrierId(const QString &id);
    QString orderId() const { return m_orderId.toString(); }
    void setOrderId(const QString &id);

    static QString getBidStatusName(const Status &status);

protected Q_SLOTS:
    void clear() override;
    void saveModel() override;

private:
    QString m_comment;
    double m_price = 0;
    DB::ForeignKey m_carrierId;
    // Names the order in the request path; it is not among the saved parameters, and clear()
    // leaves it alone.
    DB::ForeignKey m_orderId;
};
