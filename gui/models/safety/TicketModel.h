/*
 * Holds the values of one ticket form in memory, between the service's record and the property
 * bindings of the window. loadExisting() asks for the record and fill() copies it into the
 * members; the getters serve those members, and saveModel() sends them back under the same names.
 * The editable properties share the one signal dataChanged, so a change to one field makes the
 * bindings of the others read again. onIdChanged() points the files and comments tables at the
 * current ticket.
 */
#pragma once

#include "models/edit/EditModel.h"
#include "tools/db/ForeignKey.h"

#include <QDate>
#include <QString>

class ComboBoxListModel;
class CommentsListHttpModel;
class FilesListHttpModel;
class QAbstractListModel;
class TableModel;
class ViolationListModel;

// One traffic ticket ("tickets/<id>"): its number, violation and state, the
// order, driver, truck and trailer it concerns, the court side (date,
// defender, company, membership, result) and the fine with whether it was
// paid, with the tables of its files and comments. Every form field can be
// hidden, and most made required, by the company's field settings.
//
// Status and court result travel as their key names; a key this client does
// not know reads as -1 and goes back as it came.
class TicketModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(QAbstractListModel *courtResultsModel READ courtResultsModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *statusModel READ statusModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *violationModel READ violationModel CONSTANT)
    Q_PROPERTY(TableModel *filesModel READ filesModel CONSTANT)
    Q_PROPERTY(TableModel *commentsModel READ commentsModel CONSTANT)
    Q_PROPERTY(QString ticketNumber READ ticketNumber WRITE setTicketNumber NOTIFY dataChanged)
    Q_PROPERTY(QString violationCode READ violationCode WRITE setViolationCode NOTIFY dataChanged)
    Q_PROPERTY(QString comments READ comments WRITE setComments NOTIFY dataChanged)
    Q_PROPERTY(QString memberComments READ memberComments WRITE setMemberComments NOTIFY dataChanged)
    Q_PROPERTY(QString state READ state WRITE setState NOTIFY dataChanged)
    Q_PROPERTY(QString orderId READ orderId WRITE setOrderId NOTIFY dataChanged)
    Q_PROPERTY(QString trailerId READ trailerId WRITE setTrailerId NOTIFY dataChanged)
    Q_PROPERTY(QString truckId READ truckId WRITE setTruckId NOTIFY dataChanged)
    Q_PROPERTY(QString driverId READ driverId WRITE setDriverId NOTIFY dataChanged)
    Q_PROPERTY(QString defenderId READ defenderId WRITE setDefenderId NOTIFY dataChanged)
    Q_PROPERTY(QString companyId READ companyId WRITE setCompanyId NOTIFY dataChanged)
    Q_PROPERTY(QDate courtDate READ courtDate WRITE setCourtDate NOTIFY dataChanged)
    Q_PROPERTY(QDate issuedDate READ issuedDate WRITE setIssuedDate NOTIFY dataChanged)
    Q_PROPERTY(bool deductible READ deductible WRITE setDeductible NOTIFY dataChanged)
    Q_PROPERTY(bool dot READ dot WRITE setDot NOTIFY dataChanged)
    Q_PROPERTY(bool member READ member WRITE setMember NOTIFY dataChanged)
    Q_PROPERTY(bool paid READ paid WRITE setPaid NOTIFY dataChanged)
    Q_PROPERTY(TicketModel::Status status READ status WRITE setStatus NOTIFY dataChanged)
    Q_PROPERTY(TicketModel::CourtResult courtResult READ courtResult WRITE setCourtResult NOTIFY dataChanged)
    Q_PROPERTY(double amount READ amount WRITE setAmount NOTIFY dataChanged)

