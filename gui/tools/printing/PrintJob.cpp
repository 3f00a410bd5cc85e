#include "PrintJob.h"

#include <QImage>
#include <QPainter>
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
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution());
    const double printerDotsPerPoint = printer.resolution() / 72.0;
    const double renderDotsPerPoint = qMin(printer.resolution(), maximumRenderDpi) / 72.0;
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
            qMin(area.width() / (points.width() * printerDotsPerPoint),
                area.height() / (points.height() * printerDotsPerPoint)));
        const QSizeF drawn = points * printerDotsPerPoint * fit;
        const QRectF target(
            QPointF((area.width() - drawn.width()) / 2, (area.height() - drawn.height()) / 2), drawn);
        const QImage image = m_document.render(page, (points * renderDotsPerPoint * fit).toSize());
        if (image.isNull()) {
            painter.end();
            return false;
        }
        painter.drawImage(target, image);
    }
    return painter.end();
}
