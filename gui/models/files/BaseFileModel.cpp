#include "BaseFileModel.h"

#include "tools/files/FileHelper.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {

QString baseFileModelLocalPath(const QString &name)
{
    const QUrl url(name);
    return url.isLocalFile() ? url.toLocalFile() : name;
}

} // namespace

BaseFileModel::BaseFileModel(const QString &ownerPath, QObject *parent)
    : BaseFileModel(QStringLiteral("qrc:///qml/pages/edit/FilePage.qml"), ownerPath, parent)
{ }

BaseFileModel::BaseFileModel(const QString &viewSource, const QString &ownerPath, QObject *parent)
    : EditModel(viewSource, parent)
    , m_ownerPath(ownerPath)
{ }

BaseFileModel::~BaseFileModel() = default;

void BaseFileModel::setFileData(const QByteArray &data)
{
    if (m_fileData == data)
        return;
    m_fileData = data;
    Q_EMIT dataChanged();
}

void BaseFileModel::setComment(const QString &comment)
{
    if (m_comment == comment)
        return;
    m_comment = comment;
    Q_EMIT dataChanged();
}

void BaseFileModel::setFileName(const QString &name)
{
    if (m_fileName == name)
        return;
    m_fileName = name;
    // Bytes handed over belong to the old name, unless only the fields change.
    if (!m_fileData.isEmpty() && !isEditOnly()) {
        m_fileData.clear();
        Q_EMIT dataChanged();
    }
    Q_EMIT fileNameChanged();
}

bool BaseFileModel::showExpirationDate() const
{
    static const QStringList owners { QStringLiteral("carriers"), QStringLiteral("trailers"),
        QStringLiteral("trucks"), QStringLiteral("drivers"), QStringLiteral("companies"),
        QStringLiteral("customers"), QStringLiteral("vendors") };
    return owners.contains(m_ownerPath);
}

void BaseFileModel::setForeignKey(const QString &key)
{
    if (m_foreignKey == key)
        return;
    m_foreignKey = key;
    Q_EMIT dataChanged();
}

void BaseFileModel::setExpirationDate(const QDate &date)
{
    if (m_expirationDate == date)
        return;
    m_expirationDate = date;
    Q_EMIT dataChanged();
}

void BaseFileModel::setLoadNewFile(bool load)
{
    if (m_loadNewFile == load)
        return;
    m_loadNewFile = load;
    Q_EMIT dataChanged();
}

bool BaseFileModel::isEditOnly() const
{
    return !isNew() && !m_loadNewFile;
}

QString BaseFileModel::requestString() const
{
    return HttpPath::of(m_ownerPath, m_foreignKey, "files", itemId());
}

bool BaseFileModel::readFile()
{
    QFile file(baseFileModelLocalPath(m_fileName));
    if (!file.open(QIODevice::ReadOnly)) {
        m_errorText = tr("Can not open file!");
        return false;
    }
    m_fileData = file.readAll();
    file.close();
    if (m_fileData.isEmpty()) {
        m_errorText = tr("Unable to upload empty file");
        return false;
    }
    return true;
}

void BaseFileModel::clear()
{
    EditModel::clear();
    setFileName(QString());
    m_fileData.clear();
    m_comment.clear();
    m_expirationDate = QDate();
    clearExtraParams();
    Q_EMIT dataChanged();
}

void BaseFileModel::clearExtraParams()
{ }

HttpParams BaseFileModel::fillExtraParams()
{
    HttpParams params;
    params.insert(QStringLiteral("comments"), m_comment.isNull() ? QString(QLatin1String("")) : m_comment);
    if (showExpirationDate())
        params.insert(QStringLiteral("expiration"), m_expirationDate);
    return params;
}

void BaseFileModel::loadExtraParams(const QVariantMap &)
{ }

void BaseFileModel::loadExisting()
{
    if (m_foreignKey.isEmpty()) {
        // "<owner>//files/<id>" would name no record at all.
        m_errorText = tr("Save the record first.");
        Q_EMIT loaded(false);
        return;
    }
    auto *request = new HttpRequest();
    request->setAutoDelete(true);
    const int load = loadNumber();
    connect(request, &HttpRequest::finished, this, [this, load](const HttpResult &result) {
        if (!isLatestLoad(load))
            return;
        recordValues = result.parser ? result.parser->first() : QVariantMap();
        if (result.isSuccess() && !recordValues.isEmpty()) {
            m_comment = recordValues.value(QStringLiteral("comments")).toString();
            setFileName(recordValues.value(QStringLiteral("name")).toString());
            if (showExpirationDate())
                m_expirationDate = QDate::fromString(
                    recordValues.value(QStringLiteral("expiration")).toString(), Qt::ISODate);
            loadExtraParams(recordValues);
            Q_EMIT dataChanged();
        } else {
            m_errorText = result.errorText;
            if (m_errorText.isEmpty() && recordValues.isEmpty())
                m_errorText = tr("Not found!");
        }
        Q_EMIT loaded(false);
    });
    request->get(requestString());
}

void BaseFileModel::validate()
{
    if (isEditOnly()) {
        Q_EMIT validated(true);
        return;
    }
    // The bytes handed over, else the file on disk (0 when there is none).
    const qint64 size
        = !m_fileData.isEmpty() ? m_fileData.size() : QFileInfo(baseFileModelLocalPath(m_fileName)).size();
    Q_EMIT validated(checkFileSize(size));
}

void BaseFileModel::saveModel()
{
    const bool editOnly = isEditOnly();
    if (m_foreignKey.isEmpty()) {
        m_errorText = tr("Save the record first.");
        Q_EMIT saved(false);
        return;
    }
    const HttpParams params = fillExtraParams();
    if (!editOnly && m_fileData.isEmpty() && !readFile()) {
        Q_EMIT saved(false);
        return;
    }
    auto *request = new HttpRequest();
    request->setAutoDelete(true);
    connect(request, &HttpRequest::finished, this, [this, editOnly](const HttpResult &result) {
        if (!result.isSuccess()) {
            m_errorText = result.errorText;
            Q_EMIT saved(false);
            return;
        }
        if (!editOnly) {
            const QVariantMap record = result.parser ? result.parser->first() : QVariantMap();
            setId(record.value(QStringLiteral("id")).toString());
        }
        setLoadNewFile(false);
        Q_EMIT saved(true);
    });
    if (editOnly) {
        request->put(requestString(), params);
        return;
    }
    // The service keeps the part's name as the file's: the user's folders stay here.
    const QString name = FileHelper::safeFileName(baseFileModelLocalPath(m_fileName));
    request->multipart(HttpPath::of(m_ownerPath, m_foreignKey, "files") + QLatin1Char('/'),
        { { name, m_fileData } }, params);
}

#include "moc_BaseFileModel.cpp"
