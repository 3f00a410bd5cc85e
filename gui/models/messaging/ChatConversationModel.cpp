/*
 * Keeps the message rows of one channel in step with the service, newest at row 0. Changing the
 * channel empties the list and asks for the first page; answers are merged by message id, so a
 * reload refreshes known rows and adds the others. A message sent from here gets its row at once,
 * together with a local key by which the later reply finds it. Rows shift while requests run, so
 * replies that change a row look it up by id or key and do not keep its number. Files wait in the
 * composer's model, which passes to the message on sending.
 */
#include "ChatConversationModel.h"
#include "tools/files/FileWriter.h"

#include "tools/converters/FileConverter.h"
#include "tools/files/FileHelper.h"
#include "tools/http/HttpManager.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/ServerEventType.h"
#include "tools/rights/RightsChecker.h"

#include <QFileInfo>
#include <QSaveFile>

namespace {

// The request is only prepared here; the caller still adds query items and starts it with get,
// put, post, multipart or getMedia. Connecting through the context object means that the handler
// no longer runs once that object is destroyed.
template<typename Handler> HttpRequest *sendOnce(QObject *context, Handler handler)
{
    auto *request = new HttpRequest();
    request->setAutoDelete(true);
    QObject::connect(request, &HttpRequest::finished, context, handler);
    return request;
}

// An answer without a parser gives an empty map, which callers treat the same as an answer without
// rows.
QVariantMap chatConversationModelFirstRow(const HttpResult &result)
{
    return result.parser ? result.parser->first() : QVariantMap();
}

// Decides from the file name alone whether parseAttachedFiles asks for a preview; files of other
// types are listed without one.
bool hasThumbnail(const QString &fileName)
{
    switch (FileConverter::fileType(fileName)) {
    case FileConverter::JPEG:
    case FileConverter::PNG:
    case FileConverter::BMP:
    case FileConverter::TIF:
    case FileConverter::GIF:
        return true;
    default:
        return false;
    }
}

} // namespace

ChatConversationModel::ChatConversationModel(QObject *parent)
    : ConversationModel(parent)
    , m_attachFilesModel(new AttachFilesModel(this))
{
    connect(this, &ChatConversationModel::channelIdChanged, this, [this] { loadedPages = 1; });
    connect(HttpManager::instance(), &HttpManager::newEvent, this, &ChatConversationModel::handleEvents);
}

// Rows, page flag and page count are reset before select, because select computes its limit from
// loadedPages: with 3 pages left over from the old channel it would ask for 60 messages, not 20.
// Clearing also drops rows still being sent, so their replies find no key and are ignored.
void ChatConversationModel::setChannelId(uint id)
{
    // Setting the same id again keeps the rows and pages already loaded.
    if (id == m_channelId)
        return;
    m_channelId = id;
    clear();
    m_pageLoaded = false;
    loadedPages = 1;
    select(false);
    Q_EMIT channelIdChanged();
}

// Base path to which loadMedia and downloadFile add the file id and the wanted variant,
// "fileThumb" or "file".
QString ChatConversationModel::pathMedia() const
{
    return HttpPath::format(u"chat/channels/%1/media", m_channelId);
}

