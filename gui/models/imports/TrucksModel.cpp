/*
 * Describes a truck import as data: a table of cells says which reply field fills which column,
 * how the value is read and how it is saved, and a kind bundles the table with its names and
 * messages. The constructors only choose a kind and pass it to RecordImportModel, which does the
 * work. The public one takes the kind defined here, while the protected one lets a derived import
 * such as TrucksEldModel bring another table. To change what is imported, change the table and not
 * the constructors.
 */
#include "TrucksModel.h"

#include <QtGlobal>

namespace {
using ImportFieldTable::Read;
using ImportFieldTable::Save;

// Cell by cell: column, reply field, cleaning, how the record carries it.
const ImportFieldTable::Cell trucksModelCells[] = {
    { QT_TRANSLATE_NOOP("TrucksModel", "Active"), 150, 132, SqlTableColumn::YesNo, 2, "active", Read::Bool, 0,
        nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("TrucksModel", "Make"), 200, 1, SqlTableColumn::None, 2, "make", Read::Text, 50,
        nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("TrucksModel", "Year"), 90, 1, SqlTableColumn::None, 2, "year", Read::TextAsIs, 4,
        nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("TrucksModel", "OwnerID"), 90, 1, SqlTableColumn::None, 2, "ownerId",
        Read::Identifier, 0, nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("TrucksModel", "Unit Number"), 90, 1, SqlTableColumn::None, 2, "unitNumber",
        Read::Text, 100, nullptr, Save::Plain },
    { QT_TRANSLATE_NOOP("TrucksModel", "Driver"), 200, 1, SqlTableColumn::None, 2, "driverId",
        Read::Identifier, 0, nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("TrucksModel", "Assigned Date"), 200, 132, SqlTableColumn::Date, 2, "assignedDate",
        Read::Date, 0, nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("TrucksModel", "Co-driver"), 50, 1, SqlTableColumn::None, 2, "coDriverId",
        Read::Identifier, 0, nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("TrucksModel", "DispatcherID"), 70, 1, SqlTableColumn::None, 2, "dispatcherId",
        Read::Identifier, 0, nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("TrucksModel", "Model"), 50, 1, SqlTableColumn::None, 2, "model", Read::Text, 50,
        nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("TrucksModel", "Tag"), 60, 1, SqlTableColumn::None, 2, "tag", Read::Text, 50, nullptr,
        Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("TrucksModel", "State"), 150, 1, SqlTableColumn::None, 2, "state", Read::Text, 2,
        nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("TrucksModel", "Vin Number"), 50, 1, SqlTableColumn::None, 2, "vinNumber", Read::Text,
        50, nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("TrucksModel", "Expiration Date"), 100, 132, SqlTableColumn::Date, 2,
        "expirationDate", Read::Date, 0, nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("TrucksModel", "Purchase Date"), 120, 132, SqlTableColumn::Date, 2, "purchaseDate",
        Read::Date, 0, nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("TrucksModel", "Liability On Date"), 150, 132, SqlTableColumn::Date, 2,
        "liabilityOnDate", Read::Date, 0, nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("TrucksModel", "Liability Off Date"), 170, 132, SqlTableColumn::Date, 2,
        "liabilityOffDate", Read::Date, 0, nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("TrucksModel", "Fuel Card Number"), 150, 1, SqlTableColumn::None, 2, "fuelCardNumber",
        Read::TextAsIs, 255, nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("TrucksModel", "Fuel Type"), 150, 132, SqlTableColumn::TruckFuelType, 2, "fuelType",
        Read::TextAsIs, 0, nullptr, Save::UnlessEmpty, nullptr },
    { QT_TRANSLATE_NOOP("TrucksModel", "MpG"), 150, 132, SqlTableColumn::Double, 2, "mpG", Read::Number, 0,
        nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("TrucksModel", "CustomerID"), 50, 1, SqlTableColumn::None, 2, "customerId",
        Read::Identifier, 0, nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("TrucksModel", "LocationID"), 50, 1, SqlTableColumn::None, 2, "locationId",
        Read::Identifier, 0, nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("TrucksModel", "TrailerID"), 50, 1, SqlTableColumn::None, 2, "trailerId",
        Read::Identifier, 0, nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("TrucksModel", "Location Date"), 50, 132, SqlTableColumn::DateTime, 2, "locationDate",
        Read::DateTime, 0, nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("TrucksModel", "CompanyID"), 90, 1, SqlTableColumn::None, 2, "companyId",
        Read::Identifier, 0, nullptr, Save::Plain, nullptr },
    { nullptr, 0, 0, SqlTableColumn::None, 0, "eld.eldId", Read::RawOrNull, 0, nullptr, Save::Eld, "eldId" },
    { nullptr, 0, 0, SqlTableColumn::None, 0, "eld.providerId", Read::Identifier, 0, nullptr, Save::Eld,
        "providerId" },
};

// QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves the literal as it is,
// so the lookup comes later and needs the same context. The "TrucksModel" given here therefore has
// to match the context in the table's headings; if they differ, the English text is shown. The
// table stands above the kind because the kind refers to it, and both last for the whole run, so
// models may be created and destroyed freely around them.
const RecordImportModel::Kind trucksModelKind { trucksModelCells, "TrucksModel", "trucks",
    QT_TRANSLATE_NOOP("TrucksModel", "We couldn't find any Truck to import"), true, false, nullptr };
} // namespace

// Uses the full table above, in which the company is a visible column and the two eld fields have
// no heading and so no column.
TrucksModel::TrucksModel(QObject *parent)
    : RecordImportModel(trucksModelKind, parent)
{ }

// Does not touch trucksModelKind: the caller's kind replaces the table, the message and the sort
// field together, and nothing is merged with the cells above. A field added to the table above
// therefore does not reach TrucksEldModel, which needs a cell of its own for it. The kind arrives
// by reference, so pass one of static lifetime, as both truck models do.
TrucksModel::TrucksModel(const Kind &ownKind, QObject *parent)
    : RecordImportModel(ownKind, parent)
{ }

#include "moc_TrucksModel.cpp"
