/*
 * Keeps the editable state of one inspection page in plain members that QML reads and writes
 * through properties, with one shared dataChanged signal for the editable ones. A change of id
 * points the tab tables at the new record; loadExisting() fetches the record and fill() copies the
 * reply into the members, and saveModel() sends them back. Deleting a violation or linking a
 * ticket takes another path: childAction() talks to the service at once, without waiting for a
 * save, and reloads the one table concerned.
 */
#pragma once

#include "models/edit/EditModel.h"
#include "tools/db/ForeignKey.h"

#include <QDate>
#include <QString>

class ComboBoxListModel;
class CommentsListHttpModel;
class FilesListHttpModel;
class HttpTableListModel;
class QAbstractListModel;
class TableModel;

// One roadside inspection of a driver ("inspections/<id>"): the inspector's
// report (number, date, state, level, status), the court outcome with its
// defender, the driver, equipment, company and accident involved, and the
// record's review in the DataQ database (source, status, its dates and the
// users who received and verified it). It owns the tables of the page's
// tabs: the violations found, the tickets linked to the inspection, its
// comments and files, and answers the page's actions on them (deleting a
// violation, linking and unlinking a ticket).
//
// Enumerations travel as their key names; a key this client does not know
// reads as -1 and goes back as it came.
class InspectionModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(QAbstractListModel *courtResultsModel READ courtResultsModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *statusModel READ statusModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *inspectionLevelsModel READ inspectionLevelsModel CONSTANT)
    Q_PROPERTY(TableModel *filesModel READ filesModel CONSTANT)
    Q_PROPERTY(TableModel *commentsModel READ commentsModel CONSTANT)
    Q_PROPERTY(TableModel *violationsModel READ violationsModel CONSTANT)
    Q_PROPERTY(TableModel *ticketsModel READ ticketsModel CONSTANT)
    Q_PROPERTY(QString reportNumber READ reportNumber WRITE setReportNumber NOTIFY dataChanged)
    Q_PROPERTY(QString driverId READ driverId WRITE setDriverId NOTIFY dataChanged)
    Q_PROPERTY(QString truckId READ truckId WRITE setTruckId NOTIFY dataChanged)
    Q_PROPERTY(QString trailerId READ trailerId WRITE setTrailerId NOTIFY dataChanged)
    Q_PROPERTY(QString companyId READ companyId WRITE setCompanyId NOTIFY dataChanged)
    Q_PROPERTY(QString defenderId READ defenderId WRITE setDefenderId NOTIFY dataChanged)
    Q_PROPERTY(QString accidentId READ accidentId WRITE setAccidentId NOTIFY dataChanged)
    Q_PROPERTY(QString receivedBy READ receivedBy WRITE setReceivedBy NOTIFY dataChanged)
    Q_PROPERTY(QString verifiedBy READ verifiedBy WRITE setVerifiedBy NOTIFY dataChanged)
    Q_PROPERTY(QString state READ state WRITE setState NOTIFY dataChanged)
    Q_PROPERTY(QDate date READ date WRITE setDate NOTIFY dataChanged)
    Q_PROPERTY(QDate courtDate READ courtDate WRITE setCourtDate NOTIFY dataChanged)
    Q_PROPERTY(bool courtMember READ courtMember WRITE setCourtMember NOTIFY dataChanged)
    Q_PROPERTY(bool deductible READ deductible WRITE setDeductible NOTIFY dataChanged)
    Q_PROPERTY(InspectionModel::Status status READ status WRITE setStatus NOTIFY dataChanged)
    Q_PROPERTY(
        InspectionModel::CourtResult courtResult READ courtResult WRITE setCourtResult NOTIFY dataChanged)
    Q_PROPERTY(InspectionModel::InspectionLevel level READ level WRITE setLevel NOTIFY dataChanged)
    Q_PROPERTY(double amount READ amount WRITE setAmount NOTIFY dataChanged)
    Q_PROPERTY(QAbstractListModel *sourceModel READ sourceModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *dataQStatusModel READ dataQStatusModel CONSTANT)
    Q_PROPERTY(QDate datePosted READ datePosted WRITE setDatePosted NOTIFY dataChanged)
    Q_PROPERTY(QDate dateReceived READ dateReceived WRITE setDateReceived NOTIFY dataChanged)
    Q_PROPERTY(QDate dateVerified READ dateVerified WRITE setDateVerified NOTIFY dataChanged)
    Q_PROPERTY(
        QDate dateSubmittedToDataQ READ dateSubmittedToDataQ WRITE setDateSubmittedToDataQ NOTIFY dataChanged)
    Q_PROPERTY(QDate dataQReviewDate READ dataQReviewDate WRITE setDataQReviewDate NOTIFY dataChanged)
    Q_PROPERTY(QDate replyDueDate READ replyDueDate WRITE setReplyDueDate NOTIFY dataChanged)
    Q_PROPERTY(InspectionModel::Source source READ source WRITE setSource NOTIFY dataChanged)
    Q_PROPERTY(
        InspectionModel::DataQStatus dataQStatus READ dataQStatus WRITE setDataQStatus NOTIFY dataChanged)

