/*
 * Loads, edits and saves one inspection together with its report file. The file name travels
 * through fileNameChanged to a queued slot that compares it with the stored name and sets
 * m_fileChanged; validate() and saveModel() then use that mark to decide whether a local file is
 * involved. Subclasses supply the owner, reading and type keys.
 */
#include "FleetInspectionModel.h"

#include "models/edit/RecordReply.h"
#include "models/lists/ComboBoxListModel.h"
#include "tools/converters/DateHelper.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

FleetInspectionModel::FleetInspectionModel(const QString &viewSource, const char *ownerPath, QObject *parent)
    : EditModel(viewSource, parent)
    , m_typesModel(new ComboBoxListModel(this))
    , m_ownerPath(ownerPath)
{
    // Queued: the name is marked one turn after it changes.
    connect(this, &FleetInspectionModel::fileNameChanged, this, &FleetInspectionModel::onFileNameChanged,
        Qt::QueuedConnection);
}

QAbstractListModel *FleetInspectionModel::typesModel() const
{
    return m_typesModel;
}

void FleetInspectionModel::setFileName(const QString &name)
{
    if (m_fileName == name)
        return;
    m_fileName = name;
    Q_EMIT fileNameChanged(name);
}

void FleetInspectionModel::setComment(const QString &value)
{
    if (m_comment == value)
        return;
    m_comment = value;
    Q_EMIT dataChanged();
}

void FleetInspectionModel::setDate(const QDateTime &value)
{
    if (m_date == value)
        return;
    m_date = value;
    Q_EMIT dataChanged();
}

// Returns true only when the key really changed, so a subclass can react to a new owner.
bool FleetInspectionModel::setOwnerKey(const QString &id)
{
    const DB::ForeignKey key(id);
    if (m_owner == key)
        return false;
    m_owner = key;
    Q_EMIT dataChanged();
    return true;
}

void FleetInspectionModel::setTypeValue(int value)
{
    if (m_type == value)
        return;
    m_type = value;
    Q_EMIT dataChanged();
}

// Runs from the event loop, so the mark follows a name change one turn later. After clear() the
// stored name is empty and the mark becomes true even for an empty name, which is why users of the
// mark also test that m_fileName is not empty.
void FleetInspectionModel::onFileNameChanged(const QString &name)
{
    m_fileChanged = m_storedFileName.isEmpty() || m_storedFileName != name;
}

QString FleetInspectionModel::localPath() const
{
    const QUrl url(m_fileName);
    return url.isLocalFile() ? url.toLocalFile() : m_fileName;
}

// With owner path "trucks", owner 5 and record 9 this gives "trucks/5/inspections", or
// "trucks/5/inspections/9" with the id. Without a valid owner it is empty.
QString FleetInspectionModel::path(bool withId) const
{
    if (!m_owner.isValid())
        return QString();
    const QString inspections = HttpPath::of(QLatin1String(m_ownerPath), ownerKey(), "inspections");
    return withId ? HttpPath::of(inspections, itemId()) : inspections;
}

void FleetInspectionModel::validate()
{
    if (m_fileChanged && !m_fileName.isEmpty()) {
        const QFileInfo file(localPath());
        // A file that does not exist is checked as size 0.
        Q_EMIT validated(checkFileSize(file.exists() ? file.size() : 0));
        return;
    }
    Q_EMIT validated(true);
}

void FleetInspectionModel::clear()
{
    m_fileName.clear();
    Q_EMIT fileNameChanged(m_fileName);
    m_comment.clear();
    m_storedFileName.clear();
    m_date = DateHelper::currentServerDateTime();
    m_type = 0;
    setReadingValue(0);
    Q_EMIT dataChanged();
}

void FleetInspectionModel::loadExisting()
{
    if (!m_owner.isValid()) {
        m_errorText = noOwnerText();
        Q_EMIT loaded(false);
        return;
    }
    readRecord(path(true), [this] {
        // A key missing from the record gives an invalid value, which reads as empty text or 0.
        const auto value = [this](const char *key) { return recordValues.value(QString::fromLatin1(key)); };
        m_comment = value("comments").toString();
        setReadingValue(value(readingKey()).toInt());
        m_fileName = value("fileName").toString();
        // Set before the signal so that the queued comparison finds equal names and a loaded file
        // is not marked for upload.
        m_storedFileName = m_fileName;
        Q_EMIT fileNameChanged(m_fileName);
        m_date = value("date").toDateTime();
        m_type = typeFromKey(value("type").toString());
    });
}

void FleetInspectionModel::saveModel()
{
    if (!m_owner.isValid()) {
        m_errorText = noOwnerText();
        Q_EMIT saved(false);
        return;
    }
    QVariantMap files;
    if (m_fileChanged && !m_fileName.isEmpty()) {
        QFile file(localPath());
        // An unreadable file ends the save here, before any request is made.
        if (!file.open(QIODevice::ReadOnly)) {
            m_errorText = tr("Can not open file!");
            Q_EMIT saved(false);
            return;
        }
        files.insert(QFileInfo(file.fileName()).fileName(), file.readAll());
    }
    HttpParams params;
    params.insert(QString::fromLatin1(ownerField()), m_owner);
    params.insert(QStringLiteral("comments"), m_comment);
    params.insert(QStringLiteral("date"), m_date);
    params.insert(QString::fromLatin1(readingKey()), reading());
    const QString key = typeKey(m_type);
    // A null key means the type is unknown to this client, so the text the record was loaded with
    // is sent back instead of being lost.
    params.insert(
        QStringLiteral("type"), key.isNull() ? recordValues.value(QStringLiteral("type")).toString() : key);

    // Taken once, so the path, the request and the reply all work from the same answer although
    // the reply sets the id.
    const bool creating = isNew();
    HttpRequest *request = newRecordRequest();
    connect(request, &HttpRequest::finished, this, [this, creating](const HttpResult &result) {
        // The id is set before saved() is emitted, so its listeners can already use it.
        if (creating)
            setId(firstRowOf(result).value(QStringLiteral("id")).toString());
        m_errorText = result.errorText;
        Q_EMIT saved(result.isSuccess());
    });
    request->multipart(path(!creating), files, params, creating);
}

#include "moc_FleetInspectionModel.cpp"
