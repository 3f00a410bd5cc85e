#pragma once

#include "LoadBoardModel.h"
#include "models/providers/LoadBoardProviderModel.h"
#include "models/suggestions/ZipSuggestionListModel.h"
#include "models/tables/TableModel.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/lists/MultiComboBoxModel.h"
#include "tools/http/HttpParams.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <limits>

class HttpRequest;
class HttpResult;
class LoadBoardEquipmentTypeListModel;
class LoadBoardsStopsModel;
class QAbstractListModel;
class SuggestLocationsModel;

// The load boards window's controller. A dispatcher searches the loads that
// the company's load-board accounts offer around an origin ZIP (and, if
// chosen, a destination), with pickup and delivery days, radii and an
// equipment type: the service asks every checked account and answers with
// the loads and the failing accounts. Each load becomes a results row (rate
// per mile, first pickup, last delivery, ...) with a row of booking buttons
// beside it; the full load is kept under its board and number, so two
// boards' loads with one number stay two loads. A row opens in the load
// dialog; booking has the service validate the would-be order, book the
// load as a job (a DAT booking can be cancelled meanwhile), match its stops
// to saved locations (asking the user when unsure, and for a DAT load the
// customer) and create the order, which the page then opens.
class LoadBoards : public QObject
{
    Q_OBJECT
    Q_PROPERTY(TableModel *loadBoardsModel READ loadBoardsModel CONSTANT)
    Q_PROPERTY(TableModel *buttonsModel READ buttonsModel CONSTANT)
    Q_PROPERTY(LoadBoardModel *loadBoard READ loadBoard CONSTANT)
    Q_PROPERTY(QAbstractListModel *suggestLocationsModel READ suggestLocationsModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *equipmentTypeModel READ equipmentTypeModel CONSTANT)
    Q_PROPERTY(ComboBoxListModel *companyModel READ companyModel CONSTANT)
    Q_PROPERTY(MultiComboBoxModel *providersModel READ providersModel CONSTANT)
    Q_PROPERTY(QDateTime originFrom MEMBER m_originFrom NOTIFY dataChanged)
    Q_PROPERTY(QDateTime originTo MEMBER m_originTo NOTIFY dataChanged)
    Q_PROPERTY(QDateTime destinationFrom MEMBER m_destinationFrom NOTIFY dataChanged)
    Q_PROPERTY(QDateTime destinationTo MEMBER m_destinationTo NOTIFY dataChanged)
    Q_PROPERTY(QString equipmentType MEMBER m_equipmentType NOTIFY dataChanged)
    Q_PROPERTY(QString origin MEMBER m_origin NOTIFY dataChanged)
    Q_PROPERTY(QString originCity MEMBER m_originCity NOTIFY dataChanged)
    Q_PROPERTY(QString originState MEMBER m_originState NOTIFY dataChanged)
    Q_PROPERTY(QString originZip MEMBER m_originZip NOTIFY dataChanged)
    Q_PROPERTY(QString destination MEMBER m_destination NOTIFY dataChanged)
    Q_PROPERTY(QString destinationCity MEMBER m_destinationCity NOTIFY dataChanged)
    Q_PROPERTY(QString destinationState MEMBER m_destinationState NOTIFY dataChanged)
    Q_PROPERTY(QString destinationZip MEMBER m_destinationZip NOTIFY dataChanged)
    Q_PROPERTY(double originLatitude MEMBER m_originLatitude NOTIFY dataChanged)
    Q_PROPERTY(double originLongitude MEMBER m_originLongitude NOTIFY dataChanged)
    Q_PROPERTY(double destinationLatitude MEMBER m_destinationLatitude NOTIFY dataChanged)
    Q_PROPERTY(double destinationLongitude MEMBER m_destinationLongitude NOTIFY dataChanged)
    Q_PROPERTY(int companyId READ companyId WRITE setCompanyId NOTIFY companyIdChanged)
    Q_PROPERTY(int originRadius MEMBER m_originRadius NOTIFY dataChanged)
    Q_PROPERTY(int destinationRadius MEMBER m_destinationRadius NOTIFY dataChanged)
    Q_PROPERTY(bool processing READ processing WRITE setProcessing NOTIFY processingChanged)
    Q_PROPERTY(bool bookProcessing READ bookProcessing NOTIFY bookProcessingChanged)
    Q_PROPERTY(ZipSuggestionListModel *originSuggestionModel READ originSuggestionModel CONSTANT)
    Q_PROPERTY(ZipSuggestionListModel *destinationSuggestionModel READ destinationSuggestionModel CONSTANT)

public:
    static constexpr int pageSize = 200;
    static constexpr int notesLimit = 3000;
    // The hidden column that names each row's load: its board and number.
    static constexpr const char *loadKeyColumn = "loadKey";

    explicit LoadBoards(QObject *parent = nullptr);

    Q_INVOKABLE void search();
    Q_INVOKABLE void view(uint row);
    Q_INVOKABLE void book(uint row);
    Q_INVOKABLE void cancelBooking();
    Q_INVOKABLE void saveOrder();
    Q_INVOKABLE void clearOriginInfo();
    Q_INVOKABLE void clearDestinationInfo();
    Q_INVOKABLE void fillOriginInfo(int index);
    Q_INVOKABLE void fillDestinationInfo(int index);
    Q_INVOKABLE int getCurrentCustomerId() const;
    Q_INVOKABLE void setCurrentCustomerId(int id);
    Q_INVOKABLE QString getCurrentCustomerName() const;
    Q_INVOKABLE bool containsDatProvider() const;
    Q_INVOKABLE LoadBoardProviderModel::Provider currentProvider() const { return m_bookingProvider; }

