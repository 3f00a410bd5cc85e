#include "common/RecordFixture.h"
#include "common/RecordTestSetup.h"
#include "common/SessionFixture.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QImageReader>
#include <QQmlEngine>
#include <QVariantMap>
#include <QtQuickTest>

#include <memory>

namespace {

// Red in the top-left quarter of a picture, blue elsewhere.
bool isRed(const QColor &colour)
{
    return colour.red() > 180 && colour.blue() < 90;
}

QVariantMap describe(const QImage &image)
{
    if (image.isNull())
        return { { QStringLiteral("valid"), false } };
    const int w = image.width();
    const int h = image.height();
    int ink = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                ++ink;
    return { { QStringLiteral("valid"), true }, { QStringLiteral("width"), w },
        { QStringLiteral("height"), h },
        { QStringLiteral("topLeftRed"), isRed(image.pixelColor(w / 8, h / 8)) },
        { QStringLiteral("topRightRed"), isRed(image.pixelColor(w - 1 - w / 8, h / 8)) },
        { QStringLiteral("bottomLeftRed"), isRed(image.pixelColor(w / 8, h - 1 - h / 8)) },
        { QStringLiteral("bottomRightRed"), isRed(image.pixelColor(w - 1 - w / 8, h - 1 - h / 8)) },
        { QStringLiteral("inkPixels"), ink } };
}

} // namespace

// MaintenanceFixture (module ferrow.testing): the record fixture with the
// pictures the camera page is handed in place of a camera, and a reader of
// the pictures the camera and signature pages hand on.
class MaintenanceFixture : public RecordFixture
{
    Q_OBJECT

public:
    using RecordFixture::RecordFixture;

    // A picture of width by height, red in its top-left quarter, written in
    // the format the name's extension says ("jpg" without one); its path.
    Q_INVOKABLE QString writePicture(
        const QString &name, int width, int height, const QString &folderPath = QString()) const
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::blue);
        for (int y = 0; y < height / 2; ++y)
            for (int x = 0; x < width / 2; ++x)
                image.setPixelColor(x, y, Qt::red);
        const QString path = folderPath.isEmpty() ? tempPath(name) : folderPath + QLatin1Char('/') + name;
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        const QByteArray format = dot >= 0 ? name.mid(dot + 1).toLower().toLatin1() : QByteArray("jpg");
        return image.save(path, format.constData(), 100) ? path : QString();
    }
    // What a picture's bytes show: valid, width, height, which corners are
    // red, its format ("jpeg", "png") and the number of pixels that are not transparent.
    Q_INVOKABLE QVariantMap picture(const QByteArray &bytes) const
    {
        QByteArray copy = bytes;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        QVariantMap out = describe(QImage::fromData(bytes));
        out.insert(QStringLiteral("format"), QString::fromLatin1(QImageReader::imageFormat(&buffer)));
        return out;
    }
    // The same for a "data:image/png;base64,..." text; isPng tells whether
    // the bytes are a PNG.
    Q_INVOKABLE QVariantMap dataUrlPicture(const QString &text) const
    {
        const QString prefix = QStringLiteral("data:image/png;base64,");
        if (!text.startsWith(prefix))
            return { { QStringLiteral("valid"), false } };
        const QByteArray bytes = QByteArray::fromBase64(text.mid(prefix.size()).toLatin1());
        QVariantMap out = describe(QImage::fromData(bytes, "PNG"));
        out.insert(QStringLiteral("isPng"), bytes.startsWith("\x89PNG\r\n\x1a\n"));
        return out;
    }
    // A local file's address for an Image.
    Q_INVOKABLE QString fileUrl(const QString &path) const { return QUrl::fromLocalFile(path).toString(); }
};

class Setup : public RecordTestSetup
{
    Q_OBJECT

public:
    Setup()
        : RecordTestSetup("MaintenanceFixture", [](SessionFixture &session) {
            return std::make_unique<MaintenanceFixture>(session, QStringLiteral("MT"));
        })
    { }
};

QUICK_TEST_MAIN_WITH_SETUP(maintenance, Setup)
#include "setup.moc"
