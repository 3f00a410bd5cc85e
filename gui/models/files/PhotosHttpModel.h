#pragma once

#include "models/tables/HttpTableListModel.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QUrl>

class ColumnsModel;

// The photos attached to one record ("<owner path>/<id>/photos"), shown as
// a grid of thumbnails: every row holds the list's values and then, once it
// has arrived, the bytes of its thumbnail. Uploads JPEG and PNG photos,
// deletes them, saves the full photo and refreshes a thumbnail when the
// service announces that its photo was replaced. Its enumerations reach QML
// as ModelTypes.
class PhotosHttpModel : public HttpTableListModel
{
    Q_OBJECT
    Q_PROPERTY(bool viewEnabled READ viewEnabled WRITE setViewEnabled NOTIFY viewEnabledChanged)
    Q_PROPERTY(bool cameraFeature READ cameraFeature CONSTANT)

public:
    enum ModelTypes {
        OnlyPhoto = 0,
        PhotoWithComment = 1,
    };
    Q_ENUM(ModelTypes)
    enum Roles {
        IdRole = 257,
        FormatRole = 258,
        PhotoRole = 259,
        TypeRole = 260,
    };
    Q_ENUM(Roles)

    static constexpr qint64 maximumUploadSize = 26214400;

    explicit PhotosHttpModel(const QString &tableName, QObject *parent = nullptr);
    ~PhotosHttpModel() override;

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool viewEnabled() const { return m_viewEnabled; }
    void setViewEnabled(bool enabled);
    bool cameraFeature() const { return m_cameraFeature; }

    void initColumns(ColumnsModel *columns);
    void setForeignKeys(const QString &table, const QString &id) override;

    // JPEG or PNG by what the bytes hold, whatever their name says.
    static bool isValidFormat(const QByteArray &data);

    Q_INVOKABLE void addLocalPhoto(const QString &url);
    Q_INVOKABLE void addPhoto(const QString &fileName, const QByteArray &data);
    Q_INVOKABLE void addPhotos(const QList<QUrl> &urls);
    Q_INVOKABLE void deletePhoto(const QString &id);
    Q_INVOKABLE void savePhoto(const QString &id, const QString &fileName);

public Q_SLOTS:
    void handleResult(const HttpResult &result) override;
    void handleEvents(int action, const QVariantMap &data);

Q_SIGNALS:
    void viewEnabledChanged();

protected:
    // For kinds whose rows hold more values before the thumbnail; the
    // subclass installs its columns.
    PhotosHttpModel(const QString &tableName, int photoPosition, QObject *parent);
    // The "ID" and "Format" columns of every photos table.
    static ColumnsModel *baseColumns(QObject *parent);
    // The row's value at `position`; invalid for a missing row or value.
    QVariant rowValue(int row, int position) const;
    int photoPosition() const { return m_photoPosition; }

private:
    void fetchThumbnail(int row, const QString &photoId);
    void handleThumbnail(int row, const QString &photoId, const HttpResult &result);
    void updatePhoto(const QString &id);

    int m_photoPosition = 2;
    bool m_viewEnabled = true;
    bool m_cameraFeature = false;
};
