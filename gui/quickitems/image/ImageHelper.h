#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QQmlEngine;
class QJSEngine;

// Two stateless operations on encoded photos: a thumbnail and a turn. Each
// QML engine gets an object of its own; models call the static forms.
class ImageHelper : public QObject
{
    Q_OBJECT

public:
    explicit ImageHelper(QObject *parent = nullptr);

    static ImageHelper *create(QQmlEngine *engine, QJSEngine *);

    // The picture fitted into a square of thumbSize (up or down) as PNG;
    // empty for empty or undecodable bytes.
    Q_INVOKABLE static QByteArray makeThumb(const QByteArray &photo, int thumbSize = 100);
    // The picture turned by whole degrees and encoded in the named format at
    // quality 100; the photo unchanged for a turn of 0 or on any failure.
    Q_INVOKABLE static QByteArray rotateImage(const QByteArray &photo, const QString &format, int rotation);
};
