#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <string>

namespace localserver {

class CompanyContext;
class RecordStore;

namespace settlementmail {

using Mailer = std::function<void(const nlohmann::json &message)>;

// Mails a stored settlement's statement where its e-mail dialog would send it
// and marks it e-mailed. With no address known nothing is mailed, the
// settlement stays unsent and the text saying so is returned, as it is when
// the company has no such settlement; otherwise the text is empty.
std::string mailStored(RecordStore &store, CompanyContext &companies, const Mailer &mail,
    const std::string &tenantId, std::int64_t settlementId);

} // namespace settlementmail
} // namespace localserver
