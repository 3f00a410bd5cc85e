#pragma once

#include "models/edit/EditModel.h"

#include <QString>
#include <QVariantMap>

class ComboBoxListModel;

// One account of the company at an outside service ("service-providers/<id>"):
// the map routing provider, Twilio for text messages, the Fourkites and
// Macropoint trackers, Driveroo with its inspection and work-order feeds,
// and kinds no longer offered for new accounts. Each kind has its own labels
// for the login and the password, and its own extra settings. The Maps,
// Fourkites and Macropoint accounts act on the rest of the program through
// the company settings the service sends when they change.
class ServiceProviderModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(ComboBoxListModel *typesModel READ typesModel CONSTANT)
    Q_PROPERTY(ServiceType type READ type WRITE setType NOTIFY dataChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY dataChanged)
    Q_PROPERTY(bool sandbox READ sandbox WRITE setSandbox NOTIFY dataChanged)
    Q_PROPERTY(QString login READ login WRITE setLogin NOTIFY dataChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY dataChanged)
    Q_PROPERTY(QString accountSid READ accountSid WRITE setAccountSid NOTIFY dataChanged)
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY dataChanged)
    Q_PROPERTY(
        QString inspectionsFeedUuid READ inspectionsFeedUuid WRITE setInspectionsFeedUuid NOTIFY dataChanged)
    Q_PROPERTY(QString workOrderFeedUuid READ workOrderFeedUuid WRITE setWorkOrderFeedUuid NOTIFY dataChanged)
    Q_PROPERTY(
        QString partnerMacropointId READ partnerMacropointId WRITE setPartnerMacropointId NOTIFY dataChanged)
    Q_PROPERTY(QString mapsProvider READ mapsProvider WRITE setMapsProvider NOTIFY dataChanged)
    Q_PROPERTY(ComboBoxListModel *mapsProviderModel READ mapsProviderModel CONSTANT)
    Q_PROPERTY(RoutingType mapsRoutingType READ mapsRoutingType WRITE setMapsRoutingType NOTIFY dataChanged)
    Q_PROPERTY(ComboBoxListModel *mapsRoutingTypeModel READ mapsRoutingTypeModel CONSTANT)
    Q_PROPERTY(bool mapsHighwayOnly READ mapsHighwayOnly WRITE setMapsHighwayOnly NOTIFY dataChanged)
    Q_PROPERTY(bool mapsAvoidHighways READ mapsAvoidHighways WRITE setMapsAvoidHighways NOTIFY dataChanged)
    Q_PROPERTY(bool mapsAvoidTolls READ mapsAvoidTolls WRITE setMapsAvoidTolls NOTIFY dataChanged)
    Q_PROPERTY(bool mapsCloseBorders READ mapsCloseBorders WRITE setMapsCloseBorders NOTIFY dataChanged)
    Q_PROPERTY(QString loginDisplayName READ loginDisplayName NOTIFY dataChanged)
    Q_PROPERTY(QString passwordDisplayName READ passwordDisplayName NOTIFY dataChanged)