public:
    // The key names, not the numbers, are exchanged with the service, so renaming an enumerator
    // changes both what is sent and which replies are recognised: "Pending" loads as 1 only while
    // a key is spelled that way.
    enum Status { Open = 0, Pending = 1, Close = 2 };
    Q_ENUM(Status)
    enum CourtResult {
        // Blank outcome, and the initial value of m_courtResult. The spelling of the keys below is
        // part of the exchange, whatever the display names say.
        Empty = 0,
        NotGuiltyOrDismissed = 1,
        ConvincedOfDifferentCharge = 2,
        ConvincedOfOriginalCharge = 3
    };
    Q_ENUM(CourtResult)
    enum InspectionLevel {
        None = 0,
        Full = 1,
        Walkaround = 2,
        DriverOnly = 3,
        Special = 4,
        VehicleOnly = 5,
        Enhanced = 6
    };
    Q_ENUM(InspectionLevel)
    enum class Source { None = 0, FmcaDownload = 1, Manual = 2, Other = 3 };
    Q_ENUM(Source)
    enum class DataQStatus {
        // None, Open and Pending are already taken in the class by the unscoped enums above, so
        // this one has to be scoped; without `class` the names would clash and the header would
        // not compile.
        None = 0,
        Open = 1,
        OpenInReview = 2,
        Pending = 3,
        Forwarded = 4,
        ClosedWithNoAction = 5,
        ClosedWithAction = 6
    };
    Q_ENUM(DataQStatus)

    explicit InspectionModel(QObject *parent = nullptr);

    // Display names; the empty text for the blank value and for any other.
    static QString getStatusName(InspectionModel::Status status);
    static QString getCourtResultName(InspectionModel::CourtResult result);
    static QString getInspectionLevelName(InspectionModel::InspectionLevel level);
    static QString getSourceName(InspectionModel::Source source);
    static QString getDataQStatusName(InspectionModel::DataQStatus status);

    // These getters back CONSTANT properties: QML gets no signal for a replaced pointer, so a
    // model may change its contents but must stay the same object for as long as the inspection
    // model lives.
    QAbstractListModel *courtResultsModel() const;
    QAbstractListModel *statusModel() const;
    QAbstractListModel *inspectionLevelsModel() const;
    QAbstractListModel *sourceModel() const;
    QAbstractListModel *dataQStatusModel() const;
    TableModel *filesModel() const;
    TableModel *commentsModel() const;
    TableModel *violationsModel() const;
    TableModel *ticketsModel() const;

    QString reportNumber() const { return m_reportNumber; }
    void setReportNumber(const QString &value);
    // Ids cross to QML as text, while the member is a typed key: the setter takes the text, the
    // getter turns the key back into it, and saveModel() sends the key itself.
    QString driverId() const { return m_driverId.toString(); }
    void setDriverId(const QString &id);
    QString truckId() const { return m_truckId.toString(); }
    void setTruckId(const QString &id);
    QString trailerId() const { return m_trailerId.toString(); }
    void setTrailerId(const QString &id);
    QString companyId() const { return m_companyId.toString(); }
    void setCompanyId(const QString &id);
    QString defenderId() const { return m_defenderId.toString(); }
    void setDefenderId(const QString &id);
    QString accidentId() const { return m_accidentId.toString(); }
    void setAccidentId(const QString &id);
    QString receivedBy() const { return m_receivedBy.toString(); }
    void setReceivedBy(const QString &id);
    QString verifiedBy() const { return m_verifiedBy.toString(); }
    void setVerifiedBy(const QString &id);
    QString state() const { return m_state; }
    void setState(const QString &value);
    // An invalid QDate stands for no date; fill() produces one when the service sends nothing or
    // text that is no ISO date.
    QDate date() const { return m_date; }
    void setDate(const QDate &value);
    QDate courtDate() const { return m_courtDate; }
    void setCourtDate(const QDate &value);
    bool courtMember() const { return m_courtMember; }
    void setCourtMember(bool value);
    bool deductible() const { return m_deductible; }
    void setDeductible(bool value);
    // May hold -1 after a load, so a switch over this value needs a path outside the named cases.
    // The same goes for courtResult, level, source and dataQStatus.
    Status status() const { return m_status; }
    void setStatus(InspectionModel::Status value);
    CourtResult courtResult() const { return m_courtResult; }
    void setCourtResult(InspectionModel::CourtResult value);
    InspectionLevel level() const { return m_level; }
    void setLevel(InspectionModel::InspectionLevel value);
    // Reads 0 both for a true zero and for an amount the service left null; the difference
    // survives only in recordValues, which saveModel() passes along with the amount.
    double amount() const { return m_amount; }
    void setAmount(double value);
    QDate datePosted() const { return m_datePosted; }
    void setDatePosted(const QDate &value);
    QDate dateReceived() const { return m_dateReceived; }
    void setDateReceived(const QDate &value);
    QDate dateVerified() const { return m_dateVerified; }
    void setDateVerified(const QDate &value);
    QDate dateSubmittedToDataQ() const { return m_dateSubmittedToDataQ; }
    void setDateSubmittedToDataQ(const QDate &value);
    QDate dataQReviewDate() const { return m_dataQReviewDate; }
    void setDataQReviewDate(const QDate &value);
    QDate replyDueDate() const { return m_replyDueDate; }
    void setReplyDueDate(const QDate &value);
    Source source() const { return m_source; }
    void setSource(InspectionModel::Source value);
    DataQStatus dataQStatus() const { return m_dataQStatus; }
    void setDataQStatus(InspectionModel::DataQStatus value);

    // Each sends nothing for an inspection not saved yet or an id that is
    // no record key; on success the table concerned loads again, else
    // error() tells the service's message.
    Q_INVOKABLE void deleteViolation(const QString &id);
    Q_INVOKABLE void addTicket(const QString &id);
    Q_INVOKABLE void deleteTicket(const QString &id);

