#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The files of one chat message: the composer's files about to be sent
// (with their bytes), or a received message's files (with the thumbnail of
// an image once loaded). A file has no service id until it is uploaded.
class AttachFilesModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        FileNameRole = Qt::UserRole + 1,
        IdRole, // no name
        TypeRole,
        FileDataRole,
    };

    struct Item
    {
        QByteArray fileData;
        uint id = 0;
        QString fileName;
    };

    explicit AttachFilesModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void remove(const uint &idx);
    // The ids of the files as decimal text, in row order (0 before upload).
    Q_INVOKABLE QStringList idList() const;

    void append(uint id, const QString &fileName);
    // Under a name made unique among the files held.
    void append(const QString &fileName, const QByteArray &data);
    void append(const Item &item);
    QStringList names() const;
    void setDataById(uint id, const QByteArray &data);
    void setIdByName(const QString &name, uint id);

private:
    QList<Item> files;
};
