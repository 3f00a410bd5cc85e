/*
 * Fills a list once, in the constructor, from a fixed table of code and name pairs, and answers
 * name lookups from that same table. Because both paths go through one function, a row and a
 * lookup can't give different names for a code. The lookup is static and needs no model object, so
 * a code can be turned into its name without building a list. A new type takes one new pair in the
 * table and no other change here.
 */
#include "EquipmentTypeListModel.h"

#include <QList>
#include <QPair>

namespace {
// In the order the list offers them. Some codes share a name ("TT" and "TL").
const QList<QPair<QString, QString>> &types()
{
    // Built on the first call and kept until the program ends; C++ runs the initialisation of a
    // local static once, even when threads arrive together. The order of the pairs decides the
    // order of the rows, and it follows neither the codes nor the names strictly: "LA" stands
    // between "DD" and "DV". Each code must stand here once, since a lookup stops at the first
    // match. Names may repeat ("CR" and "CZ", "OT" and "OV"), so a name can't be turned back into
    // one code.
    static const QList<QPair<QString, QString>> list {
        { QStringLiteral("AC"), QStringLiteral("Auto Carrier") },
        { QStringLiteral("BT"), QStringLiteral("B-Train") },
        { QStringLiteral("CN"), QStringLiteral("Conestoga") },
        { QStringLiteral("C"), QStringLiteral("Container") },
        { QStringLiteral("CI"), QStringLiteral("Container Insulated") },
        { QStringLiteral("CR"), QStringLiteral("Container Refrigerated") },
        { QStringLiteral("CV"), QStringLiteral("Conveyor") },
        { QStringLiteral("DD"), QStringLiteral("Double Drop") },
        { QStringLiteral("LA"), QStringLiteral("Drop Deck Landoll") },
        { QStringLiteral("DV"), QStringLiteral("Dry Van") },
        { QStringLiteral("DT"), QStringLiteral("Dump Trailer") },
        { QStringLiteral("F"), QStringLiteral("Flatbed") },
        { QStringLiteral("FA"), QStringLiteral("Flatbed Air-Ride") },
        { QStringLiteral("FN"), QStringLiteral("Flatbed Conestoga") },
        { QStringLiteral("F2"), QStringLiteral("Flatbed Double") },
        { QStringLiteral("FZ"), QStringLiteral("Flatbed HazMat") },
        { QStringLiteral("FH"), QStringLiteral("Flatbed Hotshot") },
        { QStringLiteral("MX"), QStringLiteral("Flatbed Maxi") },
        { QStringLiteral("FO"), QStringLiteral("Flatbed Overdimension") },
        { QStringLiteral("FD"), QStringLiteral("Flatbed or Step Deck") },
        { QStringLiteral("FC"), QStringLiteral("Flatbed w/Chains") },
        { QStringLiteral("FS"), QStringLiteral("Flatbed w/Sides") },
        { QStringLiteral("FT"), QStringLiteral("Flatbed w/Tarps") },
        { QStringLiteral("FM"), QStringLiteral("Flatbed w/Team") },
        { QStringLiteral("FR"), QStringLiteral("Flatbed/Van/Reefer") },
        { QStringLiteral("HB"), QStringLiteral("Hopper Bottom") },
        { QStringLiteral("IR"), QStringLiteral("Insulated Van or Reefer") },
        { QStringLiteral("LB"), QStringLiteral("Lowboy") },
        { QStringLiteral("LO"), QStringLiteral("Lowboy Overdimension") },
        { QStringLiteral("LR"), QStringLiteral("Lowboy or Rem Gooseneck(RGN)") },
        { QStringLiteral("MV"), QStringLiteral("Moving Van") },
        { QStringLiteral("NU"), QStringLiteral("Pneumatic") },
        { QStringLiteral("PO"), QStringLiteral("Power Only") },
        { QStringLiteral("R"), QStringLiteral("Reefer") },
        { QStringLiteral("RA"), QStringLiteral("Reefer Air-Ride") },
        { QStringLiteral("R2"), QStringLiteral("Reefer Double") },
        { QStringLiteral("RZ"), QStringLiteral("Reefer HazMat") },
        { QStringLiteral("RN"), QStringLiteral("Reefer Intermodal") },
        { QStringLiteral("RL"), QStringLiteral("Reefer Logistics") },
        { QStringLiteral("RV"), QStringLiteral("Reefer or Vented Van") },
        { QStringLiteral("RP"), QStringLiteral("Reefer Pallet Exchange") },
        { QStringLiteral("RM"), QStringLiteral("Reefer w/Team") },
        { QStringLiteral("RG"), QStringLiteral("Removable Gooseneck") },
        { QStringLiteral("SC"), QStringLiteral("Sprinter/Cargo Van") },
        { QStringLiteral("SD"), QStringLiteral("Step Deck") },
        { QStringLiteral("SDB"), QStringLiteral("Step Deck Beavertail") },
        { QStringLiteral("SR"), QStringLiteral("Step Deck or Rem Gooseneck(RGN)") },
        { QStringLiteral("SN"), QStringLiteral("Stepdeck Conestoga") },
        { QStringLiteral("SB"), QStringLiteral("Straight Box Truck") },
        { QStringLiteral("ST"), QStringLiteral("Stretch Trailer") },
        { QStringLiteral("TA"), QStringLiteral("Tanker Aluminum") },
        { QStringLiteral("TN"), QStringLiteral("Tanker Intermodal") },
        { QStringLiteral("TS"), QStringLiteral("Tanker Steel") },
        { QStringLiteral("TT"), QStringLiteral("Truck and Trailer") },
        { QStringLiteral("V"), QStringLiteral("Van") },
        { QStringLiteral("VA"), QStringLiteral("Van Air Ride") },
        { QStringLiteral("VS"), QStringLiteral("Van Conestoga") },
        { QStringLiteral("V2"), QStringLiteral("Van Double") },
        { QStringLiteral("VZ"), QStringLiteral("Van HazMat") },
        { QStringLiteral("VH"), QStringLiteral("Van Hotshot") },
        { QStringLiteral("VI"), QStringLiteral("Van Insulated") },
        { QStringLiteral("VN"), QStringLiteral("Van Intermodal") },
        { QStringLiteral("VG"), QStringLiteral("Van Lift Gate") },
        { QStringLiteral("VL"), QStringLiteral("Van Logistics") },
        { QStringLiteral("OT"), QStringLiteral("Van Open Top") },
        { QStringLiteral("VB"), QStringLiteral("Van Roller Bed") },
        { QStringLiteral("V3"), QStringLiteral("Van Triple") },
        { QStringLiteral("VV"), QStringLiteral("Van Vented") },
        { QStringLiteral("VF"), QStringLiteral("Van or Flatbed") },
        { QStringLiteral("VT"), QStringLiteral("Van or Flatbed w/Tarps") },
        { QStringLiteral("VR"), QStringLiteral("Van or Reefer") },
        { QStringLiteral("VW"), QStringLiteral("Van Blanket Wrap") },
        { QStringLiteral("VC"), QStringLiteral("Van w/Curtains") },
        { QStringLiteral("VP"), QStringLiteral("Van Pallet Exchange") },
        { QStringLiteral("VM"), QStringLiteral("Van w/Team") },
        { QStringLiteral("BK"), QStringLiteral("Container, Bulk") },
        { QStringLiteral("TF"), QStringLiteral("Trailer, Dry Freight") },
        { QStringLiteral("TV"), QStringLiteral("Trailer, Van") },
        { QStringLiteral("RT"), QStringLiteral("Controlled Temperature Trailer (Reefer)") },
        { QStringLiteral("TL"), QStringLiteral("Truck and Trailer") },
        { QStringLiteral("CZ"), QStringLiteral("Container Refrigerated") },
        { QStringLiteral("OV"), QStringLiteral("Van Open Top") },
        { QStringLiteral("PM"), QStringLiteral("Flat Bed Trailer, Pneumatic") },
        { QStringLiteral("TP"), QStringLiteral("Trailer, Pneumatic") },
    };
    // Callers get a reference, not a copy. It stays valid because the list is static; with a plain
    // local it would dangle on return.
    return list;
}
} // namespace

EquipmentTypeListModel::EquipmentTypeListModel(QObject *parent)
    : SuggestionsListModel(parent)
{
    // Added before the loop so that the blank choice comes first. A code therefore stands one
    // place later than in the table: "AC", at index 0 there, becomes the second entry. The blank
    // code agrees with the lookup, which also finds no name for an empty text.
    addItem(QString(), QString());
    // The name is fetched through the lookup instead of being read from the pair, which scans the
    // table again for each code. The result equals the pair's own name as long as no code is
    // repeated; a repeated one would show the first pair's name on both rows.
    for (const auto &type : types())
        addItem(type.first, getTypeName(type.first));
}

QString EquipmentTypeListModel::getTypeName(const QString &code)
{
    // A linear scan from the top in which the first equal code wins. "SD" gives "Step Deck" and
    // "SDB" gives "Step Deck Beavertail", since a shared beginning is no match; "sd" runs through
    // the whole table and finds nothing.
    for (const auto &type : types()) {
        if (type.first == code)
            return type.second;
    }
    // No pair has an empty name, so an empty result always means that the code isn't in the table.
    return QString();
}

#include "moc_EquipmentTypeListModel.cpp"
