/*
 * Sets up the truck preview for an ELD account's list. The table ties reply fields to columns, the
 * kind joins that table to the "trucks" name, and the constructor passes the kind through
 * TrucksModel to the shared import code. Cells with a null heading have no column, yet their
 * values, such as eld.providerId, still belong to the record. parseFromProvider drops the old rows
 * before it hands the account on.
 */
#include "TrucksEldModel.h"

#include "models/tables/TableModel.h"

#include <QtGlobal>

namespace {
using ImportFieldTable::Read;
using ImportFieldTable::Save;

// Cell by cell: column, reply field, cleaning, how the record carries it.
const ImportFieldTable::Cell trucksEldModelCells[] = {
    { QT_TRANSLATE_NOOP("TrucksEldModel", "Make"), 150, 1, SqlTableColumn::None, 2, "make", Read::Text },
    { QT_TRANSLATE_NOOP("TrucksEldModel", "Year"), 50, 1, SqlTableColumn::None, 2, "year", Read::Raw },
    { QT_TRANSLATE_NOOP("TrucksEldModel", "Unit Number"), 150, 1, SqlTableColumn::None, 2, "unitNumber",
        Read::Text, 0, nullptr, Save::Plain, nullptr, "unitNumber" },
    { QT_TRANSLATE_NOOP("TrucksEldModel", "Model"), 120, 1, SqlTableColumn::None, 2, "model", Read::Text },
    { QT_TRANSLATE_NOOP("TrucksEldModel", "Plate"), 150, 1, SqlTableColumn::None, 2, "tag", Read::Text },
    { QT_TRANSLATE_NOOP("TrucksEldModel", "State"), 70, 1, SqlTableColumn::None, 2, "state", Read::Text },
    { QT_TRANSLATE_NOOP("TrucksEldModel", "Vin Number"), 150, 1, SqlTableColumn::None, 2, "vinNumber",
        Read::Text },
    // The fuel-type key ("diesel"), shown by its name.
    { QT_TRANSLATE_NOOP("TrucksEldModel", "Fuel Type"), 100, 132, SqlTableColumn::TruckFuelType, 2,
        "fuelType", Read::Raw, 0, nullptr, Save::UnlessEmpty },
    { nullptr, 0, 0, SqlTableColumn::None, 0, "active", Read::Bool },
    { nullptr, 0, 0, SqlTableColumn::None, 0, "companyId", Read::IntegerOrNull },
    { nullptr, 0, 0, SqlTableColumn::None, 0, "eld.eldId", Read::RawOrNullValue, 0, nullptr, Save::Eld,
        "eldId" },
    { nullptr, 0, 0, SqlTableColumn::None, 0, "eld.providerId", Read::IntegerOrNull, 0, nullptr, Save::Eld,
        "providerId" },
};

// The closing "unitNumber" is the field the preview is sorted by, so it must stay equal to the
// reply field in the table above; TrucksModel's own kind passes nullptr there.
const RecordImportModel::Kind trucksEldModelKind { trucksEldModelCells, "TrucksEldModel", "trucks",
    QT_TRANSLATE_NOOP("TrucksEldModel", "We couldn't find any Truck to import"), true, false, "unitNumber" };
} // namespace

TrucksEldModel::TrucksEldModel(QObject *parent)
    : TrucksModel(trucksEldModelKind, parent)
{ }

void TrucksEldModel::parseFromProvider(const uint &providerId)
{
    // Must come before the base call: clearing afterwards could throw away rows of the new list.
    tableModel()->clear();
    TrucksModel::parseFromProvider(providerId);
}

#include "moc_TrucksEldModel.cpp"
