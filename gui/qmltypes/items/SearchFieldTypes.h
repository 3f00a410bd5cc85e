#pragma once

#include "models/search/SearchTextFieldHelper.h"

#include <QQmlEngine>

// One per search field, made by the field itself.
struct SearchTextFieldHelperForeign
{
    Q_GADGET
    QML_FOREIGN(SearchTextFieldHelper)
    QML_NAMED_ELEMENT(SearchTextFieldHelper)
};