public:
    enum RoutingType {
        Practical = 0,
        Shortest = 1,
        Fastest = 2,
    };
    Q_ENUM(RoutingType)

    enum ServiceType {
        None = 0,
        MoneyCode = 1,
        Maps = 2,
        Twilio = 3,
        Carrier411 = 4,
        RtsPro = 5,
        Transflo = 6,
        Fourkites = 7,
        Driveroo = 8,
        Macropoint = 9,
    };
    Q_ENUM(ServiceType)

    explicit ServiceProviderModel(QObject *parent = nullptr);

    // The number of a routing type's key name ("Shortest" gives 1), or -1
    // for a text that is no key (case-sensitive).
    static int routingTypeFromKey(const QString &key);
    // "Maps", "Twilio", ...; empty for None and for values that are no kind.
    static QString getServiceName(ServiceType type);
    static QString getRoutingTypeName(const RoutingType &type);

    ComboBoxListModel *typesModel() const { return m_typesModel; }
    ComboBoxListModel *mapsProviderModel() const { return m_mapsProviderModel; }
    ComboBoxListModel *mapsRoutingTypeModel() const { return m_mapsRoutingTypeModel; }

    ServiceType type() const { return m_type; }
    void setType(ServiceType type) { assign(m_type, type); }
    bool active() const { return m_active; }
    void setActive(bool on) { assign(m_active, on); }
    bool sandbox() const { return m_sandbox; }
    void setSandbox(bool on) { assign(m_sandbox, on); }
    QString login() const { return m_login; }
    void setLogin(const QString &text) { assign(m_login, text); }
    QString password() const { return m_password; }
    void setPassword(const QString &text) { assign(m_password, text); }
    QString accountSid() const { return m_accountSid; }
    void setAccountSid(const QString &text) { assign(m_accountSid, text); }
    QString phone() const { return m_phone; }
    void setPhone(const QString &text) { assign(m_phone, text); }
    QString inspectionsFeedUuid() const { return m_inspectionsFeedUuid; }
    void setInspectionsFeedUuid(const QString &text) { assign(m_inspectionsFeedUuid, text); }
    QString workOrderFeedUuid() const { return m_workOrderFeedUuid; }
    void setWorkOrderFeedUuid(const QString &text) { assign(m_workOrderFeedUuid, text); }
    QString partnerMacropointId() const { return m_partnerMacropointId; }
    void setPartnerMacropointId(const QString &text) { assign(m_partnerMacropointId, text); }
    QString mapsProvider() const { return m_mapsProvider; }
    void setMapsProvider(const QString &text) { assign(m_mapsProvider, text); }
    RoutingType mapsRoutingType() const { return m_mapsRoutingType; }
    void setMapsRoutingType(RoutingType type) { assign(m_mapsRoutingType, type); }
    bool mapsHighwayOnly() const { return m_mapsHighwayOnly; }
    void setMapsHighwayOnly(bool on) { assign(m_mapsHighwayOnly, on); }
    bool mapsAvoidHighways() const { return m_mapsAvoidHighways; }
    void setMapsAvoidHighways(bool on) { assign(m_mapsAvoidHighways, on); }
    bool mapsAvoidTolls() const { return m_mapsAvoidTolls; }
    void setMapsAvoidTolls(bool on) { assign(m_mapsAvoidTolls, on); }
    bool mapsCloseBorders() const { return m_mapsCloseBorders; }
    void setMapsCloseBorders(bool on) { assign(m_mapsCloseBorders, on); }

    // The labels of the login and the password for the account's kind.
    Q_INVOKABLE QString loginDisplayName() const;
    Q_INVOKABLE QString passwordDisplayName() const;

    // Applies one account record of the service; a new record takes its id.
    void parseData(const QVariantMap &record);

protected Q_SLOTS:
    void clear() override;
    void loadExisting() override;
    void saveModel() override;

private:
    template<typename T> void assign(T &member, const T &value)
    {
        if (member == value)
            return;
        member = value;
        Q_EMIT dataChanged();
    }

    ComboBoxListModel *m_typesModel = nullptr;
    ComboBoxListModel *m_mapsProviderModel = nullptr;
    ComboBoxListModel *m_mapsRoutingTypeModel = nullptr;
    ServiceType m_type = None;
    bool m_active = true;
    bool m_sandbox = true;
    QString m_login;
    QString m_password;
    QString m_accountSid;
    QString m_phone;
    QString m_inspectionsFeedUuid;
    QString m_workOrderFeedUuid;
    QString m_partnerMacropointId;
    QString m_mapsProvider = QStringLiteral("google");
    RoutingType m_mapsRoutingType = Practical;
    bool m_mapsHighwayOnly = false;
    bool m_mapsAvoidHighways = false;
    bool m_mapsAvoidTolls = false;
    bool m_mapsCloseBorders = false;
};
