#pragma once

#include "models/edit/EditModel.h"
#include "tools/db/ForeignKey.h"

#include <QString>

class HttpResult;

// One contact person of a customer, under "customers/<customer>/contacts".
// The customer page writes `customerId` before it loads the model; clearing
// the model keeps it. Without a valid customer id nothing is asked or sent
// and the load or save ends with "Not found!".
class CustomerContactModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(QString customerId READ customerId WRITE setCustomerId NOTIFY dataChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY dataChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY dataChanged)
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY dataChanged)
    Q_PROPERTY(QString fax READ fax WRITE setFax NOTIFY dataChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY dataChanged)
    Q_PROPERTY(QString comments READ comments WRITE setComments NOTIFY dataChanged)
    Q_PROPERTY(bool billing READ billing WRITE setBilling NOTIFY dataChanged)

public:
    static constexpr const char *viewSourceUrl = "qrc:///qml/pages/edit/CustomerContactPage.qml";

    explicit CustomerContactModel(QObject *parent = nullptr);

    QString customerId() const { return m_customerId.toString(); }
    QString name() const { return m_name; }
    QString title() const { return m_title; }
    QString phone() const { return m_phone; }
    QString fax() const { return m_fax; }
    QString email() const { return m_email; }
    QString comments() const { return m_comments; }
    bool billing() const { return m_billing; }

    void setCustomerId(const QString &id);
    void setName(const QString &value) { setText(m_name, value); }
    void setTitle(const QString &value) { setText(m_title, value); }
    void setPhone(const QString &value) { setText(m_phone, value); }
    void setFax(const QString &value) { setText(m_fax, value); }
    void setEmail(const QString &value) { setText(m_email, value); }
    void setComments(const QString &value) { setText(m_comments, value); }
    void setBilling(bool value);

protected Q_SLOTS:
    void clear() override;
    void loadExisting() override;
    void saveModel() override;

private:
    void setText(QString &field, const QString &value);
    QString collectionPath() const;

    DB::ForeignKey m_customerId;
    QString m_name;
    QString m_title;
    QString m_phone;
    QString m_fax;
    QString m_email;
    QString m_comments;
    bool m_billing = false;
};
