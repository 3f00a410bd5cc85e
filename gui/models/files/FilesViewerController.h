#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

// Behind the file viewer: the ids of a record's files (or photos) and the
// one on show. Fetches that item through the media cache, steps forward and
// back without wrapping, tells the viewer which arrows to offer and uploads
// an edited image in place of the item on show. Only the answer for the item
// now at currentIndex is shown: stepping on drops what an earlier step asked.
class FilesViewerController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList idList READ idList WRITE setIdList)
    Q_PROPERTY(QString path READ path WRITE setPath)
    Q_PROPERTY(bool isPhoto READ isPhoto WRITE setIsPhoto)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex)
    Q_PROPERTY(bool showButtons READ showButtons NOTIFY updateButtons)
    Q_PROPERTY(bool nextVisible READ showNextButton NOTIFY updateButtons)
    Q_PROPERTY(bool prevVisible READ showPrevButton NOTIFY updateButtons)

public:
    explicit FilesViewerController(QObject *parent = nullptr);

    QStringList idList() const { return m_idList; }
    void setIdList(const QStringList &ids) { m_idList = ids; }
    QString path() const { return m_path; }
    void setPath(const QString &path) { m_path = path; }
    bool isPhoto() const { return m_isPhoto; }
    void setIsPhoto(bool photo) { m_isPhoto = photo; }
    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index) { m_currentIndex = index; }

    Q_INVOKABLE bool showButtons() const;
    Q_INVOKABLE bool showNextButton() const;
    Q_INVOKABLE bool showPrevButton() const;
    Q_INVOKABLE void moveNext();
    Q_INVOKABLE void movePrev();
    Q_INVOKABLE void viewFile();
    Q_INVOKABLE void viewFile(const QByteArray &fileData, const QString &fileName);
    Q_INVOKABLE void updateFile(const QByteArray &fileData, const QString &fileName);

Q_SIGNALS:
    void error(QString errorText);
    void showFile(QString fileName, QByteArray fileData);
    void updateButtons();
    void updated(int index);

private:
    // The path of the item `id` with `tail` after it, its id one encoded
    // segment; empty, with error() emitted, for an id that names nothing.
    // Without a list of items, the path itself.
    QString itemPath(const QString &id, const QString &tail = QString());

    QStringList m_idList;
    QString m_path;
    bool m_isPhoto = false;
    int m_currentIndex = 0;
    // Counts view requests: only the latest one's answer is shown.
    quint64 m_viewNumber = 0;
};
