#pragma once

#include "models/edit/EditFieldsModel.h"
#include "models/edit/EditModel.h"
#include "models/edit/EditTabsModel.h"
#include "models/edit/HighlightDateFieldItem.h"
#include "models/edit/TabPanelElement.h"
#include "models/edit/TabPanelModel.h"

#include <QQmlEngine>

// The record frame and what its pages bind to: field and tab settings, the
// tab bar's model and its elements.
struct EditModelForeign
{
    Q_GADGET
    QML_FOREIGN(EditModel)
    QML_NAMED_ELEMENT(EditModel)
};

struct EditFieldsModelForeign
{
    Q_GADGET
    QML_FOREIGN(EditFieldsModel)
    QML_NAMED_ELEMENT(EditFieldsModel)
};

struct EditTabsModelForeign
{
    Q_GADGET
    QML_FOREIGN(EditTabsModel)
    QML_NAMED_ELEMENT(EditTabsModel)
};

struct TabPanelModelForeign
{
    Q_GADGET
    QML_FOREIGN(TabPanelModel)
    QML_NAMED_ELEMENT(TabPanelModel)
};

struct TabPanelElementForeign
{
    Q_GADGET
    QML_FOREIGN(TabPanelElement)
    QML_NAMED_ELEMENT(TabPanelElement)
};

// Properties of the driver, truck and trailer models; made by those models.
struct HighlightDateFieldItemForeign
{
    Q_GADGET
    QML_FOREIGN(HighlightDateFieldItem)
    QML_NAMED_ELEMENT(HighlightDateFieldItem)
    QML_UNCREATABLE("Made by the record models")
};
