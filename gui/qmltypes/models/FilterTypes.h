/*
 * Puts the filter models within reach of QML: the named ones can be written in a page, while
 * SearchFilterModel is registered without a name, so no page can declare it. Its registration
 * still describes the properties that derived filters inherit, which lets the QML tools check
 * bindings to them.
 */
#pragma once

#include "models/filters/ChannelFilterModel.h"
#include "models/filters/ColumnsFilterModel.h"
#include "models/filters/ContactsFilterModel.h"
#include "models/filters/DocumentsFilterModel.h"
#include "models/filters/EditFieldsFilterModel.h"
#include "models/filters/QuickBooksItemsFilterModel.h"
#include "models/filters/SearchFilterModel.h"
#include "models/filters/SettlementsListFilterModel.h"
#include "models/filters/TruckMapListFilterModel.h"

#include <QQmlEngine>

// The base of the search proxies: its properties, for the tools.
struct SearchFilterModelForeign
{
    Q_GADGET
    QML_FOREIGN(SearchFilterModel)
    QML_ANONYMOUS
};

// A new filter needs its header, a gadget and a name here; without the QML_FOREIGN line the macros
// would apply to the empty gadget itself instead of the model.
struct ChannelFilterModelForeign
{
    Q_GADGET
    QML_FOREIGN(ChannelFilterModel)
    QML_NAMED_ELEMENT(ChannelFilterModel)
};

struct ColumnsFilterModelForeign
{
    Q_GADGET
    QML_FOREIGN(ColumnsFilterModel)
    QML_NAMED_ELEMENT(ColumnsFilterModel)
};

struct ContactsFilterModelForeign
{
    Q_GADGET
    QML_FOREIGN(ContactsFilterModel)
    QML_NAMED_ELEMENT(ContactsFilterModel)
};

struct DocumentsFilterModelForeign
{
    Q_GADGET
    QML_FOREIGN(DocumentsFilterModel)
    QML_NAMED_ELEMENT(DocumentsFilterModel)
};

struct EditFieldsFilterModelForeign
{
    Q_GADGET
    QML_FOREIGN(EditFieldsFilterModel)
    QML_NAMED_ELEMENT(EditFieldsFilterModel)
};

struct QuickBooksItemsFilterModelForeign
{
    Q_GADGET
    QML_FOREIGN(QuickBooksItemsFilterModel)
    QML_NAMED_ELEMENT(QuickBooksItemsFilterModel)
};

struct SettlementsListFilterModelForeign
{
    Q_GADGET
    QML_FOREIGN(SettlementsListFilterModel)
    QML_NAMED_ELEMENT(SettlementsListFilterModel)
};

struct TruckMapListFilterModelForeign
{
    Q_GADGET
    QML_FOREIGN(TruckMapListFilterModel)
    QML_NAMED_ELEMENT(TruckMapListFilterModel)
};
