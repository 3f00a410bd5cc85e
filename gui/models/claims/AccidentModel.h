/*
 * Holds the editable state of one accident and exposes it to QML through properties whose setters
 * report changes by signal. A load reaches fill, which copies recordValues into the members; a
 * save sends the members back and consults recordValues again for what they cannot express, such
 * as an unknown amount or status. Order, towing, PADA and injury have change signals of their own,
 * while the remaining editable properties share dataChanged. The linked tables are separate models
 * that are pointed at the accident's id in onIdChanged, and their rows are not part of the saved
 * record.
 */
#pragma once

#include "models/edit/EditModel.h"
#include "tools/db/ForeignKey.h"

#include <QDateTime>
#include <QString>

class ComboBoxListModel;
class CommentsListHttpModel;
class FilesListHttpModel;
class HttpTableListModel;
class MultiComboBoxModel;
class PhotosHttpModel;
class QAbstractListModel;
class TableModel;

// One accident ("accidents/<id>"): where and when it happened, the driver,
// truck, trailer and order involved, the claimant, towing and the post-
// accident drug and alcohol test (PADA), injuries, costs and a set of yes/no
// facts, with the tables of its linked claims, files, pictures and comments.
//
// A fatality or a bodily injury makes the test compulsory: PADA turns on and
// cannot be switched off while such an injury is chosen. The status travels
// as its key name; a key this client does not know reads as -1 and goes back
// as it came.
class AccidentModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(QAbstractListModel *statusModel READ statusModel CONSTANT)
    Q_PROPERTY(MultiComboBoxModel *injuryModel READ injuryModel CONSTANT)
    Q_PROPERTY(TableModel *claimsModel READ claimsModel CONSTANT)
    Q_PROPERTY(TableModel *filesModel READ filesModel CONSTANT)
    Q_PROPERTY(TableModel *commentsModel READ commentsModel CONSTANT)
    Q_PROPERTY(TableModel *photosModel READ photosModel CONSTANT)
    Q_PROPERTY(QString caseNumber READ caseNumber WRITE setCaseNumber NOTIFY dataChanged)
    Q_PROPERTY(QString fileNumber READ fileNumber WRITE setFileNumber NOTIFY dataChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY dataChanged)
    Q_PROPERTY(QString locationDescription READ locationDescription WRITE setLocationDescription NOTIFY
            dataChanged)
    Q_PROPERTY(QString locationId READ locationId WRITE setLocationId NOTIFY dataChanged)
    Q_PROPERTY(QString truckId READ truckId WRITE setTruckId NOTIFY dataChanged)
    Q_PROPERTY(QString trailerId READ trailerId WRITE setTrailerId NOTIFY dataChanged)
    Q_PROPERTY(QString driverId READ driverId WRITE setDriverId NOTIFY dataChanged)
    Q_PROPERTY(QString claimantId READ claimantId WRITE setClaimantId NOTIFY dataChanged)
    Q_PROPERTY(QString orderId READ orderId WRITE setOrderId NOTIFY orderIdChanged)
    Q_PROPERTY(QString padaCompanyId READ padaCompanyId WRITE setPadaCompanyId NOTIFY dataChanged)
    Q_PROPERTY(QString towingLocationId READ towingLocationId WRITE setTowingLocationId NOTIFY dataChanged)
    Q_PROPERTY(QString companyId READ companyId WRITE setCompanyId NOTIFY dataChanged)
    Q_PROPERTY(QDateTime dateOfLost READ dateOfLost WRITE setDateOfLost NOTIFY dataChanged)
    Q_PROPERTY(QDateTime insuranceReportedDate READ insuranceReportedDate WRITE setInsuranceReportedDate NOTIFY
            dataChanged)
    Q_PROPERTY(AccidentModel::Status status READ status WRITE setStatus NOTIFY dataChanged)
    Q_PROPERTY(double damagesCost READ damagesCost WRITE setDamagesCost NOTIFY dataChanged)
    Q_PROPERTY(bool towing READ towing WRITE setTowing NOTIFY towingChanged)
    Q_PROPERTY(bool loses READ loses WRITE setLoses NOTIFY dataChanged)
    Q_PROPERTY(bool cargoDamage READ cargoDamage WRITE setCargoDamage NOTIFY dataChanged)
    Q_PROPERTY(bool policeCalled READ policeCalled WRITE setPoliceCalled NOTIFY dataChanged)
    Q_PROPERTY(bool citation READ citation WRITE setCitation NOTIFY dataChanged)
    Q_PROPERTY(bool witnesses READ witnesses WRITE setWitnesses NOTIFY dataChanged)
    Q_PROPERTY(bool otherPassengers READ otherPassengers WRITE setOtherPassengers NOTIFY dataChanged)
    Q_PROPERTY(bool pada READ pada WRITE setPADA NOTIFY padaChanged)
    Q_PROPERTY(bool injury READ injury WRITE setInjury NOTIFY injuryChanged)
    Q_PROPERTY(bool padaEnabled READ padaEnabled WRITE setPADAEnabled NOTIFY padaEnabledChanged)
    Q_PROPERTY(bool dotRecordable READ dotRecordable WRITE setDotRecordable NOTIFY dataChanged)

