/*
 * Describes the carrier import as data and leaves the work to RecordImportModel. Each cell of the
 * table joins a preview column to a field of the reply and to the way it is read and saved; the
 * kind bundles the table with the resource name and the message for an empty result. The
 * constructor only passes that kind on, so a new field means a new cell and no new method.
 */
#include "CarriersModel.h"

#include <QtGlobal>

namespace {
using ImportFieldTable::Read;
using ImportFieldTable::Save;

// Cell by cell: column, reply field, cleaning, how the record carries it.
const ImportFieldTable::Cell carriersModelCells[] = {
    { QT_TRANSLATE_NOOP("CarriersModel", "Name"), 170, 1, SqlTableColumn::None, 2, "name", Read::Text, 100,
        nullptr, Save::Plain },
    { QT_TRANSLATE_NOOP("CarriersModel", "Address"), 180, 1, SqlTableColumn::None, 2, "address", Read::Text,
        100, nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("CarriersModel", "City"), 160, 1, SqlTableColumn::None, 2, "city", Read::Text, 50,
        nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("CarriersModel", "State"), 40, 1, SqlTableColumn::None, 2, "state", Read::Text, 2,
        nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("CarriersModel", "Zip"), 80, 1, SqlTableColumn::None, 2, "zip", Read::Text, 10,
        nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("CarriersModel", "Country"), 100, 1, SqlTableColumn::None, 2, "country", Read::Text,
        45, nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("CarriersModel", "Active"), 70, 132, SqlTableColumn::YesNo, 2, "active", Read::Bool,
        0, nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("CarriersModel", "McNumber"), 100, 1, SqlTableColumn::None, 2, "mcNumber", Read::Text,
        7, nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("CarriersModel", "Contact Email"), 200, 1, SqlTableColumn::None, 2, "email",
        Read::Email, 50, nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("CarriersModel", "TaxID"), 140, 1, SqlTableColumn::None, 2, "taxId", Read::Text, 10,
        nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("CarriersModel", "USDOT"), 100, 1, SqlTableColumn::None, 2, "usdot", Read::Text, 25,
        nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("CarriersModel", "Legal Name"), 180, 1, SqlTableColumn::None, 2, "legalName",
        Read::Text, 100, nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("CarriersModel", "Phone Number"), 100, 1, SqlTableColumn::None, 2, "phoneNumber",
        Read::Phone, 0, nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("CarriersModel", "SCAC"), 100, 1, SqlTableColumn::None, 2, "scac", Read::Text, 25,
        nullptr, Save::Plain, nullptr },
};

// QT_TRANSLATE_NOOP only marks the texts, here and in the table, and leaves them untranslated. A
// lookup must use the context they were marked with, "CarriersModel", which the kind repeats.
const RecordImportModel::Kind carriersModelKind { carriersModelCells, "CarriersModel", "carriers",
    QT_TRANSLATE_NOOP("CarriersModel", "We couldn't find any Carrier to import"), false, true, nullptr };
} // namespace

// The kind has static storage, so it outlives the models built from it.
CarriersModel::CarriersModel(QObject *parent)
    : RecordImportModel(carriersModelKind, parent)
{ }

#include "moc_CarriersModel.cpp"
