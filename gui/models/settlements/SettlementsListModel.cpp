/*
 * Fetches the PDF of each loaded row in turn: the reply handler writes its file and then calls
 * downloadFiles() for the row after it, so a run never has two requests in flight and its errors
 * stay in row order. A run's number and folder travel along as arguments, while the cancel flag,
 * the error list and the progress are shared, so initDownload() resets them before it asks for the
 * first row. A row that fails adds its line and the run moves on.
 */
#include "SettlementsListModel.h"
#include "tools/files/FileWriter.h"

#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

SettlementsListModel::SettlementsListModel(QObject *parent)
    : HttpTableListModel(QStringLiteral("settlements"), parent)
{ }

void SettlementsListModel::setProgressValue(int value)
{
    m_progressValue = value;
    Q_EMIT progressValueChanged();
}

void SettlementsListModel::setProgressMaximum(int maximum)
{
    setProgressValue(0);
    m_progressMaximum = maximum;
    Q_EMIT progressMaximumChanged();
}

void SettlementsListModel::initDownload(const QString &path)
{
    // A reply to an earlier run still carries the old number, so it is dropped even though the
    // cancel flag is cleared right after.
    const int run = ++m_run;
    m_cancelled = false;
    m_errors.clear();
    setProgressMaximum(rowCount());
    downloadFiles(run, path, 0);
}

void SettlementsListModel::cancel()
{
    m_cancelled = true;
}

void SettlementsListModel::downloadFiles(int run, const QString &path, int row)
{
    if (m_cancelled || run != m_run)
        return;
    // The row count is read afresh at each step; an empty table finishes at once with no errors.
    if (row >= rowCount()) {
        Q_EMIT finished(m_errors.join(QLatin1Char('\n')));
        return;
    }
    const QString id = rowId(row);
    // The file is named from the record's id alone, which must be a number.
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    // An id such as "12a" is neither requested nor used in a file name. It still counts as
    // progress, and the row at index 2 is reported as row 3.
    if (!digits.match(id).hasMatch()) {
        m_errors.append(tr("Row %1 names no settlement.").arg(row + 1));
        setProgressValue(m_progressValue + 1);
        downloadFiles(run, path, row + 1);
        return;
    }
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    connect(request, &HttpRequest::finished, this, [this, run, path, row, id](const HttpResult &result) {
        if (m_cancelled || run != m_run)
            return;
        const QString name = QStringLiteral("Settlement_%1.pdf").arg(id);
        if (result.isSuccess()) {
            const QString failure = saveFile(QDir(path).filePath(name), result.file.content);
            if (!failure.isEmpty())
                m_errors.append(QStringLiteral("%1: %2").arg(name, failure));
        } else {
            m_errors.append(result.errorText);
        }
        setProgressValue(m_progressValue + 1);
        downloadFiles(run, path, row + 1);
    });
    request->getMedia(HttpPath::format(u"settlements/%1/file", id), false);
}

QString SettlementsListModel::saveFile(const QString &fileName, const QByteArray &data) const
{
    if (data.isEmpty())
        return tr("The settlement file is empty.");
    if (!FileWriter::save(fileName, data))
        return tr("Could not write the file to selected directory!");
    return QString();
}

#include "moc_SettlementsListModel.cpp"