public:
    // Because the key name is what travels, renaming an enumerator changes what is sent and what
    // is recognised on load, whereas the numbers matter on this side only.
    enum Status { Open = 0, Pending = 1, Close = 2 };
    Q_ENUM(Status)
    // The choices of the injury selection; on the wire three booleans.
    enum Injury { HumanFatality = 0, BodilyInjury = 1, TowAwayAccident = 2 };

    explicit AccidentModel(QObject *parent = nullptr);

    // The empty text for any value not in the list.
    static QString getStatusName(AccidentModel::Status status);
    static QString getInjuryName(AccidentModel::Injury injury);

    QAbstractListModel *statusModel() const;
    MultiComboBoxModel *injuryModel() const { return m_injuryModel; }
    // Defined out of line because turning the concrete pointer into a TableModel pointer needs the
    // complete class, which is only forward declared here. The injuryModel getter can stay inline
    // since it returns its member's own type.
    TableModel *claimsModel() const;
    TableModel *filesModel() const;
    TableModel *commentsModel() const;
    TableModel *photosModel() const;

    QString caseNumber() const { return m_caseNumber; }
    void setCaseNumber(const QString &value);
    QString fileNumber() const { return m_fileNumber; }
    void setFileNumber(const QString &value);
    QString description() const { return m_description; }
    void setDescription(const QString &value);
    QString locationDescription() const { return m_locationDescription; }
    void setLocationDescription(const QString &value);
    // Ids are handed out as text although they are held as DB::ForeignKey, so that type's toString
    // decides what an unset id reads as.
    QString locationId() const { return m_locationId.toString(); }
    void setLocationId(const QString &id);
    QString truckId() const { return m_truckId.toString(); }
    void setTruckId(const QString &id);
    QString trailerId() const { return m_trailerId.toString(); }
    void setTrailerId(const QString &id);
    QString driverId() const { return m_driverId.toString(); }
    void setDriverId(const QString &id);
    QString claimantId() const { return m_claimantId.toString(); }
    void setClaimantId(const QString &id);
    QString orderId() const { return m_orderId.toString(); }
    // The orderId property notifies with orderIdChanged, so a binding on it does not follow
    // dataChanged. For that reason fill goes through this setter, where it writes most other ids
    // straight into their members.
    void setOrderId(const QString &id);
    QString padaCompanyId() const { return m_padaCompanyId.toString(); }
    void setPadaCompanyId(const QString &id);
    QString towingLocationId() const { return m_towingLocationId.toString(); }
    void setTowingLocationId(const QString &id);
    QString companyId() const { return m_companyId.toString(); }
    void setCompanyId(const QString &id);
    // The spelling matches the record's key "dateOfLost", under which fill reads the value and
    // saveModel sends it; the form field for the same date is keyed "DateOfLoss".
    QDateTime dateOfLost() const { return m_dateOfLost; }
    void setDateOfLost(const QDateTime &value);
    QDateTime insuranceReportedDate() const { return m_insuranceReportedDate; }
    void setInsuranceReportedDate(const QDateTime &value);
    // After a load with an unknown key this returns -1 cast to Status, so callers must not assume
    // one of the three enumerators.
    Status status() const { return m_status; }
    void setStatus(AccidentModel::Status value);
    double damagesCost() const { return m_damagesCost; }
    void setDamagesCost(double value);
    bool towing() const { return m_towing; }
    // Must leave m_towing settled on return: fill reads it right afterwards to decide whether the
    // record's towing location is kept.
    void setTowing(bool on);
    bool loses() const { return m_loses; }
    void setLoses(bool value);
    bool cargoDamage() const { return m_cargoDamage; }
    void setCargoDamage(bool value);
    bool policeCalled() const { return m_policeCalled; }
    void setPoliceCalled(bool value);
    bool citation() const { return m_citation; }
    void setCitation(bool value);
    bool witnesses() const { return m_witnesses; }
    void setWitnesses(bool value);
    bool otherPassengers() const { return m_otherPassengers; }
    void setOtherPassengers(bool value);
    bool pada() const { return m_pada; }
    // As with setTowing, fill reads m_pada immediately after this call, here to decide whether the
    // record's padaCompanyId is kept.
    void setPADA(bool on);
    bool injury() const { return m_injury; }
    void setInjury(bool on);
    bool padaEnabled() const { return m_padaEnabled; }
    void setPADAEnabled(bool on);
    bool dotRecordable() const { return m_dotRecordable; }
    void setDotRecordable(bool value);

    // Links and unlinks a claim; nothing is sent for an unsaved accident or
    // an empty claim id.
    Q_INVOKABLE void addClaim(const QString &id);
    Q_INVOKABLE void deleteClaim(const QString &id);
    // Fills the driver, truck, trailer and company the accident has not got
    // from a chosen order; nothing without an order or when all are set.
    Q_INVOKABLE void setOrderInfo(
        const QString &driverId, const QString &truckId, const QString &trailerId, const QString &invoicingCompanyId);

