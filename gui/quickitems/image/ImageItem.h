#pragma once

#include <QByteArray>
#include <QImage>
#include <QQuickPaintedItem>

// A painted item that shows an image handed over as bytes: the bytes of an
// image file, or a text beginning "data:image/png;base64," followed by the
// Base64 form of one. Without usePredefinedSize the picture is scaled,
// keeping its proportions, to fit within maxWidth x maxHeight, and that
// scaled size becomes the item's implicit size; with it, the picture is
// fitted into the item's own size.
class ImageItem : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QByteArray imageSource READ imageSource WRITE setImageSource NOTIFY imageSourceChanged)
    Q_PROPERTY(int maxWidth READ maxWidth WRITE setMaxWidth NOTIFY maxWidthChanged)
    Q_PROPERTY(int maxHeight READ maxHeight WRITE setMaxHeight NOTIFY maxHeightChanged)
    Q_PROPERTY(bool usePredefinedSize READ usePredefinedSize WRITE setUsePredefinedSize NOTIFY
            usePredefinedSizeChanged)

public:
    explicit ImageItem(QQuickItem *parent = nullptr);

    QByteArray imageSource() const { return m_source; }
    void setImageSource(const QByteArray &source);
    int maxWidth() const { return m_maxWidth; }
    void setMaxWidth(int width);
    int maxHeight() const { return m_maxHeight; }
    void setMaxHeight(int height);
    bool usePredefinedSize() const { return m_usePredefinedSize; }
    void setUsePredefinedSize(bool use);

    void paint(QPainter *painter) override;

    // The picture the bytes decode to; a null image for bytes that are none.
    static QImage decode(const QByteArray &source);

Q_SIGNALS:
    void imageSourceChanged();
    void maxWidthChanged();
    void maxHeightChanged();
    void usePredefinedSizeChanged();
    void painted();

private:
    void updateImplicitSize();

    QByteArray m_source;
    QImage m_image;
    int m_maxWidth = 0;
    int m_maxHeight = 0;
    bool m_usePredefinedSize = true;
};
