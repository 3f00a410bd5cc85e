#include "CompanyModel.h"

#include "models/documents/DocumentsListModel.h"
#include "models/files/FilesListHttpModel.h"
#include "models/files/RecordFileColumns.h"
#include "models/lists/ComboBoxListModel.h"

CompanyModel::CompanyModel(QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/CompanyPage.qml"), parent)
    , m_filesModel(new FilesListHttpModel(QStringLiteral("company_files"), this))
    , m_businessTypeModel(new ComboBoxListModel(this))
    , m_documentsModel(new DocumentsListModel(QStringLiteral("company-document-types"), this))
{
    ConfigurationManager *config = ConfigurationManager::getInstance();
    // No QuickBooks step for companies: the record's actions stay unavailable.
    m_macropointCarrierIdVisible = config->getValue(ConfigurationManager::MacropointEnabled, 0).toBool();
    VendorModel::addBusinessTypes(m_businessTypeModel);
    using T = SqlTableColumn;
    m_filesModel->initColumns(recordFileColumns("CompanyModel",
        { { QT_TRANSLATE_NOOP("CompanyModel", "ID"), "id", 50, 13, Qt::AlignLeft, T::None },
            { QT_TRANSLATE_NOOP("CompanyModel", "Date"), "date", 130, 9, Qt::AlignCenter, T::DateTime },
            { QT_TRANSLATE_NOOP("CompanyModel", "Name"), "name", 250, 13, Qt::AlignLeft, T::None },
            { QT_TRANSLATE_NOOP("CompanyModel", "Issued"), "issued", 100, 9, Qt::AlignCenter, T::Date },
            { QT_TRANSLATE_NOOP("CompanyModel", "Expiration"), "expiration", 110, 13, Qt::AlignCenter,
                T::Date },
            { QT_TRANSLATE_NOOP("CompanyModel", "Document Type"), "documentTypeName", 250, 9, Qt::AlignLeft,
                T::None },
            { QT_TRANSLATE_NOOP("CompanyModel", "Comments"), "comments", 500, 9, Qt::AlignLeft, T::None } }));
    connect(config, &ConfigurationManager::configChanged, this, &CompanyModel::onConfigChanged);
}

QString CompanyModel::mainCompanyError()
{
    return tr("Cannot deactivate main Company! Please change it on the Preferences and then deactivate!");
}

TableModel *CompanyModel::filesModel() const
{
    return m_filesModel;
}

QAbstractListModel *CompanyModel::businessTypeModel() const
{
    return m_businessTypeModel;
}

QAbstractListModel *CompanyModel::documentsModel() const
{
    return m_documentsModel;
}

void CompanyModel::setBusinessType(VendorModel::BusinessType value)
{
    if (m_businessType == value)
        return;
    m_businessType = value;
    Q_EMIT businessTypeChanged();
}

void CompanyModel::onConfigChanged(ConfigurationManager::ConfigurationName name, const QVariant &value)
{
    // The bindable property notifies only when the value changes.
    if (name == ConfigurationManager::MacropointEnabled)
        m_macropointCarrierIdVisible = value.toBool();
}

void CompanyModel::validate()
{
    bool valid = true;
    if (!isNew() && !m_active) {
        const QString mainCompany
            = ConfigurationManager::getInstance()->getValue(ConfigurationManager::CompanyID, 0).toString();
        if (!mainCompany.isEmpty() && itemId() == mainCompany) {
            m_errorText = mainCompanyError();
            valid = false;
        }
    }
    Q_EMIT validated(valid);
}

#include "moc_CompanyModel.cpp"
