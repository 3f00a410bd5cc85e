#include "PrintJob.h"

#include <QImage>
#include <QPainter>
#include <QPdfDocumentRenderOptions>
#include <QPrinter>

PrintJob::PrintJob(uint taskId, QObject *parent)
    : QObject(parent)
    , m_taskId(taskId)
{
    connect(&m_document, &QPdfDocument::statusChanged, this, &PrintJob::onStatusChanged);
}

void PrintJob::load(const QByteArray &pdf)
{
    m_pdf = pdf;
    m_buffer.setData(m_pdf);
    if (!m_buffer.open(QIODevice::ReadOnly)) {
        onStatusChanged(QPdfDocument::Status::Error);
        return;
    }
    m_document.load(&m_buffer);
    onStatusChanged(m_document.status());
}

void PrintJob::onStatusChanged(QPdfDocument::Status status)
{
    if (m_reported)
        return;
    if (status == QPdfDocument::Status::Ready && m_document.pageCount() > 0) {
        m_reported = true;
        Q_EMIT loaded();
    } else if (status == QPdfDocument::Status::Error || status == QPdfDocument::Status::Ready) {
        m_reported = true;
        Q_EMIT failed();
    }
}

bool PrintJob::printTo(QPrinter &printer)
{
    const int pageCount = m_document.pageCount();
    int first = 0;
    int last = pageCount - 1;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = printer.fromPage() - 1;
        last = qMin(last, printer.toPage() > 0 ? printer.toPage() - 1 : last);
    }
    if (first > last)
        return false;

    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution());
    const double dotsPerPoint = printer.resolution() / 72.0;
    for (int page = first; page <= last; ++page) {
        if (page > first && !printer.newPage()) {
            painter.end();
            return false;
        }
        const QSizeF points = m_document.pagePointSize(page);
        if (points.isEmpty())
            continue;
        // Shrunk to the paintable area when larger, centred on it.
        const double fit = qMin(1.0,
            qMin(area.width() / (points.width() * dotsPerPoint),
                area.height() / (points.height() * dotsPerPoint)));
        const QSize size = (points * dotsPerPoint * fit).toSize();
        const QPoint origin((int(area.width()) - size.width()) / 2, (int(area.height()) - size.height()) / 2);
        const int bandHeight = int(qMax<qint64>(1, bandPixels / qMax(1, size.width())));
        for (int y = 0; y < size.height(); y += bandHeight) {
            const int height = qMin(bandHeight, size.height() - y);
            QPdfDocumentRenderOptions options;
            options.setScaledSize(size);
            options.setScaledClipRect(QRect(0, y, size.width(), height));
            const QImage band = m_document.render(page, QSize(size.width(), height), options);
            if (band.isNull()) {
                painter.end();
                return false;
            }
            painter.drawImage(origin + QPoint(0, y), band);
        }
    }
    return painter.end();
}

#include "moc_PrintJob.cpp"
