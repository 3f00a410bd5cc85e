/*
 * Lets a page pick files or a folder: the base class's open() calls configure() before the dialog
 * shows, and after the user accepts, urlsChosen() stores the choice as local paths.
 */
#include "FileOpenDialog.h"

#include <QFileDialog>

FileOpenDialog::FileOpenDialog(QQuickItem *parent)
    : FileDialogItem(parent)
{ }

void FileOpenDialog::setFileNames(const QStringList &names)
{
    if (m_fileNames == names)
        return;
    m_fileNames = names;
    Q_EMIT fileNamesChanged();
}

void FileOpenDialog::setFileMode(uint mode)
{
    if (m_fileMode == mode)
        return;
    m_fileMode = mode;
    Q_EMIT fileModeChanged();
}

void FileOpenDialog::configure(QFileDialog &dialog)
{
    dialog.setFileMode(QFileDialog::FileMode(m_fileMode));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setDirectoryUrl(startFolder());
    // A relative name is resolved against the folder first: "a.pdf" in "/home/docs" preselects
    // "/home/docs/a.pdf". An empty name would resolve to the folder itself.
    if (!fileName().isEmpty())
        dialog.selectUrl(QUrl::fromLocalFile(absoluteName()));
}

void FileOpenDialog::urlsChosen(const QList<QUrl> &urls)
{
    setFileNames(urlsToLocal(urls));
}

QStringList FileOpenDialog::urlsToLocal(const QList<QUrl> &urls)
{
    QStringList paths;
    paths.reserve(urls.size());
    for (const QUrl &url : urls)
        paths.append(url.toLocalFile());
    return paths;
}

#include "moc_FileOpenDialog.cpp"
