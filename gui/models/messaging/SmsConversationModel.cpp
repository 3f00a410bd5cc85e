#include "SmsConversationModel.h"

#include "SmsOperationsHandler.h"
#include "tools/converters/DateHelper.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/timing/Timing.h"

#include <algorithm>

namespace {

// What the service reads: the instant in the company's zone, to the second,
// with the zone's offset.
QString serverText(const QDateTime &date)
{
    QDateTime zoned = DateHelper::toServerTimeZone(date);
    if (!zoned.isValid())
        zoned = date.toUTC();
    return zoned.toString(Qt::ISODate);
}

} // namespace

SmsConversationModel::SmsConversationModel(QObject *parent)
    : ConversationModel(parent)
    , handler(new SmsOperationsHandler(this))
{
    newFetchRequest();
    connect(&refreshTimer, &QTimer::timeout, this, [this] { select(false); });
    connect(
        handler, &SmsOperationsHandler::messageSent, this,
        [this](const QVariantMap &data, int row, int) { handleSent(data, row); }, Qt::DirectConnection);
    connect(
        handler, &SmsOperationsHandler::errorOccured, this,
        [this](const QString &error, int row, int) { handleError(error, row); }, Qt::DirectConnection);
    connect(handler, &SmsOperationsHandler::finished, this, &SmsConversationModel::handleFinished,
        Qt::DirectConnection);
}

void SmsConversationModel::newFetchRequest()
{
    fetchRequest = new HttpRequest(this);
    connect(fetchRequest, &HttpRequest::finished, this, &SmsConversationModel::handleRequestResult);
}

bool SmsConversationModel::hasValidItemId() const
{
    bool number = false;
    const qlonglong value = itemId.toLongLong(&number);
    return !itemId.isEmpty() && !(number && value == 0);
}

void SmsConversationModel::setPhoneNumbers(const QStringList &numbers)
{
    if (numbers == phoneNumbers)
        return;
    phoneNumbers = numbers;
    Q_EMIT phoneNumbersChanged();
}

void SmsConversationModel::setItemId(const QString &id)
{
    bool number = false;
    const qlonglong value = id.toLongLong(&number);
    if (id.isEmpty() || (number && value == 0))
        return;
    itemId = id;
    smallestDate = QDateTime();
    biggestDate = QDateTime();
    olderPending = false;
    clear();
    if (fetchRequest->isInProgress()) {
        // Its answer belongs to the conversation shown before.
        disconnect(fetchRequest, nullptr, this, nullptr);
        fetchRequest->deleteLater();
        newFetchRequest();
    }
    select(false);
    Q_EMIT itemIdChanged();
}

void SmsConversationModel::setProgress(int value)
{
    if (m_progress == value)
        return;
    m_progress = value;
    Q_EMIT progressChanged();
}

void SmsConversationModel::setProgressMaximum(int value)
{
    if (m_progressMaximum == value)
        return;
    m_progressMaximum = value;
    Q_EMIT progressMaximumChanged();
}

void SmsConversationModel::select(bool oldest)
{
    if (!hasValidItemId())
        return;
    if (fetchRequest->isInProgress()) {
        olderPending = olderPending || oldest;
        return;
    }
    QList<std::pair<QString, QString>> query { { QStringLiteral("oldest"),
        oldest ? QStringLiteral("true") : QStringLiteral("false") } };
    if (smallestDate.isValid())
        query.append({ QStringLiteral("smallestDate"), serverText(smallestDate) });
    if (biggestDate.isValid())
        query.append({ QStringLiteral("biggestDate"), serverText(biggestDate) });
    query.append({ useDriver ? QStringLiteral("driverId") : QStringLiteral("groupId"), itemId });
    fetchRequest->setUrlQueryItems(query);
    fetchRequest->get(QStringLiteral("text-messages/messages"));
}

void SmsConversationModel::handleRequestResult(const HttpResult &result)
{
    bool older = false;
    QList<Message> batch;
    if (result.isSuccess() && result.parser) {
        for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next()) {
            const QDateTime date = row.value(QStringLiteral("DateCreated")).toDateTime();
            if (date.isValid()) {
                if (!smallestDate.isValid() || date < smallestDate) {
                    older = older || smallestDate.isValid();
                    smallestDate = date;
                }
                if (!biggestDate.isValid() || date > biggestDate)
                    biggestDate = date;
            }
            const Message message = parseDataToMessage(row);
            const bool known = std::any_of(messages.cbegin(), messages.cend(),
                [&message](const Message &m) { return !m.textId.isEmpty() && m.textId == message.textId; });
            if (!known)
                batch.append(message);
        }
    }
    if (messages.isEmpty() || older)
        appendResult(batch);
    else
        prependResult(batch);
    refreshTimer.start(Timing::ms(pollIntervalMs));
    if (olderPending) {
        olderPending = false;
        QTimer::singleShot(0, this, [this] { select(true); });
    }
}

