#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace localserver {

// The rate confirmations this server writes and reads. A broker's PDF needs a
// real parser; ours carry what they say as a JSON block in a PDF comment
// line ("%ferrow-rate-confirmation {...}") beside the printed table, so that
// "orders/parse" reads exactly what the page shows. The block holds:
//   {"loadNumber", "puNumber", "rate", "grossPay" (optional), "cargoValue",
//    "loadedMiles", "commodity", "equipmentType", "weight", "pallets",
//    "pieces", "temperatureMin", "temperatureMax",
//    "billTo": {"name", "mcNumber", "dotNumber", "email", "phone", "address",
//               "city", "state", "zip", "country"},
//    "stops": [{"type" (a stop type key), "name", "address", "city", "state",
//               "zip", "country", "phone", "dateFrom", "dateTo", "stopNumber"}]}
class RateConfirmation
{
public:
    static constexpr const char *marker = "%ferrow-rate-confirmation ";

    static std::string writePdf(const nlohmann::json &content);
    // The block of a PDF of ours; nullopt for any other PDF.
    static std::optional<nlohmann::json> read(const std::string &pdf);
    static bool isPdf(const std::string &bytes);

    struct Sample
    {
        std::string fileName;
        std::string description;
        nlohmann::json content;
    };
    // Rate confirmations for the demo company Northwind: every location
    // stored, one address that only nearly matches a stored one, a bill-to
    // customer the company does not have, and a load number already used
    // (`usedLoadNumber`, the load number of a stored order).
    static std::vector<Sample> samples(const std::string &usedLoadNumber);
};

} // namespace localserver
