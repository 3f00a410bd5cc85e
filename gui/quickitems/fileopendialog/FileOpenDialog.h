#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QUrl>

class QFileDialog;

// The open-file dialog of pages: an invisible item whose open() shows the
// system's file dialog, window-modal to the item's window; the choice comes
// back as accepted() with fileUrl, fileName and, for several files,
// fileNames.
class FileOpenDialog : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QUrl fileUrl READ fileUrl NOTIFY fileUrlChanged)
    Q_PROPERTY(QUrl folder READ folder WRITE setFolder NOTIFY folderChanged)
    Q_PROPERTY(QString fileName READ fileName WRITE setFileName NOTIFY fileNameChanged)
    Q_PROPERTY(QStringList fileNames READ fileNames WRITE setFileNames NOTIFY fileNamesChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QStringList nameFilters READ nameFilters WRITE setNameFilters NOTIFY nameFiltersChanged)
    Q_PROPERTY(uint fileMode READ fileMode WRITE setFileMode NOTIFY fileModeChanged)

public:
    explicit FileOpenDialog(QQuickItem *parent = nullptr);
    ~FileOpenDialog() override;

    QUrl fileUrl() const { return m_fileUrl; }
    // The folder set, else the user's downloads folder.
    QUrl folder() const;
    void setFolder(const QUrl &folder);
    QString fileName() const { return m_fileName; }
    void setFileName(const QString &name);
    QStringList fileNames() const { return m_fileNames; }
    void setFileNames(const QStringList &names);
    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QStringList nameFilters() const { return m_nameFilters; }
    void setNameFilters(const QStringList &filters);
    uint fileMode() const { return m_fileMode; }
    void setFileMode(uint mode);

    Q_INVOKABLE void open();
    Q_INVOKABLE void close();

    // The local path of each URL, in order.
    static QStringList urlsToLocal(const QList<QUrl> &urls);

Q_SIGNALS:
    void accepted();
    void rejected();
    void fileUrlChanged();
    void folderChanged();
    void fileNameChanged();
    void fileNamesChanged();
    void titleChanged();
    void nameFiltersChanged();
    void fileModeChanged();

protected Q_SLOTS:
    virtual void accept();
    virtual void reject();

private:
    // The absolute path of fileName, read relative to the folder.
    QString absoluteName() const;

    QPointer<QFileDialog> m_dialog;
    QUrl m_fileUrl;
    QUrl m_folder;
    QString m_fileName;
    QStringList m_fileNames;
    QString m_title;
    QStringList m_nameFilters;
    uint m_fileMode = 1; // an existing file
    bool m_visible = false;
};
