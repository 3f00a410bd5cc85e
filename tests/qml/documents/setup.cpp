#include "../../models/files/AttachmentFixtures.h"
#include "application/Application.h"
#include "common/QuickTestSetup.h"
#include "application/UiModules.h"
#include "common/PdfFixtures.h"
#include "common/RecordFixture.h"
#include "common/SessionFixture.h"
#include "models/documents/ScannerModel.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/support/HttpTestSupport.h"
#include "tools/timing/Timing.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLocale>
#include <QMimeData>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QUrl>
#include <QtQuickTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <memory>

using namespace AttachmentFixtures;

// A scanner of the tests: each pass gives the next of a few coloured
// pictures (two from the feeder with both sides).
class FixtureScanSource : public ScanSource
{
public:
    // Whether the item is shown while a page is being scanned; the item to
    // look at, set by the test.
    static inline QPointer<QQuickItem> watched;
    static inline bool watchedShown = false;

    QStringList scanners() const override { return { QStringLiteral("Test scanner") }; }
    QList<QImage> scan(int, const Settings &settings, QString *) override
    {
        // Bindings follow the model's progress at once: as they stand now.
        if (watched)
            watchedShown = watched->isVisible();
        QList<QImage> pages;
        for (int side = 0; side < (settings.bothSides ? 2 : 1); ++side) {
            QImage page(170, 220, QImage::Format_RGB32);
            page.fill(QColor::fromHsv((m_passes * 67 + side * 30) % 360, 160, 220));
            pages.append(page);
        }
        ++m_passes;
        return pages;
    }

private:
    int m_passes = 0;
};

// DocumentsFixture (module ferrow.testing): a truck with one file of every
// kind the viewer tells apart, files on disk to drop, and drags and drops
// delivered to a window as the desktop delivers them.
class DocumentsFixture : public QObject
{
    Q_OBJECT

public:
    explicit DocumentsFixture(SessionFixture &session)
        : m_session(session)
    { }

