/*
 * Adds a document type and an issue date to the base file model through its three hooks: one reads
 * them from a record, one adds them to the outgoing parameters and one empties them. The
 * constructor also requests the list of types, and that reply can come before or after the record,
 * so fillDocumentTypes() must keep a type that is already set.
 */
#include "DocumentFileModel.h"

#include "models/lists/ComboBoxListModel.h"
#include "models/lists/ServiceListRequest.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"

DocumentFileModel::DocumentFileModel(
    const QString &ownerPath, const QString &documentTypesPath, QObject *parent)
    : BaseFileModel(QStringLiteral("qrc:///qml/pages/edit/DocumentFilePage.qml"), ownerPath, parent)
    , m_documentTypes(new ComboBoxListModel(this))
    , m_documentTypeSuggestions(new SuggestionsListModel(this))
{
    auto *request = new HttpRequest();
    request->setAutoDelete(true);
    request->setUrlQueryItems({ { QStringLiteral("limit"), QStringLiteral("1000") } });
    // The path is captured by value, because the reply is handled after the constructor's
    // arguments are gone.
    connect(request, &HttpRequest::finished, this, [this, documentTypesPath](const HttpResult &result) {
        fillDocumentTypes(documentTypesPath, result);
    });
    request->get(documentTypesPath);
}

void DocumentFileModel::fillDocumentTypes(const QString &path, const HttpResult &result)
{
    // After a failure both type lists stay empty and the chosen type is kept.
    if (!result.isSuccess())
        return;
    // The combo box shows the chosen type again once its item is there. The
    // types may come after the record: showing its type again is no edit.
    fillAsStored([&] {
        // setDocumentType() ignores an equal value, so the type is emptied first to make the
        // second call signal. With "7" chosen it goes "7", "", "7" and signals twice; with none
        // chosen it does not signal.
        const QString chosen = m_documentType;
        setDocumentType(QString());
        // The blank choice (a list item needs a text).
        m_documentTypes->addItem(QStringLiteral(" "), QString());
        // The two lists take their arguments in opposite order: text then id for the combo box, id
        // then text for the suggestions.
        ServiceListRequest::forEachRow(path, result, [this](const QVariantMap &row) {
            const QString name = row.value(QStringLiteral("name")).toString();
            const QString id = row.value(QStringLiteral("id")).toString();
            m_documentTypes->addItem(name, id);
            m_documentTypeSuggestions->addItem(id, name);
        });
        setDocumentType(chosen);
    });
}

void DocumentFileModel::setDocumentType(const QString &type)
{
    if (type == m_documentType)
        return;
    m_documentType = type;
    Q_EMIT documentTypeChanged();
}

void DocumentFileModel::setIssuedDate(const QDate &date)
{
    if (date == m_issuedDate)
        return;
    m_issuedDate = date;
    Q_EMIT dataChanged();
}

void DocumentFileModel::setDocumentTypeEnabled(bool enabled)
{
    if (enabled == m_documentTypeEnabled)
        return;
    m_documentTypeEnabled = enabled;
    Q_EMIT documentTypeEnabledChanged();
}

void DocumentFileModel::fixDocumentType(const QString &type)
{
    fillAsStored([&] {
        setDocumentType(type);
        // This sets only the flag for the page; setDocumentType() does not look at it and still
        // accepts a new type from code.
        setDocumentTypeEnabled(false);
    });
}

void DocumentFileModel::clearExtraParams()
{
    m_issuedDate = QDate();
    setDocumentType(QString());
}

HttpParams DocumentFileModel::fillExtraParams()
{
    HttpParams params = BaseFileModel::fillExtraParams();
    // An empty type goes as no value, not as an empty text.
    params.insert(QStringLiteral("documentTypeId"),
        m_documentType.isEmpty() ? QVariant() : QVariant(m_documentType.toLongLong()));
    params.insert(QStringLiteral("issued"), m_issuedDate);
    return params;
}

void DocumentFileModel::loadExtraParams(const QVariantMap &record)
{
    // The date is written directly and not through its setter, so dataChanged() goes out once,
    // after both values are in place.
    m_issuedDate = record.value(QStringLiteral("issued")).toDate();
    const QVariant type = record.value(QStringLiteral("documentTypeId"));
    // A null type becomes the empty text, which is also the id of the blank choice.
    setDocumentType(type.isNull() ? QString() : type.toString());
    Q_EMIT dataChanged();
}

#include "moc_DocumentFileModel.cpp"
