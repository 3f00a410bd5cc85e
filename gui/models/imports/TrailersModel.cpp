#include "TrailersModel.h"

#include <QtGlobal>

namespace {
using ImportFieldTable::Read;
using ImportFieldTable::Save;

// Cell by cell: column, reply field, cleaning, how the record carries it.
const ImportFieldTable::Cell trailersModelCells[] = {
    { QT_TRANSLATE_NOOP("TrailersModel", "Type"), 150, 1, SqlTableColumn::None, 2, "type", Read::TextAsIs, 0,
        nullptr, Save::UnlessEmpty, nullptr },
    { QT_TRANSLATE_NOOP("TrailersModel", "Make"), 200, 1, SqlTableColumn::None, 2, "make", Read::Text, 50,
        nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("TrailersModel", "Year"), 90, 1, SqlTableColumn::None, 2, "year", Read::TextAsIs, 4,
        nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("TrailersModel", "OwnerID"), 90, 1, SqlTableColumn::None, 2, "ownerId", Read::Text, 0,
        nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("TrailersModel", "Weight"), 90, 1, SqlTableColumn::None, 2, "weight", Read::Integer,
        0, nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("TrailersModel", "Tag"), 200, 1, SqlTableColumn::None, 2, "tag", Read::Text, 50,
        nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("TrailersModel", "State"), 200, 1, SqlTableColumn::None, 2, "state", Read::Text, 2,
        nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("TrailersModel", "Vin Number"), 50, 1, SqlTableColumn::None, 2, "vinNumber",
        Read::Text, 50, nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("TrailersModel", "Purchase Date"), 70, 132, SqlTableColumn::Date, 2, "purchaseDate",
        Read::AsGiven, 0, nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("TrailersModel", "Temperature Min"), 50, 1, SqlTableColumn::None, 2, "temperatureMin",
        Read::Text, 5, nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("TrailersModel", "Temperature Max"), 60, 1, SqlTableColumn::None, 2, "temperatureMax",
        Read::Text, 5, nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("TrailersModel", "Active"), 150, 132, SqlTableColumn::YesNo, 2, "active", Read::Bool,
        0, nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("TrailersModel", "Expiration Date"), 100, 132, SqlTableColumn::Date, 2,
        "expirationDate", Read::Date, 0, nullptr, Save::Plain, nullptr },
    { QT_TRANSLATE_NOOP("TrailersModel", "Unit Number"), 120, 1, SqlTableColumn::None, 2, "unitNumber",
        Read::Text, 100, nullptr, Save::Plain },
    { QT_TRANSLATE_NOOP("TrailersModel", "CustomerID"), 90, 1, SqlTableColumn::None, 2, "customerId",
        Read::Text, 0, nullptr, Save::Plain, nullptr },
};

const RecordImportModel::Kind trailersModelKind { trailersModelCells, "TrailersModel", "trailers",
    QT_TRANSLATE_NOOP("TrailersModel", "We couldn't find any Trailer to import"), false, true, nullptr };
} // namespace

TrailersModel::TrailersModel(QObject *parent)
    : RecordImportModel(trailersModelKind, parent)
{ }

#include "moc_TrailersModel.cpp"