QString SmsConversationModel::nameAt(const QString &phone) const
{
    const qsizetype at = phoneNumbers.indexOf(phone);
    return at >= 0 && at < contactNames.size() ? contactNames.at(at) : QString();
}

QString SmsConversationModel::getAuthorName(const QVariantMap &row) const
{
    const QString name = row.value(QStringLiteral("Name")).toString();
    return name.isEmpty() ? nameAt(row.value(QStringLiteral("From")).toString()) : name;
}

ConversationModel::Message SmsConversationModel::parseDataToMessage(const QVariantMap &row) const
{
    Message message;
    message.author = row.value(QStringLiteral("From")).toString();
    message.recipient = row.value(QStringLiteral("To")).toString();
    message.userName = getAuthorName(row);
    message.message = row.value(QStringLiteral("Body")).toString();
    message.textId = row.value(QStringLiteral("ID")).toString();
    message.date = row.value(QStringLiteral("DateCreated")).toDateTime();
    message.status = Sent;
    message.sentByMe = isSendByMe(message.recipient);
    return message;
}

void SmsConversationModel::sendMessage(const QString &message)
{
    setProgressMaximum(int(phoneNumbers.size()));
    setProgress(0);
    if (phoneNumbers.isEmpty())
        return;
    Message pending;
    pending.message = message;
    pending.sentByMe = true;
    pending.status = Sending;
    pending.localKey = ++lastLocalKey;
    prependResult(pending);
    lastSentKey = pending.localKey;
    handler->sendSms(phoneNumbers, message, int(pending.localKey), -1);
}

void SmsConversationModel::retry(int row)
{
    if (row < 0 || row >= messages.size())
        return;
    if (messages.at(row).localKey == 0)
        messages[row].localKey = ++lastLocalKey;
    const quint64 key = messages.at(row).localKey;
    updateMessageStatus(row, Sending);
    lastSentKey = key;
    handler->sendSms(phoneNumbers, messages.at(row).message, int(key), -1);
}

void SmsConversationModel::handleSent(const QVariantMap &data, int key)
{
    const int row = rowOfLocalKey(quint64(key));
    if (row < 0)
        return;
    Message sent;
    sent.author = data.value(QStringLiteral("from")).toString();
    sent.recipient = data.value(QStringLiteral("to")).toString();
    const QString name = data.value(QStringLiteral("name")).toString();
    sent.userName = name.isEmpty() ? nameAt(sent.author) : name;
    sent.message = data.value(QStringLiteral("body")).toString();
    sent.textId = data.value(QStringLiteral("id")).toString();
    sent.date = data.value(QStringLiteral("dateCreated")).toDateTime();
    sent.status = Sent;
    sent.sentByMe = true;
    messages[row] = sent;
    Q_EMIT dataChanged(index(row), index(row),
        { AuthorRole, RecipientRole, DateRole, MessageRole, UserNameRole, SentByMeRole, StatusRole,
            MessageIdRole, ScaleSizeRole, ContainsTextRole });
}

void SmsConversationModel::handleError(const QString &error, int key)
{
    // A report without a reason says nothing of the text's fate: it stays
    // as it was.
    if (error.isEmpty())
        return;
    updateMessageStatus(rowOfLocalKey(quint64(key)), Failed);
    showMessage(false, error);
}

void SmsConversationModel::handleFinished()
{
    setProgress(-1);
    setProgressMaximum(-1);
    Q_EMIT finished();
}

void SmsConversationModel::cancelSending()
{
    // A cancelled send reports nothing more: its text did not go out.
    const int row = rowOfLocalKey(lastSentKey);
    const bool sending = row >= 0 && messages.at(row).status == Sending;
    if (handler->cancelSending() && sending)
        updateMessageStatus(row, Failed);
}

void SmsConversationModel::markLastMessageAsRead()
{ }

#include "moc_SmsConversationModel.cpp"
