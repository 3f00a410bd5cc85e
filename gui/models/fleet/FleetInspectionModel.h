#pragma once

#include "models/edit/EditModel.h"
#include "tools/db/ForeignKey.h"

#include <QDateTime>
#include <QString>

class ComboBoxListModel;
class HttpParams;
class QAbstractListModel;

// What a truck's and a trailer's periodic inspection share
// ("<owner path>/<owner>/inspections/<id>"): the type, the date, the
// comments and one report file uploaded with the record. Picking a local
// file marks it for the next save; the name the record was loaded with does
// not. Without the owner's key nothing is sent: the load or save ends with
// an error text.
class FleetInspectionModel : public EditModel
{
    Q_OBJECT
    // The stored file's name after a load, a local path once a file is picked.
    Q_PROPERTY(QString fileName READ fileName WRITE setFileName NOTIFY fileNameChanged)

public:
    QAbstractListModel *typesModel() const;
    QString fileName() const { return m_fileName; }
    void setFileName(const QString &name);
    QString comment() const { return m_comment; }
    void setComment(const QString &value);
    QDateTime date() const { return m_date; }
    void setDate(const QDateTime &value);

    // True when fileName names a local file the next save uploads.
    bool fileChanged() const { return m_fileChanged; }

Q_SIGNALS:
    void fileNameChanged(const QString &fileName);

public Q_SLOTS:
    void validate() override;

protected:
    FleetInspectionModel(const QString &viewSource, const char *ownerPath, QObject *parent);

    ComboBoxListModel *types() const { return m_typesModel; }
    QString ownerKey() const { return m_owner.toString(); }
    bool setOwnerKey(const QString &id);
    int typeValue() const { return m_type; }
    void setTypeValue(int value);

    // The type's key for the body; -1 (a key this client does not know)
    // goes back as the record held it.
    virtual QString typeKey(int value) const = 0;
    virtual int typeFromKey(const QString &key) const = 0;
    // The reading of the kind ("odometer", "serviceHours").
    virtual const char *readingKey() const = 0;
    virtual int reading() const = 0;
    virtual void setReadingValue(int value) = 0;
    virtual const char *ownerField() const = 0;
    virtual QString noOwnerText() const = 0;

protected Q_SLOTS:
    void clear() override;
    void loadExisting() override;
    void saveModel() override;

private:
    void onFileNameChanged(const QString &name);
    QString localPath() const;
    QString path(bool withId) const;

    ComboBoxListModel *m_typesModel = nullptr;
    const char *m_ownerPath;
    DB::ForeignKey m_owner;
    QString m_fileName;
    QString m_storedFileName;
    bool m_fileChanged = false;
    QString m_comment;
    QDateTime m_date;
    int m_type = 0;
};
