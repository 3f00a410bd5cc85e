#pragma once

#include "models/edit/EditModel.h"
#include "tools/db/ForeignKey.h"
#include "tools/http/HttpParams.h"

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QString>
#include <QVariantMap>

class ComboBoxListModel;
class HttpResult;
class LoadBoardEquipmentTypeListModel;
class MultiComboBoxModel;
class QAbstractListModel;
class ZipSuggestionListModel;

// One truck's availability on the DAT load board, as a dispatcher posts it
// from the truck or planning window: the lane (an origin, and a destination
// that is a place, an area of states or open), the equipment, length and
// weight, the days the truck is free, the minimum rate per mile, a reference,
// comments and how the board's users reach the carrier. Saving posts the
// truck, or updates its posting once there is one; the posting can then be
// refreshed and deleted. Every call goes to the service's load-board truck
// paths; the posting is named by the id the service gave it and "dat".
//
// The window that opens the form calls prepareAndLoad() with the truck, its
// company and the posting it knows, and follows postingIdChanged() and
// forceClose() (the posting was deleted: close the form).
class PostTruckDATModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(ZipSuggestionListModel *originSuggestionModel READ originSuggestionModel CONSTANT)
    Q_PROPERTY(ZipSuggestionListModel *destinationSuggestionModel READ destinationSuggestionModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *equipmentTypeModel READ equipmentTypeModel CONSTANT)
    Q_PROPERTY(ComboBoxListModel *contactModel READ contactModel CONSTANT)
    Q_PROPERTY(MultiComboBoxModel *statesModel READ statesModel CONSTANT)
    Q_PROPERTY(QString origin READ origin WRITE setOrigin NOTIFY dataChanged)
    Q_PROPERTY(QString destination READ destination WRITE setDestination NOTIFY dataChanged)
    Q_PROPERTY(QString destinationZip READ destinationZip WRITE setDestinationZip NOTIFY dataChanged)
    Q_PROPERTY(QString equipmentType READ equipmentType WRITE setEquipmentType NOTIFY dataChanged)
    Q_PROPERTY(QDate availableFrom READ availableFrom WRITE setAvailableFrom NOTIFY dataChanged)
    Q_PROPERTY(QDate availableTo READ availableTo WRITE setAvailableTo NOTIFY dataChanged)
    Q_PROPERTY(QDateTime postDate READ postDate WRITE setPostDate NOTIFY dataChanged)
    Q_PROPERTY(QDateTime updateDate READ updateDate WRITE setUpdateDate NOTIFY dataChanged)
    Q_PROPERTY(int length READ length WRITE setLength NOTIFY dataChanged)
    Q_PROPERTY(int weight READ weight WRITE setWeight NOTIFY dataChanged)
    Q_PROPERTY(double minRpM READ minRpM WRITE setMinRpM NOTIFY dataChanged)
    Q_PROPERTY(bool ltl READ ltl WRITE setLtl NOTIFY dataChanged)
    Q_PROPERTY(bool isExposed READ isExposed WRITE setIsExposed NOTIFY dataChanged)
    Q_PROPERTY(bool isCommentMandatory READ isCommentMandatory WRITE setIsCommentMandatory NOTIFY dataChanged)
    Q_PROPERTY(QString referenceId READ referenceId WRITE setReferenceId NOTIFY dataChanged)
    Q_PROPERTY(QString postingId READ postingId WRITE setPostingId NOTIFY dataChanged)
    Q_PROPERTY(QString comments READ comments WRITE setComments NOTIFY dataChanged)
    Q_PROPERTY(ContactType contactVia READ contactVia WRITE setContactVia NOTIFY dataChanged)
    Q_PROPERTY(bool processing READ processing WRITE setProcessing NOTIFY processingChanged)
    Q_PROPERTY(bool destinationEditable READ destinationEditable NOTIFY destinationEditableChanged)

