/*
 * Describes the vendor import as a table of cells and a kind that joins it to the "vendors" name,
 * then hands both to RecordImportModel through the constructor. No reading or saving is done here,
 * so a new field or another length limit is a change to the table alone. Type is the only cell
 * saved with UnlessEmpty, which is how a missing type stays out of the record.
 */
#include "VendorsModel.h"

#include <QtGlobal>

namespace {
using ImportFieldTable::Read;
using ImportFieldTable::Save;

// Cell by cell: column, reply field, cleaning, how the record carries it.
const ImportFieldTable::Cell vendorsModelCells[] = {
    { QT_TRANSLATE_NOOP("VendorsModel", "Name"), 180, 1, SqlTableColumn::None, 2, "name", Read::Text, 100,
        nullptr, Save::Plain },
    { QT_TRANSLATE_NOOP("VendorsModel", "Company Name"), 200, 1, SqlTableColumn::None, 2, "vendorName",
        Read::Text, 100 },
    // A key of the vendor types ("Driver", "Staff", "NA"), letters as given.
    { QT_TRANSLATE_NOOP("VendorsModel", "Type"), 150, 2, SqlTableColumn::VendorType, 2, "type",
        Read::TextAsIs, 0, nullptr, Save::UnlessEmpty },
    { QT_TRANSLATE_NOOP("VendorsModel", "Address"), 180, 1, SqlTableColumn::None, 2, "address", Read::Text,
        100 },
    { QT_TRANSLATE_NOOP("VendorsModel", "City"), 130, 1, SqlTableColumn::None, 2, "city", Read::Text, 50 },
    { QT_TRANSLATE_NOOP("VendorsModel", "State"), 50, 1, SqlTableColumn::None, 2, "state", Read::Text, 2 },
    { QT_TRANSLATE_NOOP("VendorsModel", "Zip"), 70, 1, SqlTableColumn::None, 2, "zip", Read::Text, 10 },
    { QT_TRANSLATE_NOOP("VendorsModel", "Country"), 70, 1, SqlTableColumn::None, 2, "country", Read::Text,
        45 },
    { QT_TRANSLATE_NOOP("VendorsModel", "Phone Number"), 150, 1, SqlTableColumn::PhoneNumber, 2,
        "phoneNumber", Read::Phone },
    { QT_TRANSLATE_NOOP("VendorsModel", "Email"), 150, 1, SqlTableColumn::None, 2, "email", Read::Email,
        100 },
    { QT_TRANSLATE_NOOP("VendorsModel", "MC Number"), 180, 1, SqlTableColumn::None, 2, "mcNumber", Read::Text,
        8 },
    { QT_TRANSLATE_NOOP("VendorsModel", "Tax ID"), 180, 1, SqlTableColumn::None, 2, "taxId", Read::Text, 50 },
    { QT_TRANSLATE_NOOP("VendorsModel", "Active"), 150, 2, SqlTableColumn::YesNo, 2, "active", Read::Bool },
    { QT_TRANSLATE_NOOP("VendorsModel", "USDOT"), 180, 1, SqlTableColumn::None, 2, "usdot", Read::Text, 9 },
};

// The two flags are the opposite of those in the truck kinds, so a kind copied from there needs
// them set anew. The null at the end names no sort field.
const RecordImportModel::Kind vendorsModelKind { vendorsModelCells, "VendorsModel", "vendors",
    QT_TRANSLATE_NOOP("VendorsModel", "We couldn't find any Vendor to import"), false, true, nullptr };
} // namespace

// Passes a kind of static lifetime, shared by all instances of this model.
VendorsModel::VendorsModel(QObject *parent)
    : RecordImportModel(vendorsModelKind, parent)
{ }

#include "moc_VendorsModel.cpp"
