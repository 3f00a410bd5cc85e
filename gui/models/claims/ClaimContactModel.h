#pragma once

#include "models/edit/EditModel.h"
#include "tools/db/ForeignKey.h"

#include <QString>

// One contact person of an insurance claim (adjuster, claimant's agent ...),
// under "claims/<claim>/contacts". The claim page writes `claimId` before it
// loads the model; a new contact keeps it and starts with empty texts.
// Without a valid claim id nothing is asked or sent and the load or save ends
// with "Not found!".
class ClaimContactModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(QString claimId READ claimId WRITE setClaimId NOTIFY dataChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY dataChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY dataChanged)
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY dataChanged)
    Q_PROPERTY(QString fax READ fax WRITE setFax NOTIFY dataChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY dataChanged)
    Q_PROPERTY(QString comments READ comments WRITE setComments NOTIFY dataChanged)

public:
    static constexpr const char *viewSourceUrl = "qrc:///qml/pages/edit/ClaimContactPage.qml";

    explicit ClaimContactModel(QObject *parent = nullptr);

    QString claimId() const { return m_claimId.toString(); }
    QString name() const { return m_name; }
    QString title() const { return m_title; }
    QString phone() const { return m_phone; }
    QString fax() const { return m_fax; }
    QString email() const { return m_email; }
    QString comments() const { return m_comments; }

    void setClaimId(const QString &id);
    void setName(const QString &value) { setText(m_name, value); }
    void setTitle(const QString &value) { setText(m_title, value); }
    void setPhone(const QString &value) { setText(m_phone, value); }
    void setFax(const QString &value) { setText(m_fax, value); }
    void setEmail(const QString &value) { setText(m_email, value); }
    void setComments(const QString &value) { setText(m_comments, value); }

protected Q_SLOTS:
    void loadNew() override;
    void loadExisting() override;
    void saveModel() override;

private:
    void setText(QString &field, const QString &value);
    void clearTexts();
    void failLater(bool saving);
    QString collectionPath() const;

    DB::ForeignKey m_claimId;
    QString m_name;
    QString m_title;
    QString m_phone;
    QString m_fax;
    QString m_email;
    QString m_comments;
};