public:
    // The record carries the name of a value, such as Pending, and not its number 1. Renaming an
    // enumerator therefore changes what is recognised on reading and what is sent on saving.
    enum Status { Open = 0, Pending = 1, Close = 2 };
    // Q_ENUM puts the key names into the meta-object, where a name can be turned into a value and
    // back at run time. It has to follow the declaration of the enum.
    Q_ENUM(Status)
    enum CourtResult {
        // The state of a ticket without a court result; it is also the initial value of
        // m_courtResult, so a new ticket starts here.
        Empty = 0,
        NotGuiltyOrDismissed = 1,
        ConvincedOfDifferentCharge = 2,
        ConvincedOfOriginalCharge = 3
    };
    Q_ENUM(CourtResult)

    explicit TicketModel(QObject *parent = nullptr);

    static QString getStatusName(TicketModel::Status status);
    // The empty text for Empty and for any value not in the list.
    static QString getCourtResultsName(TicketModel::CourtResult result);

    // The five model properties are CONSTANT: bindings read the pointer once and get no signal
    // about it. Change the contents of a model, but do not replace the object once the window can
    // see it.
    QAbstractListModel *courtResultsModel() const;
    QAbstractListModel *statusModel() const;
    QAbstractListModel *violationModel() const;
    // Returns the files model as its base class. That conversion needs the full FilesListHttpModel
    // type, which is only forward-declared here, so this body cannot move into the header; the
    // same holds for the comments model.
    TableModel *filesModel() const;
    TableModel *commentsModel() const;

    QString ticketNumber() const { return m_ticketNumber; }
    void setTicketNumber(const QString &value);
    QString violationCode() const { return m_violationCode; }
    void setViolationCode(const QString &value);
    QString comments() const { return m_comments; }
    void setComments(const QString &value);
    QString memberComments() const { return m_memberComments; }
    void setMemberComments(const QString &value);
    QString state() const { return m_state; }
    void setState(const QString &value);
    // The window deals with ids as text while the member keeps a DB::ForeignKey, so each id getter
    // converts on the way out.
    QString orderId() const { return m_orderId.toString(); }
    void setOrderId(const QString &id);
    QString trailerId() const { return m_trailerId.toString(); }
    void setTrailerId(const QString &id);
    QString truckId() const { return m_truckId.toString(); }
    void setTruckId(const QString &id);
    QString driverId() const { return m_driverId.toString(); }
    void setDriverId(const QString &id);
    QString defenderId() const { return m_defenderId.toString(); }
    void setDefenderId(const QString &id);
    QString companyId() const { return m_companyId.toString(); }
    void setCompanyId(const QString &id);
    // A null QDate means that no date is set; fill() produces one when the record's text holds no
    // ISO date.
    QDate courtDate() const { return m_courtDate; }
    void setCourtDate(const QDate &value);
    QDate issuedDate() const { return m_issuedDate; }
    void setIssuedDate(const QDate &value);
    bool deductible() const { return m_deductible; }
    void setDeductible(bool value);
    bool dot() const { return m_dot; }
    void setDot(bool value);
    bool member() const { return m_member; }
    void setMember(bool value);
    bool paid() const { return m_paid; }
    void setPaid(bool value);
    // Can hold a number outside the enum after a record with an unknown key was read, so a switch
    // over it needs a default branch. courtResult() is alike.
    Status status() const { return m_status; }
    void setStatus(TicketModel::Status value);
    CourtResult courtResult() const { return m_courtResult; }
    void setCourtResult(TicketModel::CourtResult value);
    double amount() const { return m_amount; }
    void setAmount(double value);

protected Q_SLOTS:
    void loadExisting() override;
    void saveModel() override;
    void onIdChanged() override;
    void initFieldsModel() override;
    void loadTabsCounters() override;

private:
    // Assigns the members directly and not through the setters, so it sends no dataChanged of its
    // own.
    void fill();

    ComboBoxListModel *m_courtResultsModel = nullptr;
    ComboBoxListModel *m_statusModel = nullptr;
    ViolationListModel *m_violationModel = nullptr;
    // onIdChanged() uses this model and the comments model without a null check, so both must
    // exist before the id can change.
    FilesListHttpModel *m_filesModel = nullptr;
    CommentsListHttpModel *m_commentsModel = nullptr;
    // Set once initFieldsModel() has added the form fields, so that a second call does not add
    // them twice.
    bool m_fieldsRegistered = false;

    QString m_ticketNumber, m_violationCode, m_comments, m_memberComments, m_state;
    DB::ForeignKey m_orderId, m_trailerId, m_truckId, m_driverId, m_defenderId, m_companyId;
    QDate m_courtDate, m_issuedDate;
    // These defaults are what a new ticket starts with. A bool cannot tell "no" from "not given",
    // which is why saveModel() passes the record as read along with these values.
    bool m_deductible = false;
    bool m_dot = false;
    bool m_member = false;
    bool m_paid = false;
    Status m_status = Open;
    CourtResult m_courtResult = Empty;
    double m_amount = 0;
};
