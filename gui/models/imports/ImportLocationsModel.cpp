/*
 * Describes the location import as six cells and a Kind for RecordImportModel to work from. Each
 * cell is read as raw text and saved under its reply field's name, so a text reaches the record
 * just as the reply had it.
 */
#include "ImportLocationsModel.h"

#include <QtGlobal>

namespace {
using ImportFieldTable::Read;
using ImportFieldTable::Save;

// Cell by cell: column, reply field, cleaning, how the record carries it.
const ImportFieldTable::Cell importLocationsModelCells[] = {
    { QT_TRANSLATE_NOOP("ImportLocationsModel", "Name"), 170, 1, SqlTableColumn::None, 2, "name", Read::Raw,
        0, nullptr, Save::Plain, nullptr, "name" },
    { QT_TRANSLATE_NOOP("ImportLocationsModel", "Address"), 180, 1, SqlTableColumn::None, 2, "address",
        Read::Raw },
    { QT_TRANSLATE_NOOP("ImportLocationsModel", "City"), 160, 1, SqlTableColumn::None, 2, "city", Read::Raw },
    { QT_TRANSLATE_NOOP("ImportLocationsModel", "State"), 40, 1, SqlTableColumn::None, 2, "state",
        Read::Raw },
    { QT_TRANSLATE_NOOP("ImportLocationsModel", "Zip"), 80, 1, SqlTableColumn::None, 2, "zip", Read::Raw },
    { QT_TRANSLATE_NOOP("ImportLocationsModel", "Country"), 100, 1, SqlTableColumn::None, 2, "country",
        Read::Raw },
};

// The last "name" has to match the column key of the Name cell, the only cell here that sets one,
// for the sort to find it.
const RecordImportModel::Kind importLocationsModelKind { importLocationsModelCells, "ImportLocationsModel",
    "locations", QT_TRANSLATE_NOOP("ImportLocationsModel", "We couldn't find any Locations to import"), false,
    true, "name" };
} // namespace

ImportLocationsModel::ImportLocationsModel(QObject *parent)
    : RecordImportModel(importLocationsModelKind, parent)
{ }

#include "moc_ImportLocationsModel.cpp"
