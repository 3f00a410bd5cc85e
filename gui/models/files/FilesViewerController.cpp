/*
 * Shows one item of a list at a time and uploads an edited version of it. The owner sets the path,
 * the ids and the index first, then calls viewFile(); stepping moves the index and goes through
 * the same method. Content reaches the viewer through showFile(), while updateButtons() tells it
 * to read the arrow states again. A running number ties each answer to the latest view, so late
 * answers are dropped.
 */
#include "FilesViewerController.h"

#include "tools/db/ForeignKey.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"

FilesViewerController::FilesViewerController(QObject *parent)
    : QObject(parent)
{ }

bool FilesViewerController::showButtons() const
{
    return m_idList.size() >= 2;
}

bool FilesViewerController::showNextButton() const
{
    // With three ids the last index is 2: at 2 the arrow is hidden, at 0 and 1 it is offered.
    return m_idList.size() - 1 != m_currentIndex;
}

bool FilesViewerController::showPrevButton() const
{
    return m_currentIndex > 0;
}

void FilesViewerController::moveNext()
{
    if (m_currentIndex + 1 >= m_idList.size())
        return;
    ++m_currentIndex;
    viewFile();
}

void FilesViewerController::movePrev()
{
    if (m_currentIndex == 0)
        return;
    --m_currentIndex;
    viewFile();
}

void FilesViewerController::viewFile()
{
    // The setters don't check the index, so it is checked here. With an empty list nothing is
    // requested and only the buttons are refreshed.
    if (m_currentIndex < 0 || m_currentIndex >= m_idList.size()) {
        Q_EMIT updateButtons();
        return;
    }
    const QString id = m_idList.at(m_currentIndex);
    const QString path = itemPath(id, m_isPhoto ? QStringLiteral("photo") : QStringLiteral("file"));
    if (path.isEmpty()) {
        Q_EMIT updateButtons();
        return;
    }
    // Counted up only once a request is certain to follow. The handler keeps its own copy and
    // compares it with the member when the answer comes.
    const quint64 number = ++m_viewNumber;
    // Copied because isPhoto may be set anew before the answer arrives.
    const bool photo = m_isPhoto;
    auto *request = new HttpRequest();
    request->setAutoDelete(true);
    connect(request, &HttpRequest::finished, this, [this, number, photo](const HttpResult &result) {
        if (number != m_viewNumber)
            return; // the user has stepped on: a later request shows its item
        if (!result.errorText.isEmpty()) {
            Q_EMIT error(result.errorText);
            return;
        }
        Q_EMIT showFile(photo ? QString() : result.file.fileName, result.file.content);
    });
    request->getMedia(path, true);
    Q_EMIT updateButtons();
}

void FilesViewerController::viewFile(const QByteArray &fileData, const QString &fileName)
{
    ++m_viewNumber; // what an earlier request brings is no longer on show
    if (!fileData.isEmpty())
        Q_EMIT showFile(fileName, fileData);
    Q_EMIT updateButtons();
}

void FilesViewerController::updateFile(const QByteArray &fileData, const QString &fileName)
{
    // The index is kept for updated(), as the user may step on while the upload runs.
    const int index = m_currentIndex;
    // An index outside the list gives an empty id. itemPath() accepts that when there is no list
    // and uses the path itself; with a list it reports an error and nothing is sent.
    const QString id = index >= 0 && index < m_idList.size() ? m_idList.at(index) : QString();
    const QString path = itemPath(id);
    if (path.isEmpty())
        return;
    auto *request = new HttpRequest();
    request->setAutoDelete(true);
    connect(request, &HttpRequest::finished, this, [this, index](const HttpResult &result) {
        // Success is status 0 without an error text; any other result is reported as a failure.
        if (result.status == 0 && result.errorText.isEmpty()) {
            Q_EMIT updated(index);
            return;
        }
        // A refusal without a text of its own still names what failed.
        Q_EMIT error(result.errorText.isEmpty()
                ? tr("The edited file could not be saved (error %1).").arg(result.status)
                : result.errorText);
    });
    // The service reads the part's name in this form ("g_." and the name).
    request->multipart(path,
        { { QStringLiteral("g_.") + fileName, fileData } }, HttpParams(), false, QStringLiteral("file"));
}

QString FilesViewerController::itemPath(const QString &id, const QString &tail)
{
    // Without a list the path is the item itself (a driver's one photo).
    if (m_idList.isEmpty() && id.isEmpty())
        return tail.isEmpty() ? m_path + QLatin1Char('/') : m_path + QLatin1Char('/') + tail;
    if (!DB::ForeignKey(id).isValid()) {
        Q_EMIT error(tr("No file is chosen."));
        return QString();
    }
    const QString path = HttpPath::of(m_path, id);
    return tail.isEmpty() ? path : path + QLatin1Char('/') + tail;
}

#include "moc_FilesViewerController.cpp"