// Two modes: a refresh asks again for everything loaded so far as one big page, while oldest asks
// for just the next older page. With loadedPages at 3 a refresh sends page 1, limit 60; with
// loadedPages at 1 an oldest call raises it to 2 and sends page 2, limit 20, which is messages 21
// to 40.
void ChatConversationModel::select(bool oldest)
{
    if (m_channelId == 0)
        return;
    uint page = 1;
    uint limit = pageSize * loadedPages;
    if (oldest) {
        ++loadedPages;
        page = loadedPages;
        limit = pageSize;
    }
    // The channel may change before the answer comes; the remembered id lets the handler drop rows
    // that belong to the previous one.
    const uint asked = m_channelId;
    auto *request = sendOnce(this, [this, oldest, asked](const HttpResult &result) {
        if (!result.isSuccess()) {
            if (!result.errorText.isEmpty())
                Q_EMIT error(result.errorText);
            return;
        }
        if (!result.parser || asked != m_channelId)
            return;
        QVariantMap row = result.parser->first();
        // Checking the first row is enough to reject an answer for another channel, and an empty
        // first row means that there is nothing to merge.
        if (row.isEmpty() || row.value(QStringLiteral("chatChannelId")).toUInt() != m_channelId)
            return;
        // New rows are collected in the order of the answer and inserted as one block, so that
        // order survives and views get a single insert notice.
        QList<Message> added;
        for (; !row.isEmpty(); row = result.parser->next()) {
            if (contains(row.value(QStringLiteral("id")).toUInt()))
                updateMessage(row);
            else
                added.append(parseMessage(row));
        }
        // Until the channel's first page is in, the rows held are messages
        // sent from here meanwhile: the page is older and goes below them.
        if (!messages.isEmpty() && !oldest && m_pageLoaded)
            prependResult(added);
        else
            appendResult(added);
        // Set only after the branch above, which needs to know whether a page had come in before
        // this one.
        m_pageLoaded = true;
    });
    request->setUrlQueryItems({ { QStringLiteral("page"), QString::number(page) },
        { QStringLiteral("limit"), QString::number(limit) } });
    request->get(HttpPath::format(u"chat/channels/%1/messages", m_channelId));
}

// Turns one service row into a message. Dotted keys such as "member.userId" are looked up as whole
// names, not as paths into nested maps.
ConversationModel::Message ChatConversationModel::parseMessage(const QVariantMap &row)
{
    Message message;
    message.messageId = row.value(QStringLiteral("id")).toUInt();
    const uint userId = row.value(QStringLiteral("member.userId")).toUInt();
    // A missing user id reads as 0 and must not count as the signed-in user, hence the extra test.
    message.sentByMe = userId != 0 && userId == RightsChecker::getInstance()->getUserId();
    message.author = row.value(QStringLiteral("member.id")).toString();
    message.userName = row.value(QStringLiteral("member.name")).toString();
    message.recipient = row.value(QStringLiteral("chatChannelId")).toString();
    message.message = row.value(QStringLiteral("body")).toString();
    message.date = row.value(QStringLiteral("createdDate")).toDateTime();
    message.modifiedDate = row.value(QStringLiteral("modifiedDate")).toDateTime();
    message.filesModel = parseAttachedFiles(message.messageId, row.value(QStringLiteral("media")).toList());
    return message;
}

// Builds the file list of one message, with this model as its parent because the message holds
// only a pointer. Preview requests start before the message is in the list; that works because
// loadMedia searches for the row when the reply arrives.
AttachFilesModel *ChatConversationModel::parseAttachedFiles(const uint &messageId, const QVariantList &media)
{
    auto *files = new AttachFilesModel(this);
    for (const QVariant &entry : media) {
        const QVariantMap file = entry.toMap();
        const uint id = file.value(QStringLiteral("id")).toUInt();
        const QString name = file.value(QStringLiteral("fileName")).toString();
        files->append(id, name);
        if (hasThumbnail(name))
            loadMedia(messageId, id);
    }
    return files;
}

void ChatConversationModel::loadMedia(uint messageId, uint fileId)
{
    auto *request = sendOnce(this, [this, messageId, fileId](const HttpResult &result) {
        if (!result.isSuccess() || result.file.content.isEmpty())
            return;
        // Looked up by id at this point, as newer messages may have moved the row or a channel
        // switch removed it.
        const int row = getIndexById(messageId);
        if (row < 0 || !messages.at(row).filesModel)
            return;
        messages.at(row).filesModel->setDataById(fileId, result.file.content);
    });
    request->getMedia(HttpPath::of(pathMedia(), fileId, QStringLiteral("fileThumb")), true);
}

// Takes over only the text and the modified date; author, files and status stay as they are.
// Values that are equal are skipped in setData, so refreshing an unchanged message does not redraw
// it.
void ChatConversationModel::updateMessage(const QVariantMap &row)
{
    if (row.isEmpty())
        return;
    const int at = getIndexById(row.value(QStringLiteral("id")).toUInt());
    if (at < 0)
        return;
    updateMessageText(at, row.value(QStringLiteral("body")).toString());
    updateModifiedDate(at, row.value(QStringLiteral("modifiedDate")).toDateTime());
}

