/*
 * Translates between codes and names of US and Canadian regions and tests whether a code is known.
 * These lookups share one merged table, built on first use from the two country tables. Codes are
 * its keys, so a code is found directly, while a name needs a scan over the values. The formatting
 * of a list of states stands apart and looks nothing up.
 */
#include "StatesConverter.h"

#include <QStringList>

// The table is built on the first call and returned by reference to the static, so callers share
// one map and copy nothing. Keys must be upper case, since the lookups raise the caller's code
// with toUpper() and would miss a key such as "Tx". The District of Columbia and the territories
// are entries like the states, so every lookup accepts them too.
const QMap<QString, QString> &StatesConverter::usaStatesMap()
{
    static const QMap<QString, QString> states {
        { QStringLiteral("AL"), QStringLiteral("Alabama") },
        { QStringLiteral("AK"), QStringLiteral("Alaska") },
        { QStringLiteral("AZ"), QStringLiteral("Arizona") },
        { QStringLiteral("AR"), QStringLiteral("Arkansas") },
        { QStringLiteral("CA"), QStringLiteral("California") },
        { QStringLiteral("CO"), QStringLiteral("Colorado") },
        { QStringLiteral("CT"), QStringLiteral("Connecticut") },
        { QStringLiteral("DE"), QStringLiteral("Delaware") },
        { QStringLiteral("FL"), QStringLiteral("Florida") },
        { QStringLiteral("GA"), QStringLiteral("Georgia") },
        { QStringLiteral("HI"), QStringLiteral("Hawaii") },
        { QStringLiteral("ID"), QStringLiteral("Idaho") },
        { QStringLiteral("IL"), QStringLiteral("Illinois") },
        { QStringLiteral("IN"), QStringLiteral("Indiana") },
        { QStringLiteral("IA"), QStringLiteral("Iowa") },
        { QStringLiteral("KS"), QStringLiteral("Kansas") },
        { QStringLiteral("KY"), QStringLiteral("Kentucky") },
        { QStringLiteral("LA"), QStringLiteral("Louisiana") },
        { QStringLiteral("ME"), QStringLiteral("Maine") },
        { QStringLiteral("MD"), QStringLiteral("Maryland") },
        { QStringLiteral("MA"), QStringLiteral("Massachusetts") },
        { QStringLiteral("MI"), QStringLiteral("Michigan") },
        { QStringLiteral("MN"), QStringLiteral("Minnesota") },
        { QStringLiteral("MS"), QStringLiteral("Mississippi") },
        { QStringLiteral("MO"), QStringLiteral("Missouri") },
        { QStringLiteral("MT"), QStringLiteral("Montana") },
        { QStringLiteral("NE"), QStringLiteral("Nebraska") },
        { QStringLiteral("NV"), QStringLiteral("Nevada") },
        { QStringLiteral("NH"), QStringLiteral("New Hampshire") },
        { QStringLiteral("NJ"), QStringLiteral("New Jersey") },
        { QStringLiteral("NM"), QStringLiteral("New Mexico") },
        { QStringLiteral("NY"), QStringLiteral("New York") },
        { QStringLiteral("NC"), QStringLiteral("North Carolina") },
        { QStringLiteral("ND"), QStringLiteral("North Dakota") },
        { QStringLiteral("OH"), QStringLiteral("Ohio") },
        { QStringLiteral("OK"), QStringLiteral("Oklahoma") },
        { QStringLiteral("OR"), QStringLiteral("Oregon") },
        { QStringLiteral("PA"), QStringLiteral("Pennsylvania") },
        { QStringLiteral("RI"), QStringLiteral("Rhode Island") },
        { QStringLiteral("SC"), QStringLiteral("South Carolina") },
        { QStringLiteral("SD"), QStringLiteral("South Dakota") },
        { QStringLiteral("TN"), QStringLiteral("Tennessee") },
        { QStringLiteral("TX"), QStringLiteral("Texas") },
        { QStringLiteral("UT"), QStringLiteral("Utah") },
        { QStringLiteral("VT"), QStringLiteral("Vermont") },
        { QStringLiteral("VA"), QStringLiteral("Virginia") },
        { QStringLiteral("WA"), QStringLiteral("Washington") },
        { QStringLiteral("WV"), QStringLiteral("West Virginia") },
        { QStringLiteral("WI"), QStringLiteral("Wisconsin") },
        { QStringLiteral("WY"), QStringLiteral("Wyoming") },
        { QStringLiteral("DC"), QStringLiteral("District of Columbia") },
        { QStringLiteral("AS"), QStringLiteral("American Samoa") },
        { QStringLiteral("GU"), QStringLiteral("Guam") },
        { QStringLiteral("MP"), QStringLiteral("Northern Mariana Islands") },
        { QStringLiteral("PR"), QStringLiteral("Puerto Rico") },
        { QStringLiteral("VI"), QStringLiteral("U.S. Virgin Islands") },
    };
    return states;
}

