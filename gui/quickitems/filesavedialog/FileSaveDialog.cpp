#include "FileSaveDialog.h"

#include "tools/files/FileHelper.h"
#include "tools/logging/Logging.h"

#include <algorithm>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QStandardPaths>

FileSaveDialog::FileSaveDialog(QQuickItem *parent)
    : QQuickItem(parent)
{
    setVisible(false);
}

FileSaveDialog::~FileSaveDialog()
{
    delete m_dialog;
}

QUrl FileSaveDialog::folder() const
{
    if (m_folder.isValid())
        return m_folder;
    return QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
}

void FileSaveDialog::setFolder(const QUrl &folder)
{
    if (m_folder == folder)
        return;
    m_folder = folder;
    Q_EMIT folderChanged();
}

void FileSaveDialog::setFileName(const QString &name)
{
    if (m_fileName == name)
        return;
    m_fileName = name;
    const QString suffix = QFileInfo(name).suffix();
    if (!suffix.isEmpty())
        setNameFilters({ QStringLiteral("File (*.%1)").arg(suffix) });
    Q_EMIT fileNameChanged();
}

void FileSaveDialog::setTitle(const QString &title)
{
    if (m_title == title)
        return;
    m_title = title;
    Q_EMIT titleChanged();
}

void FileSaveDialog::setNameFilters(const QStringList &filters)
{
    if (m_nameFilters == filters)
        return;
    m_nameFilters = filters;
    Q_EMIT nameFiltersChanged();
}

QString FileSaveDialog::absoluteName() const
{
    if (QFileInfo(m_fileName).isAbsolute())
        return m_fileName;
    return QDir(folder().toLocalFile()).absoluteFilePath(m_fileName);
}

void FileSaveDialog::open()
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
        connect(m_dialog, &QDialog::accepted, this, &FileSaveDialog::accept);
        connect(m_dialog, &QDialog::rejected, this, &FileSaveDialog::reject);
    }
    if (m_selectFolder) {
        m_dialog->setFileMode(QFileDialog::Directory);
        m_dialog->setOption(QFileDialog::ShowDirsOnly, true);
        m_dialog->setDirectoryUrl(m_fileName.isEmpty() ? folder() : QUrl::fromLocalFile(absoluteName()));
    } else {
        m_dialog->setFileMode(QFileDialog::AnyFile);
        m_dialog->setAcceptMode(QFileDialog::AcceptSave);
        const QString path = m_fileName.isEmpty() ? folder().toLocalFile() : absoluteName();
        m_dialog->setDirectoryUrl(
            m_fileName.isEmpty() ? folder() : QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
        m_dialog->selectUrl(QUrl::fromLocalFile(path));
        m_dialog->setDefaultSuffix(QFileInfo(m_fileName).suffix());
    }
    m_dialog->setWindowTitle(m_title);
    m_dialog->setNameFilters(m_nameFilters);
    m_dialog->setWindowModality(Qt::WindowModal);
    m_dialog->open();
    m_visible = true;
}

void FileSaveDialog::close()
{
    if (m_dialog)
        m_dialog->hide();
    m_visible = false;
}

void FileSaveDialog::accept()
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
    }
    Q_EMIT accepted();
}

void FileSaveDialog::reject()
{
    if (m_dialog)
        m_dialog->hide();
    m_visible = false;
    Q_EMIT rejected();
}

QString FileSaveDialog::getValidPath(const QString &folder, const QString &fileName)
{
    static const QRegularExpression refused(
        QStringLiteral("[%1]").arg(QRegularExpression::escape(QStringLiteral("\\/:;*?\"<>|"))));
    // A proposed name (from a record, the service) stays inside the folder.
    const QString name = FileHelper::safeFileName(QString(fileName).remove(refused));
    const QString start = QDir(folder).absolutePath() + QLatin1Char('/');
    const QFileInfo info(name);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    const QString base = name.left(name.size() - suffix.size());
    // The whole path stays within the longest one every file system takes;
    // only the name's base is shortened, never the folder or the suffix.
    constexpr qsizetype longest = 259;
    const auto fitted = [&](const QString &tail) {
        const qsizetype room = std::max<qsizetype>(longest - start.size() - tail.size(), 1);
        return start + base.left(room) + tail;
    };
    QString path = fitted(suffix);
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = fitted(QStringLiteral(" (%1)").arg(n) + suffix);
    return path;
}
