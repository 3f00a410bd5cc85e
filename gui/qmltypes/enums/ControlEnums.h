#pragma once

#include "models/lists/CategoryTreeItem.h"
#include "quickitems/controls/ButtonColors.h"

#include <QQmlEngine>

// ButtonColors.None, .Green, .Orange, .Red: the colour sets of Button.
struct ButtonColorsForeign
{
    Q_GADGET
    QML_FOREIGN(ButtonColors)
    QML_NAMED_ELEMENT(ButtonColors)
    QML_UNCREATABLE("Error: only enums")
};

// Category.Name, .ID, .CategoryId: the roles of the part-category tree.
struct CategoryForeign
{
    Q_GADGET
    QML_FOREIGN(CategoryTreeItem)
    QML_NAMED_ELEMENT(Category)
    QML_UNCREATABLE("Error: only enums")
};
