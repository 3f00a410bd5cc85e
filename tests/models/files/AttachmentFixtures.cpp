/*
 * Builds what the attachment tests start from and reads back what they caused. Records are put
 * straight into the local server, while uploads and downloads go through HttpRequest and block
 * until the result is there, so callers can use the returned ids at once. Failures are not
 * reported separately: they show as an empty string, list or byte array, which the calling test
 * has to check. The image helpers make their bytes in memory, and the table helpers set up and
 * load a list model.
 */
#include "AttachmentFixtures.h"

#include "models/tables/ColumnsModel.h"
#include "models/tables/HttpTableListModel.h"
#include "models/tables/SqlTableColumn.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/support/HttpTestSupport.h"

#include <QBuffer>
#include <QImage>
#include <QSignalSpy>

namespace AttachmentFixtures {

QString newRecord(LocalServer &server, const QString &tenant, const QString &path, const QVariantMap &fields)
{
    // Only the first stored record counts; an empty id means that nothing was stored.
    const QVariantList stored = server.addRecords(tenant, path, fields);
    return stored.isEmpty() ? QString() : stored.first().toMap().value(QStringLiteral("id")).toString();
}

QVariantList uploadFiles(const QString &owner, const QVariantMap &files)
{
    HttpRequest request;
    request.multipart(owner + QStringLiteral("/files"), files, HttpParams());
    const HttpResult result = HttpTestSupport::waitForResult(request);
    QVariantList stored;
    // Without a parser there are no rows to read, and the list stays empty. An empty row ends the
    // walk.
    if (result.parser)
        for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next())
            stored.append(row);
    return stored;
}

QString uploadPhoto(const QString &owner, const QString &name, const QByteArray &bytes)
{
    HttpRequest request;
    request.multipart(owner + QStringLiteral("/photos"), { { name, bytes } }, HttpParams());
    const HttpResult result = HttpTestSupport::waitForResult(request);
    return result.parser ? result.parser->first().value(QStringLiteral("id")).toString() : QString();
}

QByteArray download(const QString &path)
{
    HttpRequest request;
    request.getMedia(path, false);
    return HttpTestSupport::waitForResult(request).file.content;
}

namespace {
// The shade has to lie in 0 to 255, since 255 - shade is used as well. Shade 60 gives red 60,
// green 195 and blue 90, so different shades give different images.
QByteArray encoded(int width, int height, int shade, const char *format)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(shade, 255 - shade, 90));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}
} // namespace

QByteArray png(int width, int height, int shade)
{
    return encoded(width, height, shade, "PNG");
}

QByteArray jpeg(int width, int height)
{
    return encoded(width, height, 60, "JPEG");
}

QByteArray gif()
{
    return QByteArray::fromHex(
        "47494638396101000100800000ffffff00000021f90401000000002c00000000010001000002024401003b");
}

// The model belongs to parent. The third arguments, "id", "name" and "date", are the field names,
// and tests read cells by them, as in cellData(0, "name").
ColumnsModel *fileColumns(QObject *parent)
{
    auto *columns = new ColumnsModel(parent);
    const auto shown = SqlTableColumn::Sortable | SqlTableColumn::VisibleByDefault;
    columns->addColumn(new SqlTableColumn(SqlTableColumn::AUTO_ID, QStringLiteral("ID"), QStringLiteral("id"),
        50, shown, Qt::AlignLeft, SqlTableColumn::None, 0));
    columns->addColumn(new SqlTableColumn(SqlTableColumn::AUTO_ID, QStringLiteral("Name"),
        QStringLiteral("name"), 200, shown, Qt::AlignLeft, SqlTableColumn::None, 0));
    columns->addColumn(new SqlTableColumn(SqlTableColumn::AUTO_ID, QStringLiteral("Date"),
        QStringLiteral("date"), 120, shown, Qt::AlignLeft, SqlTableColumn::DateTime, 0));
    return columns;
}

bool load(HttpTableListModel &model)
{
    QSignalSpy loaded(&model, &HttpTableModel::rowsLoaded);
    model.select();
    // wait() counts only a signal that arrives while it waits, so rowsLaoded has to come after
    // select() has returned. False means 10 seconds passed without it.
    return loaded.wait(10000);
}

QVariantMap lastParts(LocalServer &server, const QString &pattern, const QString &method)
{
    QVariantMap parts;
    const QVariantList log = server.requestLog(pattern);
    // Searched from the newest entry back, and left at the first one with the right method, so
    // older requests to the same path do not mix in. Without a match the map is empty; of two
    // parts with one name, the later stays.
    for (auto it = log.crbegin(); it != log.crend(); ++it) {
        const QVariantMap entry = it->toMap();
        if (entry.value(QStringLiteral("method")).toString() != method)
            continue;
        for (const QVariant &part : entry.value(QStringLiteral("parts")).toList())
            parts.insert(part.toMap().value(QStringLiteral("name")).toString(), part);
        break;
    }
    return parts;
}

} // namespace AttachmentFixtures
