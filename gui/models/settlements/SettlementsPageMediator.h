#pragma once

#include "SettlementModel.h"

#include <QMap>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QProperty>
#include <QString>

class ComboBoxListModel;
class SettlementsItemsListModel;

// What the settlements screen switches between: the three payee lists of a
// pay run (drivers, carriers, staff users), which live as long as the screen
// so that each keeps its run while another is shown. The chosen settlement
// type gives the list shown, the header and the label of the approved count;
// the screen writes the payee row it shows and that payee's preparation.
class SettlementsPageMediator : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ComboBoxListModel *typeModel READ typeModel CONSTANT)
    Q_PROPERTY(SettlementModel::SettlementType settlementType READ settlementType WRITE setSettlementType
            NOTIFY settlementTypeChanged BINDABLE bindableSettlementType)
    Q_PROPERTY(QString headerText READ headerText NOTIFY headerTextChanged BINDABLE bindableHeaderText)
    Q_PROPERTY(QString totalLabel READ totalLabel NOTIFY totalLabelChanged BINDABLE bindableTotalLabel)
    Q_PROPERTY(SettlementsItemsListModel *selectedListModel READ selectedListModel WRITE setSelectedListModel
            NOTIFY selectedListModelChanged BINDABLE bindableSelectedListModel)
    Q_PROPERTY(
        QString selectedItemId READ selectedItemId WRITE setSelectedItemId NOTIFY selectedItemIdChanged)
    Q_PROPERTY(QObject *selectedItemModel READ selectedItemModel WRITE setSelectedItemModel NOTIFY
            selectedItemModelChanged)

public:
    explicit SettlementsPageMediator(QObject *parent = nullptr);
    ~SettlementsPageMediator() override;

    ComboBoxListModel *typeModel() const { return m_typeModel; }
    SettlementModel::SettlementType settlementType() const { return m_settlementType; }
    void setSettlementType(SettlementModel::SettlementType type) { m_settlementType = type; }
    QBindable<SettlementModel::SettlementType> bindableSettlementType() { return &m_settlementType; }
    QString headerText() const { return m_headerText; }
    QBindable<QString> bindableHeaderText() { return &m_headerText; }
    QString totalLabel() const { return m_totalLabel; }
    QBindable<QString> bindableTotalLabel() { return &m_totalLabel; }
    SettlementsItemsListModel *selectedListModel() const { return m_listModel; }
    // A write replaces the binding: the list no longer follows the type.
    void setSelectedListModel(SettlementsItemsListModel *model) { m_listModel = model; }
    QBindable<SettlementsItemsListModel *> bindableSelectedListModel() { return &m_listModel; }
    QString selectedItemId() const { return m_selectedItemId; }
    void setSelectedItemId(const QString &id);
    // Null, with its signal, once the preparation it names is gone.
    QObject *selectedItemModel() const { return m_selectedItemModel.data(); }
    void setSelectedItemModel(QObject *model);

    // The list of a type; the drivers' for a value of no type.
    SettlementsItemsListModel *listModel(SettlementModel::SettlementType type) const;

    Q_INVOKABLE void reloadItemModel(const QString &itemId);
    static QString getSettlementTypeName(SettlementModel::SettlementType type);

Q_SIGNALS:
    void settlementTypeChanged();
    void headerTextChanged();
    void totalLabelChanged();
    void selectedListModelChanged();
    void selectedItemIdChanged();
    void selectedItemModelChanged();
    void showError(QString errorText);
    void invoicingCompanyChanged();

private:
    ComboBoxListModel *m_typeModel = nullptr;
    QMap<SettlementModel::SettlementType, QPointer<SettlementsItemsListModel>> m_listModels;
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(SettlementsPageMediator, SettlementModel::SettlementType,
        m_settlementType, SettlementModel::SettlementType::DriverSettlement,
        &SettlementsPageMediator::settlementTypeChanged)
    Q_OBJECT_BINDABLE_PROPERTY(
        SettlementsPageMediator, QString, m_headerText, &SettlementsPageMediator::headerTextChanged)
    Q_OBJECT_BINDABLE_PROPERTY(
        SettlementsPageMediator, QString, m_totalLabel, &SettlementsPageMediator::totalLabelChanged)
    Q_OBJECT_BINDABLE_PROPERTY(SettlementsPageMediator, SettlementsItemsListModel *, m_listModel,
        &SettlementsPageMediator::selectedListModelChanged)
    QString m_selectedItemId;
    QPointer<QObject> m_selectedItemModel;
    QMetaObject::Connection m_itemModelGone;
};
