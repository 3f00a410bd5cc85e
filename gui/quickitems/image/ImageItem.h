#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QRect>

// A painted item that shows an image handed over as bytes (an image file, or
// "data:image/png;base64," and the Base64 form of one) and edits it in
// memory: zoom, rotation, grey scale, brightness and contrast act on the
// picture on show; crop and a square brush change the picture itself, and
// toByteArray() gives the edited picture back in the format of the source.
//
// The picture is fitted, proportions kept, into a box: 100 x 100 with
// usePredefinedSize, else the picture's own size capped at maxWidth x
// maxHeight; the box is multiplied by scale. The item's implicit size is the
// size of the picture on show. Its rotation and scale act on the picture,
// not on the item's transform.
class ImageItem : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QObject *bindingTarget READ bindingTarget WRITE setBindingTarget NOTIFY bindintTargetChanged)
    Q_PROPERTY(QImage image READ image WRITE setImage NOTIFY imageChanged)
    Q_PROPERTY(QByteArray imageSource READ imageSource WRITE setImageSource NOTIFY imageSourceChanged)
    Q_PROPERTY(double scale READ imageScale WRITE setImageScale NOTIFY scaleChanged)
    Q_PROPERTY(int maxHeight READ maxHeight WRITE setMaxHeight NOTIFY maxSizeChanged)
    Q_PROPERTY(int maxWidth READ maxWidth WRITE setMaxWidth NOTIFY maxSizeChanged)
    Q_PROPERTY(int rotation READ imageRotation WRITE setImageRotation NOTIFY rotationChanged)
    Q_PROPERTY(int brightness READ brightness WRITE setBrightness NOTIFY brightnessChanged)
    Q_PROPERTY(int contrast READ contrast WRITE setContrast NOTIFY contrastChanged)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment NOTIFY alignmentChanged)
    Q_PROPERTY(bool usePredefinedSize READ usePredefinedSize WRITE setUsePredefinedSize)
    Q_PROPERTY(bool readOnly READ readOnly WRITE setReadOnly NOTIFY readOnlyChanged)
    Q_PROPERTY(bool grayscale READ grayscale WRITE setGrayscale NOTIFY grayscaleChanged)

public:
    static constexpr int predefinedSize = 100;
    // Brightness and contrast are held to this range either way.
    static constexpr int adjustmentLimit = 255;

    explicit ImageItem(QQuickItem *parent = nullptr);

    QObject *bindingTarget() const { return m_bindingTarget; }
    void setBindingTarget(QObject *target);
    QImage image() const { return m_displayed; }
    void setImage(const QImage &image);
    QByteArray imageSource() const { return m_source; }
    void setImageSource(const QByteArray &source);
    double imageScale() const { return m_scale; }
    void setImageScale(double scale);
    int maxWidth() const { return m_maxWidth; }
    void setMaxWidth(int width);
    int maxHeight() const { return m_maxHeight; }
    void setMaxHeight(int height);
    int imageRotation() const { return m_rotation; }
    void setImageRotation(int rotation);
    int brightness() const { return m_brightness; }
    void setBrightness(int brightness);
    int contrast() const { return m_contrast; }
    void setContrast(int contrast);
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);
    bool usePredefinedSize() const { return m_usePredefinedSize; }
    void setUsePredefinedSize(bool use);
    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly);
    bool grayscale() const { return m_grayscale; }
    void setGrayscale(bool grayscale);

    // Starts a new brush stroke.
    Q_INVOKABLE void startErase();
    // Paints the brush (a square of brushSize) at x, y of the picture on show
    // and along the way from the stroke's last point.
    Q_INVOKABLE void erase(int x, int y, int brushSize, const QColor &color);
    // Keeps the part of the picture on show inside rect (picture coordinates).
    Q_INVOKABLE void cropByArea(const QRect &rect);
    // Back to the loaded picture and the rotation of saveState(), no edits.
    Q_INVOKABLE void restoreImage();
    Q_INVOKABLE void saveState();
    // The edited picture becomes the loaded one.
    Q_INVOKABLE void applyChanges();
    // The edited picture encoded in the format of the source; empty when no
    // image writer serves that format.
    Q_INVOKABLE QByteArray toByteArray() const;
    // Whether toByteArray() gives bytes: a picture in a format Qt writes.
    Q_INVOKABLE bool canEncode() const;
    // That format's name in lower case ("jpeg", "png", "tiff"), or
    // "undefined".
    Q_INVOKABLE QString format() const;

    void paint(QPainter *painter) override;

    // The stroke so far, in picture coordinates.
    QList<QPointF> strokePoints() const { return m_stroke; }
    // The full-size edited picture: the working (or loaded) picture with
    // grey scale, brightness and contrast.
    QImage editedImage() const;

    // The picture the bytes decode to; a null image for bytes that are none.
    static QImage decode(const QByteArray &source);
    static QByteArray fromBase64(const QByteArray &data);
    static QByteArray base64Image(const QByteArray &data);
    // Brightness, then contrast, on every pixel; the pixels end opaque.
    static void applyAdjustments(QImage &image, int brightness, int contrast);

Q_SIGNALS:
    void bindintTargetChanged();
    void imageChanged();
    void imageSourceChanged();
    void scaleChanged();
    void sizeChanged();
    void maxSizeChanged();
    void rotationChanged();
    void brightnessChanged();
    void contrastChanged();
    void alignmentChanged();
    void readOnlyChanged();
    void grayscaleChanged();
    void painted();

private:
    void refreshImage(Qt::TransformationMode mode);
    const QImage &base() const { return m_working.isNull() ? m_loaded : m_working; }

    QPointer<QObject> m_bindingTarget;
    QByteArray m_source;
    QImage m_loaded;
    QImage m_working;
    QImage m_displayed;
    QRect m_cropArea;
    QList<QPointF> m_stroke;
    double m_scale = 1.0;
    int m_maxWidth = 800;
    int m_maxHeight = 600;
    int m_rotation = 0;
    int m_savedRotation = 0;
    int m_brightness = 0;
    int m_contrast = 0;
    Qt::Alignment m_alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    bool m_usePredefinedSize = true;
    bool m_readOnly = false;
    bool m_grayscale = false;
};
