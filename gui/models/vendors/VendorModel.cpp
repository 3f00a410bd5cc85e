/*
 * Edit model of a vendor: it fills the choice lists for type and business type, sets up the table
 * of attached files and offers the tax id check with its error text. The constructor does the
 * setup once and gives each of the three sub-models this object as parent. Later changes of the
 * two types pass through the setters, which signal only when the value differs.
 */
#include "VendorModel.h"

#include "models/edit/QBRecordProcessor.h"
#include "models/files/FilesListHttpModel.h"
#include "models/files/RecordFileColumns.h"
#include "models/lists/ComboBoxListModel.h"

#include <QMetaEnum>
#include <QRegularExpression>

VendorModel::VendorModel(QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/VendorPage.qml"), parent)
    , m_typeModel(new ComboBoxListModel(this))
    , m_businessTypeModel(new ComboBoxListModel(this))
    , m_filesModel(new FilesListHttpModel(QStringLiteral("vendor_files"), this))
{
    qbProcessor = QBRecordProcessor::makeFor(staticMetaObject, this);
    setQbEnabled(true);
    for (const Type t : { Type::NA, Type::Driver, Type::Staff })
        m_typeModel->addItem(getTypeName(t), int(t));
    addBusinessTypes(m_businessTypeModel);
    using T = SqlTableColumn;
    m_filesModel->initColumns(recordFileColumns("VendorModel",
        { { QT_TRANSLATE_NOOP("VendorModel", "ID"), "id", 50, 13, Qt::AlignLeft, T::None },
            { QT_TRANSLATE_NOOP("VendorModel", "Date"), "date", 130, 9, Qt::AlignCenter, T::DateTime },
            { QT_TRANSLATE_NOOP("VendorModel", "Name"), "name", 250, 13, Qt::AlignLeft, T::None },
            { QT_TRANSLATE_NOOP("VendorModel", "Expiration"), "expiration", 110, 13, Qt::AlignCenter,
                T::Date },
            { QT_TRANSLATE_NOOP("VendorModel", "Comments"), "comments", 500, 9, Qt::AlignLeft, T::None } }));
}

QString VendorModel::getTypeName(VendorModel::Type type)
{
    switch (type) {
    case Type::NA:
        return tr(" ");
    case Type::Driver:
        return tr("Driver");
    case Type::Staff:
        return tr("Staff");
    }
    return QString();
}

void VendorModel::addBusinessTypes(ComboBoxListModel *list)
{
    // Relies on the business types being numbered from 0 without gaps and on Partnership being the
    // last; a type placed after it would not be offered in the list.
    for (int value = 0; value <= int(BusinessType::Partnership); ++value)
        list->addItem(getBusinessTypeName(BusinessType(value)), value);
}

QString VendorModel::getBusinessTypeName(VendorModel::BusinessType type)
{
    switch (type) {
    case BusinessType::CCorp:
        return tr("C Corp");
    case BusinessType::SCorp:
        return tr("S Corp");
    case BusinessType::SoleProprietorship:
        return tr("Sole Proprietorship");
    // Types without a text of their own show their enumerator name, untranslated: Partnership
    // appears as "Partnership". A number with no enumerator gives an empty string, as valueToKey()
    // returns null.
    default:
        return QString::fromLatin1(QMetaEnum::fromType<BusinessType>().valueToKey(int(type)));
    }
}

bool VendorModel::checkTaxID(const QString &taxId)
{
    // The whole text is the number: a prefix or a blank before it is no tax id.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{2}-\\d{7}|\\d{3}-\\d{2}-\\d{4})$"));
    // 12-3456789 and 123-45-6789 match; 123456789 does not, because the hyphens are required.
    return pattern.match(taxId).hasMatch();
}

QString VendorModel::taxIdFormatError()
{
    return QStringLiteral("Tax ID should be in one of the following formats: XX-XXXXXXX or XXX-XX-XXXX");
}

QAbstractListModel *VendorModel::typeModel() const
{
    return m_typeModel;
}

QAbstractListModel *VendorModel::businessTypeModel() const
{
    return m_businessTypeModel;
}

TableModel *VendorModel::filesModel() const
{
    return m_filesModel;
}

void VendorModel::setType(VendorModel::Type value)
{
    // Setting the same value again emits nothing, so a handler that writes the value back does not
    // start a loop.
    if (m_type == value)
        return;
    m_type = value;
    Q_EMIT typeChanged();
}

void VendorModel::setBusinessType(VendorModel::BusinessType value)
{
    if (m_businessType == value)
        return;
    m_businessType = value;
    Q_EMIT businessTypeChanged();
}

#include "moc_VendorModel.cpp"
