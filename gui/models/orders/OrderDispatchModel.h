#pragma once

#include "OrderModel.h"
#include "models/edit/EditModel.h"

#include <QObject>
#include <QString>

class HttpResult;

// The record behind an order's dispatch window. The window lists the stops
// of the order and, when the truck's previous order is not a carrier's, the
// stops of that order, each in a dispatch list the page owns. This model
// loads the order's dispatch summary, saves the two lists in turn (the
// previous order first) and, once a stop of the order has been dispatched,
// has the page open the SMS and e-mail windows and fills them with the
// drivers' contacts and the message the service composes.
class OrderDispatchModel : public EditModel
{
    Q_OBJECT
    // Its properties of the order's enumerations do not make them its own:
    // QML names those through Order.
    Q_CLASSINFO("RegisterEnumsFromRelatedTypes", "false")
    Q_PROPERTY(OrderModel::HazMatType hazMatType READ hazMatType NOTIFY dataChanged)
    Q_PROPERTY(OrderModel::HazMatType hazMatTypePrev READ hazMatTypePrev NOTIFY dataChanged)
    Q_PROPERTY(uint orderId READ orderId NOTIFY dataChanged)
    Q_PROPERTY(uint orderIdPrev READ orderIdPrev NOTIFY dataChanged)
    Q_PROPERTY(bool prevOrderVisible READ prevOrderVisible NOTIFY dataChanged)
    Q_PROPERTY(bool sendEmail READ sendEmail WRITE setSendEmail NOTIFY dataChanged)
    Q_PROPERTY(bool sendMessage READ sendMessage WRITE setSendMessage NOTIFY dataChanged)

public:
    explicit OrderDispatchModel(QObject *parent = nullptr);

    OrderModel::HazMatType hazMatType() const { return m_hazMatType; }
    OrderModel::HazMatType hazMatTypePrev() const { return m_hazMatTypePrev; }
    uint orderId() const { return m_orderId; }
    uint orderIdPrev() const { return m_orderIdPrev; }
    bool prevOrderVisible() const { return m_prevOrderVisible; }
    bool sendEmail() const { return m_sendEmail; }
    bool sendMessage() const { return m_sendMessage; }
    void setSendEmail(bool send);
    void setSendMessage(bool send);

    // The page's report that one of its dispatch lists has been saved.
    Q_INVOKABLE void onModelSaved(const QString &errorText, bool current, bool wasStopDispatched);

    // The steps of a save; each runs until it waits for the page or a text.
    void processSave();
    void processSmsPage();
    void processEmailPage();

Q_SIGNALS:
    void showSmsPage();
    void showEmailPage();
    void addUrl(const QString &name, const QString &url, uint size);
    void addEmailContact(const QString &email, const QString &name);
    void addPhoneContact(const QString &phone, const QString &name);
    void addTextMessage(const QString &message);
    void addEmailMessage(const QString &message);
    void startSaveModel(bool current);
    void reloadCurrentOrderTrucksInfo();

protected Q_SLOTS:
    void loadExisting() override;
    void saveModel() override;

private:
    enum SaveStep {
        SavePrevious = 1,
        SaveCurrent,
        SendSms,
        SendEmail,
        SaveDone,
    };

    void handleDispatchInfo(const HttpResult &result);
    // Asks for the own drivers' contacts; `done` gets each contact row and
    // then the driver's pay-unit setting. False when the order names no
    // driver, so nothing was asked.
    bool requestDrivers(
        const std::function<void(const QVariantMap &)> &contact, const std::function<void(bool)> &done);
    void composeMessage(
        bool sendPayUnit, SaveStep next, void (OrderDispatchModel::*deliver)(const QString &));

    OrderModel::HazMatType m_hazMatType = OrderModel::HazMatType::None;
    OrderModel::HazMatType m_hazMatTypePrev = OrderModel::HazMatType::None;
    uint m_orderId = 0;
    uint m_orderIdPrev = 0;
    bool m_prevOrderVisible = false;
    bool m_sendEmail = false;
    bool m_sendMessage = false;
    int saveStep = SavePrevious;
    bool reloadTrucks = false;
};
