#pragma once

#include "models/edit/EditModel.h"
#include "tools/db/ForeignKey.h"

#include <QString>

class ComboBoxListModel;

// One fuel card of the company ("fuel-cards/<id>"): its number or RFID tag,
// the driver and the truck it is on, its provider and whether it is in use.
// The provider travels as its key name; a key this client does not know
// goes back as it came.
class FuelCardModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(ComboBoxListModel *providerModel READ providerModel CONSTANT)
    Q_PROPERTY(QString driverId READ driverId WRITE setDriverId NOTIFY dataChanged)
    Q_PROPERTY(QString truckId READ truckId WRITE setTruckId NOTIFY dataChanged)
    Q_PROPERTY(QString cardNumber READ cardNumber WRITE setCardNumber NOTIFY dataChanged)
    Q_PROPERTY(QString rfid READ rfid WRITE setRfid NOTIFY dataChanged)
    Q_PROPERTY(PageProvider provider READ provider WRITE setProvider NOTIFY dataChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY dataChanged)

public:
    // The provider of a card: the providers of the transactions, with one
    // EFS (there is no 4).
    enum PageProvider {
        None = 0,
        Comdata = 1,
        Compass = 2,
        EFS = 3,
        FleetOne = 5,
        TCS = 6,
        QuikQ = 7,
        LOVEs = 8,
        PilotFlyJ = 9,
        Motive = 10,
        Relay = 11,
    };
    Q_ENUM(PageProvider)

    explicit FuelCardModel(QObject *parent = nullptr);

    static QString getProviderName(PageProvider provider);

    ComboBoxListModel *providerModel() const { return m_providerModel; }
    QString driverId() const { return m_driverId.toString(); }
    QString truckId() const { return m_truckId.toString(); }
    QString cardNumber() const { return m_cardNumber; }
    QString rfid() const { return m_rfid; }
    PageProvider provider() const { return m_provider; }
    bool active() const { return m_active; }

    void setDriverId(const QString &id);
    void setTruckId(const QString &id);
    void setCardNumber(const QString &number);
    void setRfid(const QString &rfid);
    void setProvider(PageProvider provider);
    void setActive(bool active);

    void parseData(const QVariantMap &data);

protected Q_SLOTS:
    void clear() override;
    void loadExisting() override;
    void saveModel() override;

private:
    template<typename T> void write(T &field, const T &value);

    ComboBoxListModel *m_providerModel;
    DB::ForeignKey m_driverId;
    DB::ForeignKey m_truckId;
    QString m_cardNumber;
    QString m_rfid;
    PageProvider m_provider = None;
    bool m_active = true;
};
