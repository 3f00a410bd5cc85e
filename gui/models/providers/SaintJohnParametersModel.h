#pragma once

#include "models/edit/EditModel.h"

#include <QDate>
#include <QString>

class ComboBoxListModel;

// What Saint John Capital needs with every factoring submission: how the
// company is paid, how the payment is delivered and on which day. The form
// asks for them right before the submission; nothing is loaded or saved on
// the service: a save hands the values to the submission.
class SaintJohnParametersModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(QString paymentType READ paymentType WRITE setPaymentType NOTIFY dataChanged)
    Q_PROPERTY(QString deliveryType READ deliveryType WRITE setDeliveryType NOTIFY dataChanged)
    Q_PROPERTY(QDate paymentDate READ paymentDate WRITE setPaymentDate NOTIFY dataChanged)
    Q_PROPERTY(ComboBoxListModel *paymentTypeModel READ paymentTypeModel CONSTANT)
    Q_PROPERTY(ComboBoxListModel *deliveryTypeModel READ deliveryTypeModel CONSTANT)

public:
    explicit SaintJohnParametersModel(QObject *parent = nullptr);

    QString paymentType() const { return m_paymentType; }
    void setPaymentType(const QString &type);
    QString deliveryType() const { return m_deliveryType; }
    void setDeliveryType(const QString &type);
    QDate paymentDate() const { return m_paymentDate; }
    void setPaymentDate(const QDate &date);
    ComboBoxListModel *paymentTypeModel() const { return m_paymentTypeModel; }
    ComboBoxListModel *deliveryTypeModel() const { return m_deliveryTypeModel; }

protected Q_SLOTS:
    void clear() override;

private:
    QString m_paymentType;
    QString m_deliveryType;
    QDate m_paymentDate;
    ComboBoxListModel *m_paymentTypeModel = nullptr;
    ComboBoxListModel *m_deliveryTypeModel = nullptr;
};