Q_SIGNALS:
    // These signals stand beside dataChanged rather than replacing it. A listener that needs the
    // whole record, for instance to react to a finished load, has to watch dataChanged, which fill
    // emits last.
    void padaChanged();
    void padaEnabledChanged();
    void orderIdChanged();
    void injuryChanged();
    void towingChanged();

protected Q_SLOTS:
    void loadExisting() override;
    void saveModel() override;
    void onIdChanged() override;
    void initFieldsModel() override;
    void loadTabsCounters() override;

private:
    // Called explicitly near the end of fill, once both the stored PADA flag and the injury
    // selection are in place, because the outcome depends on the two together.
    void applyPadaRule();
    // Asked once for each Injury value by saveModel, which turns the selection back into three
    // separate booleans.
    bool hasInjury(Injury injury) const;
    // Expects recordValues to hold the accident already, so it runs only as the callback of
    // readRecord.
    void fill();
    // Meaningful for a stored accident only; a new one has no id yet, and saveModel uses the bare
    // collection instead.
    QString accidentPath() const;
    void sendLink(bool link, const QString &claimId);

    // The models start as null, yet fill and onIdChanged use them without a check, so they have to
    // exist before an id is set or a record is loaded.
    ComboBoxListModel *m_statusModel = nullptr;
    MultiComboBoxModel *m_injuryModel = nullptr;
    HttpTableListModel *m_claimsModel = nullptr;
    FilesListHttpModel *m_filesModel = nullptr;
    CommentsListHttpModel *m_commentsModel = nullptr;
    PhotosHttpModel *m_photosModel = nullptr;
    // Remembers that the form fields were added, so a repeated initFieldsModel does not list each
    // of them twice.
    bool m_fieldsRegistered = false;

    QString m_caseNumber, m_fileNumber, m_description, m_locationDescription;
    DB::ForeignKey m_locationId, m_truckId, m_trailerId, m_driverId, m_claimantId, m_orderId, m_padaCompanyId,
        m_towingLocationId, m_companyId;
    QDateTime m_dateOfLost, m_insuranceReportedDate;
    Status m_status = Open;
    // A plain number or bool has no unknown state, so a null in the record becomes 0 or false
    // here. Only recordValues still knows the difference, and it must stay intact until the save.
    double m_damagesCost = 0;
    bool m_towing = false;
    bool m_loses = false;
    bool m_cargoDamage = false;
    bool m_policeCalled = false;
    bool m_citation = false;
    bool m_witnesses = false;
    bool m_otherPassengers = false;
    bool m_pada = false;
    bool m_injury = false;
    // Starts as true because no injury is chosen at first, and without one PADA is the user's free
    // choice.
    bool m_padaEnabled = true;
    bool m_dotRecordable = false;
};
