#include "integrations/TollProviderKindRules.h"

#include "http/HttpError.h"
#include "integrations/TollProviderRoutes.h"
#include "records/ListEngine.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

namespace localserver {
namespace {

constexpr std::array<std::string_view, 6> tollProviderRulesProviders { "EZPass", "IPass", "Bestpass", "Ktag",
    "Expresstoll", "PrePass" };

std::string tollProviderRulesTextOf(const nlohmann::json &record, const char *member)
{
    const auto it = record.find(member);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool tollProviderRulesIsDate(const std::string &text)
{
    int year = 0;
    int month = 0;
    int day = 0;
    return text.size() == 10 && std::sscanf(text.c_str(), "%4d-%2d-%2d", &year, &month, &day) == 3
        && month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

} // namespace

void TollProviderKindRules::check(KindWrite &write)
{
    if (write.removing())
        return;
    const nlohmann::json &body = write.body;
    const nlohmann::json &stored = write.stored;
    const bool saved = !write.creating();
    if (saved && write.runs(KindRule::Locks)) {
        for (const char *member : { "provider", "startDate", "login" }) {
            const auto it = body.find(member);
            if (it == body.end())
                continue;
            const nlohmann::json before
                = stored.is_object() ? stored.value(member, nlohmann::json()) : nlohmann::json();
            const bool same = *it == before
                || (std::string_view(member) == "login" && it->is_string() && it->get<std::string>().empty()
                    && before.is_null());
            if (!same)
                throw HttpError(
                    409, std::string("The ") + member + " of a saved toll account cannot change.");
        }
    }
    if (!write.runs(KindRule::Values))
        return;
    const nlohmann::json provider = write.valueOf("provider");
    if (!provider.is_string()
        || std::find(tollProviderRulesProviders.begin(), tollProviderRulesProviders.end(),
               provider.get<std::string>())
            == tollProviderRulesProviders.end())
        throw HttpError::badRequest("\"provider\" must be the key of a toll provider.");
    if (tollProviderRulesTextOf(body, "name").empty() && (!saved || body.contains("name")))
        throw HttpError::badRequest("\"name\" is required.");
    const std::string key = provider.get<std::string>();
    const std::string account = body.contains("accountNumber")
        ? tollProviderRulesTextOf(body, "accountNumber")
        : tollProviderRulesTextOf(stored, "accountNumber");
    if ((key == "PrePass" || key == "Bestpass") && account.empty())
        throw HttpError::badRequest("\"accountNumber\" is required for " + key + ".");
    if (!saved) {
        const std::string start = tollProviderRulesTextOf(body, "startDate");
        if (!tollProviderRulesIsDate(start.substr(0, 10)))
            throw HttpError::badRequest("\"startDate\" is required.");
        const std::string earliest = TollProviderRoutes::earliestStartDate(write.context.today);
        if (start.substr(0, 10) < earliest)
            throw HttpError::badRequest("\"startDate\" cannot be before " + earliest + ".");
    }
}

} // namespace localserver
