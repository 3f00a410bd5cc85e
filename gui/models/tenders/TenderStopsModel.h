#pragma once

#include <QAbstractListModel>
#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QString>

class HttpRequest;

// The stops of one EDI load tender in route order, as the customer sent them:
// pickup or delivery, the place with its one-line address, and the window.
// loadModel() reads them again from the service.
class TenderStopsModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QString tenderId READ tenderId WRITE setTenderId NOTIFY tenderIdChanged)

public:
    enum Roles {
        StopIdRole = Qt::UserRole + 1,
        TypeRole,
        NameRole,
        AddressRole,
        DateFromRole,
        DateToRole,
    };
    Q_ENUM(Roles)

    explicit TenderStopsModel(QObject *parent = nullptr);

    QString tenderId() const { return m_tenderId; }
    // Empty for an empty text or 0.
    void setTenderId(const QString &id);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Empties the list and asks for the tender's stops; a tender without id
    // asks nothing.
    Q_INVOKABLE void loadModel();

Q_SIGNALS:
    void tenderIdChanged();
    void loaded();
    void error(const QString &message);

private:
    struct Stop
    {
        QString id;
        QString type;
        QString name;
        QString address;
        QDateTime dateFrom;
        QDateTime dateTo;
    };
    QList<Stop> stops;
    QString m_tenderId;
    QPointer<HttpRequest> request;
};
