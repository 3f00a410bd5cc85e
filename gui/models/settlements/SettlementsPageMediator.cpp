/*
 * Ties the settlements screen to one settlement type: the header, the list shown and the count
 * label are property bindings that read the type, so one write to it updates all three. The three
 * payee lists are created up front and held through guarded pointers. The selected preparation is
 * tracked separately, through a connection to its destroyed() signal that is replaced at each
 * selection.
 */
#include "SettlementsPageMediator.h"

#include "SettlementsCarriersListModel.h"
#include "SettlementsDriversListModel.h"
#include "SettlementsItemsListModel.h"
#include "SettlementsStaffListModel.h"
#include "models/lists/ComboBoxListModel.h"

using SettlementsPageMediatorType = SettlementModel::SettlementType;

SettlementsPageMediator::SettlementsPageMediator(QObject *parent)
    : QObject(parent)
    , m_typeModel(new ComboBoxListModel(this))
{
    m_listModels.insert(SettlementsPageMediatorType::DriverSettlement, new SettlementsDriversListModel(this));
    m_listModels.insert(
        SettlementsPageMediatorType::CarrierSettlement, new SettlementsCarriersListModel(this));
    m_listModels.insert(SettlementsPageMediatorType::StaffSettlement, new SettlementsStaffListModel(this));
    // The number of the type is stored with its name, in the order the types are written here.
    for (const SettlementsPageMediatorType type : { SettlementsPageMediatorType::DriverSettlement,
             SettlementsPageMediatorType::CarrierSettlement, SettlementsPageMediatorType::StaffSettlement })
        m_typeModel->addItem(getSettlementTypeName(type), int(type));
    m_headerText.setBinding([this] { return getSettlementTypeName(m_settlementType.value()); });
    // The map of lists is no bindable property, so a later change to it would not run this binding
    // again; the lists have to be in the map before this line.
    m_listModel.setBinding([this] { return listModel(m_settlementType.value()); });
    m_totalLabel.setBinding([this] {
        switch (m_settlementType.value()) {
        case SettlementsPageMediatorType::DriverSettlement:
            return tr("Approved Drivers:");
        case SettlementsPageMediatorType::StaffSettlement:
            return tr("Approved Staff:");
        default:
            return QString();
        }
    });
}

SettlementsPageMediator::~SettlementsPageMediator()
{
    // The handler writes a member, so it is cut off while the members still exist.
    disconnect(m_itemModelGone);
}

SettlementsItemsListModel *SettlementsPageMediator::listModel(SettlementsPageMediatorType type) const
{
    // A type without an entry and a list already deleted both fall through to the drivers' list;
    // the result is null only when that one is gone too.
    const auto found = m_listModels.constFind(type);
    if (found != m_listModels.cend() && *found)
        return found->data();
    return m_listModels.value(SettlementsPageMediatorType::DriverSettlement).data();
}

QString SettlementsPageMediator::getSettlementTypeName(SettlementsPageMediatorType type)
{
    switch (type) {
    case SettlementsPageMediatorType::DriverSettlement:
        return tr("Driver");
    case SettlementsPageMediatorType::CarrierSettlement:
        return tr("Carrier");
    case SettlementsPageMediatorType::StaffSettlement:
        return tr("Staff");
    }
    return QString();
}

void SettlementsPageMediator::setSelectedItemId(const QString &id)
{
    if (m_selectedItemId == id)
        return;
    m_selectedItemId = id;
    Q_EMIT selectedItemIdChanged();
}

void SettlementsPageMediator::setSelectedItemModel(QObject *model)
{
    if (m_selectedItemModel.data() == model)
        return;
    // Without this, the end of the model shown before would clear the selection of the new one.
    // For the first selection there is no connection yet and the call does nothing.
    disconnect(m_itemModelGone);
    m_selectedItemModel = model;
    // Its list deletes a preparation it rebuilds; the page must not keep
    // reading the one that went.
    if (model)
        m_itemModelGone = connect(model, &QObject::destroyed, this, [this] {
            // A QPointer is already null when destroyed() is emitted; it is the signal that makes
            // the readers look again.
            m_selectedItemModel = nullptr;
            Q_EMIT selectedItemModelChanged();
        });
    Q_EMIT selectedItemModelChanged();
}

void SettlementsPageMediator::reloadItemModel(const QString &itemId)
{
    // The list can be null, since setSelectedListModel() takes any pointer; the reload is then
    // passed over.
    if (SettlementsItemsListModel *list = m_listModel.value())
        list->initModelById(itemId);
}

#include "moc_SettlementsPageMediator.cpp"
