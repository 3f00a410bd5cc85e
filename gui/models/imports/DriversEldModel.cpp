/*
 * Narrows the driver import to what an ELD account can supply: a shorter table and its own kind,
 * given to the DriversModel constructor that takes one. Cells without a title have no preview
 * column; they carry the active flag and the two ELD ids along with each record. The only
 * behaviour changed is parseFromProvider(), which empties the preview first.
 */
#include "DriversEldModel.h"

#include "models/tables/TableModel.h"

#include <QtGlobal>

namespace {
using ImportFieldTable::Read;
using ImportFieldTable::Save;

// Cell by cell: column, reply field, cleaning, how the record carries it.
// The ELD account's lists are taken whole: nothing is cut.
const ImportFieldTable::Cell driversEldModelCells[] = {
    { QT_TRANSLATE_NOOP("DriversEldModel", "First Name"), 150, 1, SqlTableColumn::None, 2, "firstName",
        Read::Text, 0, nullptr, Save::Plain, nullptr, "firstName" },
    { QT_TRANSLATE_NOOP("DriversEldModel", "Last Name"), 200, 1, SqlTableColumn::None, 2, "lastName",
        Read::Text },
    { QT_TRANSLATE_NOOP("DriversEldModel", "Phone Number"), 120, 1, SqlTableColumn::PhoneNumber, 2,
        "phoneNumber", Read::PhoneOrRaw },
    { QT_TRANSLATE_NOOP("DriversEldModel", "License Number"), 150, 1, SqlTableColumn::None, 2,
        "licenseNumber", Read::Text },
    { QT_TRANSLATE_NOOP("DriversEldModel", "License State"), 100, 1, SqlTableColumn::None, 2, "licenseState",
        Read::Text },
    { QT_TRANSLATE_NOOP("DriversEldModel", "Email"), 200, 1, SqlTableColumn::None, 2, "email", Read::Raw },
    { nullptr, 0, 0, SqlTableColumn::None, 0, "active", Read::Bool },
    { nullptr, 0, 0, SqlTableColumn::None, 0, "eld.eldId", Read::IntegerOrNull, 0, nullptr, Save::Eld,
        "eldId" },
    { nullptr, 0, 0, SqlTableColumn::None, 0, "eld.providerId", Read::IntegerOrNull, 0, nullptr, Save::Eld,
        "providerId" },
};

// Same resource, "drivers", as the plain driver import; the last value is "firstName" where that
// one has nullptr.
const RecordImportModel::Kind driversEldModelKind { driversEldModelCells, "DriversEldModel", "drivers",
    QT_TRANSLATE_NOOP("DriversEldModel", "We couldn't find any Driver to import"), true, true, "firstName" };
} // namespace

DriversEldModel::DriversEldModel(QObject *parent)
    : DriversModel(driversEldModelKind, parent)
{ }

void DriversEldModel::parseFromProvider(const uint &providerId)
{
    // Cleared before the request, so rows of the account shown earlier cannot be saved while the
    // new list is on its way.
    tableModel()->clear();
    DriversModel::parseFromProvider(providerId);
}

#include "moc_DriversEldModel.cpp"
