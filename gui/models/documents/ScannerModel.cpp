/*
 * Collects scanned pages as list rows and sends them as a single PDF to a chosen record.
 * scanPage() runs the scan source synchronously and appends one page, with its PNG bytes ready
 * made, for each picture it returns; remove(), move() and the rotation role then edit that list.
 * submitScan() builds the PDF through pagesPdf() and uploads it, ending later in the request's
 * handler. Scanning and uploading share one busy flag, so neither starts while the other runs, and
 * both put the progress back to -1 of 0 at the end.
 */
#include "ScannerModel.h"

#include "models/lists/ComboBoxListModel.h"
#include "tools/converters/FileConverter.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"

#include <QBuffer>
#include <QDateTime>
#include <QTransform>

namespace {

// Side in pixels of the square a thumbnail must fit in. The aspect ratio is kept, so a 1000 x 2000
// picture becomes 100 x 200.
constexpr int scannerModelThumbSize = 200;

// The quality of 90 serves both formats: for JPEG it trades size for detail, for PNG it affects
// the compression only. A null image gives an empty array.
QByteArray encode(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 90);
    return bytes;
}

} // namespace

ScannerModel::SourceMaker ScannerModel::s_sourceMaker;

void ScannerModel::setSourceMaker(SourceMaker maker)
{
    s_sourceMaker = std::move(maker);
}

ScannerModel::ScannerModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_scanners(new QStringListModel(this))
    , m_sources(new QStringListModel({ QStringLiteral("Flatbed"), QStringLiteral("Feeder") }, this))
    , m_scanTo(new QStringListModel({ QStringLiteral("orders"), QStringLiteral("drivers"),
                                        QStringLiteral("trucks"), QStringLiteral("trailers") },
          this))
    , m_orderTypes(new ComboBoxListModel(this))
    , m_colors(new QStringListModel(
          { QStringLiteral("Color"), QStringLiteral("Grayscale"), QStringLiteral("Black and white") }, this))
    , m_resolutions(new QStringListModel(
          { QStringLiteral("100"), QStringLiteral("200"), QStringLiteral("300"), QStringLiteral("600") },
          this))
    , m_outputFormats(new QStringListModel({ QStringLiteral("PDF") }, this))
{
    // "NONE" is also the starting value of m_typeOrderFile, so the default has an entry here. Only
    // its label is translated; the other types are shown as they are sent.
    for (const char *type :
        { "NONE", "POD", "RC", "BOL", "Invoice", "Receipt", "ScaleTicket", "LumperTicket" })
        m_orderTypes->addItem(
            QLatin1String(type) == QLatin1String("NONE") ? tr("None") : QString::fromLatin1(type),
            QLatin1String(type));
    // The maker is asked only here, so one set later does not reach this model. The scanner names
    // are read once too, and a maker may return null, hence the second check.
    if (s_sourceMaker)
        m_source_ = s_sourceMaker();
    if (m_source_)
        m_scanners->setStringList(m_source_->scanners());
}

ScannerModel::~ScannerModel() = default;

int ScannerModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_pages.size());
}

QVariant ScannerModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_pages.size())
        return {};
    const Page &page = m_pages.at(index.row());
    switch (role) {
    case ThumbRole:
        return page.thumb;
    case OriginImageRole:
        return page.encoded;
    case RotationRole:
        return page.rotation;
    default:
        return {};
    }
}

bool ScannerModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Rotation is the one editable role; the pictures change only by scanning, removing or moving
    // pages.
    if (!index.isValid() || index.row() >= m_pages.size() || role != RotationRole)
        return false;
    // The angle is kept as given, even 450 or -90; pagesPdf() deals with full turns.
    m_pages[index.row()].rotation = value.toInt();
    Q_EMIT dataChanged(index, index, { RotationRole });
    return true;
}

QHash<int, QByteArray> ScannerModel::roleNames() const
{
    return { { ThumbRole, "thumb" }, { OriginImageRole, "originImage" }, { RotationRole, "rotation" } };
}

