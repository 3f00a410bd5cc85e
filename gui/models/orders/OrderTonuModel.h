/*
 * Declares the model behind a form: the entered values are Qt properties with text ids, dates and
 * rates, and one method sends them. Each of these values reports changes through the shared
 * dataChanged() signal, while the busy state has a signal of its own and can be bound to. A caller
 * sets the values, then calls markTonu() with the order and receives the reply in its callback.
 * The order itself is not kept in the model but passed with the call.
 */
#pragma once

#include "tools/db/ForeignKey.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QProperty>

#include <functional>

// Forward declarations are enough, since the header uses both types only in function declarations.
// Code that calls params() or reads the result must include their headers itself.
class HttpParams;
class HttpResult;

// Marks an order TONU (truck ordered, not used) with what the user enters:
// the fee the customer pays, the pay of the driver and co-driver with their
// expense accounts and charge dates, and where and when the empty move from
// the order's start point ends.
class OrderTonuModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString movementDestinationId READ movementDestinationId WRITE setMovementDestinationId NOTIFY
            dataChanged)
    Q_PROPERTY(QString driverChargeAccountId READ driverChargeAccountId WRITE setDriverChargeAccountId NOTIFY
            dataChanged)
    Q_PROPERTY(QString driverChargeInvoicingCompanyId READ driverChargeInvoicingCompanyId WRITE
            setDriverChargeInvoicingCompanyId NOTIFY dataChanged)
    Q_PROPERTY(QString coDriverChargeAccountId READ coDriverChargeAccountId WRITE setCoDriverChargeAccountId
            NOTIFY dataChanged)
    Q_PROPERTY(QString coDriverChargeInvoicingCompanyId READ coDriverChargeInvoicingCompanyId WRITE
            setCoDriverChargeInvoicingCompanyId NOTIFY dataChanged)
    Q_PROPERTY(QDateTime movementEndDate READ movementEndDate WRITE setMovementEndDate NOTIFY dataChanged)
    Q_PROPERTY(QDate driverChargeDate READ driverChargeDate WRITE setDriverChargeDate NOTIFY dataChanged)
    Q_PROPERTY(
        QDate coDriverChargeDate READ coDriverChargeDate WRITE setCoDriverChargeDate NOTIFY dataChanged)
    Q_PROPERTY(double driverRate READ driverRate WRITE setDriverRate NOTIFY dataChanged)
    Q_PROPERTY(double coDriverRate READ coDriverRate WRITE setCoDriverRate NOTIFY dataChanged)
    Q_PROPERTY(double customerRate READ customerRate WRITE setCustomerRate NOTIFY dataChanged)
    Q_PROPERTY(bool processing READ processing NOTIFY processingChanged BINDABLE bindableProcessing)

public:
    explicit OrderTonuModel(QObject *parent = nullptr);

    // Ids leave the model as text and are held as keys; the setters turn the text back into a key.
    QString movementDestinationId() const { return m_movementDestinationId.toString(); }
    QString driverChargeAccountId() const { return m_driverChargeAccountId.toString(); }
    QString driverChargeInvoicingCompanyId() const { return m_driverChargeInvoicingCompanyId.toString(); }
    QString coDriverChargeAccountId() const { return m_coDriverChargeAccountId.toString(); }
    QString coDriverChargeInvoicingCompanyId() const { return m_coDriverChargeInvoicingCompanyId.toString(); }
    QDateTime movementEndDate() const { return m_movementEndDate; }
    QDate driverChargeDate() const { return m_driverChargeDate; }
    QDate coDriverChargeDate() const { return m_coDriverChargeDate; }
    double driverRate() const { return m_driverRate; }
    double coDriverRate() const { return m_coDriverRate; }
    double customerRate() const { return m_customerRate; }
    bool processing() const { return m_processing; }
    // Lets another property bind to the busy state, for instance to disable a button, without
    // connecting to processingChanged().
    QBindable<bool> bindableProcessing() { return &m_processing; }

    void setMovementDestinationId(const QString &id);
    void setDriverChargeAccountId(const QString &id);
    void setDriverChargeInvoicingCompanyId(const QString &id);
    void setCoDriverChargeAccountId(const QString &id);
    void setCoDriverChargeInvoicingCompanyId(const QString &id);
    void setMovementEndDate(const QDateTime &date);
    void setDriverChargeDate(const QDate &date);
    void setCoDriverChargeDate(const QDate &date);
    void setDriverRate(double rate);
    void setCoDriverRate(double rate);
    void setCustomerRate(double rate);

    // The body of the marking: each person's group only with a rate above 0.
    HttpParams params() const;
    // Sends the marking for the order; the callback gets the reply. Nothing
    // is sent while a marking runs: a second one would charge twice.
    void markTonu(const DB::ForeignKey &orderId, std::function<void(const HttpResult &)> callback);

Q_SIGNALS:
    // Does not say which value changed, so a listener has to read again whichever values it shows.
    void dataChanged();
    void processingChanged();

private:
    // Both helpers assign and emit dataChanged() only when the value differs. A new setter should
    // go through them, or views bound to the property would miss the change.
    template<typename T> void store(T &member, const T &value);
    void storeKey(DB::ForeignKey &member, const QString &text);

    DB::ForeignKey m_movementDestinationId;
    DB::ForeignKey m_driverChargeAccountId;
    DB::ForeignKey m_driverChargeInvoicingCompanyId;
    DB::ForeignKey m_coDriverChargeAccountId;
    DB::ForeignKey m_coDriverChargeInvoicingCompanyId;
    // Default-constructed and therefore invalid until set; params() leaves the end date out of the
    // body in that state.
    QDateTime m_movementEndDate;
    QDate m_driverChargeDate;
    QDate m_coDriverChargeDate;
    // The rates start at 0, which params() takes as nothing to charge, so a fresh model sends no
    // amounts.
    double m_driverRate = 0;
    double m_coDriverRate = 0;
    double m_customerRate = 0;
    // Starts as false. Assigning a different value emits processingChanged() by itself, which is
    // why markTonu() sets the flag without emitting anything.
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(
        OrderTonuModel, bool, m_processing, false, &OrderTonuModel::processingChanged)
};
