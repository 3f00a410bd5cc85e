/*
 * Holds a fixed table of reason codes with their texts and serves it in two ways. Each model
 * object copies the table into its suggestion items, while the static getTypeName() searches the
 * table itself and so needs no object. Both read the same pairs, so an added reason reaches the
 * suggestions and the lookup together, provided the array's stated size grows with it.
 */
#include "RejectReasonsModel.h"

#include <array>
#include <utility>

namespace {

// The texts are the EDI standard's and go to the trading partner as they
// stand: they are not translated.
constexpr std::array<std::pair<const char *, const char *>, 30> rejectReasonsModelReasons { {
    { "REJ", "Rejected - Insufficient or Incorrect Information" },
    { "A13", "Other" },
    { "A40", "Shipper Related - Unspecified delay caused by the shipper" },
    { "A42", "Holiday - Closed" },
    { "A43", "Weather or Natural Disaster Related - Shipment delayed by natural disaster or severe weather" },
    { "D02", "Driver Not Available" },
    { "A53", "Shipper Changed Scheduled Shipment Date" },
    { "A80", "Item or Service Not Available" },
    { "A91", "Exceeds Service Limitations" },
    { "A96", "Insufficient Pickup Time Load tendered to the carrier late" },
    { "C11",
        "No Requested Arrival Date Provided To Carrier By Shipper Shipper failed to provide arrival date" },
    { "C12", "No Requested Arrival Time Provided To Carrier By Shipper" },
    { "D30", "Declined Services" },
    { "EXD", "Excessive Dimension Cannot be Accepted" },
    { "MP2", "Middle Position Cannot Handle Two or More Units" },
    { "MPL", "Middle Position Cannot Handle Unit Assigned because of Length" },
    { "MPT", "Middle Position Cannot Handle Unit Assigned because of Type" },
    { "MPW", "Middle Position Cannot Handle Unit Assigned because of Width" },
    { "MTC", "Multiple Conditions" },
    { "T01", "Tractor With Sleeper Car Not Available" },
    { "T02", "Tractor, Conventional, Not Available" },
    { "T03", "Trailer Not Available" },
    { "T04", "Trailer Not Usable Due to Prior Product" },
    { "T05", "Trailer Class Not Available" },
    { "T06", "Trailer Volume Not Available" },
    { "T07", "Insufficient Delivery Time" },
    { "TP2", "Top Position Cannot Handle Two or More Units" },
    { "TPL", "Top Position Cannot Handle Unit Assigned because of Length" },
    { "TPT", "Top Position Cannot Handle Unit Assigned because of Type" },
    { "TPW", "Top Position Cannot Handle Unit Assigned" },
} };

} // namespace

RejectReasonsModel::RejectReasonsModel(QObject *parent)
    : SuggestionsListModel(parent)
{
    // Items keep the table's order, with the code first and the text second. Both are decoded as
    // Latin-1, so a character beyond that set in the table would come out garbled.
    for (const auto &[code, text] : rejectReasonsModelReasons)
        m_items.append({ QString::fromLatin1(code), QString::fromLatin1(text) });
}

// Compares the code with each entry in turn and stops at the first match: "T07" gives
// "Insufficient Delivery Time". The match is exact and case-sensitive, so "t07" or "T07 " gives an
// empty text.
QString RejectReasonsModel::getTypeName(const QString &code)
{
    for (const auto &[known, text] : rejectReasonsModelReasons)
        if (code == QLatin1StringView(known))
            return QString::fromLatin1(text);
    // Callers get no error for an unknown code, so an empty result is the only sign of it.
    return {};
}

#include "moc_RejectReasonsModel.cpp"
