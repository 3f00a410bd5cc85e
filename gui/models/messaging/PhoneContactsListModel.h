#pragma once

#include "models/drivers/DriverModel.h"
#include "models/lists/ListMenuItemsModel.h"

#include <QObject>
#include <QString>
#include <QUrl>

class SmsOperationsHandler;

// The recipients of one text sent to many (text the name, extraText the
// number as added; at most maximumContacts, each number once as an exact
// text, only numbers the phone check takes), filled one by one, from the
// drivers (all or one kind) or from a list file (INI, array "contacts" with
// "Phone" in E.164 and "Name"), and the send to all of them at once.
class PhoneContactsListModel : public ListMenuItemsModel
{
    Q_OBJECT
    Q_PROPERTY(int progress READ progress WRITE setProgress NOTIFY progressChanged)

public:
    static constexpr int maximumContacts = 1000;

    explicit PhoneContactsListModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;

    Q_INVOKABLE int progress() const { return m_progress; }
    Q_INVOKABLE void setProgress(int value);

    Q_INVOKABLE void addContact(
        const QString &phone, const QString &name = QString(), bool logDuplicates = true);
    Q_INVOKABLE void addPhone(const QString &phone) { addContact(phone, QString(), true); }
    Q_INVOKABLE void addAll() override { addAllDrivers(DriverModel::None); }
    Q_INVOKABLE void addAllCompanyDrivers() { addAllDrivers(DriverModel::Company); }
    Q_INVOKABLE void addAllOwnerOperators() { addAllDrivers(DriverModel::Owner); }
    Q_INVOKABLE void addAllLeasePurchaseDrivers() { addAllDrivers(DriverModel::Lease); }

    Q_INVOKABLE void sendMessage(const QString &message);
    Q_INVOKABLE void cancelSending();

    Q_INVOKABLE void saveList(const QUrl &filePath);
    Q_INVOKABLE void openList(const QString &fileName);

    void addAllDrivers(DriverModel::Type type);

Q_SIGNALS:
    void message(QString message);
    void progressChanged();
    void finished();

private Q_SLOTS:
    void showMessage(bool ok, const QString &msg);

private:
    // Whether the number may join the list; reports a duplicate (when asked)
    // and the limit.
    bool accepts(const QString &phone, bool logDuplicates);
    int indexOf(const QString &phone) const;

    SmsOperationsHandler *handler = nullptr;
    int m_progress = -1;
};
