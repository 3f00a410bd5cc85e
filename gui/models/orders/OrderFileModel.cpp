/*
 * Adds a document type and an approval flag to the base file model. The three overrides for extra
 * parameters reset, send and load these two fields, the setters report edits through dataChanged,
 * and the static functions give a type its name and its rank.
 */
#include "OrderFileModel.h"

#include "models/lists/ComboBoxListModel.h"
#include "tools/converters/EnumFromKey.h"

OrderFileModel::OrderFileModel(QObject *parent)
    : BaseFileModel(
        QStringLiteral("qrc:///qml/pages/edit/OrderFilePage.qml"), QStringLiteral("orders"), parent)
    , m_typeModel(new ComboBoxListModel(this))
{
    // Counts from None to LumperTicket, so the enumeration must stay free of gaps, and a type
    // added after LumperTicket needs a new end here.
    for (int value = None; value <= LumperTicket; ++value)
        m_typeModel->addItem(getTypeName(Type(value)), value);
}

QAbstractListModel *OrderFileModel::typeModel() const
{
    return m_typeModel;
}

void OrderFileModel::setType(OrderFileModel::Type type)
{
    if (m_type == type)
        return;
    m_type = type;
    Q_EMIT dataChanged();
}

void OrderFileModel::setApproved(bool approved)
{
    if (m_approved == approved)
        return;
    m_approved = approved;
    Q_EMIT dataChanged();
}

QString OrderFileModel::getTypeName(const Type &type)
{
    switch (type) {
    case None:
        return tr("NONE");
    case POD:
        return tr("POD");
    case RC:
        return tr("RC");
    case BOL:
        return tr("BOL");
    case Invoice:
        return tr("Invoice");
    case Receipt:
        return tr("Receipt");
    case ScaleTicket:
        return tr("Scale Ticket");
    case LumperTicket:
        return tr("Lumper Ticket");
    }
    return QString();
}

int OrderFileModel::typePriority(const Type &type)
{
    // The ranks are independent of the enum values: POD is 1 in the enumeration but ranks 4, after
    // BOL at 3. A value outside the enumeration gets 100 and comes after None.
    switch (type) {
    case Invoice:
        return 1;
    case RC:
        return 2;
    case BOL:
        return 3;
    case POD:
        return 4;
    case Receipt:
        return 5;
    case LumperTicket:
        return 6;
    case ScaleTicket:
        return 7;
    case None:
        return 8;
    }
    return 100;
}

void OrderFileModel::clearExtraParams()
{
    m_type = None;
    m_approved = true;
}

HttpParams OrderFileModel::fillExtraParams()
{
    // The base's parameters come first; without this call they would be missing from the result.
    HttpParams params = BaseFileModel::fillExtraParams();
    insertEnumParam(params, QStringLiteral("type"), m_type);
    params.insert(QStringLiteral("approved"), m_approved);
    return params;
}

void OrderFileModel::loadExtraParams(const QVariantMap &record)
{
    m_type = enumFromKey<Type>(record.value(QStringLiteral("type")).toString());
    m_approved = record.value(QStringLiteral("approved")).toBool();
}

#include "moc_OrderFileModel.cpp"
