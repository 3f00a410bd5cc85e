#pragma once

#include "tools/db/ForeignKey.h"
#include "tools/http/HttpParams.h"

#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

// One e-mail for the service to send: subject, body, recipients of three
// kinds, attachments (unique names), links, which of the service's e-mail
// configurations sends it and for which company. A plain value; nothing is
// validated here, the service decides.
class EmailMessage
{
    Q_GADGET

public:
    enum EmailConfigType : unsigned {
        General = 0,
        User = 1,
        Settlements = 2,
        Invoicing = 3,
    };
    Q_ENUM(EmailConfigType)

    // Any value but Cc and Bcc addresses the To list.
    enum RecipientType {
        To = 0,
        Cc = 1,
        Bcc = 2,
    };

    EmailMessage() = default;

    void setSubject(const QString &subject) { m_subject = subject; }
    void setBody(const QString &body) { m_body = body; }
    void setEmailConfigType(EmailConfigType type) { m_type = type; }
    void setCompanyId(const DB::ForeignKey &id) { m_companyId = id; }

    QString subject() const { return m_subject; }
    QString body() const { return m_body; }
    EmailConfigType emailConfigType() const { return m_type; }
    DB::ForeignKey companyId() const { return m_companyId; }

    void addRecipient(const QString &address, RecipientType type);
    // Every occurrence of exactly that text, from all three lists.
    void removeRecipient(const QString &address);
    QStringList recipients(RecipientType type) const;

    // Stored under the name itself when it is free, else under the first
    // free "name(n).suffix": an attachment is never replaced.
    void addFile(const QString &name, const QByteArray &bytes);
    void removeFile(const QString &name);
    QVariantMap files() const { return m_files; }

    void addUrl(const QString &url, const QString &name);
    // Removes every link whose "url" is that text.
    void removeUrl(const QString &url);
    QVariantList urls() const { return m_urls; }

    // The form fields of the "send/email" request.
    HttpParams params() const;

private:
    QStringList &list(RecipientType type);

    QString m_subject;
    QString m_body;
    EmailConfigType m_type = General;
    DB::ForeignKey m_companyId;
    QStringList m_to;
    QStringList m_cc;
    QStringList m_bcc;
    QVariantMap m_files;
    QVariantList m_urls;
};

Q_DECLARE_METATYPE(EmailMessage)
