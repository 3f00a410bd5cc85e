#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QVariantMap>

// The entries of the main page's "ELD" menu: the tenant's ELD provider
// accounts whose web portal the program opens. Filled from the sign-in's
// ActiveEldProviders and kept current by the service's provider events
// (1006, provider "ELD" only; the service announces an account moved to
// another provider as an ELD account switched off). A chosen row's portal
// login comes back through `finished`, or the sentence of why it could not
// be had through `failed`.
class EldMenuModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        TitleRole = Qt::UserRole + 1,
    };

    struct Item
    {
        unsigned int id = 0;
        QString title;
    };

    explicit EldMenuModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

    void loadConfiguration();
    // The row of the last item with this id, or -1.
    int getIndexById(unsigned int id) const;

    Q_INVOKABLE void retrieveLoginInfo(int row);

Q_SIGNALS:
    void finished(const QString &title, const QString &host, const QString &login, const QString &password);
    void failed(const QString &message);

private Q_SLOTS:
    void handleEvents(int action, const QVariantMap &data);

private:
    static bool acceptable(const QVariantMap &entry);
    void addItem(const QVariantMap &entry);
    void appendItem(const QVariantMap &entry);
    void removeItem(const QVariantMap &entry);

    QList<Item> items;
};
