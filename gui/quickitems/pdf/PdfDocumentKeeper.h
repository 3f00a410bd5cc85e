#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>

class QQmlComponent;
class QQmlEngine;
class QTemporaryFile;
class QUrl;

// Owns the documents of the PDF views and keeps a document that a view no
// longer shows (the view closed, or moved on to the next file) until the
// engine's image reader is done with it. Qt Pdf 6.4 draws a
// view's pages on that reader thread straight from the view's document, and
// a page image going away does not stop a page already drawing: a document
// deleted with its view left the reader in freed memory. Made here, in a
// context of its own, a document can also be deleted apart from its view
// (one declared in the view could not: Qt 6.4 then crashed in its QML
// bookkeeping). Once the view's page images are gone (they take back what
// they had queued), a one-pixel picture is asked of the same reader. The
// reader does one job at a time, so the picture comes back only after the
// page it was drawing, and the document is deleted then. One keeper per
// engine: what is still here when the engine goes is left alone, never
// deleted under the reader.
class PdfDocumentKeeper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int waiting READ waiting NOTIFY waitingChanged)

public:
    explicit PdfDocumentKeeper(QQmlEngine *engine, QObject *parent = nullptr);
    ~PdfDocumentKeeper() override;

    // A new PdfDocument for a view, owned by the keeper; null when none
    // can be made.
    Q_INVOKABLE QObject *newDocument();
    // Loads the file at url into a document of the keeper's.
    Q_INVOKABLE void open(QObject *document, const QUrl &url);
    // The document's view goes or shows another document: the document is
    // deleted once the reader is done with it.
    Q_INVOKABLE void retire(QObject *document);
    // Documents kept for the reader.
    int waiting() const { return int(m_waiting.size()); }

Q_SIGNALS:
    void waitingChanged();

private Q_SLOTS:
    void probeStatusChanged();

private:
    struct Waiting
    {
        QPointer<QObject> document;
        QPointer<QObject> probe;
    };

    void askReader(QObject *document);
    void release(QObject *probe);
    QString probeUrl();

    // Image.Loading: the picture is queued with the reader.
    static constexpr int loading = 2;

    QPointer<QQmlEngine> m_engine;
    QQmlComponent *m_documentComponent = nullptr;
    QList<Waiting> m_waiting;
    std::unique_ptr<QTemporaryFile> m_probeFile;
};
