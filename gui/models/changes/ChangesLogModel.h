#pragma once

#include "models/edit/EditModel.h"

#include <QDateTime>
#include <QString>

// One entry of the service's change log ("changes-logs/<id>"): when which
// user changed which record of which table, how, and the record's state
// before and after, prepared for the page's side-by-side view. The entry is
// only read: nothing is ever saved.
class ChangesLogModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(QDateTime date READ date WRITE setDate NOTIFY dataChanged)
    Q_PROPERTY(QString table READ table WRITE setTable NOTIFY dataChanged)
    Q_PROPERTY(QString user READ user WRITE setUser NOTIFY dataChanged)
    Q_PROPERTY(QString action READ action WRITE setAction NOTIFY dataChanged)
    Q_PROPERTY(QString userEmail READ userEmail WRITE setUserEmail NOTIFY dataChanged)
    Q_PROPERTY(QString before READ before NOTIFY dataChanged)
    Q_PROPERTY(QString after READ after NOTIFY dataChanged)
    Q_PROPERTY(uint itemID READ itemID WRITE setItemID NOTIFY dataChanged)

public:
    explicit ChangesLogModel(QObject *parent = nullptr);

    QDateTime date() const { return m_date; }
    void setDate(const QDateTime &date);
    QString table() const { return m_table; }
    void setTable(const QString &table);
    QString user() const { return m_user; }
    void setUser(const QString &user);
    QString action() const { return m_action; }
    void setAction(const QString &action);
    QString userEmail() const { return m_userEmail; }
    void setUserEmail(const QString &email);
    // The states as bodies of double-quoted script string literals.
    QString before() const { return m_before; }
    QString after() const { return m_after; }
    uint itemID() const { return m_itemID; }
    void setItemID(uint id);

protected Q_SLOTS:
    void loadExisting() override;

private:
    void fill(const QVariantMap &entry);
    template<class T> void assign(T &member, const T &value)
    {
        if (member == value)
            return;
        member = value;
        Q_EMIT dataChanged();
    }

    QDateTime m_date;
    QString m_table;
    QString m_user;
    QString m_action;
    QString m_userEmail;
    QString m_before;
    QString m_after;
    uint m_itemID = 0;
};
