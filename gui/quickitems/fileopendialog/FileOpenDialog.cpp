#include "FileOpenDialog.h"

#include "tools/logging/Logging.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

FileOpenDialog::FileOpenDialog(QQuickItem *parent)
    : QQuickItem(parent)
{
    setVisible(false);
}

FileOpenDialog::~FileOpenDialog()
{
    if (m_dialog) {
        m_dialog->hide();
        m_dialog->deleteLater();
    }
}

QUrl FileOpenDialog::folder() const
{
    if (m_folder.isValid())
        return m_folder;
    return QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
}

void FileOpenDialog::setFolder(const QUrl &folder)
{
    if (m_folder == folder)
        return;
    m_folder = folder;
    Q_EMIT folderChanged();
}

void FileOpenDialog::setFileName(const QString &name)
{
    if (m_fileName == name)
        return;
    m_fileName = name;
    Q_EMIT fileNameChanged();
}

void FileOpenDialog::setFileNames(const QStringList &names)
{
    if (m_fileNames == names)
        return;
    m_fileNames = names;
    Q_EMIT fileNamesChanged();
}

void FileOpenDialog::setTitle(const QString &title)
{
    if (m_title == title)
        return;
    m_title = title;
    Q_EMIT titleChanged();
}

void FileOpenDialog::setNameFilters(const QStringList &filters)
{
    if (m_nameFilters == filters)
        return;
    m_nameFilters = filters;
    Q_EMIT nameFiltersChanged();
}

void FileOpenDialog::setFileMode(uint mode)
{
    if (m_fileMode == mode)
        return;
    m_fileMode = mode;
    Q_EMIT fileModeChanged();
}

QString FileOpenDialog::absoluteName() const
{
    if (QFileInfo(m_fileName).isAbsolute())
        return m_fileName;
    return QDir(folder().toLocalFile()).absoluteFilePath(m_fileName);
}

void FileOpenDialog::open()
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
        connect(m_dialog, &QDialog::accepted, this, &FileOpenDialog::accept);
        connect(m_dialog, &QDialog::rejected, this, &FileOpenDialog::reject);
    }
    m_dialog->setFileMode(QFileDialog::FileMode(m_fileMode));
    m_dialog->setAcceptMode(QFileDialog::AcceptOpen);
    const QString path = m_fileName.isEmpty() ? folder().toLocalFile() : absoluteName();
    m_dialog->setDirectoryUrl(
        m_fileName.isEmpty() ? folder() : QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
    if (!m_fileName.isEmpty())
        m_dialog->selectUrl(QUrl::fromLocalFile(path));
    m_dialog->setWindowTitle(m_title);
    m_dialog->setNameFilters(m_nameFilters);
    m_dialog->setWindowModality(Qt::WindowModal);
    m_dialog->open();
    m_visible = true;
}

void FileOpenDialog::close()
{
    if (m_dialog)
        m_dialog->hide();
    m_visible = false;
}

void FileOpenDialog::accept()
{
    if (!m_dialog)
        return;
    m_dialog->hide();
    m_visible = false;
    const QList<QUrl> urls = m_dialog->selectedUrls();
    if (!urls.isEmpty()) {
        if (m_fileUrl != urls.first()) {
            m_fileUrl = urls.first();
            Q_EMIT fileUrlChanged();
        }
        setFileName(urls.first().toLocalFile());
        setFileNames(urlsToLocal(urls));
    }
    Q_EMIT accepted();
}

void FileOpenDialog::reject()
{
    if (m_dialog)
        m_dialog->hide();
    m_visible = false;
    Q_EMIT rejected();
}

QStringList FileOpenDialog::urlsToLocal(const QList<QUrl> &urls)
{
    QStringList paths;
    paths.reserve(urls.size());
    for (const QUrl &url : urls)
        paths.append(url.toLocalFile());
    return paths;
}
