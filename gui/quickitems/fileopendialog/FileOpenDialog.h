#pragma once

#include "quickitems/filedialog/FileDialogItem.h"

#include <QStringList>

// The open-file dialog of pages: the choice comes back as accepted() with
// fileUrl, fileName and, for several files, fileNames.
class FileOpenDialog : public FileDialogItem
{
    Q_OBJECT
    Q_PROPERTY(QStringList fileNames READ fileNames WRITE setFileNames NOTIFY fileNamesChanged)
    Q_PROPERTY(uint fileMode READ fileMode WRITE setFileMode NOTIFY fileModeChanged)

public:
    explicit FileOpenDialog(QQuickItem *parent = nullptr);

    QStringList fileNames() const { return m_fileNames; }
    void setFileNames(const QStringList &names);
    uint fileMode() const { return m_fileMode; }
    void setFileMode(uint mode);

    // The local path of each URL, in order.
    static QStringList urlsToLocal(const QList<QUrl> &urls);

Q_SIGNALS:
    void fileNamesChanged();
    void fileModeChanged();

protected:
    void configure(QFileDialog &dialog) override;
    void urlsChosen(const QList<QUrl> &urls) override;

private:
    QStringList m_fileNames;
    uint m_fileMode = 1; // an existing file
};