public:
    enum ContactType : int {
        Phone = 0,
        Cell = 1,
        Email = 2,
    };
    Q_ENUM(ContactType)

    enum DestinationType : int {
        Place = 0,
        Area = 1,
        Open = 2,
    };
    Q_ENUM(DestinationType)

    static constexpr const char *viewPage = "qrc:///qml/pages/edit/PostTruckDatPage.qml";
    static constexpr int maximumReferenceLength = 8;

    explicit PostTruckDATModel(QObject *parent = nullptr);

    ZipSuggestionListModel *originSuggestionModel() const { return m_originSuggestionModel; }
    ZipSuggestionListModel *destinationSuggestionModel() const { return m_destinationSuggestionModel; }
    QAbstractListModel *equipmentTypeModel() const;
    ComboBoxListModel *contactModel() const { return m_contactModel; }
    MultiComboBoxModel *statesModel() const { return m_statesModel; }

    QString origin() const { return m_origin; }
    QString destination() const { return m_destination; }
    QString destinationZip() const { return m_destinationZip; }
    QString equipmentType() const { return m_equipmentType; }
    QDate availableFrom() const { return m_availableFrom; }
    QDate availableTo() const { return m_availableTo; }
    QDateTime postDate() const { return m_postDate; }
    QDateTime updateDate() const { return m_updateDate; }
    int length() const { return m_length; }
    int weight() const { return m_weight; }
    double minRpM() const { return m_minRpM; }
    bool ltl() const { return m_ltl; }
    bool isExposed() const { return m_isExposed; }
    bool isCommentMandatory() const { return m_isCommentMandatory; }
    QString referenceId() const { return m_referenceId; }
    QString postingId() const { return m_postingId; }
    QString comments() const { return m_comments; }
    ContactType contactVia() const { return m_contactVia; }
    bool processing() const { return m_processing; }
    // Fewer than two destination states are checked: the destination may
    // still be a place.
    bool destinationEditable() const;

    void setOrigin(const QString &value);
    void setDestination(const QString &value);
    void setDestinationZip(const QString &value);
    void setEquipmentType(const QString &value);
    void setAvailableFrom(const QDate &value);
    void setAvailableTo(const QDate &value);
    void setPostDate(const QDateTime &value);
    void setUpdateDate(const QDateTime &value);
    void setLength(int value);
    void setWeight(int value);
    void setMinRpM(double value);
    void setLtl(bool value);
    void setIsExposed(bool value);
    void setIsCommentMandatory(bool value);
    void setReferenceId(const QString &value);
    void setPostingId(const QString &value);
    void setComments(const QString &value);
    void setContactVia(ContactType value);
    void setProcessing(bool processing);

    static QString getContactTypeName(ContactType type);

    Q_INVOKABLE void refresh();
    Q_INVOKABLE void deleteTruck();
    Q_INVOKABLE void prepareAndLoad(
        const QString &truckId, const QString &companyId, const QString &postingId = QString());
    Q_INVOKABLE void prepareAndLoad(
        unsigned int truckId, const QString &companyId, const QString &postingId = QString());
    Q_INVOKABLE void clearOriginInfo();
    Q_INVOKABLE void clearDestinationInfo();
    Q_INVOKABLE void fillOriginInfo(int index);
    Q_INVOKABLE void fillDestinationInfo(int index);
    Q_INVOKABLE void updateDestination(const QString &city, const QString &state);
    Q_INVOKABLE void loadTruck();

    // The request bodies: of get, refresh and delete; of a post; of an update.
    HttpParams getTruckParams() const;
    HttpParams postParams() const;
    HttpParams updateParams() const;

    // What the form sends as the lane's origin (city, state, ZIP).
    QString originCity() const { return m_originCity; }
    QString originState() const { return m_originState; }
    QString originZip() const { return m_originZip; }
    QString destinationCity() const { return m_destinationCity; }
    QString destinationState() const { return m_destinationState; }
    DB::ForeignKey truckId() const { return m_truckId; }
    DB::ForeignKey companyId() const { return m_companyId; }

Q_SIGNALS:
    // The posting was deleted: the form is to close. (The base's
    // forcedClose() asks the window to close as the user would.)
    void forceClose();
    void postingIdChanged(const QString &id);
    void processingChanged();
    void destinationEditableChanged();

protected Q_SLOTS:
    void clear() override;
    void loadNew() override;
    void saveModel() override;

protected:
    void postTruck();
    void updateTruck();
    void handleResponse(const HttpResult &result);
    void handleErrors(const QJsonArray &errors);

private:
    // Sends a request whose reply `handler` reads (a member of this model).
    void send(const QString &path, const HttpParams &params,
        void (PostTruckDATModel::*handler)(const HttpResult &));
    void onStatesChanged();
    // The body's "exposure", "contactType" and the other values a post and
    // an update share.
    QVariantMap sharedValues() const;
    QVariantMap destinationValue(bool *send) const;
    void readPostedTruck(const QVariantMap &truck);

    void handlePostReply(const HttpResult &result);
    void handleUpdateReply(const HttpResult &result);
    void handleLoadReply(const HttpResult &result);
    void handleDeleteReply(const HttpResult &result);
    void handlePostingInfoReply(const HttpResult &result);

    ZipSuggestionListModel *m_originSuggestionModel = nullptr;
    ZipSuggestionListModel *m_destinationSuggestionModel = nullptr;
    LoadBoardEquipmentTypeListModel *m_equipmentTypeModel = nullptr;
    ComboBoxListModel *m_contactModel = nullptr;
    MultiComboBoxModel *m_statesModel = nullptr;

    QString m_origin;
    QString m_destination;
    QString m_destinationZip;
    QString m_equipmentType;
    QDate m_availableFrom;
    QDate m_availableTo;
    QDateTime m_postDate;
    QDateTime m_updateDate;
    int m_length = 1;
    int m_weight = 1;
    double m_minRpM = 0;
    bool m_ltl = false;
    bool m_isExposed = false;
    bool m_isCommentMandatory = false;
    QString m_referenceId;
    QString m_postingId;
    QString m_comments;
    ContactType m_contactVia = Phone;
    bool m_processing = false;

    QString m_originCity;
    QString m_originState;
    QString m_originZip;
    QString m_destinationCity;
    QString m_destinationState;
    DB::ForeignKey m_truckId;
    DB::ForeignKey m_companyId;
};
