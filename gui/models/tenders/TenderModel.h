/*
 * Holds one tender as plain members that the page binds to through properties. Values arrive in
 * two ways: a setter goes through assign(), which signals a real change, while handleValidResult()
 * fills the members directly and signals once at the end. loadExisting() starts the reading and
 * falls back to select() when the retrieve brings no document, and accept() and reject() come back
 * to select() after a success. Whether the tender can still be answered has its own flag and
 * signal, apart from dataChanged().
 */
#pragma once

#include "models/edit/EditModel.h"
#include "tools/db/ForeignKey.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantMap>

class HttpResult;
class RejectTenderListModel;
class TenderStopsModel;

// One EDI load tender as the dispatcher answers it: the load a customer
// offers through EDI with its shipper and consignee, dates, references,
// equipment, rate and stops. The record is read-only; opening it asks the
// partner for the tender as it stands now, and the page accepts it or
// rejects it with a reason (two calls of reject(): the first queues the
// tender for the reason dialog, the second sends the rejection). Its status
// enumeration and names also serve the tender lists and the order made from
// a tender.
class TenderModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(QAbstractListModel *tenderStopModel READ tenderStopModel CONSTANT)
    Q_PROPERTY(QObject *rejectTenderModel READ rejectTenderModel CONSTANT)
    Q_PROPERTY(QDateTime offerDate READ offerDate WRITE setOfferDate NOTIFY dataChanged)
    Q_PROPERTY(QDateTime offerExpiration READ offerExpiration WRITE setOfferExpiration NOTIFY dataChanged)
    Q_PROPERTY(QDateTime pickupFrom READ pickupFrom WRITE setPickupFrom NOTIFY dataChanged)
    Q_PROPERTY(QDateTime pickupTo READ pickupTo WRITE setPickupTo NOTIFY dataChanged)
    Q_PROPERTY(QDateTime deliveryFrom READ deliveryFrom WRITE setDeliveryFrom NOTIFY dataChanged)
    Q_PROPERTY(QDateTime deliveryTo READ deliveryTo WRITE setDeliveryTo NOTIFY dataChanged)
    Q_PROPERTY(QString pickupId READ pickupId WRITE setPickupId NOTIFY dataChanged)
    Q_PROPERTY(QString pickupAddress READ pickupAddress WRITE setPickupAddress NOTIFY dataChanged)
    Q_PROPERTY(QString pickupPhone READ pickupPhone WRITE setPickupPhone NOTIFY dataChanged)
    Q_PROPERTY(QString deliveryId READ deliveryId WRITE setDeliveryId NOTIFY dataChanged)
    Q_PROPERTY(QString deliveryAddress READ deliveryAddress WRITE setDeliveryAddress NOTIFY dataChanged)
    Q_PROPERTY(QString deliveryPhone READ deliveryPhone WRITE setDeliveryPhone NOTIFY dataChanged)
    Q_PROPERTY(QString loadNumber READ loadNumber WRITE setLoadNumber NOTIFY dataChanged)
    Q_PROPERTY(QString bolNumber READ bolNumber WRITE setBolNumber NOTIFY dataChanged)
    Q_PROPERTY(QString pickupNumber READ pickupNumber WRITE setPickupNumber NOTIFY dataChanged)
    Q_PROPERTY(QString deliveryNumber READ deliveryNumber WRITE setDeliveryNumber NOTIFY dataChanged)
    Q_PROPERTY(QString sealNumber READ sealNumber WRITE setSealNumber NOTIFY dataChanged)
    Q_PROPERTY(QString equipmentType READ equipmentType WRITE setEquipmentType NOTIFY dataChanged)
    Q_PROPERTY(
        QString invoicingCompanyId READ invoicingCompanyId WRITE setInvoicingCompanyId NOTIFY dataChanged)
    Q_PROPERTY(QString billToCustomerId READ billToCustomerId WRITE setBillToCustomerId NOTIFY dataChanged)
    Q_PROPERTY(QString orderId READ orderId WRITE setOrderId NOTIFY dataChanged)
    Q_PROPERTY(QString comments READ comments WRITE setComments NOTIFY dataChanged)
    Q_PROPERTY(QString status READ status WRITE setStatus NOTIFY dataChanged)
    Q_PROPERTY(QString trailerNumber READ trailerNumber WRITE setTrailerNumber NOTIFY dataChanged)
    Q_PROPERTY(double loadedMiles READ loadedMiles WRITE setLoadedMiles NOTIFY dataChanged)
    Q_PROPERTY(double ratePerMile READ ratePerMile WRITE setRatePerMile NOTIFY dataChanged)
    Q_PROPERTY(double rate READ rate WRITE setRate NOTIFY dataChanged)
    Q_PROPERTY(int weight READ weight WRITE setWeight NOTIFY dataChanged)
    Q_PROPERTY(int pieces READ pieces WRITE setPieces NOTIFY dataChanged)
    Q_PROPERTY(int pallets READ pallets WRITE setPallets NOTIFY dataChanged)
    Q_PROPERTY(int trailerLength READ trailerLength WRITE setTrailerLength NOTIFY dataChanged)
    Q_PROPERTY(int trailerHeight READ trailerHeight WRITE setTrailerHeight NOTIFY dataChanged)
    Q_PROPERTY(int trailerWidth READ trailerWidth WRITE setTrailerWidth NOTIFY dataChanged)
    Q_PROPERTY(bool powerOnly READ powerOnly WRITE setPowerOnly NOTIFY dataChanged)
    Q_PROPERTY(
        bool canAcceptReject READ canAcceptReject WRITE setCanAcceptReject NOTIFY canAcceptRejectChanged)

