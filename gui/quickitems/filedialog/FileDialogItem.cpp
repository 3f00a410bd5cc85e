#include "FileDialogItem.h"

#include "tools/logging/Logging.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QWindow>

FileDialogItem::FileDialogItem(QQuickItem *parent)
    : QQuickItem(parent)
{
    setVisible(false);
}

FileDialogItem::~FileDialogItem()
{
    if (m_dialog) {
        m_dialog->hide();
        m_dialog->deleteLater();
    }
}

QUrl FileDialogItem::folder() const
{
    if (m_folder.isValid())
        return m_folder;
    return QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
}

void FileDialogItem::setFolder(const QUrl &folder)
{
    if (m_folder == folder)
        return;
    m_folder = folder;
    Q_EMIT folderChanged();
}

void FileDialogItem::setFileName(const QString &name)
{
    if (m_fileName == name)
        return;
    m_fileName = name;
    fileNameSet(name);
    Q_EMIT fileNameChanged();
}

void FileDialogItem::setTitle(const QString &title)
{
    if (m_title == title)
        return;
    m_title = title;
    Q_EMIT titleChanged();
}

void FileDialogItem::setNameFilters(const QStringList &filters)
{
    if (m_nameFilters == filters)
        return;
    m_nameFilters = filters;
    Q_EMIT nameFiltersChanged();
}

QString FileDialogItem::absoluteName() const
{
    if (QFileInfo(m_fileName).isAbsolute())
        return m_fileName;
    return QDir(folder().toLocalFile()).absoluteFilePath(m_fileName);
}

QUrl FileDialogItem::startFolder() const
{
    return m_fileName.isEmpty() ? folder() : QUrl::fromLocalFile(QFileInfo(absoluteName()).absolutePath());
}

void FileDialogItem::open()
{
    if (m_visible)
        return;
    // The system's file dialogs are widgets: a program without a widgets
    // application object cannot show one.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        qCWarning(lcUi) << "No file dialog can be shown without a widgets application";
        return;
    }
    if (!m_dialog) {
        m_dialog = new QFileDialog();
        connect(m_dialog, &QDialog::accepted, this, &FileDialogItem::accept);
        connect(m_dialog, &QDialog::rejected, this, &FileDialogItem::reject);
    }
    // The folder proposed (the downloads folder by default) may not exist
    // yet: a choice in it must be one that can be written.
    const QString proposed = startFolder().toLocalFile();
    if (!proposed.isEmpty() && !QFileInfo::exists(proposed) && !QDir().mkpath(proposed))
        qCWarning(lcUi) << "The proposed folder could not be made:" << proposed;
    configure(*m_dialog);
    m_dialog->setWindowTitle(m_title);
    m_dialog->setNameFilters(m_nameFilters);
    m_dialog->setWindowModality(Qt::WindowModal);
    // The page's window is no widget, so it cannot be the dialog's parent;
    // it becomes the parent of the dialog's own window instead. Window
    // modality blocks exactly that window (and nothing without it).
    m_dialog->winId();
    if (QWindow *handle = m_dialog->windowHandle())
        handle->setTransientParent(window());
    m_dialog->open();
    m_visible = true;
}

void FileDialogItem::close()
{
    if (m_dialog && m_dialog->isVisible()) {
        m_dialog->hide();
        activatePage();
    }
    m_visible = false;
}

void FileDialogItem::activatePage()
{
    // The dialog was the active window: hidden, it leaves none active, and
    // the page's next click would only give its window the activation back.
    QQuickWindow *page = window();
    if (page && page->isVisible())
        page->requestActivate();
}

void FileDialogItem::closeCompleter()
{
    // The file name's completer lists its matches in a pop-up window of its
    // own, which outlives the dialog's and would take the page's next click.
    while (QWidget *popup = QApplication::activePopupWidget()) {
        if (!popup->close())
            break;
    }
}

void FileDialogItem::accept()
{
    if (!m_dialog)
        return;
    closeCompleter();
    m_dialog->hide();
    m_visible = false;
    activatePage();
    const QList<QUrl> urls = m_dialog->selectedUrls();
    if (!urls.isEmpty()) {
        if (m_fileUrl != urls.first()) {
            m_fileUrl = urls.first();
            Q_EMIT fileUrlChanged();
        }
        setFileName(urls.first().toLocalFile());
        urlsChosen(urls);
    }
    Q_EMIT accepted();
}

void FileDialogItem::reject()
{
    closeCompleter();
    if (m_dialog)
        m_dialog->hide();
    m_visible = false;
    activatePage();
    Q_EMIT rejected();
}

#include "moc_FileDialogItem.cpp"
