/*
 * Builds one stored settlement's statement as a PDF, queues the mail message for it and stamps the
 * settlement's emailSentDate. An unknown settlement or a recipient without an address ends the
 * work early with a text for the user, before a PDF is made or anything is written. The message
 * goes to the store as an after-commit callback, and the transaction that follows stores the date.
 */
#include "settlements/SettlementMail.h"

#include "gate/Caller.h"
#include "records/CompanyContext.h"
#include "records/KindRegistry.h"
#include "records/RecordStore.h"
#include "settlements/DriverPayValues.h"
#include "settlements/SettlementStatement.h"
#include "util/Clock.h"
#include "util/Crypto.h"
#include "util/DateTimeText.h"
#include "util/Encoding.h"

namespace localserver::settlementmail {

using driverpay::number;
using driverpay::text;

// The message carries the PDF's name, size and SHA-256 digest, not its bytes. The callback holds
// its own copies of the mailer and the message, so it needs nothing of this call's locals when it
// runs. With an empty mailer no callback is registered.
std::string mailStored(RecordStore &store, CompanyContext &companies, const Mailer &mail,
    const std::string &tenantId, std::int64_t settlementId)
{
    const ListScope settlements { &store.kinds().get("settlements"), tenantId, {}, 0 };
    const auto context = companies.of(tenantId).list();
    const auto settlement = store.read(settlements, settlementId, context);
    if (!settlement)
        return "Settlement " + std::to_string(settlementId) + " is not one of the company's.";
    // Where the settlement's e-mail dialog would send it; with no address
    // known nothing is mailed and the settlement stays unsent.
    const nlohmann::json recipient = SettlementStatement::recipientOf(store, context, tenantId, *settlement);
    const std::string to = text(recipient, "email");
    if (to.empty())
        return SettlementStatement::notMailed(settlementId, recipient);
    const std::string name = "Settlement_" + std::to_string(settlementId) + ".pdf";
    // What its sender reads of it.
    const std::string pdf
        = SettlementStatement::pdfFor(Caller::current(), store, context, tenantId, settlementId, *settlement);
    // The message leaves once the settlement's sent date is stored with
    // the rest of its request (nothing leaves of a request rolled back).
    if (mail)
        store.afterCommit(
            [mail,
                message = nlohmann::json { { "settlementId", settlementId }, { "tenantId", tenantId },
                    { "userId", 0 }, { "type", "settlement" }, { "to", nlohmann::json::array({ to }) },
                    { "cc", nlohmann::json::array() }, { "bcc", nlohmann::json::array() },
                    { "companyId", number(*settlement, "invoicingCompanyId") },
                    { "subject", "Settlement " + std::to_string(settlementId) },
                    { "body", "Your settlement is attached." }, { "urls", nlohmann::json::array() },
                    { "fields", nlohmann::json::array() },
                    { "files",
                        nlohmann::json::array({ { { "name", name }, { "type", "application/pdf" },
                            { "size", pdf.size() },
                            { "sha256", encoding::hex(crypto::sha256(pdf)) } } }) } }] { mail(message); });
    // The clock counts seconds and the formatter is given milliseconds, so 1,700,000,000 becomes
    // 1,700,000,000,000.
    const std::string now = datetime::formatUtc(companies.clock().nowSeconds() * 1000);
    store.transaction([&] {
        store.update(settlements, settlementId, { { "emailSentDate", now } }, context, nullptr);
    });
    // An empty text tells the caller that neither early exit was taken.
    return {};
}

} // namespace localserver::settlementmail
