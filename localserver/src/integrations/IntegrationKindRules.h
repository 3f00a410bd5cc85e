#pragma once

#include "records/KindRules.h"

#include <string>

namespace localserver {

// The rules of the company's partner accounts, one instance per kind, on
// every road that writes one (Preferences' save, a bulk write):
// - "edi-providers": "name", "url" and "apiKey" required texts, "companyId"
//   a company of the tenant (on a create always, else when sent), "active" a
//   boolean;
// - "edi-partnerships": "providerId" an active EDI provider, "customerId" a
//   customer, "partnershipId" 1-25 characters without blanks (each on a
//   create always, else when sent), "updateInterval" the key of an
//   interval, "sendUpdatesOnDispatch" a boolean;
// - "api-keys": "name" required, "type" Read or Write, "service" ApiV1 or
//   IFTTT, "active" a boolean; "apiKey" and "lastUsed" are the service's: a
//   created key gets "apiKey" from 32 random bytes.
// Each refusal is 400.
class IntegrationKindRules : public KindRules
{
public:
    explicit IntegrationKindRules(std::string path)
        : m_path(std::move(path))
    { }

    void check(KindWrite &write) override;

private:
    std::string m_path;
};

} // namespace localserver
