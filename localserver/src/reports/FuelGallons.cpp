/*
 * Builds SQL text for a caller to place in its own query: the credit test reads the cancel flag in
 * the provider's JSON, and the gallons expression wraps that test.
 */
#include "reports/FuelGallons.h"

namespace localserver::reports {

std::string fuelCreditSql(const std::string &row)
{
    const std::string flag = "json_extract(p.\"transaction\", '$.cancelFlag')";
    return "(EXISTS (SELECT 1 FROM rec_fuel_card_provider_transactions p "
           "WHERE p.tenant_id = "
        + row + ".tenant_id AND p.id = " + row
        + ".\"fuelCardTransactionId\" AND (CASE json_type(p.\"transaction\", '$.cancelFlag') "
          "WHEN 'true' THEN 1 WHEN 'integer' THEN "
        + flag + " <> 0 WHEN 'real' THEN " + flag + " <> 0 WHEN 'text' THEN lower(trim(" + flag
        + ")) NOT IN ('', '0', 'false') ELSE 0 END)))";
}

std::string fuelGallonsSql(const std::string &row)
{
    // A null quantity counts as 0, and -ABS makes a credit negative whichever sign was stored.
    const std::string quantity = "COALESCE(" + row + ".quantity, 0)";
    return "(CASE WHEN " + fuelCreditSql(row) + " THEN -ABS(" + quantity + ") ELSE " + quantity + " END)";
}

} // namespace localserver::reports