void ChatConversationModel::updateMessageText(int row, const QString &text)
{
    if (row >= 0)
        setData(index(row), text, MessageRole);
}

void ChatConversationModel::updateModifiedDate(int row, const QDateTime &date)
{
    if (row >= 0)
        setData(index(row), date, ModifiedDateRole);
}

// The row is shown as Sending before the request goes out, so the user sees the message
// immediately and the reply has a row to find.
void ChatConversationModel::sendMessage(const QString &body)
{
    if (m_channelId == 0)
        return;
    Message message;
    message.author = QString::number(RightsChecker::getInstance()->getUserId());
    message.recipient = QString::number(m_channelId);
    message.message = body;
    message.status = Sending;
    message.sentByMe = true;
    message.filesModel = m_attachFilesModel;
    // Incremented before use, so keys begin at 1; 0 stands for a row without a key.
    message.localKey = ++lastLocalKey;
    prependResult(message);
    sendImpl(message);
    // The files went with the message; the composer starts empty.
    m_attachFilesModel = new AttachFilesModel(this);
    // Tells bound views to switch to the new, empty model; without it they would go on showing the
    // files of the message just sent.
    Q_EMIT attachFileModelChanged();
}

// Shared by sendMessage and retry; the message must already have its row and a nonzero local key,
// or the reply is dropped.
void ChatConversationModel::sendImpl(const Message &message)
{
    // The message's own files, kept with their bytes, also on a retry.
    QVariantMap files;
    if (AttachFilesModel *model = message.filesModel) {
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex at = model->index(row);
            files.insert(model->data(at, AttachFilesModel::FileNameRole).toString(),
                model->data(at, AttachFilesModel::FileDataRole));
        }
    }
    HttpParams params;
    params.insert(QStringLiteral("body"), message.message);
    const quint64 key = message.localKey;
    auto *request = sendOnce(this, [this, key](const HttpResult &result) {
        // Found by its key: rows that came meanwhile, or a channel switch
        // (which dropped the row), cannot make the reply land elsewhere.
        const int row = rowOfLocalKey(key);
        if (row < 0)
            return;
        const QVariantMap reply = chatConversationModelFirstRow(result);
        // Success without a returned row also counts as failed, since there would be no id to give
        // the message.
        if (!result.isSuccess() || reply.isEmpty()) {
            updateMessageStatus(row, Failed);
            return;
        }
        updateMessageStatus(row, Sent);
        // From here on the row carries the service's id, so a later refresh recognises it and
        // updates it.
        setData(index(row), reply.value(QStringLiteral("id")).toUInt(), MessageIdRole);
        const QDateTime created = reply.value(QStringLiteral("createdDate")).toDateTime();
        setData(index(row), created, DateRole);
        // The files were added locally without service ids; the reply supplies them, matched by
        // file name, and downloadFile needs them.
        updateMedia(row, reply.value(QStringLiteral("media")).toList());
        Q_EMIT sent(reply.value(QStringLiteral("body")).toString(), created);
    });
    const QString path = HttpPath::format(u"chat/channels/%1/messages", m_channelId);
    // Only a message with files needs the multipart form; plain text goes as an ordinary post to
    // the same path.
    if (!files.isEmpty())
        request->multipart(path, files, params, true, QStringLiteral("file"));
    else
        request->post(path, params);
}

void ChatConversationModel::updateMedia(int row, const QVariantList &media)
{
    if (row < 0 || row >= messages.size() || !messages.at(row).filesModel)
        return;
    for (const QVariant &entry : media) {
        const QVariantMap file = entry.toMap();
        messages.at(row).filesModel->setIdByName(
            file.value(QStringLiteral("fileName")).toString(), file.value(QStringLiteral("id")).toUInt());
    }
}

void ChatConversationModel::retry(int row)
{
    if (row < 0 || row >= messages.size() || m_channelId == 0)
        return;
    // Rows that came from the service have no key yet, so one is assigned before the copy is
    // taken; the reply then finds this same row.
    if (messages.at(row).localKey == 0)
        messages[row].localKey = ++lastLocalKey;
    const Message copy = messages.at(row);
    updateMessageStatus(row, Sending);
    sendImpl(copy);
}