protected Q_SLOTS:
    // The members are set only in the callback this hands to readRecord(), so code that needs the
    // loaded values belongs in fill() or after it.
    void loadExisting() override;
    void saveModel() override;
    // Has to work for an empty id as well as for a stored one, since this is what takes the
    // violations and tickets tables off the previous record's path.
    void onIdChanged() override;
    void loadTabsCounters() override;

private:
    // Runs as the callback of loadExisting() and expects recordValues to hold the reply already;
    // it overwrites every editable member, so unsaved edits are lost.
    void fill();
    // Sends `verb` to "inspections/<id>/<segment>/<child>" when both are
    // record keys; reloads `table` on success.
    void childAction(const char *verb, const char *segment, const QString &child, TableModel *table);

    ComboBoxListModel *m_courtResultsModel = nullptr;
    ComboBoxListModel *m_statusModel = nullptr;
    ComboBoxListModel *m_levelsModel = nullptr;
    ComboBoxListModel *m_sourceModel = nullptr;
    ComboBoxListModel *m_dataQStatusModel = nullptr;
    // Files and comments are found by the owner's kind and id, through setForeignKeys(); the two
    // tables below get a full path per inspection instead. The concrete types are kept because
    // onIdChanged() calls these methods, which differ between the two pairs.
    FilesListHttpModel *m_filesModel = nullptr;
    CommentsListHttpModel *m_commentsModel = nullptr;
    HttpTableListModel *m_violationsModel = nullptr;
    HttpTableListModel *m_ticketsModel = nullptr;

    QString m_reportNumber, m_state;
    DB::ForeignKey m_driverId, m_truckId, m_trailerId, m_companyId, m_defenderId, m_accidentId, m_receivedBy,
        m_verifiedBy;
    QDate m_date, m_courtDate, m_datePosted, m_dateReceived, m_dateVerified, m_dateSubmittedToDataQ,
        m_dataQReviewDate, m_replyDueDate;
    bool m_courtMember = false;
    bool m_deductible = false;
    // The initialisers are the blank or zero values, so an inspection not filled in yet counts as
    // Open, with no court result, level, source or DataQ status.
    Status m_status = Open;
    CourtResult m_courtResult = Empty;
    InspectionLevel m_level = None;
    double m_amount = 0;
    Source m_source = Source::None;
    DataQStatus m_dataQStatus = DataQStatus::None;
};
