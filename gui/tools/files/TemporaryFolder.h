#pragma once

#include <QObject>
#include <QString>
#include <QTemporaryDir>

// A folder of the program's own under the system's temporary folder, for
// files that live only as long as the page that made them (a photo on its
// way from the camera into a record). Readable by the user alone; the
// folder and whatever is left in it go when the object goes.
class TemporaryFolder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString path READ path CONSTANT)

public:
    explicit TemporaryFolder(QObject *parent = nullptr);

    // The folder, or empty when it could not be made.
    QString path() const;
    // Where a file `name` of the folder goes: only the name's last part is
    // used, so the file stays inside; empty without a folder or a name.
    Q_INVOKABLE QString filePath(const QString &name) const;

private:
    QTemporaryDir m_dir;
};