public:
    // The numbers have gaps, so they must not be used as list positions. Accepted, rejected and
    // expired have no value here: handleValidResult() works them out from other fields and gives
    // them only as text in m_status.
    enum Status {
        Available = 0,
        Canceled = 1,
        Updated = 4,
    };
    Q_ENUM(Status)

    explicit TenderModel(QObject *parent = nullptr);

    // Static, so that a name can be had without a tender at hand. The result is translated, so it
    // suits display and not comparison.
    static QString getStatusName(const Status &status);

    // Both models are children of this object and are made once in the constructor, which is why
    // their properties can be CONSTANT. A caller must not delete them.
    QAbstractListModel *tenderStopModel() const;
    QObject *rejectTenderModel() const;

    // The record setters below share one rule: an equal value does nothing, and a different one is
    // stored and raises dataChanged(). As the properties share that signal, one change makes every
    // binding on it read its value again.
    QDateTime offerDate() const { return m_offerDate; }
    void setOfferDate(const QDateTime &value) { assign(m_offerDate, value); }
    QDateTime offerExpiration() const { return m_offerExpiration; }
    void setOfferExpiration(const QDateTime &value) { assign(m_offerExpiration, value); }
    QDateTime pickupFrom() const { return m_pickupFrom; }
    void setPickupFrom(const QDateTime &value) { assign(m_pickupFrom, value); }
    QDateTime pickupTo() const { return m_pickupTo; }
    void setPickupTo(const QDateTime &value) { assign(m_pickupTo, value); }
    QDateTime deliveryFrom() const { return m_deliveryFrom; }
    void setDeliveryFrom(const QDateTime &value) { assign(m_deliveryFrom, value); }
    QDateTime deliveryTo() const { return m_deliveryTo; }
    void setDeliveryTo(const QDateTime &value) { assign(m_deliveryTo, value); }
    // References are kept as DB::ForeignKey and cross the property boundary as text. The setter
    // converts first, so that assign() compares key with key.
    QString pickupId() const { return m_pickupId.toString(); }
    void setPickupId(const QString &value) { assign(m_pickupId, DB::ForeignKey(value)); }
    QString pickupAddress() const { return m_pickupAddress; }
    void setPickupAddress(const QString &value) { assign(m_pickupAddress, value); }
    QString pickupPhone() const { return m_pickupPhone; }
    void setPickupPhone(const QString &value) { assign(m_pickupPhone, value); }
    QString deliveryId() const { return m_deliveryId.toString(); }
    void setDeliveryId(const QString &value) { assign(m_deliveryId, DB::ForeignKey(value)); }
    QString deliveryAddress() const { return m_deliveryAddress; }
    void setDeliveryAddress(const QString &value) { assign(m_deliveryAddress, value); }
    QString deliveryPhone() const { return m_deliveryPhone; }
    void setDeliveryPhone(const QString &value) { assign(m_deliveryPhone, value); }
    QString loadNumber() const { return m_loadNumber; }
    void setLoadNumber(const QString &value) { assign(m_loadNumber, value); }
    QString bolNumber() const { return m_bolNumber; }
    void setBolNumber(const QString &value) { assign(m_bolNumber, value); }
    QString pickupNumber() const { return m_pickupNumber; }
    void setPickupNumber(const QString &value) { assign(m_pickupNumber, value); }
    QString deliveryNumber() const { return m_deliveryNumber; }
    void setDeliveryNumber(const QString &value) { assign(m_deliveryNumber, value); }
    QString sealNumber() const { return m_sealNumber; }
    void setSealNumber(const QString &value) { assign(m_sealNumber, value); }
    QString equipmentType() const { return m_equipmentType; }
    void setEquipmentType(const QString &value) { assign(m_equipmentType, value); }
    QString invoicingCompanyId() const { return m_invoicingCompanyId.toString(); }
    void setInvoicingCompanyId(const QString &value) { assign(m_invoicingCompanyId, DB::ForeignKey(value)); }
    QString billToCustomerId() const { return m_billToCustomerId.toString(); }
    void setBillToCustomerId(const QString &value) { assign(m_billToCustomerId, DB::ForeignKey(value)); }
    QString orderId() const { return m_orderId.toString(); }
    void setOrderId(const QString &value) { assign(m_orderId, DB::ForeignKey(value)); }
    QString comments() const { return m_comments; }
    void setComments(const QString &value) { assign(m_comments, value); }
    // Text for display: the translated Accepted, Rejected or Expired when one of these applies,
    // otherwise the status text just as the document gave it. Code that needs the enumeration must
    // not parse it from here.
    QString status() const { return m_status; }
    void setStatus(const QString &value) { assign(m_status, value); }
    QString trailerNumber() const { return m_trailerNumber; }
    void setTrailerNumber(const QString &value) { assign(m_trailerNumber, value); }
    double loadedMiles() const { return m_loadedMiles; }
    void setLoadedMiles(double value) { assign(m_loadedMiles, value); }
    // Worked out from rate and loaded miles when a document is applied. setRate() and
    // setLoadedMiles() do not touch it.
    double ratePerMile() const { return m_ratePerMile; }
    void setRatePerMile(double value) { assign(m_ratePerMile, value); }
    double rate() const { return m_rate; }
    void setRate(double value) { assign(m_rate, value); }
    int weight() const { return m_weight; }
    void setWeight(int value) { assign(m_weight, value); }
    int pieces() const { return m_pieces; }
    void setPieces(int value) { assign(m_pieces, value); }
    int pallets() const { return m_pallets; }
    void setPallets(int value) { assign(m_pallets, value); }
    int trailerLength() const { return m_trailerLength; }
    void setTrailerLength(int value) { assign(m_trailerLength, value); }
    int trailerHeight() const { return m_trailerHeight; }
    void setTrailerHeight(int value) { assign(m_trailerHeight, value); }
    int trailerWidth() const { return m_trailerWidth; }
    void setTrailerWidth(int value) { assign(m_trailerWidth, value); }
    bool powerOnly() const { return m_powerOnly; }
    void setPowerOnly(bool value) { assign(m_powerOnly, value); }
    bool canAcceptReject() const { return m_canAcceptReject; }
    // Kept out of assign() because it has a signal of its own, so bindings on the answer buttons
    // are not woken by each change of the record.
    void setCanAcceptReject(bool value);

    // Accepts the tender; 0 sends nothing.
    Q_INVOKABLE void accept(uint tenderId);
    // With no tender waiting for a reason, queues this one and asks for its
    // reason (startReject()); with one waiting, sends its rejection.
    Q_INVOKABLE void reject();

    // Reads the tender with its shipper, consignee and order.
    void select();
    // Takes the answer to select(). It ends with loaded(false) on success and on failure, so that
    // a waiting page is released either way.
    void handleResult(const HttpResult &result);
    // Applies one tender document; an empty one changes nothing.
    void handleValidResult(const QVariantMap &tender);
    // Common end of accept() and reject(). On success it reads the tender again, since the answer
    // changes the status and whether the tender can be answered.
    void afterAcceptOrReject(const HttpResult &result);

