#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>

#include <utility>

// The EDI tenders waiting to be rejected, each with its load number and the
// reason code the user picks (only the reason is written through setData);
// the tenders controller, a tender and an order reject them one at a time,
// taking them from the front.
class RejectTenderListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        IdRole = Qt::UserRole + 1,
        LoadNumberRole,
        ReasonRole,
    };
    Q_ENUM(Roles)

    explicit RejectTenderListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void append(uint id, const QString &loadNumber, const QString &reasonCode = QString());
    // Writes the reason of a row; a row past the end changes nothing.
    Q_INVOKABLE void setReason(uint index, const QString &value);
    Q_INVOKABLE void clear();
    // Removes the first tender and gives its id and reason; (0, "") when empty.
    std::pair<uint, QString> takeFirst();

private:
    struct Entry
    {
        uint id = 0;
        QString loadNumber;
        QString reason;
    };
    QList<Entry> entries;
};