    TableModel *loadBoardsModel() const { return m_loadBoardsModel; }
    TableModel *buttonsModel() const { return m_buttonsModel; }
    LoadBoardModel *loadBoard() const { return m_loadBoard; }
    QAbstractListModel *suggestLocationsModel() const;
    QAbstractListModel *equipmentTypeModel() const;
    ComboBoxListModel *companyModel() const { return m_companyModel; }
    MultiComboBoxModel *providersModel() const { return m_providersModel; }
    ZipSuggestionListModel *originSuggestionModel() const { return m_originSuggestionModel; }
    ZipSuggestionListModel *destinationSuggestionModel() const { return m_destinationSuggestionModel; }
    LoadBoardsStopsModel *stopsModel() const { return m_stopsModel; }
    SuggestLocationsModel *suggestions() const { return m_suggestLocationsModel; }

    int companyId() const { return m_companyId; }
    void setCompanyId(int id);
    bool processing() const { return m_processing; }
    void setProcessing(bool processing);
    bool bookProcessing() const { return m_bookProcessing; }

    // The search body of the current criteria.
    HttpParams getParams() const;
    // The order a stored load becomes (empty when the load is not stored).
    HttpParams getOrderParams(const QString &loadKey) const;
    // A search reply as the search request reports it (public for measuring).
    void handleSearchReply(const HttpResult &result);
    // The key of a load: its board and number.
    static QString loadKey(const QString &source, const QString &loadNumber);
    QString rowKey(int row) const;
    QVariantMap storedLoad(const QString &key) const { return loadRef(key); }

Q_SIGNALS:
    void error(const QString &errorString);
    void message(const QString &messageString);
    void companyIdChanged();
    void processingChanged();
    void dataChanged();
    void viewLoad();
    void viewOrder(uint orderId);
    void bookProcessingChanged();
    void openSuggestLocationDialog();

private Q_SLOTS:
    void bookImpl();

private:
    void buildColumns();
    void fillCompaniesModel();
    void updateProvidersModel();
    void checkPhoneNumberColumn();
    void handleErrors(const QJsonArray &errors);
    QList<QVariant> rowOf(const QJsonObject &load) const;
    void rebuildButtons();

    void setBookProcessing(bool processing);
    void fillStops(const QVariantMap &load);
    void updateStatus(int row, LoadBoardModel::BookStatus status, const QString &key);
    void handleValidation(const HttpResult &result);
    void handleBookResult(const HttpResult &result);
    void handleJobStarted();
    void matchStopsLocations();
    void handleMatch(const HttpResult &result);
    void prepareStops();
    void createOrder(const HttpParams &params);

    TableModel *m_loadBoardsModel = nullptr;
    TableModel *m_buttonsModel = nullptr;
    LoadBoardModel *m_loadBoard = nullptr;
    MultiComboBoxModel *m_providersModel = nullptr;
    LoadBoardEquipmentTypeListModel *m_equipmentTypeModel = nullptr;
    ComboBoxListModel *m_companyModel = nullptr;
    ZipSuggestionListModel *m_originSuggestionModel = nullptr;
    ZipSuggestionListModel *m_destinationSuggestionModel = nullptr;
    SuggestLocationsModel *m_suggestLocationsModel = nullptr;
    LoadBoardsStopsModel *m_stopsModel = nullptr;

    // A stored load by its key (the found load with "status" added), made
    // from the reply's object when first asked for: most found loads are
    // never opened.
    QVariantMap &loadRef(const QString &key) const;
    // Every found load as the reply gave it, its status, and those made into maps.
    QHash<QString, QJsonObject> m_found;
    QHash<QString, int> m_statuses;
    mutable QHash<QString, QVariantMap> m_loads;
    QString m_bookingKey;
    QString m_shownKey; // the load in the load dialog
    int m_bookingRow = 0;
    QPointer<HttpRequest> m_bookRequest;
    LoadBoardProviderModel::Provider m_bookingProvider = LoadBoardProviderModel::Provider::None;
    uint m_chRobinsonProviderId = 0;
    uint m_datProviderId = 0;

    QDateTime m_originFrom;
    QDateTime m_originTo;
    QDateTime m_destinationFrom;
    QDateTime m_destinationTo;
    QString m_equipmentType = QStringLiteral("V");
    QString m_origin;
    QString m_originCity;
    QString m_originState;
    QString m_originZip;
    QString m_destination;
    QString m_destinationCity;
    QString m_destinationState;
    QString m_destinationZip;
    double m_originLatitude = std::numeric_limits<double>::quiet_NaN();
    double m_originLongitude = std::numeric_limits<double>::quiet_NaN();
    double m_destinationLatitude = std::numeric_limits<double>::quiet_NaN();
    double m_destinationLongitude = std::numeric_limits<double>::quiet_NaN();
    int m_companyId = 0;
    int m_originRadius = 100;
    int m_destinationRadius = 100;
    bool m_processing = false;
    bool m_bookProcessing = false;
};