    // A new truck holding the files; {"path": "trucks/<id>/files", "ids":
    // [...], "names": [...]}, in the order the service lists them (by name).
    Q_INVOKABLE QVariantMap truckWithFiles()
    {
        return truckWith({ { { QStringLiteral("a Annual inspection.pdf"),
                               PdfFixtures::makePdf(3, QStringLiteral("Invoice")) },
            { QStringLiteral("b Registration.png"), png(320, 200) }, { QStringLiteral("c Logo.gif"), gif() },
            { QStringLiteral("d Lease agreement.docx"), QByteArray("PK\x03\x04word/document.xml", 21) },
            { QStringLiteral("e Scan.pdf"), png(200, 120, 30) },
            { QStringLiteral("f scan-0001"), png(120, 80, 200) }, { QStringLiteral("g Fax.tiff"), tiff(40, 30) } } });
    }
    // A new truck holding `count` (up to 4) PDFs that are slow to draw, the
    // first of 12 pages, each next one of 3 pages fewer, each sent on its
    // own (together they pass the service's request limit); as
    // truckWithFiles().
    Q_INVOKABLE QVariantMap truckWithSlowPdfs(int count, int strokes)
    {
        QList<QVariantMap> files;
        for (int i = 0; i < count; ++i)
            files.append({ { QStringLiteral("Survey %1.pdf").arg(i + 1), slowPdfBytes(12 - 3 * i, strokes) } });
        return truckWith(files);
    }

private:
    // A new truck; each map of files is one upload.
    QVariantMap truckWith(const QList<QVariantMap> &uploads)
    {
        const QString truck = newRecord(m_session.server(), m_session.tenant(), QStringLiteral("trucks"),
            { { QStringLiteral("unitNumber"), QStringLiteral("DV-%1").arg(++m_trucks) } });
        QVariantList ids;
        QVariantList names;
        for (const QVariantMap &files : uploads) {
            for (const QVariant &row : uploadFiles(QStringLiteral("trucks/") + truck, files)) {
                ids.append(row.toMap().value(QStringLiteral("id")).toString());
                names.append(row.toMap().value(QStringLiteral("name")).toString());
            }
        }
        return { { QStringLiteral("path"), QStringLiteral("trucks/%1/files").arg(truck) },
            { QStringLiteral("ids"), ids }, { QStringLiteral("names"), names } };
    }

public:
    // Whether `item` shows while the test scanner scans (asked of the next
    // scans, until the item is gone; the last answer until then).
    Q_INVOKABLE void watchDuringScan(QQuickItem *item)
    {
        FixtureScanSource::watched = item;
        FixtureScanSource::watchedShown = false;
    }
    Q_INVOKABLE bool shownDuringScan() const { return FixtureScanSource::watchedShown; }
    // Whether scanner models made from now on have the test scanner.
    Q_INVOKABLE void useTestScanner(bool use)
    {
        ScannerModel::setSourceMaker(use
                ? ScannerModel::SourceMaker([] { return std::make_unique<FixtureScanSource>(); })
                : ScannerModel::SourceMaker());
    }
    // A new order of the company; its id.
    Q_INVOKABLE QString newOrder()
    {
        return newRecord(m_session.server(), m_session.tenant(), QStringLiteral("orders"),
            { { QStringLiteral("orderNumber"), QStringLiteral("SCAN-%1").arg(++m_orders) } });
    }
    // The parts of the last upload to the path, by name: {name, filename, size, text?}.
    Q_INVOKABLE QVariantMap lastUpload(const QString &pattern)
    {
        return lastParts(m_session.server(), pattern, QStringLiteral("POST"));
    }
    // The records at a path ("orders/7/files").
    Q_INVOKABLE QVariantList list(const QString &path)
    {
        HttpRequest request;
        request.get(path);
        const HttpResult result = HttpTestSupport::waitForResult(request);
        QVariantList rows;
        if (result.parser)
            for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next())
                rows.append(row);
        return rows;
    }
    Q_INVOKABLE int pdfPages(const QByteArray &pdf)
    {
        return PdfFixtures::LoadedPdf(pdf).document().pageCount();
    }

    // The stored bytes of a file, through the media path.
    Q_INVOKABLE QByteArray fileBytes(const QString &path) { return download(path); }
    Q_INVOKABLE QByteArray pngBytes(int width, int height, int shade = 128)
    {
        return png(width, height, shade);
    }
    Q_INVOKABLE QByteArray tiffBytes(int width, int height) { return tiff(width, height); }
    Q_INVOKABLE QByteArray pdfBytes(int pages, const QString &label)
    {
        return PdfFixtures::makePdf(pages, label);
    }
    Q_INVOKABLE QByteArray gifBytes() { return gif(); }
    // A 200 x 150 GIF as ImageMagick writes it ("convert -size 200x150
    // xc:red -fill blue -draw ..."): red above, blue below.
    Q_INVOKABLE QByteArray magickGifBytes()
    {
        return QByteArray::fromHex(
            "474946383961c8009600f00000ff00000000ff21f90400000000002c00000000c80096000002fe848fa9cbed0fa39cb4"
            "da8bb3debcfb0f86e24896e689a6eacab6ee0bc7f24cd7f68de7facef7fe0f0c0a87c4a2f1884c2a97cca6f3098d4aa7"
            "d4aaf58acd6ab7dcaef70b0e8bc7e4b2f98c4eabd7ecb6fb0d8fcbe7f4bafd8ecfebf7fcbeff0f182838485868788898"
            "a8b8c8d8e8f808192939495969798999a9b9c9d9e9f9091a2a3a4a5a6a7a8a9aaabacadaeafa0aeb17304b5b6b7b8b9b"
            "abbbcbdbebfb0b1c2c3c4c5c6c7c8c9cacbcccdcecfc0c1d2d3d4d5d6d7d8d9dadbdcdddedfd0d1e2e3e4e5e6e7e8e9e"
            "aebecedeeefe0e1f2f3f4f5f6f7f8f9fafbfcfdfefff0f30a0c081040b1a3c8830a1c2850c1b3a7c0831a2c489142b5a"
            "bc8831a3c64e8d1c3b7afc0832a4c891244b9a3c8932a5ca952c5bba7c0933a6cc99346bdabc8933a7ce9d3c7bfafc09"
            "34a8d0a1448b1a3d8a34a9d2a54c9b3a7d0a35aad4a954ab5abd8a35abd6ad5cbbae2c00003b");
    }
    // A PDF of `pages` small pages (200 x 150 pt), each drawn from
    // `strokes` curves: slow to draw.
    Q_INVOKABLE QByteArray slowPdfBytes(int pages, int strokes)
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QSizeF(200, 150), QPageSize::Point));
        writer.setPageMargins(QMarginsF());
        writer.setResolution(72);
        QPainter painter(&writer);
        for (int page = 0; page < pages; ++page) {
            if (page > 0)
                writer.newPage();
            for (int stroke = 0; stroke < strokes; ++stroke) {
                const int seed = page * strokes + stroke;
                QPainterPath path(QPointF(seed * 7 % 200, seed * 13 % 150));
                path.cubicTo(seed * 17 % 200, seed * 19 % 150, seed * 23 % 200, seed * 29 % 150, seed * 31 % 200,
                    seed * 37 % 150);
                painter.setPen(QPen(QColor::fromHsv(seed % 360, 200, 200, 160), 1 + seed % 3));
                painter.drawPath(path);
            }
        }
        painter.end();
        return bytes;
    }
    // A PDF of `pages` pages that opens only with the password.
    Q_INVOKABLE QByteArray lockedPdfBytes(int pages, const QString &password)
    {
        const QByteArray plain = PdfFixtures::makePdf(pages, QStringLiteral("Locked"));
        QPDF pdf;
        pdf.processMemoryFile("plain.pdf", plain.constData(), size_t(plain.size()));
        QPDFWriter writer(pdf);
        writer.setOutputMemory();
        const QByteArray secret = password.toUtf8();
        writer.setR6EncryptionParameters(
            secret.constData(), secret.constData(), true, true, true, true, true, true, qpdf_r3p_full, true);
        writer.write();
        const std::unique_ptr<Buffer> out(writer.getBuffer());
        return QByteArray(reinterpret_cast<const char *>(out->getBuffer()), qsizetype(out->getSize()));
    }
    // The reader's format name of encoded image bytes ("png", "tiff").
    Q_INVOKABLE QString imageFormat(const QByteArray &bytes) const
    {
        QByteArray copy = bytes;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        return QString::fromLatin1(QImageReader::imageFormat(&buffer));
    }
    Q_INVOKABLE QSize imageSize(const QByteArray &bytes) const { return QImage::fromData(bytes).size(); }

    // A file of `size` bytes in a folder of the test; its address.
    Q_INVOKABLE QString makeFile(const QString &name, qint64 size)
    {
        QFile file(m_folder.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || !file.resize(size))
            return {};
        return QUrl::fromLocalFile(file.fileName()).toString();
    }

    // Drags text or addresses onto the item's middle, as the desktop does:
    // enter and move, then, when `drop` is set and the drag was taken, the
    // drop. Whether the window took the drag.
    Q_INVOKABLE bool drag(QQuickItem *item, const QStringList &urls, const QString &text, bool drop)
    {
        QMimeData data;
        if (!urls.isEmpty()) {
            QList<QUrl> list;
            for (const QString &url : urls)
                list.append(QUrl(url));
            data.setUrls(list);
        }
        if (!text.isEmpty())
            data.setText(text);
        return RecordFixture::sendDrag(item, data, drop);
    }

