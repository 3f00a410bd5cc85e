#pragma once

#include "models/edit/EditModel.h"

#include <QString>
#include <QVariantMap>

class ComboBoxListModel;

// One API key of the company ("api-keys/<id>"): a key the service issues so
// that outside programs reach its interface (ApiV1) or IFTTT, either only
// reading or also writing. The user names it, picks what it may do and
// switches it on or off; the key text is the service's and is only shown.
class ApiKeysModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(ComboBoxListModel *keyTypeModel READ keyTypeModel CONSTANT)
    Q_PROPERTY(ComboBoxListModel *serviceTypeModel READ serviceTypeModel CONSTANT)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY dataChanged)
    Q_PROPERTY(QString apiKey READ apiKey WRITE setApiKey NOTIFY dataChanged)
    Q_PROPERTY(KeyType keyType READ keyType WRITE setKeyType NOTIFY dataChanged)
    Q_PROPERTY(ServiceType serviceType READ serviceType WRITE setServiceType NOTIFY dataChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY dataChanged)

public:
    enum KeyType {
        Read = 0,
        Write = 1,
    };
    Q_ENUM(KeyType)

    enum ServiceType {
        ApiV1 = 1,
        IFTTT = 2,
    };
    Q_ENUM(ServiceType)

    explicit ApiKeysModel(QObject *parent = nullptr);

    ComboBoxListModel *keyTypeModel() const { return m_keyTypeModel; }
    ComboBoxListModel *serviceTypeModel() const { return m_serviceTypeModel; }
    QString name() const { return m_name; }
    void setName(const QString &name);
    QString apiKey() const { return m_apiKey; }
    void setApiKey(const QString &key);
    KeyType keyType() const { return m_keyType; }
    void setKeyType(KeyType type);
    ServiceType serviceType() const { return m_serviceType; }
    void setServiceType(ServiceType type);
    bool active() const { return m_active; }
    void setActive(bool active);

    // Applies one key record of the service; a new record takes its id.
    void parseData(const QVariantMap &record);

protected Q_SLOTS:
    void clear() override;
    void loadExisting() override;
    void saveModel() override;

private:
    ComboBoxListModel *m_keyTypeModel = nullptr;
    ComboBoxListModel *m_serviceTypeModel = nullptr;
    QString m_name;
    QString m_apiKey;
    KeyType m_keyType = Read;
    ServiceType m_serviceType = ApiV1;
    bool m_active = true;
};
