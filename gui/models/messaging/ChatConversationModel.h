#pragma once

#include "ConversationModel.h"

#include <QVariantList>
#include <QVariantMap>

// The conversation of one chat channel: its messages page by page, the
// composer's files, sending, editing and retrying, read marks, thumbnails
// and downloads, and a refresh when the service reports a new message.
class ChatConversationModel : public ConversationModel
{
    Q_OBJECT
    Q_PROPERTY(uint channelId READ channelId WRITE setChannelId NOTIFY channelIdChanged)
    Q_PROPERTY(QAbstractListModel *attachFilesModel READ attachFilesModel NOTIFY attachFileModelChanged)

public:
    // Messages of one page.
    static constexpr int pageSize = 20;
    static constexpr int maximumFiles = 5;
    // 25 MiB: the largest file a message takes.
    static constexpr qint64 maximumFileBytes = 26214400;

    explicit ChatConversationModel(QObject *parent = nullptr);

    uint channelId() const { return m_channelId; }
    void setChannelId(uint id);
    QAbstractListModel *attachFilesModel() const { return m_attachFilesModel; }

    Q_INVOKABLE void sendMessage(const QString &body) override;
    Q_INVOKABLE void select(bool oldest = false) override;
    Q_INVOKABLE void cancelSending() override;
    Q_INVOKABLE void markLastMessageAsRead() override;
    Q_INVOKABLE void retry(int row) override;
    Q_INVOKABLE void editMessage(uint id, const QString &body);
    Q_INVOKABLE void addFiles(const QStringList &files);
    Q_INVOKABLE bool addFile(const QString &fileName, const QByteArray &data);
    Q_INVOKABLE void downloadFile(uint messageIdx, uint fileIdx, const QString &path);
    Q_INVOKABLE QString pathMedia() const;

Q_SIGNALS:
    void channelIdChanged();
    void attachFileModelChanged();
    void sent(const QString &body, const QDateTime &createdDate);
    void messageMarkAsRead(uint channelId);

private Q_SLOTS:
    void handleEvents(int action, const QVariantMap &data);

private:
    void sendImpl(const Message &message);
    Message parseMessage(const QVariantMap &row);
    AttachFilesModel *parseAttachedFiles(const uint &messageId, const QVariantList &media);
    void loadMedia(uint messageId, uint fileId);
    void updateMessage(const QVariantMap &row);
    void updateMedia(int row, const QVariantList &media);
    void updateMessageText(int row, const QString &text);
    void updateModifiedDate(int row, const QDateTime &date);
    int getIndexById(uint id) const;
    bool contains(uint id) const;

    AttachFilesModel *m_attachFilesModel = nullptr;
    uint m_channelId = 0;
    uint loadedPages = 1;
    // Whether a page of the current channel has come in.
    bool m_pageLoaded = false;
    quint64 lastLocalKey = 0;
};
