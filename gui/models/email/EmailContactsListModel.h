#pragma once

#include "EmailMessage.h"
#include "EmailSender.h"
#include "models/lists/ListMenuItemsModel.h"
#include "tools/db/ForeignKey.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

class EmailAttachmentsListModel;
class SendEmailResult;

// The recipients of a bulk e-mail (text the name, extraText the address; at
// most maximumContacts, addresses unique without regard to case) and the run
// that mails them: one e-mail per recipient, each to that recipient alone
// with every attachment and link, strictly one after the other. A run ends
// with emailSent and the success message when every e-mail was accepted,
// with error carrying the distinct failure texts otherwise, and always with
// finished(). Lists are saved to and opened from INI files (array
// "contacts", keys "Email" and "Name").
class EmailContactsListModel : public ListMenuItemsModel
{
    Q_OBJECT
    Q_PROPERTY(int progress READ progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(int progressMaximum READ progressMaximum WRITE setProgressMaximum NOTIFY progressMaximumChanged)
    // From sendMessage() until the run's finished(), also after a cancel:
    // the e-mail under way still has to answer, and a new run waits for it.
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)

public:
    static constexpr int maximumContacts = 1000;

    explicit EmailContactsListModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;

    Q_INVOKABLE int progress() const { return m_progress; }
    Q_INVOKABLE void setProgress(int value);
    Q_INVOKABLE int progressMaximum() const { return m_progressMaximum; }
    Q_INVOKABLE void setProgressMaximum(int value);
    bool running() const { return m_running; }

    Q_INVOKABLE void addContact(const QString &email, const QString &name = QString(), bool logDuplicates = true);
    Q_INVOKABLE void addEmail(const QString &email) { addContact(email, QString(), true); }
    Q_INVOKABLE void addAllDrivers();
    Q_INVOKABLE void addAllCustomers();
    Q_INVOKABLE void addAllCarriers();
    Q_INVOKABLE void addAllVendors();

    // Starts a run over the current list; does nothing while one is going.
    Q_INVOKABLE void sendMessage(const QString &subject, const QString &message,
        EmailMessage::EmailConfigType type = EmailMessage::General, uint companyId = 0);
    // No further e-mail starts; the one under way still reports and ends the run.
    Q_INVOKABLE void cancelSending();

    Q_INVOKABLE EmailAttachmentsListModel *attachmentsModel() const { return m_attachments; }

    Q_INVOKABLE void saveList(const QUrl &filePath);
    Q_INVOKABLE void openList(const QString &fileName);

Q_SIGNALS:
    void message(QString message);
    void emailSent();
    void progressChanged();
    void progressMaximumChanged();
    void runningChanged();
    // The end of every run: all sent, failures, an empty list, a cancel.
    void finished();

private:
    void addShortList(const QString &path);
    void processSend();
    void handleSent(const SendEmailResult &result);
    void scheduleNext();
    void endRun();
    void setRunning(bool running);
    int indexOf(const QString &email) const;

    EmailSender m_sender;
    EmailAttachmentsListModel *m_attachments = nullptr;
    int m_sendIndex = -1;
    QStringList m_failures;
    QString m_subject;
    QString m_body;
    DB::ForeignKey m_companyId;
    EmailMessage::EmailConfigType m_type = EmailMessage::General;
    int m_progress = -1;
    int m_progressMaximum = -1;
    bool m_running = false; // from sendMessage() until the run's finished()
};
