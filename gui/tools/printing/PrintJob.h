#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QObject>
#include <QPdfDocument>

class QPrinter;

// One document of PrintEngine: the PDF bytes loaded with Qt Pdf and painted
// page by page onto the printer the user chose.
class PrintJob : public QObject
{
    Q_OBJECT

public:
    // Pages are drawn at the printer's resolution in bands of at most this
    // many pixels, so that a page at 1200 dpi never needs one huge image.
    static constexpr qint64 bandPixels = 4 * 1024 * 1024;

    PrintJob(uint taskId, QObject *parent);

    uint taskId() const { return m_taskId; }
    // Starts loading; loaded() or failed() follows, possibly at once.
    void load(const QByteArray &pdf);
    // The pages the printer's range asks for, all when it asks for none.
    bool printTo(QPrinter &printer);

    bool dialogShown = false;

Q_SIGNALS:
    void loaded();
    void failed();

private:
    void onStatusChanged(QPdfDocument::Status status);

    uint m_taskId;
    QByteArray m_pdf;
    QBuffer m_buffer;
    QPdfDocument m_document;
    bool m_reported = false;
};