void ScannerModel::scanPage()
{
    if (!m_source_ || m_busy)
        return;
    if (m_scannerIdx < 0 || m_scannerIdx >= m_scanners->rowCount()) {
        Q_EMIT warning(tr("Choose a scanner first"));
        return;
    }
    setBusy(true);
    setProgress(0, 1);
    QString failure;
    // Both sides are asked for only from the feeder, so a setting left on from an earlier choice
    // has no effect with the flatbed.
    const ScanSource::Settings settings { m_source, m_color, m_resolution.toInt(),
        m_bothSides && m_source == QLatin1String("Feeder") };
    const QList<QImage> scanned = m_source_->scan(m_scannerIdx, settings, &failure);
    if (scanned.isEmpty()) {
        Q_EMIT error(failure.isEmpty() ? tr("The scanner gave no page") : failure);
    } else {
        // The range is inclusive: with 3 pages held and 2 scanned, rows 3 to 4 are announced. It
        // must be announced before the first append.
        beginInsertRows(QModelIndex(), int(m_pages.size()), int(m_pages.size() + scanned.size() - 1));
        for (const QImage &image : scanned) {
            const QImage thumb = image.scaled(
                scannerModelThumbSize, scannerModelThumbSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            m_pages.append({ image, encode(image, "PNG"), encode(thumb, "PNG"), 0 });
        }
        endInsertRows();
        Q_EMIT imgChanged();
    }
    // Reached after a failed scan as well, otherwise the model would stay busy and refuse further
    // work.
    setProgress(-1, 0);
    setBusy(false);
}

QByteArray ScannerModel::pagesPdf() const
{
    QList<QByteArray> documents;
    for (const Page &page : m_pages) {
        // Whole turns, such as 0, 360 or -720, skip the transform and its resampling. The stored
        // image is left unturned, so the rotation can still be changed afterwards.
        const QImage turned = page.rotation % 360 == 0
            ? page.image
            : page.image.transformed(QTransform().rotate(page.rotation), Qt::SmoothTransformation);
        // JPEG has no alpha channel, so each page is first brought to an opaque format.
        documents.append(
            FileConverter::jpegToPdf(encode(turned.convertToFormat(QImage::Format_RGB32), "JPEG")));
    }
    // A single page is a complete PDF already and needs no merging.
    return documents.size() == 1 ? documents.first() : FileConverter::mergePdfFiles(documents);
}

void ScannerModel::submitScan()
{
    // An id that is not a number reads as 0 and is refused together with negative ones; the
    // starting id of 0 therefore blocks submitting until a record is set.
    const qlonglong record = m_id.toLongLong();
    if (m_busy || m_pages.isEmpty() || record <= 0 || !m_scanTo->stringList().contains(m_table))
        return;
    // The PDF is finished before the upload starts, so pages moved or removed meanwhile do not
    // change what is sent.
    const QByteArray pdf = pagesPdf();
    if (pdf.isEmpty()) {
        Q_EMIT error(tr("The pages could not be made into a PDF"));
        return;
    }
    setBusy(true);
    setProgress(0, 1);
    HttpParams params;
    if (m_table == QLatin1String("orders"))
        params.insert(QStringLiteral("type"), m_typeOrderFile.toString());
    auto *request = new HttpRequest();
    request->setAutoDelete(true);
    // With this model as the context object, the handler is not called once the model is gone.
    // Busy is cleared before the signals, so a slot of submitted() can start the next scan at
    // once. The pages stay in the list.
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        setProgress(-1, 0);
        setBusy(false);
        if (result.status != 0 || !result.errorText.isEmpty()) {
            Q_EMIT error(result.errorText);
            return;
        }
        Q_EMIT message(tr("The scan was saved"));
        Q_EMIT submitted();
    });
    // Hyphens stand in for the colons of the time, which Windows does not allow in file names.
    const QString name
        = QStringLiteral("Scan %1.pdf")
              .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss")));
    request->multipart(HttpPath::of(m_table, record, "files"), { { name, pdf } }, params);
}

void ScannerModel::remove(int row)
{
    if (row < 0 || row >= m_pages.size())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_pages.removeAt(row);
    endRemoveRows();
}

void ScannerModel::move(int from, int to, int count)
{
    // `to` is the first row of the block after the move, so the whole block must fit there as
    // well.
    if (count <= 0 || from < 0 || to < 0 || from + count > m_pages.size() || to + count > m_pages.size()
        || from == to)
        return;
    // Qt's destination row is the row before which the block lands.
    const int destination = to > from ? to + count : to;
    // Moving row 0 to 2 among three pages gives destination 3: A B C becomes B C once A is taken
    // out, and inserting at 2 gives B C A. The insertion uses `to`, not the destination, because
    // the block is already out of the list.
    if (!beginMoveRows(QModelIndex(), from, from + count - 1, QModelIndex(), destination))
        return;
    QList<Page> block = m_pages.mid(from, count);
    m_pages.remove(from, count);
    for (int i = 0; i < count; ++i)
        m_pages.insert(to + i, block.at(i));
    endMoveRows();
}

void ScannerModel::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

void ScannerModel::setProgress(int value, int maximum)
{
    m_progress = value;
    m_progressMaximum = maximum;
    Q_EMIT progressChanged();
}

#include "moc_ScannerModel.cpp"
