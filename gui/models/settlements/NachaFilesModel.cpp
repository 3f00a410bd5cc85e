/*
 * Has the service generate payment files, lists them and downloads one on request. loadModel()
 * empties the list, posts the settlement ids and refills the list when the answer comes; m_request
 * remembers that job so that cancel() can reach it. downloadFile() works apart from this, through
 * its own network manager, and passes the bytes to saveFile(). Both paths report through
 * finished(), so a listener can't tell from the signal alone which of them ended.
 */
#include "NachaFilesModel.h"
#include "tools/files/FileWriter.h"

#include "quickitems/filesavedialog/FileSaveDialog.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>

NachaFilesModel::NachaFilesModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_network(new QNetworkAccessManager(this))
{ }

int NachaFilesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_files.size());
}

QVariant NachaFilesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_files.size())
        return QVariant();
    const File &file = m_files.at(index.row());
    if (role == NameRole)
        return file.name;
    if (role == UrlRole)
        return file.url;
    return QVariant();
}

QHash<int, QByteArray> NachaFilesModel::roleNames() const
{
    return { { NameRole, "name" }, { UrlRole, "url" } };
}

void NachaFilesModel::clear()
{
    beginResetModel();
    m_files.clear();
    endResetModel();
}

// An empty selection returns before clear(): the files listed earlier stay and finished() is not
// emitted.
void NachaFilesModel::loadModel(const QList<QString> &settlementsList)
{
    if (settlementsList.isEmpty())
        return;
    clear();
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    m_request = request;
    connect(request, &HttpRequest::jobProgressChanged, this, &NachaFilesModel::progressChanged);
    connect(request, &HttpRequest::finished, this, [this, request](const HttpResult &result) {
        // A later loadModel() may have put its own request here by now; that one must stay within
        // reach of cancel().
        if (m_request == request)
            m_request = nullptr;
        QStringList errors;
        // A successful answer may carry files and errors together. The files are listed all the
        // same, and the errors are joined one to a line for finished().
        if (result.isSuccess()) {
            const QVariantMap reply = result.parser ? result.parser->first() : QVariantMap();
            beginResetModel();
            for (const QVariant &entry : reply.value(QStringLiteral("files")).toList()) {
                const QVariantMap file = entry.toMap();
                m_files.append({ file.value(QStringLiteral("invoicingCompany")).toString(),
                    file.value(QStringLiteral("url")).toString() });
            }
            endResetModel();
            for (const QVariant &error : reply.value(QStringLiteral("errors")).toList())
                errors.append(error.toString());
        } else {
            errors.append(result.errorText);
        }
        Q_EMIT finished(errors.join(QLatin1Char('\n')));
    });
    request->post(QStringLiteral("settlements/generate-nacha"),
        HttpParams { { QStringLiteral("ids"), QVariant(QStringList(settlementsList)) } }, 0);
}

void NachaFilesModel::cancel()
{
    // The request deletes itself, and the QPointer then turns null, hence the test before the
    // call.
    if (m_request && m_request->isInProgress())
        m_request->cancelJob(true);
    m_request = nullptr;
}

void NachaFilesModel::downloadFile(const QString &url, const QUrl &saveTo)
{
    // The service hands out web addresses; any other scheme would copy a
    // local file or reach something else.
    const QUrl address(url);
    if (!address.isValid()
        || (address.scheme() != QLatin1String("http") && address.scheme() != QLatin1String("https"))) {
        Q_EMIT finished(tr("The NACHA file's address is not a web address."));
        return;
    }
    QNetworkReply *reply = m_network->get(QNetworkRequest(address));
    connect(reply, &QNetworkReply::finished, this, [this, reply, saveTo] {
        // The caller has to free the reply, but not at once while its own signal is still being
        // delivered.
        reply->deleteLater();
        // Without any HTTP answer the attribute is missing and converts to 0, so a broken
        // connection takes the error branch too. A 404 reports the server's phrase, and
        // errorString() fills in when there is none.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status != 200) {
            QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
            if (reason.isEmpty())
                reason = reply->errorString();
            Q_EMIT finished(reason);
            return;
        }
        // Only a failure is reported: a file saved without trouble emits nothing.
        const QString failure = saveFile(saveTo, reply->readAll());
        if (!failure.isEmpty())
            Q_EMIT finished(failure);
    });
}

QString NachaFilesModel::saveFile(const QUrl &saveTo, const QByteArray &data) const
{
    // A value that is not a file URL is taken as a plain path. Folder and name are split because
    // getValidPath() takes them apart.
    const QFileInfo target(saveTo.isLocalFile() ? saveTo.toLocalFile() : saveTo.toString());
    const QString path = FileSaveDialog::getValidPath(target.absolutePath(), target.fileName());
    // Tested before the write, so an empty download does not replace a file already there.
    if (data.isEmpty())
        return tr("The NACHA file is empty.");
    if (!FileWriter::save(path, data))
        return tr("Could not write the file to selected directory!");
    return QString();
}

#include "moc_NachaFilesModel.cpp"
