#pragma once

#include "models/edit/EditModel.h"
#include "tools/http/HttpParams.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QVariantMap>

// The edit model of one file of a record ("<owner path>/<owner id>/files/<id>").
// A new file (or a stored one with loadNewFile set) is uploaded once, as a
// multipart form with its bytes and descriptive fields; a stored file
// changes only its descriptive fields. Models of special file kinds add
// their own fields through the three extra-parameter operations.
//
// Callers set foreignKey (the owner id, kept by clear()) before load(), and
// for bytes already in memory set fileName first and fileData after it.
class BaseFileModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(QByteArray fileData READ fileData WRITE setFileData NOTIFY dataChanged)
    Q_PROPERTY(QString comment READ comment WRITE setComment NOTIFY dataChanged)
    Q_PROPERTY(QString fileName READ fileName WRITE setFileName NOTIFY fileNameChanged)
    Q_PROPERTY(bool showExpirationDate READ showExpirationDate CONSTANT)
    Q_PROPERTY(QString foreignKey READ foreignKey WRITE setForeignKey NOTIFY dataChanged)
    Q_PROPERTY(QDate expirationDate READ expirationDate WRITE setExpirationDate NOTIFY dataChanged)
    Q_PROPERTY(bool loadNewFile READ loadNewFile WRITE setLoadNewFile NOTIFY dataChanged)

public:
    BaseFileModel(const QString &ownerPath, QObject *parent = nullptr);
    BaseFileModel(const QString &viewSource, const QString &ownerPath, QObject *parent);
    ~BaseFileModel() override;

    QByteArray fileData() const { return m_fileData; }
    void setFileData(const QByteArray &data);
    QString comment() const { return m_comment; }
    void setComment(const QString &comment);
    QString fileName() const { return m_fileName; }
    void setFileName(const QString &name);
    bool showExpirationDate() const;
    QString foreignKey() const { return m_foreignKey; }
    void setForeignKey(const QString &key);
    QDate expirationDate() const { return m_expirationDate; }
    void setExpirationDate(const QDate &date);
    bool loadNewFile() const { return m_loadNewFile; }
    void setLoadNewFile(bool load);
    QString ownerPath() const { return m_ownerPath; }

    // "<owner path>/<owner id>/files/<file id>".
    QString requestString() const;
    // Reads the file named by fileName into fileData; false with the error text set.
    bool readFile();

public Q_SLOTS:
    void validate() override;

Q_SIGNALS:
    void fileNameChanged();

protected Q_SLOTS:
    void clear() override;
    void loadExisting() override;
    void saveModel() override;

    // The subclass's own fields: reset, sent with a save, read from a loaded record.
    virtual void clearExtraParams();
    virtual HttpParams fillExtraParams();
    virtual void loadExtraParams(const QVariantMap &record);

protected:
    // Not new and not replacing its bytes: a save changes the fields only.
    bool isEditOnly() const;

private:
    QByteArray m_fileData;
    QString m_comment;
    QString m_fileName;
    QString m_ownerPath;
    QDate m_expirationDate;
    QString m_foreignKey;
    bool m_loadNewFile = false;
};
