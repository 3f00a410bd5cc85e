#include "quickitems/image/ImageHelper.h"
#include "quickitems/image/ImageItem.h"

#include <QBuffer>
#include <QImageReader>
#include <QSignalSpy>
#include <QTest>

namespace {

QByteArray encode(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QImage solid(int width, int height, QColor color)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

QString readerFormat(const QByteArray &bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return QString::fromLatin1(QImageReader::imageFormat(&buffer));
}

} // namespace

// The image item: how it fits a picture, its adjustments, crop, brush,
// restore and the bytes it gives back.
class TestImageItem : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fitsIntoItsBox_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<bool>("predefined");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("rotation");
        QTest::addColumn<QSize>("shown");
        QTest::newRow("large into 800x600") << QSize(1600, 1200) << false << 1.0 << 0 << QSize(800, 600);
        QTest::newRow("3000x2000 into 800x533") << QSize(3000, 2000) << false << 1.0 << 0 << QSize(800, 533);
        QTest::newRow("small stays") << QSize(320, 200) << false << 1.0 << 0 << QSize(320, 200);
        QTest::newRow("thumbnail grows") << QSize(50, 50) << true << 1.0 << 0 << QSize(100, 100);
        QTest::newRow("zoom doubles the box") << QSize(1600, 1200) << false << 2.0 << 0 << QSize(1600, 1200);
        QTest::newRow("turn swaps the sides") << QSize(1600, 1200) << false << 1.0 << 90 << QSize(600, 800);
    }

    void fitsIntoItsBox()
    {
        QFETCH(QSize, source);
        QFETCH(bool, predefined);
        QFETCH(double, scale);
        QFETCH(int, rotation);
        QFETCH(QSize, shown);
        ImageItem item;
        item.setUsePredefinedSize(predefined);
        item.setImageScale(scale);
        QSignalSpy sized(&item, &ImageItem::sizeChanged);
        item.setImageSource(encode(solid(source.width(), source.height(), Qt::red), "PNG"));
        item.setImageRotation(rotation);
        QCOMPARE(item.image().size(), shown);
        QCOMPARE(QSizeF(item.implicitWidth(), item.implicitHeight()), QSizeF(shown));
        QVERIFY(sized.size() >= 1);
    }

    void adjustments_data()
    {
        QTest::addColumn<int>("brightness");
        QTest::addColumn<int>("contrast");
        QTest::addColumn<QColor>("source");
        QTest::addColumn<QColor>("shown");
        QTest::newRow("none keeps alpha") << 0 << 0 << QColor(10, 20, 30, 100) << QColor(10, 20, 30, 100);
        QTest::newRow("brightness 300 white") << 300 << 0 << QColor(10, 20, 30, 0) << QColor(255, 255, 255);
        QTest::newRow("brightness -255 black") << -255 << 0 << QColor(200, 100, 50) << QColor(0, 0, 0);
        QTest::newRow("brightness 20") << 20 << 0 << QColor(200, 100, 50) << QColor(220, 120, 70);
        // F = 129.5 at 255: everything but 128 goes to an end.
        QTest::newRow("contrast 255") << 0 << 255 << QColor(129, 127, 128) << QColor(255, 0, 128);
        // Beyond 255 the contrast is held to 255, never a division by zero.
        QTest::newRow("contrast 400 held") << 0 << 400 << QColor(129, 127, 128) << QColor(255, 0, 128);
    }

    void adjustments()
    {
        QFETCH(int, brightness);
        QFETCH(int, contrast);
        QFETCH(QColor, source);
        QFETCH(QColor, shown);
        ImageItem item;
        item.setUsePredefinedSize(false);
        item.setImageSource(encode(solid(4, 4, source), "PNG"));
        item.setBrightness(brightness);
        item.setContrast(contrast);
        QCOMPARE(item.contrast(), qBound(-255, contrast, 255));
        QCOMPARE(item.image().pixelColor(1, 1), shown);
    }

    void strokeFillsTheWay()
    {
        ImageItem item;
        item.setUsePredefinedSize(false);
        item.setImageSource(encode(solid(100, 50, Qt::white), "PNG"));
        item.startErase();
        item.erase(10, 10, 10, Qt::black);
        item.erase(40, 10, 10, Qt::black);
        const QList<QPointF> points { { 10, 10 }, { 20, 10 }, { 30, 10 }, { 40, 10 } };
        QCOMPARE(item.strokePoints(), points);
        item.erase(40, 10, 10, Qt::black);
        QCOMPARE(item.strokePoints(), points);
        const QImage shown = item.image();
        QCOMPARE(shown.pixelColor(5, 5), QColor(Qt::black));
        QCOMPARE(shown.pixelColor(44, 14), QColor(Qt::black));
        QCOMPARE(shown.pixelColor(4, 4), QColor(Qt::white));
        QCOMPARE(shown.pixelColor(45, 10), QColor(Qt::white));
    }

    void brushBelowOnePixelEnds()
    {
        ImageItem item;
        item.setUsePredefinedSize(false);
        item.setImageSource(encode(solid(20, 20, Qt::white), "PNG"));
        item.startErase();
        item.erase(0, 0, 0, Qt::black);
        item.erase(10, 0, 0, Qt::black);
        QCOMPARE(item.strokePoints().size(), 11);
    }

    void cropMapsOntoTheZoomedPicture()
    {
        ImageItem item;
        item.setUsePredefinedSize(false);
        QImage picture = solid(200, 100, Qt::white);
        picture.setPixelColor(199, 99, Qt::red);
        item.setImageSource(encode(picture, "PNG"));
        item.setMaxWidth(100);
        item.setMaxHeight(50);
        QCOMPARE(item.image().size(), QSize(100, 50));
        // The whole picture on show, twice as wide underneath: all of it kept.
        item.cropByArea(QRect(0, 0, 100, 50));
        QCOMPARE(item.editedImage().size(), QSize(200, 100));
        QCOMPARE(item.editedImage().pixelColor(199, 99), QColor(Qt::red));
    }

    void restoreUndoesTheEdits()
    {
        ImageItem item;
        item.setUsePredefinedSize(false);
        item.setImageSource(encode(solid(80, 40, Qt::blue), "PNG"));
        item.setImageRotation(90);
        item.saveState();
        item.setBrightness(40);
        item.cropByArea(QRect(0, 0, 20, 20));
        QCOMPARE(item.imageRotation(), 0);
        QSignalSpy turned(&item, &ImageItem::rotationChanged);
        item.restoreImage();
        QCOMPARE(item.imageRotation(), 90);
        QCOMPARE(turned.size(), 1);
        QCOMPARE(item.brightness(), 0);
        QCOMPARE(item.image().size(), QSize(40, 80));
        item.restoreImage();
        QCOMPARE(turned.size(), 1); // no change, no signal
    }

    void givesBytesInTheSourceFormat_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QString>("name");
        QTest::newRow("png") << QByteArray("PNG") << QStringLiteral("png");
        QTest::newRow("jpeg") << QByteArray("JPEG") << QStringLiteral("jpeg");
        QTest::newRow("bmp") << QByteArray("BMP") << QStringLiteral("bmp");
        QTest::newRow("tiff stays tiff") << QByteArray("TIFF") << QStringLiteral("tiff");
    }

    void givesBytesInTheSourceFormat()
    {
        QFETCH(QByteArray, format);
        QFETCH(QString, name);
        ImageItem item;
        item.setUsePredefinedSize(false);
        item.setImageSource(encode(solid(60, 30, Qt::green), format.constData()));
        item.cropByArea(QRect(0, 0, 30, 30));
        QCOMPARE(item.format(), name);
        const QByteArray bytes = item.toByteArray();
        QCOMPARE(readerFormat(bytes), name);
        QCOMPARE(QImage::fromData(bytes).size(), QSize(30, 30));
    }

    void noBytesForWhatIsNoImage()
    {
        ImageItem item;
        QSignalSpy changed(&item, &ImageItem::imageChanged);
        item.setImageSource(QByteArray("%PDF-1.4\n%%EOF"));
        QCOMPARE(changed.size(), 0);
        QVERIFY(item.toByteArray().isEmpty());
        QCOMPARE(item.format(), QStringLiteral("undefined"));
    }

    void applyChangesKeepsTheEditedPicture()
    {
        ImageItem item;
        item.setUsePredefinedSize(false);
        item.setImageSource(encode(solid(10, 10, QColor(100, 100, 100)), "PNG"));
        item.setBrightness(50);
        item.applyChanges();
        item.restoreImage();
        QCOMPARE(item.brightness(), 0);
        QCOMPARE(item.image().pixelColor(2, 2), QColor(150, 150, 150));
    }

    void thumbnails_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<int>("box");
        QTest::addColumn<QSize>("thumb");
        QTest::newRow("300x150 in 100") << QSize(300, 150) << 100 << QSize(100, 50);
        QTest::newRow("small grows") << QSize(40, 80) << 100 << QSize(50, 100);
        QTest::newRow("200 box") << QSize(1000, 500) << 200 << QSize(200, 100);
    }

    void thumbnails()
    {
        QFETCH(QSize, source);
        QFETCH(int, box);
        QFETCH(QSize, thumb);
        const QByteArray bytes
            = ImageHelper::makeThumb(encode(solid(source.width(), source.height(), Qt::blue), "JPEG"), box);
        QCOMPARE(readerFormat(bytes), QStringLiteral("png"));
        QCOMPARE(QImage::fromData(bytes).size(), thumb);
        QVERIFY(ImageHelper::makeThumb(QByteArray()).isEmpty());
        QVERIFY(ImageHelper::makeThumb(QByteArray("not a picture")).isEmpty());
    }

    void rotations()
    {
        const QByteArray photo = encode(solid(60, 20, Qt::red), "PNG");
        QCOMPARE(ImageHelper::rotateImage(photo, QStringLiteral("png"), 0), photo);
        const QByteArray turned = ImageHelper::rotateImage(photo, QStringLiteral("png"), 90);
        QCOMPARE(QImage::fromData(turned).size(), QSize(20, 60));
        const QByteArray junk("not a picture");
        QCOMPARE(ImageHelper::rotateImage(junk, QStringLiteral("png"), 90), junk);
        QCOMPARE(ImageHelper::rotateImage(photo, QStringLiteral("nosuchformat"), 90), photo);
    }

    void base64Forms()
    {
        const QByteArray bytes("\x89PNG raw", 8);
        QCOMPARE(ImageItem::fromBase64(ImageItem::base64Image(bytes)), bytes);
        QCOMPARE(ImageItem::fromBase64(bytes.toBase64()), bytes);
    }
};

QTEST_MAIN(TestImageItem)
#include "tst_imageitem.moc"