private:
    static QByteArray tiff(int width, int height)
    {
        return PdfFixtures::encodeImage(PdfFixtures::solidImage(width, height, QColor(90, 140, 200)), "TIFF");
    }

    SessionFixture &m_session;
    QTemporaryDir m_folder;
    int m_trucks = 0;
    int m_orders = 0;
};

// Starts the local service and signs the Northwind administrator in.
class Setup : public QObject
{
    Q_OBJECT

public:
    Setup() { QtWebEngineQuick::initialize(); }

public Q_SLOTS:
    void applicationAvailable()
    {
        session = std::make_unique<SessionFixture>();
        if (!session->start())
            qFatal("The session did not start: %s", qPrintable(session->error()));
        // The program's style, locale and icon theme.
        QuickTestSetup::useProgramLook(0.1);
        fixture = std::make_unique<DocumentsFixture>(*session);
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QuickTestSetup::prepareEngine(engine);
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "TestServer", &session->server());
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "DocumentsFixture", fixture.get());
    }

    void cleanupTestCase()
    {
        fixture.reset();
        session.reset();
    }

private:
    std::unique_ptr<SessionFixture> session;
    std::unique_ptr<DocumentsFixture> fixture;
};

QUICK_TEST_MAIN_WITH_SETUP(documents, Setup)
#include "setup.moc"
