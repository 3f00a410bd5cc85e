#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QUrl>

class HttpRequest;
class QNetworkAccessManager;

// The NACHA payment files the service makes for a set of stored
// settlements, one per invoicing company: asks for them (a job of the
// service, with its progress), lists them by company with their download
// address, and saves a chosen one to a local file. The addresses come from
// the service and are fetched as they are, without the service's tokens.
class NachaFilesModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        NameRole = Qt::UserRole + 1,
        UrlRole,
    };

    explicit NachaFilesModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void loadModel(const QList<QString> &settlementsList);
    Q_INVOKABLE void downloadFile(const QString &url, const QUrl &saveTo);
    // Stops the generation under way; nothing more is reported for it.
    Q_INVOKABLE void cancel();
    void clear();
    // Writes the file under a valid name in the chosen folder; the reason it
    // could not, else empty.
    QString saveFile(const QUrl &saveTo, const QByteArray &data) const;

Q_SIGNALS:
    // The generation has ended or a download failed; empty when all went well.
    void finished(const QString &error);
    void progressChanged(int progress);

private:
    struct File
    {
        QString name;
        QString url;
    };
    QList<File> m_files;
    QPointer<HttpRequest> m_request;
    QNetworkAccessManager *m_network = nullptr;
};
