#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QUrl>

class QFileDialog;

// The save-file (or choose-folder) dialog of pages: an invisible item whose
// open() shows the system's file dialog, window-modal to the item's window;
// the choice comes back as accepted() with fileUrl and fileName. A name
// with a suffix narrows the name filters to that suffix.
class FileSaveDialog : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QUrl fileUrl READ fileUrl NOTIFY fileUrlChanged)
    Q_PROPERTY(QUrl folder READ folder WRITE setFolder NOTIFY folderChanged)
    Q_PROPERTY(QString fileName READ fileName WRITE setFileName NOTIFY fileNameChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QStringList nameFilters READ nameFilters WRITE setNameFilters NOTIFY nameFiltersChanged)
    Q_PROPERTY(bool selectFolder MEMBER m_selectFolder)

public:
    explicit FileSaveDialog(QQuickItem *parent = nullptr);
    ~FileSaveDialog() override;

    QUrl fileUrl() const { return m_fileUrl; }
    // The folder set, else the user's downloads folder.
    QUrl folder() const;
    void setFolder(const QUrl &folder);
    QString fileName() const { return m_fileName; }
    void setFileName(const QString &name);
    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QStringList nameFilters() const { return m_nameFilters; }
    void setNameFilters(const QStringList &filters);

    Q_INVOKABLE void open();
    Q_INVOKABLE void close();

    // The path of a downloaded file's name in the folder: the name without
    // the characters file systems refuse ("file" when nothing is left), its
    // base shortened so that the path stays within 259 characters; the
    // folder and the suffix are kept whole.
    static QString getValidPath(const QString &folder, const QString &fileName);

Q_SIGNALS:
    void accepted();
    void rejected();
    void fileUrlChanged();
    void folderChanged();
    void fileNameChanged();
    void titleChanged();
    void nameFiltersChanged();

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
    QString m_title;
    QStringList m_nameFilters;
    bool m_selectFolder = false;
    bool m_visible = false;
};
