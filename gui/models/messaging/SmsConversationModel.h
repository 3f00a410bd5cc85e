#pragma once

#include "ConversationModel.h"

#include <QDateTime>
#include <QSet>
#include <QStringList>
#include <QVariantMap>

class HttpRequest;
class HttpResult;
class SmsOperationsHandler;

// The texts between the company and one driver (one number) or driver
// group (its members' numbers): fetched newest first, paged back by date,
// asked again for newer texts 30 s after each answer. A text being sent
// shows at once and becomes the service's record of it when the send
// succeeds, Failed otherwise (and after a cancel); a failed text can be sent
// again. Each outgoing text carries a local key, so its report finds its row
// whatever arrived meanwhile, and a report whose text is gone (the contact
// changed) is dropped.
class SmsConversationModel : public ConversationModel
{
    Q_OBJECT
    Q_PROPERTY(QStringList phoneNumbers READ getPhoneNumbers WRITE setPhoneNumbers NOTIFY phoneNumbersChanged)
    Q_PROPERTY(QString itemId READ getItemId WRITE setItemId NOTIFY itemIdChanged)
    Q_PROPERTY(bool useDriver MEMBER useDriver)
    Q_PROPERTY(int progress READ progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(
        int progressMaximum READ progressMaximum WRITE setProgressMaximum NOTIFY progressMaximumChanged)

public:
    static constexpr int pollIntervalMs = 30000;

    explicit SmsConversationModel(QObject *parent = nullptr);

    QStringList getPhoneNumbers() const { return phoneNumbers; }
    void setPhoneNumbers(const QStringList &numbers);
    void setPhoneNumber(const QString &number) { setPhoneNumbers({ number }); }
    QString getItemId() const { return itemId; }
    void setItemId(const QString &id);
    bool isSendByMe(const QString &phone) const { return phoneNumbers.contains(phone); }

    Q_INVOKABLE int progress() const { return m_progress; }
    Q_INVOKABLE void setProgress(int value);
    Q_INVOKABLE int progressMaximum() const { return m_progressMaximum; }
    Q_INVOKABLE void setProgressMaximum(int value);

    Q_INVOKABLE void sendMessage(const QString &message) override;
    Q_INVOKABLE void select(bool oldest = false) override;
    Q_INVOKABLE void cancelSending() override;
    Q_INVOKABLE void markLastMessageAsRead() override;
    Q_INVOKABLE void retry(int row) override;

    // Whether itemId names a driver (else a driver group); the pages set it
    // before they write itemId.
    bool useDriver = true;

Q_SIGNALS:
    void phoneNumbersChanged();
    void itemIdChanged();

private:
    void handleRequestResult(const HttpResult &result);
    Message parseDataToMessage(const QVariantMap &row) const;
    QString getAuthorName(const QVariantMap &row) const;
    QString nameAt(const QString &phone) const;
    void newFetchRequest();
    bool hasValidItemId() const;
    // Reports of the handler; row is the key of the text sent.
    void handleSent(const QVariantMap &data, int key);
    void handleError(const QString &error, int key);
    void handleFinished();

    QStringList phoneNumbers;
    QString itemId;
    QDateTime smallestDate;
    QDateTime biggestDate;
    // The user asked for the older page while a fetch ran: it is asked
    // once that fetch has answered.
    bool olderPending = false;
    int m_progress = -1;
    int m_progressMaximum = -1;
    HttpRequest *fetchRequest = nullptr;
    SmsOperationsHandler *handler = nullptr;
    quint64 lastLocalKey = 0;
    // The key of the newest send, the one a cancel reaches.
    quint64 lastSentKey = 0;
};
