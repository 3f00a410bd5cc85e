#pragma once

#include "AttachFilesModel.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTimer>

// One conversation, newest message first (row 0 is drawn at the bottom).
// The subclasses fetch, send, edit and mark; the base keeps the rows.
class ConversationModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QStringList contactNames READ getContactNames WRITE setContactNames)

public:
    enum Status : quint32 {
        None = 0,
        Sending = 1,
        Sent = 2,
        Failed = 3,
    };
    Q_ENUM(Status)

    enum Roles {
        AuthorRole = Qt::UserRole + 1,
        RecipientRole,
        DateRole,
        MessageRole,
        UserNameRole,
        SentByMeRole,
        StatusRole,
        MessageIdRole,
        ModifiedDateRole,
        ScaleSizeRole,
        ContainsTextRole,
        FilesModelRole,
    };

    struct Message
    {
        QString author;
        QString recipient;
        QString userName;
        QString message;
        QString textId;
        QDateTime date;
        QDateTime modifiedDate;
        quint32 status = None;
        quint32 messageId = 0;
        bool sentByMe = false;
        AttachFilesModel *filesModel = nullptr; // a child of the conversation model
        // Set on an outgoing message, so that its reply finds its row
        // whatever arrived meanwhile; 0 for loaded messages.
        quint64 localKey = 0;
    };

    explicit ConversationModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

    QStringList getContactNames() const { return contactNames; }
    void setContactNames(const QStringList &names) { contactNames = names; }

    // The family message texts are drawn in.
    Q_INVOKABLE QString font() const;

    int scaleSize(const QString &text) const;
    bool containsText(const QString &text) const;
    bool isSpecialSymbol(QChar c) const;

public Q_SLOTS:
    virtual void sendMessage(const QString &body) = 0;
    virtual void select(bool oldest) = 0;
    virtual void cancelSending() = 0;
    virtual void markLastMessageAsRead() = 0;
    virtual void retry(int row);

Q_SIGNALS:
    void error(const QString &errorString);
    void progressChanged();
    void progressMaximumChanged();
    void finished();

protected Q_SLOTS:
    void showMessage(bool ok, const QString &msg);

protected:
    void clear();
    void appendResult(const QList<Message> &list);
    void prependResult(const QList<Message> &list);
    void prependResult(const Message &message);
    void updateMessageStatus(int row, Status status);
    // The row of the outgoing message with that key; -1 when it is gone.
    int rowOfLocalKey(quint64 key) const;

    QList<Message> messages;
    QStringList contactNames;
    QTimer refreshTimer;
};
