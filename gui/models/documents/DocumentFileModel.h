#pragma once

#include "models/files/BaseFileModel.h"

#include <QDate>

class HttpResult;
#include <QString>

#include "models/lists/ComboBoxListModel.h"
#include "models/suggestions/SuggestionsListModel.h"

// The file of a driver's or a company's document: a record file with its
// document type ("documentTypeId") and issue date ("issued"). The document
// tab fixes the type of a file it uploads (documentTypeEnabled false); the
// types to choose from (a blank one first) are fetched when the model is
// made, and a type set before they arrive stays chosen.
class DocumentFileModel : public BaseFileModel
{
    Q_OBJECT
    Q_PROPERTY(QString documentType READ documentType WRITE setDocumentType NOTIFY documentTypeChanged)
    Q_PROPERTY(QDate issuedDate READ issuedDate WRITE setIssuedDate NOTIFY dataChanged)
    Q_PROPERTY(bool documentTypeEnabled READ documentTypeEnabled WRITE setDocumentTypeEnabled NOTIFY
            documentTypeEnabledChanged)
    Q_PROPERTY(ComboBoxListModel *documentTypeModel READ documentTypeModel CONSTANT)
    // The same types (without the blank one) for the page's suggestion field.
    Q_PROPERTY(SuggestionsListModel *documentTypeSuggestions READ documentTypeSuggestions CONSTANT)

public:
    DocumentFileModel(const QString &ownerPath, const QString &documentTypesPath, QObject *parent = nullptr);

    QString documentType() const { return m_documentType; }
    void setDocumentType(const QString &type);
    QDate issuedDate() const { return m_issuedDate; }
    void setIssuedDate(const QDate &date);
    bool documentTypeEnabled() const { return m_documentTypeEnabled; }
    void setDocumentTypeEnabled(bool enabled);
    // The document tab's file: its type is the tab row's, shown as the
    // file's own (no edit of the file) and locked.
    Q_INVOKABLE void fixDocumentType(const QString &type);
    ComboBoxListModel *documentTypeModel() const { return m_documentTypes; }
    SuggestionsListModel *documentTypeSuggestions() const { return m_documentTypeSuggestions; }

Q_SIGNALS:
    void documentTypeEnabledChanged();
    void documentTypeChanged();

protected Q_SLOTS:
    void clearExtraParams() override;
    HttpParams fillExtraParams() override;
    void loadExtraParams(const QVariantMap &record) override;

private:
    void fillDocumentTypes(const QString &path, const HttpResult &result);

    QString m_documentType;
    QDate m_issuedDate;
    bool m_documentTypeEnabled = true;
    ComboBoxListModel *m_documentTypes;
    SuggestionsListModel *m_documentTypeSuggestions;
};
