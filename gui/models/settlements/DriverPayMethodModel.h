#pragma once

#include "models/edit/EditModel.h"
#include "tools/db/ForeignKey.h"

#include <QAbstractListModel>

class ComboBoxListModel;

// How one driver is paid for one movement of an order: the pay method and
// its one or two values, for the movement's driver or its co-driver,
// whichever driverId names. The pay-run screen sets the driver, the order
// and the movement, then loads; a save changes that driver's pay on the
// movement only. The model never has an id of its own: it stays new, reads
// the movement on every load and posts the change to the movement.
class DriverPayMethodModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(QAbstractListModel *payMethodsModel READ payMethodsModel CONSTANT)
    Q_PROPERTY(QString driverId READ driverId WRITE setDriverId FINAL)
    Q_PROPERTY(QString orderId READ orderId WRITE setOrderId FINAL)
    Q_PROPERTY(QString movementId READ movementId WRITE setMovementId FINAL)
    Q_PROPERTY(quint32 guaranteedMiles READ guaranteedMiles WRITE setGuaranteedMiles NOTIFY dataChanged)
    Q_PROPERTY(int payMethod READ payMethod WRITE setPayMethod NOTIFY dataChanged)
    Q_PROPERTY(double payValue READ payValue WRITE setPayValue NOTIFY dataChanged)
    Q_PROPERTY(double payValue2 READ payValue2 WRITE setPayValue2 NOTIFY dataChanged)
    Q_PROPERTY(double percent READ percent WRITE setPercent NOTIFY dataChanged)

public:
    static constexpr const char *viewSourceUrl = "qrc:///qml/pages/edit/DriverPayMethodPage.qml";

    explicit DriverPayMethodModel(QObject *parent = nullptr);

    QAbstractListModel *payMethodsModel() const;
    QString driverId() const { return m_driverId.toString(); }
    void setDriverId(const QString &id) { m_driverId = DB::ForeignKey(id); }
    QString orderId() const { return m_orderId.toString(); }
    void setOrderId(const QString &id) { m_orderId = DB::ForeignKey(id); }
    QString movementId() const { return m_movementId.toString(); }
    void setMovementId(const QString &id) { m_movementId = DB::ForeignKey(id); }
    quint32 guaranteedMiles() const { return m_guaranteedMiles; }
    void setGuaranteedMiles(quint32 miles);
    int payMethod() const { return m_payMethod; }
    void setPayMethod(int method);
    double payValue() const { return m_payValue; }
    void setPayValue(double value);
    double payValue2() const { return m_payValue2; }
    void setPayValue2(double value);
    double percent() const { return m_percent; }
    void setPercent(double value);

protected Q_SLOTS:
    void loadNew() override;
    void saveModel() override;

private:
    QString movementPath() const;
    void applyMovement(const QVariantMap &movement);

    ComboBoxListModel *m_payMethodsModel = nullptr;
    DB::ForeignKey m_driverId;
    DB::ForeignKey m_orderId;
    DB::ForeignKey m_movementId;
    quint32 m_guaranteedMiles = 0;
    int m_payMethod = 0;
    double m_payValue = 0;
    double m_payValue2 = 0;
    double m_percent = 0;
};
