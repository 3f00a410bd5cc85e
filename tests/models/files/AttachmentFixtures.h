#pragma once

#include "common/LocalServer.h"

#include <QByteArray>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

class ColumnsModel;
class HttpTableListModel;
class QObject;

// What the attachment tests share: records of their own on the local
// service, files and photos uploaded to them, image bytes and the tables'
// columns.
namespace AttachmentFixtures {

// A new record of the signed-in company ("trucks", "orders", ...); its id.
QString newRecord(LocalServer &server, const QString &tenant, const QString &path, const QVariantMap &fields);
// Uploads the files (name -> bytes) to "<owner>/files" in one request; the stored records.
QVariantList uploadFiles(const QString &owner, const QVariantMap &files);
// Uploads one photo to "<owner>/photos"; its id.
QString uploadPhoto(const QString &owner, const QString &name, const QByteArray &bytes);
// GET through the media path: the bytes, or empty.
QByteArray download(const QString &path);
QByteArray png(int width, int height, int shade = 128);
QByteArray jpeg(int width, int height);
QByteArray gif();
// Columns "id", "name", "date" (as the owners of file tables give them).
ColumnsModel *fileColumns(QObject *parent);
// select() and wait for rowsLoaded.
bool load(HttpTableListModel &model);
// The parts of the last logged request matching the pattern, by name.
QVariantMap lastParts(LocalServer &server, const QString &pattern, const QString &method);

} // namespace AttachmentFixtures
