#pragma once

#include "quickitems/filedialog/FileDialogItem.h"

// The save-file (or choose-folder) dialog of pages: the choice comes back as
// accepted() with fileUrl and fileName. A name with a suffix narrows the
// name filters to that suffix.
class FileSaveDialog : public FileDialogItem
{
    Q_OBJECT
    Q_PROPERTY(bool selectFolder MEMBER m_selectFolder)

public:
    explicit FileSaveDialog(QQuickItem *parent = nullptr);

    // The path of a downloaded file's name in the folder: the name without
    // the characters file systems refuse ("file" when nothing is left), its
    // base shortened so that the path stays within 259 characters; the
    // folder and the suffix are kept whole. A file of that name that exists
    // is the one meant (the dialog asked before replacing it).
    static QString getValidPath(const QString &folder, const QString &fileName);

protected:
    void configure(QFileDialog &dialog) override;
    void fileNameSet(const QString &name) override;

private:
    // The suffix of the first name filter's first pattern ("pdf" of
    // "PDF Files (*.pdf)"); empty when it names none.
    QString filterSuffix() const;

    bool m_selectFolder = false;
};