public Q_SLOTS:
    // May be called repeatedly: the fields are added on the first call that finds a fields model,
    // and later calls return at once.
    void initFieldsModel() override;

Q_SIGNALS:
    // Raised after the tender is in the queue, so a listener finds its row in rejectTenderModel
    // when it opens the dialog.
    void startReject();
    void canAcceptRejectChanged();

protected Q_SLOTS:
    // Asks for a fresh copy through retrieve() and not through select(), which serves as the
    // fallback and as the reload after an answer.
    void loadExisting() override;
    // Loads only the stops, which come from a request separate from the record's and may arrive
    // before or after it.
    void loadTables() override;
    // Passes the new id on to the stops without loading them; loadTables() does that.
    void onIdChanged() override;

private:
    // T is deduced from both arguments and must come out the same, so a setter for a key member
    // has to wrap its text in DB::ForeignKey; passing the QString itself would not compile.
    // Doubles are compared exactly, so even a tiny difference counts as a change.
    template<typename T> void assign(T &member, const T &value)
    {
        if (member == value)
            return;
        member = value;
        Q_EMIT dataChanged();
    }
    // The id as a number for the requests. Text that does not read as an unsigned integer gives 0,
    // the value for which accept() sends nothing.
    uint tenderNumber() const { return itemId().toUInt(); }
    // Takes the answer to loadExisting(). It ends the loading itself, except when the document is
    // empty: then select() goes on and its handler ends it.
    void handleRetrieved(const HttpResult &result);

    TenderStopsModel *m_stops = nullptr;
    // Its row count is the state of the two-step rejection: 0 means that a reason must still be
    // asked for, more than 0 that the next reject() sends.
    RejectTenderListModel *m_rejectQueue = nullptr;
    QDateTime m_offerDate;
    // An invalid date stands for an offer without a time limit, so test isValid() before comparing
    // it.
    QDateTime m_offerExpiration;
    QDateTime m_pickupFrom;
    QDateTime m_pickupTo;
    QDateTime m_deliveryFrom;
    QDateTime m_deliveryTo;
    DB::ForeignKey m_pickupId;
    QString m_pickupAddress;
    QString m_pickupPhone;
    DB::ForeignKey m_deliveryId;
    QString m_deliveryAddress;
    QString m_deliveryPhone;
    QString m_loadNumber;
    QString m_bolNumber;
    QString m_pickupNumber;
    QString m_deliveryNumber;
    QString m_sealNumber;
    QString m_equipmentType;
    DB::ForeignKey m_invoicingCompanyId;
    DB::ForeignKey m_billToCustomerId;
    DB::ForeignKey m_orderId;
    QString m_comments;
    // Changes language with the translator only when a document is applied again, because the
    // translated text itself is stored.
    QString m_status;
    QString m_trailerNumber;
    double m_loadedMiles = 0;
    double m_ratePerMile = 0;
    double m_rate = 0;
    int m_weight = 0;
    int m_pieces = 0;
    int m_pallets = 0;
    int m_trailerLength = 0;
    int m_trailerHeight = 0;
    int m_trailerWidth = 0;
    // True until a document is applied; after that a document without the key makes it false, as a
    // missing value converts to false.
    bool m_powerOnly = true;
    // Starts false, so the page offers no answer until a document has shown that the tender is
    // open.
    bool m_canAcceptReject = false;
    // Set once and never cleared, which keeps the extra fields from being added twice to the same
    // model.
    bool m_fieldsRegistered = false;
};
