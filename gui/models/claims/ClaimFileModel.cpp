/*
 * Adds a document type to the file handling of BaseFileModel, hooking in through the extra
 * parameters that are cleared, loaded and sent with the record. The type is kept twice, as the
 * enum and as the raw value received, so an unknown type survives a save.
 */
#include "ClaimFileModel.h"

#include "models/lists/ComboBoxListModel.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/http/HttpParams.h"

ClaimFileModel::ClaimFileModel(QObject *parent)
    : BaseFileModel(
        QStringLiteral("qrc:///qml/pages/edit/ClaimFilePage.qml"), QStringLiteral("claims"), parent)
    , m_typeModel(new ComboBoxListModel(this))
{
    // Relies on the enumerators from None to Other being consecutive, with Other last.
    for (int value = int(Type::None); value <= int(Type::Other); ++value)
        m_typeModel->addItem(getTypeName(Type(value)), value);
}

QString ClaimFileModel::getTypeName(const ClaimFileModel::Type &type)
{
    switch (type) {
    case Type::None:
        return tr("NONE");
    case Type::RC:
        return tr("RC");
    case Type::BOL:
        return tr("BOL");
    case Type::ClaimReport:
        return tr("Claim Report");
    case Type::ReleaseLetter:
        return tr("Release Letter");
    case Type::Invoice:
        return tr("Invoice");
    case Type::Other:
        return tr("Other");
    }
    // Reached by a value outside the enumerators, which gets no name.
    return QString();
}

QAbstractListModel *ClaimFileModel::typeModel() const
{
    return m_typeModel;
}

void ClaimFileModel::setType(ClaimFileModel::Type type)
{
    if (m_type == type)
        return;
    m_type = type;
    Q_EMIT dataChanged();
}

void ClaimFileModel::clearExtraParams()
{
    m_type = Type::None;
    // Otherwise the previous file's type could be sent with the next one.
    m_loadedType.clear();
}

HttpParams ClaimFileModel::fillExtraParams()
{
    HttpParams params = BaseFileModel::fillExtraParams();
    // A type this client does not know goes back as the service sent it.
    QVariantMap loaded { { QStringLiteral("type"), m_loadedType } };
    insertEnumParam(params, QStringLiteral("type"), m_type, loaded, QStringLiteral("type"));
    return params;
}

void ClaimFileModel::loadExtraParams(const QVariantMap &record)
{
    // Kept raw, because the enum cannot hold a name it lacks.
    m_loadedType = record.value(QStringLiteral("type"));
    m_type = enumFromKey<Type>(m_loadedType.toString());
}

#include "moc_ClaimFileModel.cpp"
