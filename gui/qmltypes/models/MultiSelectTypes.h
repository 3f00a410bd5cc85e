/*
 * Registers the multi-select list models and their item type for QML. Those with a named element
 * can be created by a page, which needs a default constructor on each, while the search variant
 * stays anonymous.
 */
#pragma once

#include "models/lists/ChangesLogTablesModel.h"
#include "models/lists/ChangesLogUsersModel.h"
#include "models/lists/MultiComboBoxItem.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/lists/OrderGroupsModel.h"
#include "models/lists/SearchMultiComboBoxModel.h"

#include <QQmlEngine>

struct MultiComboBoxModelForeign
{
    Q_GADGET
    QML_FOREIGN(MultiComboBoxModel)
    QML_NAMED_ELEMENT(MultiComboBoxModel)
};

struct MultiComboBoxItemForeign
{
    // The item is registered under its own name besides the list model, so QML code can name it as
    // a type and not just read it through a list.
    Q_GADGET
    QML_FOREIGN(MultiComboBoxItem)
    QML_NAMED_ELEMENT(MultiComboBoxItem)
};

struct ChangesLogTablesModelForeign
{
    Q_GADGET
    QML_FOREIGN(ChangesLogTablesModel)
    QML_NAMED_ELEMENT(ChangesLogTablesModel)
};

struct ChangesLogUsersModelForeign
{
    Q_GADGET
    QML_FOREIGN(ChangesLogUsersModel)
    QML_NAMED_ELEMENT(ChangesLogUsersModel)
};

struct OrderGroupsModelForeign
{
    Q_GADGET
    QML_FOREIGN(OrderGroupsModel)
    QML_NAMED_ELEMENT(OrderGroupsModel)
};

// Reaches pages only as a property of the record models that own one.
struct SearchMultiComboBoxModelForeign
{
    Q_GADGET
    QML_FOREIGN(SearchMultiComboBoxModel)
    QML_ANONYMOUS
};
