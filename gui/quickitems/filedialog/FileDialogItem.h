#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QUrl>

class QFileDialog;

// What the file dialogs of pages share: an invisible item whose open() shows
// the system's file dialog, window-modal to the item's window, and whose
// choice comes back as accepted() with fileUrl and fileName (or as
// rejected()). Subclasses set the dialog up for what it chooses.
class FileDialogItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QUrl fileUrl READ fileUrl NOTIFY fileUrlChanged)
    Q_PROPERTY(QUrl folder READ folder WRITE setFolder NOTIFY folderChanged)
    Q_PROPERTY(QString fileName READ fileName WRITE setFileName NOTIFY fileNameChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QStringList nameFilters READ nameFilters WRITE setNameFilters NOTIFY nameFiltersChanged)

public:
    explicit FileDialogItem(QQuickItem *parent = nullptr);
    ~FileDialogItem() override;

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

protected:
    // Sets up the dialog's mode, folder and selection before it shows.
    virtual void configure(QFileDialog &dialog) = 0;
    // A new file name, before fileNameChanged is emitted.
    virtual void fileNameSet(const QString &name) { Q_UNUSED(name) }
    // The URLs the user chose, before accepted() is emitted.
    virtual void urlsChosen(const QList<QUrl> &urls) { Q_UNUSED(urls) }

    // The absolute path of fileName, read relative to the folder.
    QString absoluteName() const;
    // The folder to show first: the one of fileName, else the folder.
    QUrl startFolder() const;

private:
    // Closes the pop-up of the file name's completer, if it shows.
    static void closeCompleter();
    // Gives the page's window back the activation the dialog took.
    void activatePage();

    QPointer<QFileDialog> m_dialog;
    QUrl m_fileUrl;
    QUrl m_folder;
    QString m_fileName;
    QString m_title;
    QStringList m_nameFilters;
    bool m_visible = false;
};
