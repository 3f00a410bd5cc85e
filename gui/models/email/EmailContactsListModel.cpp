#include "EmailContactsListModel.h"

#include "EmailAttachmentsListModel.h"
#include "SendEmailResult.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include <QSettings>
#include <QTimer>

namespace {

const QString emailContactsListModelContactsArray = QStringLiteral("contacts");
const QString emailKey = QStringLiteral("Email");
const QString emailContactsListModelNameKey = QStringLiteral("Name");

} // namespace

EmailContactsListModel::EmailContactsListModel(QObject *parent)
    : ListMenuItemsModel(parent)
    , m_attachments(new EmailAttachmentsListModel(this))
{
    connect(&m_sender, &EmailSender::finished, this, &EmailContactsListModel::handleSent);
}

QVariant EmailContactsListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= items.size())
        return {};
    const Item &item = items.at(index.row());
    switch (role) {
    case TextRole:
        return item.text.isEmpty() ? item.extraText : item.text;
    case ExtraTextRole:
        return item.text.isEmpty() || item.text == item.extraText ? QString() : item.extraText;
    default:
        return {};
    }
}

void EmailContactsListModel::setProgress(int value)
{
    if (m_progress == value)
        return;
    m_progress = value;
    Q_EMIT progressChanged();
}

void EmailContactsListModel::setRunning(bool running)
{
    if (m_running == running)
        return;
    m_running = running;
    Q_EMIT runningChanged();
}

void EmailContactsListModel::setProgressMaximum(int value)
{
    if (m_progressMaximum == value)
        return;
    m_progressMaximum = value;
    Q_EMIT progressMaximumChanged();
}

int EmailContactsListModel::indexOf(const QString &email) const
{
    for (int row = 0; row < items.size(); ++row)
        if (items.at(row).extraText.compare(email, Qt::CaseInsensitive) == 0)
            return row;
    return -1;
}

void EmailContactsListModel::addContact(const QString &email, const QString &name, bool logDuplicates)
{
    if (email.isEmpty())
        return;
    if (indexOf(email) >= 0) {
        if (logDuplicates)
            Q_EMIT message(tr("Email %1 is already in list!").arg(email));
        return;
    }
    if (items.size() >= maximumContacts) {
        Q_EMIT error(tr("Maximum elements in list: %1!").arg(maximumContacts));
        return;
    }
    Item item;
    item.text = name;
    item.extraText = email;
    const int row = int(items.size());
    beginInsertRows(QModelIndex(), row, row);
    items.append(item);
    endInsertRows();
}

void EmailContactsListModel::addShortList(const QString &path)
{
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        if (!result.isSuccess() || !result.parser)
            return;
        for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next())
            addContact(row.value(QStringLiteral("email")).toString(), row.value(QStringLiteral("name")).toString(),
                false);
    });
    request->get(path);
}

void EmailContactsListModel::addAllDrivers()
{
    addShortList(QStringLiteral("drivers/short-list"));
}

void EmailContactsListModel::addAllCustomers()
{
    addShortList(QStringLiteral("customers/short-list"));
}

void EmailContactsListModel::addAllCarriers()
{
    addShortList(QStringLiteral("carriers/short-list"));
}

void EmailContactsListModel::addAllVendors()
{
    addShortList(QStringLiteral("vendors/short-list"));
}

void EmailContactsListModel::sendMessage(
    const QString &subject, const QString &message, EmailMessage::EmailConfigType type, uint companyId)
{
    // One run at a time: a second start would mail the first rows again.
    if (m_running)
        return;
    setRunning(true);
    m_sendIndex = 0;
    m_subject = subject;
    m_body = message;
    m_type = type;
    m_companyId = DB::ForeignKey(quint32(companyId));
    m_failures.clear();
    setProgressMaximum(int(items.size()));
    setProgress(0);
    scheduleNext();
}

void EmailContactsListModel::cancelSending()
{
    m_sendIndex = -1;
}

void EmailContactsListModel::scheduleNext()
{
    QTimer::singleShot(0, this, &EmailContactsListModel::processSend);
}

void EmailContactsListModel::processSend()
{
    if (!m_running)
        return;
    if (m_sendIndex < 0 || m_sendIndex >= items.size()) {
        // Nothing (more) to send: an empty list, a cancel before the first
        // e-mail, or rows removed behind the run.
        if (m_progress > 0 || !m_failures.isEmpty())
            endRun();
        else {
            m_sendIndex = -1;
            setRunning(false);
            Q_EMIT finished();
        }
        return;
    }
    EmailMessage email;
    email.addRecipient(items.at(m_sendIndex).extraText, EmailMessage::To);
    email.setSubject(m_subject);
    email.setBody(m_body);
    email.setEmailConfigType(m_type);
    email.setCompanyId(m_companyId);
    for (int row = 0; row < m_attachments->rowCount(); ++row) {
        const QModelIndex index = m_attachments->index(row);
        const QString name = m_attachments->data(index, TextRole).toString();
        const QVariant value = m_attachments->data(index, ValueRole);
        if (m_attachments->isFile(row))
            email.addFile(name, value.toByteArray());
        else
            email.addUrl(value.toString(), name);
    }
    ++m_sendIndex;
    m_sender.send(email);
}

void EmailContactsListModel::handleSent(const SendEmailResult &result)
{
    if (!result.errorText.isEmpty()) {
        if (!m_failures.contains(result.errorText))
            m_failures.append(result.errorText);
    } else {
        setProgress(m_progress + 1);
    }
    if (m_sendIndex >= 0 && m_sendIndex < items.size()) {
        scheduleNext();
        return;
    }
    endRun();
}

void EmailContactsListModel::endRun()
{
    m_sendIndex = -1;
    setRunning(false);
    // Any failure of the run is reported, also when the last e-mail went out.
    if (!m_failures.isEmpty()) {
        Q_EMIT error(m_failures.join(QLatin1Char('\n')));
    } else {
        Q_EMIT emailSent();
        Q_EMIT message(tr("Email has been sent successfully."));
    }
    Q_EMIT finished();
}

void EmailContactsListModel::saveList(const QUrl &filePath)
{
    const QString path = filePath.toLocalFile();
    if (path.isEmpty())
        return;
    QSettings settings(path, QSettings::IniFormat);
    settings.beginWriteArray(emailContactsListModelContactsArray);
    settings.remove(QString());
    for (int row = 0; row < items.size(); ++row) {
        settings.setArrayIndex(row);
        settings.setValue(emailKey, items.at(row).extraText);
        settings.setValue(emailContactsListModelNameKey, items.at(row).text);
    }
    settings.endArray();
    settings.sync();
}

void EmailContactsListModel::openList(const QString &fileName)
{
    if (fileName.isEmpty())
        return;
    clearEverything();
    QSettings settings(fileName, QSettings::IniFormat);
    const int size = settings.beginReadArray(emailContactsListModelContactsArray);
    for (int entry = 0; entry < size && items.size() < maximumContacts; ++entry) {
        settings.setArrayIndex(entry);
        addContact(settings.value(emailKey).toString(),
            settings.value(emailContactsListModelNameKey).toString(), false);
    }
    settings.endArray();
}

#include "moc_EmailContactsListModel.cpp"
