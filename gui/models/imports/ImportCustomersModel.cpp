/*
 * Describes the customer import as data and leaves the work to RecordImportModel. Each cell ties a
 * column to a reply field, a way of reading and a key in the saved record, and the Kind joins the
 * cells to their resource and texts. No method is overridden here, so another customer field is
 * another entry in the cells.
 */
#include "ImportCustomersModel.h"

#include <QtGlobal>

namespace {
using ImportFieldTable::Read;
using ImportFieldTable::Save;

// Cell by cell: column, reply field, cleaning, how the record carries it.
const ImportFieldTable::Cell importCustomersModelCells[] = {
    { QT_TRANSLATE_NOOP("ImportCustomersModel", "Name"), 180, 1, SqlTableColumn::None, 2, "name", Read::Raw,
        0, nullptr, Save::Plain, nullptr, "name" },
    { QT_TRANSLATE_NOOP("ImportCustomersModel", "Company Name"), 200, 1, SqlTableColumn::None, 2,
        "companyName", Read::Raw },
    { QT_TRANSLATE_NOOP("ImportCustomersModel", "Address"), 180, 1, SqlTableColumn::None, 2, "address",
        Read::Raw },
    { QT_TRANSLATE_NOOP("ImportCustomersModel", "City"), 130, 1, SqlTableColumn::None, 2, "city", Read::Raw },
    { QT_TRANSLATE_NOOP("ImportCustomersModel", "State"), 50, 1, SqlTableColumn::None, 2, "state",
        Read::Raw },
    { QT_TRANSLATE_NOOP("ImportCustomersModel", "Zip"), 70, 1, SqlTableColumn::None, 2, "zip", Read::Raw },
    { QT_TRANSLATE_NOOP("ImportCustomersModel", "Country"), 70, 1, SqlTableColumn::None, 2, "country",
        Read::Raw },
    { QT_TRANSLATE_NOOP("ImportCustomersModel", "Phone Number"), 150, 1, SqlTableColumn::PhoneNumber, 2,
        "phoneNumber", Read::Raw },
    { QT_TRANSLATE_NOOP("ImportCustomersModel", "MC Number"), 150, 1, SqlTableColumn::None, 2, "mcNumber",
        Read::Raw },
    { QT_TRANSLATE_NOOP("ImportCustomersModel", "Email"), 180, 1, SqlTableColumn::None, 2, "email",
        Read::Raw },
    { QT_TRANSLATE_NOOP("ImportCustomersModel", "Active"), 50, 1, SqlTableColumn::YesNo, 2, "active",
        Read::Bool, 0, nullptr, Save::Plain, nullptr, "Active" },
    { QT_TRANSLATE_NOOP("ImportCustomersModel", "Wex Capital REFNO"), 150, 1, SqlTableColumn::None, 2,
        "wexCapitalRefNo", Read::Raw },
};

// The context has to be the one used in the cells' QT_TRANSLATE_NOOP, or the titles stay
// untranslated. The closing "name" repeats the column key of the Name cell, which the sort needs.
// "Active" is a column key too: the record still carries the value as "active".
const RecordImportModel::Kind importCustomersModelKind { importCustomersModelCells, "ImportCustomersModel",
    "customers", QT_TRANSLATE_NOOP("ImportCustomersModel", "We couldn't find any Customers to import"), false,
    true, "name" };
} // namespace

ImportCustomersModel::ImportCustomersModel(QObject *parent)
    : RecordImportModel(importCustomersModelKind, parent)
{ }

#include "moc_ImportCustomersModel.cpp"
