/*
 * Guards writes of a comment with two independent checks: who may touch a stored alert comment,
 * and what a score may be. Each runs only when the write asks for that group of rules.
 */
#include "comments/CommentKindRules.h"

#include "http/HttpError.h"
#include "records/RecordStore.h"

namespace localserver {

void CommentKindRules::check(KindWrite &write)
{
    // The stored flag counts, not the sent one, so clearing "alert" in the same write does not get
    // round the check. Author id 0 is exempt.
    if (write.runs(KindRule::Rights) && !write.creating() && write.stored.is_object()
        && write.stored.value("alert", false) == true && write.author.userId != 0 && !write.administrator()) {
        const nlohmann::json author = write.stored.value("createdById", nlohmann::json());
        if (!author.is_number_integer() || author.get<std::int64_t>() != write.author.userId)
            throw HttpError::forbidden("Only its author or an administrator may change this alert comment.");
    }
    if (write.removing() || !write.runs(KindRule::Values))
        return;
    const auto it = write.body.find("score");
    if (it == write.body.end() || it->is_null())
        return;
    const bool whole = it->is_number_integer()
        || (it->is_number_float() && it->get<double>() == double(int(it->get<double>())));
    if (!whole || it->get<double>() < 0 || it->get<double>() > 10)
        throw HttpError::badRequest("\"score\" must be a whole number from 0 to 10.");
}

} // namespace localserver
