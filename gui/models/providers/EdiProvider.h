#pragma once

#include "models/edit/EditModel.h"
#include "tools/db/ForeignKey.h"

#include <QString>
#include <QVariantMap>

// One EDI provider of the company ("edi-providers/<id>"): the outside EDI
// service an invoicing company exchanges its load tenders through, its
// address and the API key the service reaches it with, and whether it is in
// use. The client only keeps the record; the service calls the provider.
class EdiProvider : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(QString companyId READ companyId WRITE setCompanyId NOTIFY dataChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY dataChanged)
    Q_PROPERTY(QString apiKey READ apiKey WRITE setApiKey NOTIFY dataChanged)
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY dataChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY dataChanged)

public:
    explicit EdiProvider(QObject *parent = nullptr);

    QString companyId() const { return m_companyId.toString(); }
    void setCompanyId(const QString &id);
    QString name() const { return m_name; }
    void setName(const QString &name);
    QString apiKey() const { return m_apiKey; }
    void setApiKey(const QString &key);
    QString url() const { return m_url; }
    void setUrl(const QString &url);
    bool active() const { return m_active; }
    void setActive(bool active);

    // Applies one provider record of the service; a new record takes its id.
    void parseData(const QVariantMap &record);

protected Q_SLOTS:
    void clear() override;
    void loadExisting() override;
    void saveModel() override;

private:
    DB::ForeignKey m_companyId;
    QString m_name;
    QString m_apiKey;
    QString m_url;
    bool m_active = true;
};
