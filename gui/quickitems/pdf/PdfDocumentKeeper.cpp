#include "PdfDocumentKeeper.h"

#include "tools/logging/Logging.h"

#include <QDir>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>

#include <algorithm>

PdfDocumentKeeper::PdfDocumentKeeper(QQmlEngine *engine, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
{ }

PdfDocumentKeeper::~PdfDocumentKeeper()
{
    // The engine is going and its reader may still be drawing from the
    // documents here: they are left to the end of the process, not deleted.
    const QObjectList kept = children();
    for (QObject *object : kept)
        object->setParent(nullptr);
}

QObject *PdfDocumentKeeper::newDocument()
{
    if (!m_engine)
        return nullptr;
    if (!m_documentComponent) {
        m_documentComponent = new QQmlComponent(m_engine, this);
        m_documentComponent->setData("import QtQuick.Pdf\nPdfDocument {}", QUrl());
    }
    QObject *document = m_documentComponent->create();
    if (!document) {
        qCWarning(lcDocs) << "PDF view: no document:" << m_documentComponent->errorString();
        return nullptr;
    }
    document->setParent(this);
    QQmlEngine::setObjectOwnership(document, QQmlEngine::CppOwnership);
    return document;
}

namespace {

QtMessageHandler keeperPreviousHandler = nullptr;

// Qt Pdf 6.4's source setter asks its carrier file to delete itself before
// looking whether there is one; a document that has not been drawn yet has
// none, and the null receiver is reported. Nothing is lost by it, so that
// one line is kept out of the log while a source is set here.
void withoutNullCarrierLine(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message == QLatin1String("QCoreApplication::postEvent: Unexpected null receiver"))
        return;
    if (keeperPreviousHandler)
        keeperPreviousHandler(type, context, message);
}

} // namespace

void PdfDocumentKeeper::open(QObject *document, const QUrl &url)
{
    if (!document || document->parent() != this)
        return;
    keeperPreviousHandler = qInstallMessageHandler(withoutNullCarrierLine);
    document->setProperty("source", url);
    qInstallMessageHandler(keeperPreviousHandler);
    keeperPreviousHandler = nullptr;
}

void PdfDocumentKeeper::retire(QObject *document)
{
    const bool waiting = std::any_of(
        m_waiting.cbegin(), m_waiting.cend(), [document](const Waiting &entry) { return entry.document == document; });
    if (!document || document->parent() != this || waiting)
        return;
    m_waiting.append({ document, nullptr });
    Q_EMIT waitingChanged();
    // The view goes on being deleted in this turn, its page images taking
    // back their queued pages; the reader is asked after that.
    QTimer::singleShot(0, this, [this, document = QPointer<QObject>(document)] {
        if (document)
            askReader(document);
    });
}

void PdfDocumentKeeper::askReader(QObject *document)
{
    const auto entry = std::find_if(
        m_waiting.begin(), m_waiting.end(), [document](const Waiting &waiting) { return waiting.document == document; });
    if (entry == m_waiting.end())
        return;
    const QString url = m_engine ? probeUrl() : QString();
    QObject *probe = nullptr;
    if (!url.isEmpty()) {
        QQmlComponent component(m_engine);
        component.setData("import QtQuick\nImage { asynchronous: true; cache: false }", QUrl());
        probe = component.create();
        if (!probe)
            qCWarning(lcDocs) << "PDF view: no reader probe:" << component.errorString();
    }
    if (!probe) {
        qCWarning(lcDocs) << "PDF view: the reader cannot be asked; a closed document is kept";
        return;
    }
    probe->setParent(this);
    QQmlEngine::setObjectOwnership(probe, QQmlEngine::CppOwnership);
    entry->probe = probe;
    probe->setProperty("source", QUrl(url));
    const QQmlProperty status(probe, QStringLiteral("status"));
    if (status.read().toInt() != loading) {
        qCWarning(lcDocs) << "PDF view: the reader probe was not queued; a closed document is kept";
        return;
    }
    status.connectNotifySignal(this, SLOT(probeStatusChanged()));
}

void PdfDocumentKeeper::probeStatusChanged()
{
    QObject *probe = sender();
    if (probe && QQmlProperty(probe, QStringLiteral("status")).read().toInt() != loading)
        release(probe);
}

void PdfDocumentKeeper::release(QObject *probe)
{
    const auto entry = std::find_if(
        m_waiting.begin(), m_waiting.end(), [probe](const Waiting &waiting) { return waiting.probe == probe; });
    if (entry == m_waiting.end())
        return;
    if (entry->document)
        entry->document->deleteLater();
    m_waiting.erase(entry);
    probe->deleteLater();
    Q_EMIT waitingChanged();
}

QString PdfDocumentKeeper::probeUrl()
{
    if (!m_probeFile) {
        auto file = std::make_unique<QTemporaryFile>(QDir::temp().filePath(QStringLiteral("ferrow-probe-XXXXXX.png")));
        QImage pixel(1, 1, QImage::Format_RGB32);
        pixel.fill(Qt::white);
        if (!file->open() || !pixel.save(file.get(), "PNG"))
            return {};
        file->close();
        m_probeFile = std::move(file);
    }
    return QUrl::fromLocalFile(m_probeFile->fileName()).toString();
}

#include "moc_PdfDocumentKeeper.cpp"