// Follows the same rules as the US table: upper-case keys, built once. Its codes must also differ
// from the US ones, because both tables end up in one map where a code can have only one name.
const QMap<QString, QString> &StatesConverter::canadaStatesMap()
{
    static const QMap<QString, QString> provinces {
        { QStringLiteral("ON"), QStringLiteral("Ontario") },
        { QStringLiteral("QC"), QStringLiteral("Quebec") },
        { QStringLiteral("NS"), QStringLiteral("Nova Scotia") },
        { QStringLiteral("NB"), QStringLiteral("New Brunswick") },
        { QStringLiteral("MB"), QStringLiteral("Manitoba") },
        { QStringLiteral("BC"), QStringLiteral("British Columbia") },
        { QStringLiteral("PE"), QStringLiteral("Prince Edward Island") },
        { QStringLiteral("SK"), QStringLiteral("Saskatchewan") },
        { QStringLiteral("AB"), QStringLiteral("Alberta") },
        { QStringLiteral("NL"), QStringLiteral("Newfoundland and Labrador") },
        { QStringLiteral("NT"), QStringLiteral("Northwest Territories") },
        { QStringLiteral("YT"), QStringLiteral("Yukon") },
        { QStringLiteral("NU"), QStringLiteral("Nunavut") },
    };
    return provinces;
}

// The table behind both directions of lookup. A region added to either country's table appears
// here without further change.
const QMap<QString, QString> &StatesConverter::statesMap()
{
    static const QMap<QString, QString> all = [] {
        // A copy of the US map, which QMap shares until the insert below changes it. The insert
        // detaches the copy, so usaStatesMap() keeps the US entries alone.
        QMap<QString, QString> map = usaStatesMap();
        // On an equal key the inserted map's name would replace the US one; the two tables have no
        // code in common, so nothing is lost.
        map.insert(canadaStatesMap());
        return map;
    }();
    return all;
}

// Names are values, not keys, so this walks the table and stops at the first match: "texas" equals
// "Texas" in lower case and gives "TX". An empty name matches no entry and gives the empty result.
QString StatesConverter::getShortStateName(const QString &name)
{
    // Lowered once before the loop; the stored names are lowered as they are compared.
    const QString wanted = name.toLower();
    const QMap<QString, QString> &states = statesMap();
    for (auto it = states.cbegin(); it != states.cend(); ++it) {
        if (it.value().toLower() == wanted)
            return it.key();
    }
    return {};
}

// "tx" is raised to "TX" and gives "Texas". For an unknown or empty code, value() returns a
// default QString.
QString StatesConverter::getLongStateName(const QString &code)
{
    return statesMap().value(code.toUpper());
}

// Returns a map by value, so a caller can change its copy without touching the shared table.
// Canadian entries are not in it.
QMap<QString, QString> StatesConverter::getUsaStatesMap()
{
    return usaStatesMap();
}

// Accepts Canadian codes as well as US ones, in any case: "on" is found as "ON". A full name such
// as "Texas" is not a code and gives false.
bool StatesConverter::stateExist(const QString &code)
{
    return statesMap().contains(code.toUpper());
}

// The elements are not checked against the tables and keep their order, case and duplicates. A
// single element gets its quotes but no comma, and an empty list gives empty text.
QString StatesConverter::statesToString(const QVariantList &states)
{
    QStringList quoted;
    quoted.reserve(states.size());
    for (const QVariant &state : states)
        quoted.append(QStringLiteral("'%1'").arg(state.toString()));
    return quoted.join(QLatin1Char(','));
}
