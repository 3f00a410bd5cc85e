#include "FileSaveDialog.h"

#include "tools/files/FileHelper.h"

#include <algorithm>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

FileSaveDialog::FileSaveDialog(QQuickItem *parent)
    : FileDialogItem(parent)
{ }

void FileSaveDialog::fileNameSet(const QString &name)
{
    const QString suffix = QFileInfo(name).suffix();
    if (!suffix.isEmpty())
        setNameFilters({ QStringLiteral("File (*.%1)").arg(suffix) });
}

void FileSaveDialog::configure(QFileDialog &dialog)
{
    if (m_selectFolder) {
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly, true);
        dialog.setDirectoryUrl(fileName().isEmpty() ? folder() : QUrl::fromLocalFile(absoluteName()));
        return;
    }
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDirectoryUrl(startFolder());
    // A name proposed without a suffix takes the one of the first filter:
    // "Settlement" under "PDF Files (*.pdf)" is saved as "Settlement.pdf".
    QString suffix = QFileInfo(fileName()).suffix();
    if (suffix.isEmpty())
        suffix = filterSuffix();
    QString proposed = fileName().isEmpty() ? QString() : absoluteName();
    if (!proposed.isEmpty() && QFileInfo(proposed).suffix().isEmpty() && !suffix.isEmpty())
        proposed += QLatin1Char('.') + suffix;
    dialog.selectUrl(QUrl::fromLocalFile(proposed.isEmpty() ? folder().toLocalFile() : proposed));
    dialog.setDefaultSuffix(suffix);
}

QString FileSaveDialog::filterSuffix() const
{
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    const QStringList filters = nameFilters();
    const QRegularExpressionMatch found
        = filters.isEmpty() ? QRegularExpressionMatch() : pattern.match(filters.first());
    return found.hasMatch() ? found.captured(1) : QString();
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
    // A name the user chose is the file written, an existing one too: the
    // save dialog asked before it was replaced.
    return fitted(suffix);
}

#include "moc_FileSaveDialog.cpp"
