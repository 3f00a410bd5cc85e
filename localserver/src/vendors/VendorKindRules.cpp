/*
 * Refuses a vendor write by throwing a 400 error at the first rule that fails; returning means the
 * body passed. check() looks at the name and then hands the body to checkVendor(), which tests the
 * type and passes it on to checkBusiness(). Fields that are absent are let through, apart from the
 * name on a create, so a partial update needs to carry only what it changes.
 */
#include "vendors/VendorKindRules.h"

#include "http/HttpError.h"

#include <array>
#include <regex>
#include <string_view>

namespace localserver {
namespace {

constexpr std::array<std::string_view, 3> vendorTypes { "NA", "Driver", "Staff" };
constexpr std::array<std::string_view, 6> businessTypes { "None", "LLC", "CCorp", "SCorp",
    "SoleProprietorship", "Partnership" };

// A value that is not a string, null included, matches no key; the comparison is exact and minds
// case.
template<std::size_t N>
bool vendorOneOf(const std::array<std::string_view, N> &keys, const nlohmann::json &value)
{
    if (!value.is_string())
        return false;
    for (std::string_view key : keys)
        if (value.get<std::string>() == key)
            return true;
    return false;
}

// Joins the keys for a message, as in "NA, Driver or Staff".
template<std::size_t N> std::string vendorListed(const std::array<std::string_view, N> &keys)
{
    std::string text;
    for (std::size_t i = 0; i < N; ++i)
        text += std::string(i == 0 ? "" : i + 1 == N ? " or " : ", ") + std::string(keys[i]);
    return text;
}

bool vendorTaxIdForm(const std::string &text)
{
    // regex_match needs the whole text to fit, so "12-3456789" passes and the same with a space
    // after it does not.
    static const std::regex form(R"(\d{2}-\d{7}|\d{3}-\d{2}-\d{4})");
    return std::regex_match(text, form);
}

} // namespace

static bool vendorBlank(const nlohmann::json &value)
{
    if (!value.is_string())
        return value.is_null();
    return value.get<std::string>().find_first_not_of(" \t\r\n") == std::string::npos;
}

void VendorKindRules::check(KindWrite &write)
{
    if (write.removing() || !write.runs(KindRule::Values))
        return;
    const auto name = write.body.find("name");
    // A missing name matters only on a create; a name that is sent must not be blank on an update
    // either.
    if (name == write.body.end() ? write.creating() : vendorBlank(*name))
        throw HttpError::badRequest("A vendor needs a name.");
    checkVendor(write.body);
}

void VendorKindRules::checkVendor(const nlohmann::json &body)
{
    if (!body.is_object())
        return; // the store refuses it itself
    if (const auto it = body.find("type"); it != body.end() && !vendorOneOf(vendorTypes, *it))
        throw HttpError::badRequest("\"type\" must be " + vendorListed(vendorTypes) + ".");
    checkBusiness(body);
}

void VendorKindRules::checkBusiness(const nlohmann::json &body)
{
    if (!body.is_object())
        return;
    if (const auto it = body.find("businessType"); it != body.end() && !vendorOneOf(businessTypes, *it))
        throw HttpError::badRequest("\"businessType\" must be " + vendorListed(businessTypes) + ".");
    // Null and an empty string both pass, so a tax id can be cleared, unlike a type or
    // businessType.
    if (const auto it = body.find("taxId"); it != body.end() && !it->is_null()) {
        if (!it->is_string() || (!it->get<std::string>().empty() && !vendorTaxIdForm(it->get<std::string>())))
            throw HttpError::badRequest("\"taxId\" must be XX-XXXXXXX or XXX-XX-XXXX.");
    }
}

} // namespace localserver
