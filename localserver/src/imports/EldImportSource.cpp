/*
 * Answers with a fixed list of driver or truck records for one account name, built anew on each
 * call. The lists are literals; only the account's id varies, and it goes into each record's link.
 * An account or kind it does not know gives an empty array rather than an error.
 */
#include "imports/EldImportSource.h"

namespace localserver {

nlohmann::json EldImportSource::records(
    const std::string &kind, const std::string &accountName, std::int64_t accountId)
{
    nlohmann::json out = nlohmann::json::array();
    // The name must match exactly, case included.
    if (accountName != "Demo ELD")
        return out;
    // Takes the id as JSON because drivers carry numbers and trucks texts: eld(5001) for account 7
    // gives {"eldId": 5001, "providerId": 7}. ImportBulk::stored() turns either kind of id into
    // text for eldLinkId.
    auto eld = [accountId](const nlohmann::json &id) {
        return nlohmann::json { { "eldId", id }, { "providerId", accountId } };
    };
    if (kind == "drivers") {
        // Maria Lopez is linked to 5001 already; the others are new here.
        out.push_back({ { "firstName", "Maria" }, { "lastName", "Lopez" }, { "phoneNumber", "773-555-0142" },
            { "licenseNumber", "IL-L5120-4471" }, { "licenseState", "IL" }, { "active", true },
            { "eld", eld(5001) } });
        out.push_back({ { "firstName", "Odette" }, { "lastName", "Marsh" }, { "phoneNumber", "312-555-0177" },
            { "licenseNumber", "IL-M6200-1180" }, { "licenseState", "IL" }, { "active", true },
            { "eld", eld(5002) } });
        out.push_back({ { "firstName", "Kwame" }, { "lastName", "Boateng" }, { "phoneNumber", "312-555-0178" },
            { "licenseNumber", "IL-B3150-2291" }, { "licenseState", "IL" }, { "active", true },
            { "eld", eld(5003) } });
        // This record has an email and no phone number and is not active, so a reader cannot count
        // on the same members in each driver.
        out.push_back({ { "firstName", "Lena" }, { "lastName", "Fischer" }, { "email", "lena.fischer@example.com" },
            { "licenseNumber", "WI-F2260-3302" }, { "licenseState", "WI" }, { "active", false },
            { "eld", eld(5004) } });
    } else if (kind == "trucks") {
        // 101 is linked already, 104 is known here by its unit number.
        out.push_back({ { "unitNumber", "101" }, { "make", "Freightliner" }, { "active", true },
            { "eld", eld("eld-101") } });
        out.push_back({ { "unitNumber", "104" }, { "make", "Kenworth" }, { "active", true },
            { "eld", eld("eld-104") } });
        // The year is a text here, and the two trucks before have neither year nor model.
        out.push_back({ { "unitNumber", "E-201" }, { "make", "Volvo" }, { "model", "VNL 760" }, { "year", "2023" },
            { "active", true }, { "eld", eld("eld-201") } });
        out.push_back({ { "unitNumber", "E-202" }, { "make", "Volvo" }, { "model", "VNL 760" }, { "year", "2023" },
            { "active", true }, { "eld", eld("eld-202") } });
        out.push_back({ { "unitNumber", "E-203" }, { "make", "Mack" }, { "model", "Anthem" }, { "year", "2021" },
            { "active", true }, { "eld", eld("eld-203") } });
    }
    return out;
}

} // namespace localserver
