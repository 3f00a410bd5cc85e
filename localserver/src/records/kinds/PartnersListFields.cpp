#include "records/kinds/ListFields.h"

namespace localserver {
namespace {

// clang-format off
constexpr ListField customersFields[] {
    { "active", FieldType::Bool },
    { "name", FieldType::Text },
    { "companyName", FieldType::Text },
    { "address", FieldType::Text },
    { "city", FieldType::Text },
    { "state", FieldType::Text },
    { "country", FieldType::Text },
    { "zip", FieldType::Text },
    { "phoneNumber", FieldType::Text },
    { "balance", FieldType::Number },
    { "totalBalance", FieldType::Number },
    { "groups", FieldType::Text },
    { "billingActive", FieldType::Bool },
    { "billingAddress", FieldType::Text },
    { "billingCity", FieldType::Text },
    { "billingState", FieldType::Text },
    { "billingCountry", FieldType::Text },
    { "creditLimit", FieldType::Number },
    { "mcNumber", FieldType::Text },
    { "billingEmail", FieldType::Text },
    { "dotNumber", FieldType::Text },
    { "creditRating", FieldType::Text, "CustomerRating1,CustomerRating2" },
    { "billingMethod", FieldType::Text, "Prepaid,Collect" },
    { "billingType", FieldType::Text, "Factoring,Direct" },
    { "comments", FieldType::Text },
    { "paymentTerms", FieldType::Text, "CustomerPaymentTerms1,CustomerPaymentTerms2" },
    { "mailOnly", FieldType::Bool },
    { "blacklisted", FieldType::Bool },
    { "creditCheckDate", FieldType::Date },
};
constexpr ListField carriersFields[] {
    { "active", FieldType::Bool },
    { "name", FieldType::Text },
    { "address", FieldType::Text },
    { "city", FieldType::Text },
    { "state", FieldType::Text },
    { "zip", FieldType::Text },
    { "country", FieldType::Text },
    { "usdot", FieldType::Text },
    { "scac", FieldType::Text },
    { "taxId", FieldType::Text },
    { "mcNumber", FieldType::Text },
    { "daysToPay", FieldType::Text },
    { "contractDate", FieldType::Date },
    { "creditApproved", FieldType::Bool },
    { "creditCheckDate", FieldType::Date },
    { "safetyRating", FieldType::Text, "CarrierSafetyRating1,CarrierSafetyRating2" },
    { "safetyRatingDate", FieldType::Date },
    { "legalName", FieldType::Text },
    { "phoneNumber", FieldType::Text },
    { "faxNumber", FieldType::Text },
    { "email", FieldType::Text },
    { "monitorIns", FieldType::Bool },
    { "certInsOnFile", FieldType::Bool },
    { "lastComment", FieldType::Text },
    { "website", FieldType::Text },
    { "eldProvider", FieldType::Text },
    { "ferrowProvider", FieldType::Text },
    { "factoringCompany", FieldType::Text },
    { "f1099", FieldType::Bool },
};
constexpr ListField vendorsFields[] {
    { "active", FieldType::Bool },
    { "name", FieldType::Text },
    { "phoneNumber", FieldType::Text },
    { "address", FieldType::Text },
    { "city", FieldType::Text },
    { "state", FieldType::Text },
    { "country", FieldType::Text },
    { "zip", FieldType::Text },
    { "vendorName", FieldType::Text },
    { "firstName", FieldType::Text },
    { "lastName", FieldType::Text },
    { "type", FieldType::Text, "VendorType1,VendorType2" },
    { "email", FieldType::Text },
    { "taxId", FieldType::Text },
    { "mcNumber", FieldType::Text },
    { "bankName", FieldType::Text },
    { "accountNumber", FieldType::Text },
    { "routing", FieldType::Text },
    { "associatedDrivers", FieldType::Text },
    { "f1099", FieldType::Bool },
    { "usdot", FieldType::Text },
    { "businessType", FieldType::Text, "BusinessType1,BusinessType2" },
};
constexpr ListField companiesFields[] {
    { "active", FieldType::Bool },
    { "name", FieldType::Text },
    { "phoneNumber", FieldType::Text },
    { "address", FieldType::Text },
    { "city", FieldType::Text },
    { "state", FieldType::Text },
    { "country", FieldType::Text },
    { "zip", FieldType::Text },
    { "companyName", FieldType::Text },
    { "firstName", FieldType::Text },
    { "lastName", FieldType::Text },
    { "email", FieldType::Text },
    { "taxId", FieldType::Text },
    { "mcNumber", FieldType::Text },
    { "bankName", FieldType::Text },
    { "accountNumber", FieldType::Text },
    { "routing", FieldType::Text },
    { "usdot", FieldType::Text },
    { "usdotPin", FieldType::Text },
    { "businessType", FieldType::Text, "BusinessType1,BusinessType2" },
};
constexpr ListField locationsFields[] {
    { "name", FieldType::Text },
    { "address", FieldType::Text },
    { "city", FieldType::Text },
    { "state", FieldType::Text },
    { "country", FieldType::Text },
    { "zip", FieldType::Text },
    { "terminal", FieldType::Bool },
    { "warehouse", FieldType::Bool },
    { "dropAndHook", FieldType::Bool },
};
constexpr ListField customerGroupsFields[] {
    { "name", FieldType::Text },
};
constexpr ListField zipsFields[] {
    { "zip", FieldType::Text },
    { "city", FieldType::Text },
    { "state", FieldType::Text },
    { "nation", FieldType::Text },
};
// clang-format on

constexpr ListKind partnersListFieldsKinds[] {
    { "customers", customersFields },
    { "carriers", carriersFields },
    { "vendors", vendorsFields },
    { "companies", companiesFields },
    { "locations", locationsFields },
    { "customer-groups", customerGroupsFields },
    { "zips", zipsFields },
};

} // namespace

std::span<const ListKind> partnersListFields()
{
    return partnersListFieldsKinds;
}

} // namespace localserver
