#include "DocumentFileModel.h"

#include "models/lists/ComboBoxListModel.h"
#include "models/lists/ServiceListRequest.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"

DocumentFileModel::DocumentFileModel(
    const QString &ownerPath, const QString &documentTypesPath, QObject *parent)
    : BaseFileModel(QStringLiteral("qrc:///qml/pages/edit/DocumentFilePage.qml"), ownerPath, parent)
    , m_documentTypes(new ComboBoxListModel(this))
{
    auto *request = new HttpRequest();
    request->setAutoDelete(true);
    request->setUrlQueryItems({ { QStringLiteral("limit"), QStringLiteral("1000") } });
    connect(request, &HttpRequest::finished, this, [this, documentTypesPath](const HttpResult &result) {
        ServiceListRequest::forEachRow(documentTypesPath, result, [this](const QVariantMap &row) {
            m_documentTypes->addItem(
                row.value(QStringLiteral("name")).toString(), row.value(QStringLiteral("id")).toString());
        });
    });
    request->get(documentTypesPath);
}

void DocumentFileModel::setDocumentType(const QString &type)
{
    if (type == m_documentType)
        return;
    m_documentType = type;
    Q_EMIT dataChanged();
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

void DocumentFileModel::clearExtraParams()
{
    m_documentType.clear();
    m_issuedDate = QDate();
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
    m_issuedDate = record.value(QStringLiteral("issued")).toDate();
    const QVariant type = record.value(QStringLiteral("documentTypeId"));
    m_documentType = type.isNull() ? QString() : type.toString();
}
