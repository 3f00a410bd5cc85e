/*
 * Builds the suggestion entries from one fixed code table, pairing each code with its name through
 * getTypeName(), which LoadBoardModel also uses to name a load's equipment.
 */
#include "LoadBoardEquipmentTypeListModel.h"

#include "models/suggestions/EquipmentTypeListModel.h"

LoadBoardEquipmentTypeListModel::LoadBoardEquipmentTypeListModel(QObject *parent)
    : SuggestionsListModel(parent)
{
    m_items.reserve(codes().size() + 1);
    m_items.append({ QString(), QString() });
    for (const QString &code : codes())
        m_items.append({ code, getTypeName(code) });
}

QString LoadBoardEquipmentTypeListModel::getTypeName(const QString &code)
{
    // The one board kind the shared table does not name.
    if (code == QLatin1String("SS"))
        return tr("Tautliner");
    return EquipmentTypeListModel::getTypeName(code);
}

const QStringList &LoadBoardEquipmentTypeListModel::codes()
{
    // Split once, on first use, and kept until the program ends. Each piece but the last must end
    // in a space: without it "R " and "R2" would join into the single code "RR2".
    static const QStringList list = QStringLiteral(
        "AC BT C CI CN CR CV DD DT F F2 FA FC FD FH FM FN FO FR FS FT FZ HB IR LA LB LO LR MV MX NU OT PO R "
        "R2 RA RG RL RM RN RP RV RZ SB SD SN SR SS ST TA TN TS TT V V2 V3 VA VB VC VF VG VH VI VL VM VN VP VR "
        "VS VT VV VW VZ")
                                        .split(QLatin1Char(' '));
    return list;
}

#include "moc_LoadBoardEquipmentTypeListModel.cpp"
