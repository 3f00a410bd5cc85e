#pragma once

#include <QAbstractListModel>
#include <QDateTime>

class HttpResult;

// The stops of an order that can be rolled back, the latest first. Checking
// a stop checks every one above it (the later stops), unchecking one
// unchecks every one below; save() rolls the checked run back one request at
// a time and stops at the first failure.
class OrderRollBackListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(bool processing READ getProcessing NOTIFY processingChanged)

public:
    enum OrderRollBackListRoles {
        NameRole = Qt::UserRole + 1, // 257
        InfoRole,
        DispatchedRole,
        CheckedRole,
        CheckableRole
    };
    Q_ENUM(OrderRollBackListRoles)

    explicit OrderRollBackListModel(QObject *parent = nullptr);

    bool getProcessing() const { return processing; }
    void setProcesing(bool value);

    Q_INVOKABLE void load(uint orderId);
    Q_INVOKABLE void save();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void loaded(QString errorText);
    void saved(uint savedCount, QString errorText);
    void processingChanged();

private:
    struct RollBackStop
    {
        QString name;
        QString info;
        QDateTime realDateFrom;
        uint stopId = 0;
        bool dispatched = false;
        bool checked = false;
        bool checkable = false;
    };

    void handleLoad(const HttpResult &result);
    void processSave();

    uint orderId = 0;
    bool processing = false;
    QList<RollBackStop> rows;
    int saveIndex = -1;
    uint savedCount = 0;
};
