#include "EmailMessage.h"

#include "tools/files/FileHelper.h"

#include <QMetaEnum>

QStringList &EmailMessage::list(RecipientType type)
{
    return type == Cc ? m_cc : type == Bcc ? m_bcc : m_to;
}

void EmailMessage::addRecipient(const QString &address, RecipientType type)
{
    list(type).append(address);
}

void EmailMessage::removeRecipient(const QString &address)
{
    m_to.removeAll(address);
    m_cc.removeAll(address);
    m_bcc.removeAll(address);
}

QStringList EmailMessage::recipients(RecipientType type) const
{
    return type == Cc ? m_cc : type == Bcc ? m_bcc : m_to;
}

void EmailMessage::addFile(const QString &name, const QByteArray &bytes)
{
    m_files.insert(FileHelper::uniqName(name, m_files.keys()), bytes);
}

void EmailMessage::removeFile(const QString &name)
{
    m_files.remove(name);
}

void EmailMessage::addUrl(const QString &url, const QString &name)
{
    m_urls.append(QVariantMap { { QStringLiteral("url"), url }, { QStringLiteral("name"), name } });
}

void EmailMessage::removeUrl(const QString &url)
{
    m_urls.removeIf(
        [&url](const QVariant &link) { return link.toMap().value(QStringLiteral("url")) == url; });
}

HttpParams EmailMessage::params() const
{
    HttpParams params;
    const QMetaEnum types = QMetaEnum::fromType<EmailConfigType>();
    params.insert(QStringLiteral("type"), QString::fromLatin1(types.valueToKey(int(m_type))));
    if (!m_to.isEmpty())
        params.insert(QStringLiteral("to"), m_to.join(u','));
    if (!m_cc.isEmpty())
        params.insert(QStringLiteral("cc"), m_cc.join(u','));
    if (!m_bcc.isEmpty())
        params.insert(QStringLiteral("bcc"), m_bcc.join(u','));
    if (m_companyId.isValid())
        params.insert(QStringLiteral("companyId"), m_companyId.toUInt());
    // Empty texts still go out as empty fields.
    params.insert(QStringLiteral("subject"), m_subject.isNull() ? QStringLiteral("") : m_subject);
    params.insert(QStringLiteral("body"), m_body.isNull() ? QStringLiteral("") : m_body);
    if (!m_urls.isEmpty())
        params.insert(QStringLiteral("urls"), m_urls);
    return params;
}

#include "moc_EmailMessage.cpp"