// Does nothing: a message under way stays Sending until its reply sets Sent or Failed.
void ChatConversationModel::cancelSending()
{ }

// The shown text changes only when the service confirms, using the row it returns; after a failure
// the old text stays.
void ChatConversationModel::editMessage(uint id, const QString &body)
{
    auto *request = sendOnce(this, [this](const HttpResult &result) {
        if (result.isSuccess())
            updateMessage(chatConversationModelFirstRow(result));
    });
    HttpParams params;
    params.insert(QStringLiteral("body"), body);
    request->put(HttpPath::format(u"chat/channels/%1/messages/%2", m_channelId, id), params);
}

// Walks from the newest row down and reports the first message of someone else, then stops, so at
// most one request is sent per call.
void ChatConversationModel::markLastMessageAsRead()
{
    for (const Message &message : std::as_const(messages)) {
        if (message.sentByMe)
            continue;
        auto *request = sendOnce(this, [this](const HttpResult &result) {
            if (result.isSuccess())
                Q_EMIT messageMarkAsRead(m_channelId);
        });
        request->get(HttpPath::format(u"chat/channels/%1/messages/%2/read", m_channelId, message.messageId));
        return;
    }
}

// Both limits are inclusive: a fifth file is accepted and a sixth refused, and a file of exactly
// 26214400 bytes still passes. The result tells addFiles whether to go on.
bool ChatConversationModel::addFile(const QString &fileName, const QByteArray &data)
{
    if (m_attachFilesModel->rowCount() >= maximumFiles) {
        Q_EMIT error(tr("You can send up to 5 files in a message"));
        return false;
    }
    if (data.size() > maximumFileBytes) {
        Q_EMIT error(tr("The file %1 is larger than 25 Mb").arg(fileName));
        return false;
    }
    m_attachFilesModel->append(fileName, data);
    return true;
}

// Paths that yield no bytes are skipped, but a refused file ends the loop, so one call reports at
// most one error. With 4 files held and 3 chosen, the first is added, the second refused and the
// third not read.
void ChatConversationModel::addFiles(const QStringList &files)
{
    for (const QString &path : files) {
        const QByteArray bytes = FileHelper::read(path);
        if (bytes.isEmpty())
            continue;
        if (!addFile(QFileInfo(path).fileName(), bytes))
            return;
    }
}

// Both indexes are row numbers, of the message and of the file within it; the service id needed
// for the path is read from the file's row.
void ChatConversationModel::downloadFile(uint messageIdx, uint fileIdx, const QString &path)
{
    if (messageIdx >= uint(messages.size()) || !messages.at(int(messageIdx)).filesModel)
        return;
    AttachFilesModel *files = messages.at(int(messageIdx)).filesModel;
    const uint id = files->data(files->index(int(fileIdx)), AttachFilesModel::IdRole).toUInt();
    auto *request = sendOnce(this, [this, path](const HttpResult &result) {
        if (!result.isSuccess() || result.file.content.isEmpty())
            return;
        // Written whole or not at all.
        if (!FileWriter::save(path, result.file.content))
            Q_EMIT error(tr("Could not write the file to selected directory!"));
    });
    request->getMedia(HttpPath::of(pathMedia(), id, QStringLiteral("file")), false);
}

int ChatConversationModel::getIndexById(uint id) const
{
    for (int row = 0; row < messages.size(); ++row) {
        if (messages.at(row).messageId == id)
            return row;
    }
    return -1;
}

bool ChatConversationModel::contains(uint id) const
{
    return getIndexById(id) >= 0;
}

// The event serves only as a signal: the open channel is reloaded through select, so the new
// message is parsed and merged like the others. Events for other channels are ignored here.
void ChatConversationModel::handleEvents(int action, const QVariantMap &data)
{
    if (action != ChatMessageReceived)
        return;
    const QVariantMap message = data.value(QStringLiteral("message")).toMap();
    if (m_channelId != 0 && message.value(QStringLiteral("chatChannelId")).toUInt() == m_channelId)
        select(false);
}

#include "moc_ChatConversationModel.cpp"
