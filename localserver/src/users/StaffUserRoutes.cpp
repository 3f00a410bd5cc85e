/*
 * Keeps a staff user's record and its sign-in account in step: saving or deleting a user also
 * creates, moves or ends the login's membership in the company. A save compares two SystemSide
 * values, the stored one and the one the body asks for, and a difference between them needs the
 * right to edit system users. The record is written first, since a new account is linked by the
 * record's id, and the account and membership follow in the same transaction callback. Requests
 * that handle() does not take return false.
 */
#include "users/StaffUserRoutes.h"

#include "auth/AccountStore.h"
#include "auth/EmailAddress.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "records/FieldDomainCheck.h"
#include "records/KindRegistry.h"
#include "shapes/BodyReading.h"
#include "shapes/QueryReading.h"
#include "users/StaffAccounts.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>

namespace localserver {
namespace {

constexpr const char *staffUserRefused = "You do not have permission to perform the action";
// For a system user these come from the membership, so save() takes them out of the fields it
// writes to the record.
constexpr const char *systemKeys[] = { "email", "type", "rights" };
// The longest login an address may be, and the rights text of every right
// there may ever be (one hexadecimal digit holds four).
constexpr std::size_t staffUserEmailCap = 254;
constexpr std::size_t staffUserRightsCap = 1024;

// The sign-in side of a user record: whether it signs in, with what login,
// type and rights.
struct SystemSide
{
    // The defaults describe a user who does not yet exist: no sign-in, type 0 ("None"), no rights.
    // save() compares a new user against them.
    bool systemUser = false;
    std::string email;
    int type = 0;
    std::string rights;
    bool active = true; // an inactive user is signed out and signs in no more
};

std::string staffUserTrimmed(std::string text)
{
    const auto blank = [](unsigned char c) { return std::isspace(c); };
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), blank));
    // base() turns the reverse iterator into the position just after the last character kept. Text
    // of blanks alone is already empty here, and the erase does nothing.
    text.erase(std::find_if_not(text.rbegin(), text.rend(), blank).base(), text.end());
    return text;
}

bool sameEmail(const std::string &a, const std::string &b)
{
    // The form with both ends compares lengths too, so an address that is only the beginning of
    // another does not match.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
        [](char x, char y) { return std::tolower((unsigned char)x) == std::tolower((unsigned char)y); });
}

SystemSide currentSide(const nlohmann::json &record)
{
    SystemSide side;
    side.systemUser = record.value("systemUser", false);
    // Anything but a plain false counts as active, so a record that has no such field is not
    // signed out.
    side.active = !record.contains("active") || !record["active"].is_boolean() || record["active"].get<bool>();
    if (record.contains("email") && record["email"].is_string())
        side.email = record["email"].get<std::string>();
    // A missing or unknown type name falls back to 0, "None"; only a type in the request body is
    // refused for being unknown.
    side.type = StaffAccounts::typeNumber(record.value("type", std::string("None"))).value_or(0);
    if (record.contains("rights") && record["rights"].is_string())
        side.rights = record["rights"].get<std::string>();
    return side;
}

// The login and rights a body writes, checked as the fields of the pages
// are, whether or not the user signs in: one e-mail address, hexadecimal
// rights within their cap.
void staffUserCheckLogin(const nlohmann::json &body)
{
    if (const auto email = body.find("email"); email != body.end() && email->is_string()) {
        // Blanks at the ends are dropped before the checks, so they do not count toward the cap.
        const std::string address = staffUserTrimmed(email->get<std::string>());
        // (One with a control character meets the login's own sentence.)
        if (!address.empty() && !emailaddress::hasControlCharacter(address)
            && (address.size() > staffUserEmailCap || address.find(',') != std::string::npos
                || !fielddomain::isEmailText(address)))
            throw HttpError::badRequest("The field \"email\" of users must be one e-mail address "
                                        "(name@example.com) of at most "
                + std::to_string(staffUserEmailCap) + " characters.");
    }
    if (const auto rights = body.find("rights"); rights != body.end() && rights->is_string()) {
        const std::string &text = rights->get_ref<const std::string &>();
        // The length is tested first, so an overlong text gets the 413 whatever characters it
        // holds.
        if (text.size() > staffUserRightsCap)
            throw HttpError(413,
                "The field \"rights\" of users takes at most " + std::to_string(staffUserRightsCap)
                    + " hexadecimal digits; this one holds " + std::to_string(text.size()) + ".");
        if (!StaffAccounts::isRightsText(text))
            throw HttpError::badRequest("The field \"rights\" must be hexadecimal text.");
    }
}

SystemSide wantedSide(const SystemSide &current, const nlohmann::json &body)
{
    staffUserCheckLogin(body);
    // Starting from the current side means a key the body leaves out keeps its value, for PUT as
    // well as PATCH.
    SystemSide side = current;
    if (body.contains("systemUser")) {
        if (!body["systemUser"].is_boolean())
            throw HttpError::badRequest("The field \"systemUser\" must be true or false.");
        side.systemUser = body["systemUser"].get<bool>();
    }
    // A value that is not a boolean is passed over here, not refused.
    if (body.contains("active") && body["active"].is_boolean())
        side.active = body["active"].get<bool>();
    // Login, type and rights of a user who does not sign in are left as they were, so they can not
    // count as a change of the sign-in side.
    if (!side.systemUser)
        return side;
    if (body.contains("email")) {
        if (!body["email"].is_string() && !body["email"].is_null())
            throw HttpError::badRequest("The field \"email\" must be text.");
        // Null clears the address, which save() then refuses for a system user.
        side.email
            = body["email"].is_string() ? staffUserTrimmed(body["email"].get<std::string>()) : std::string();
    }
    if (body.contains("type")) {
        // Unlike the address and the rights, a type can not be cleared with null; the way to no
        // type is the name "None".
        const auto type = body["type"].is_string()
            ? StaffAccounts::typeNumber(body["type"].get<std::string>())
            : std::nullopt;
        if (!type)
            throw HttpError::badRequest("The field \"type\" names no account type.");
        side.type = *type;
    }
    if (body.contains("rights")) {
        const nlohmann::json &rights = body["rights"];
        if (!rights.is_null()
            && (!rights.is_string() || !StaffAccounts::isRightsText(rights.get<std::string>())))
            throw HttpError::badRequest("The field \"rights\" must be hexadecimal text.");
        side.rights = rights.is_string() ? rights.get<std::string>() : std::string();
    }
    return side;
}

bool changesSystemSide(const SystemSide &from, const SystemSide &to)
{
    if (from.systemUser != to.systemUser)
        return true;
    return to.systemUser
        && (!sameEmail(from.email, to.email) || from.type != to.type || from.rights != to.rights
            || from.active != to.active);
}

// "Grace Kim" -> first "Grace", last "Kim" (the account's names).
std::pair<std::string, std::string> splitName(const std::string &name)
{
    const std::string whole = staffUserTrimmed(name);
    // The last blank divides the name: "Mary Ann Lee" gives "Mary Ann" and "Lee". A single word
    // becomes the first name and leaves the last one empty. As the text is trimmed, something
    // always follows the blank.
    const auto space = whole.rfind(' ');
    if (space == std::string::npos)
        return { whole, {} };
    return { staffUserTrimmed(whole.substr(0, space)), whole.substr(space + 1) };
}

// Whether the session may change the e-mail or the names of a login that
// signs in to other companies too: only its owner, or a user who may edit
// system users in every company of the login.
bool staffUserMayChangeSharedLogin(const AccountStore &accounts, const Session &session, std::int64_t account)
{
    if (session.userId == account)
        return true;
    for (const Tenant &tenant : accounts.tenantsOf(account)) {
        // The same user is tested in each company of the login through a session made up for that
        // company; one company without the right is enough to refuse.
        if (!StaffAccounts::mayEditSystemUsers(accounts, { session.id, session.userId, tenant.id }))
            return false;
    }
    return true;
}

bool staffUserSharedLogin(const AccountStore &accounts, std::int64_t account, const std::string &tenantId)
{
    // A single membership outside this company makes the login shared.
    const auto tenants = accounts.tenantsOf(account);
    return std::any_of(tenants.begin(), tenants.end(), [&](const Tenant &t) { return t.id != tenantId; });
}

} // namespace

RecordRoutes::Extension StaffUserRoutes::extension()
{
    return
        [this](const Session &s, const RecordTarget &t, const httplib::Request &req, httplib::Response &res) {
            // Only users addressed at the top level are taken; the kinds owned by a user have
            // routes of their own.
            return t.scope.kind->path == "users" && t.ownerPath.empty() && handle(s, t, req, res);
        };
}

bool StaffUserRoutes::handle(
    const Session &session, const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const auto &rest = target.rest;
    const std::string &method = req.method;
    if (rest.empty()) {
        if (method != "POST")
            return false;
        // An id of 0 asks save() to create.
        save(session, target, 0, req, res);
        return true;
    }
    // Refused outright and not passed on, because a write that goes around save() would leave the
    // accounts behind.
    if (rest.size() == 1 && rest[0] == "bulk" && method == "POST")
        throw HttpError::badRequest("Users are saved one at a time.");
    const std::int64_t id = RecordRoutes::parseId(rest[0]);
    if (!id)
        return false;
    if (rest.size() == 1) {
        if (method == "PUT" || method == "PATCH")
            save(session, target, id, req, res);
        else if (method == "DELETE")
            remove(session, target, id, res);
        else if (method == "GET" && QueryReading::of(req).value("extraData") == "true")
            readWithExtraData(target, id, res);
        else
            return false;
        return true;
    }
    if (rest.size() == 3 && rest[1] == "settlements" && rest[2] == "list" && method == "GET") {
        listSettlements(target, id, req, res);
        return true;
    }
    return false;
}

void StaffUserRoutes::save(const Session &session, const RecordTarget &target, std::int64_t id,
    const httplib::Request &req, httplib::Response &res)
{
    const BodyReading parsed = BodyReading::of(req);
    if (!parsed.is_object())
        throw HttpError::badRequest("A record must be a JSON object.");
    // This copy is what reaches the record and loses keys on the way; the sign-in side is worked
    // out from the untouched body in `parsed`.
    nlohmann::json fields = parsed.json();
    const auto context = m_companies.of(target.scope.tenantId).list();
    const std::string &tenantId = target.scope.tenantId;
    Database &db = m_store.database();
    nlohmann::json saved;
    m_store.transaction([&] {
        // For a new user this keeps its defaults, so creating a system user is a change of the
        // sign-in side and needs the right, while creating a plain one does not.
        SystemSide current;
        if (id) {
            const auto record = m_store.read(target.scope, id, context);
            if (!record)
                throw HttpError::notFound("No users record " + std::to_string(id) + ".");
            current = currentSide(*record);
        }
        const SystemSide wanted = wantedSide(current, parsed.json());
        // Decided before anything is written, from the stored record and not from what the client
        // says it was.
        if (changesSystemSide(current, wanted) && !StaffAccounts::mayEditSystemUsers(m_accounts, session))
            throw HttpError::forbidden(staffUserRefused);
        if (wanted.systemUser && wanted.email.empty())
            throw HttpError::badRequest("A system user needs an e-mail address to sign in with.");
        // A system user's login, type and rights are his membership's, set
        // below; a user who does not sign in has none, and the store takes
        // them back as read and refuses them changed.
        if (wanted.systemUser)
            for (const char *key : systemKeys)
                fields.erase(key);

        if (id)
            m_store.update(target.scope, id, fields, context, &target.author);
        else
            id = m_store.create(target.scope, fields, context, &target.author);

        std::int64_t account = StaffAccounts::accountOf(db, tenantId, id);
        // A link to an account that is gone counts as no link, so the branch below adds a new
        // account and links that one.
        if (account && !m_accounts.userById(account))
            account = 0;
        if (wanted.systemUser) {
            const auto holder = m_accounts.userByEmail(wanted.email);
            // The user's own account may hold the address, otherwise saving a user without
            // changing the e-mail would be refused.
            if (holder && holder->id != account)
                throw HttpError(409, "The e-mail address " + wanted.email + " is another user's login.");
            // The name is read back from the stored record because the body of an update may not
            // carry one.
            const auto [first, last] = splitName(m_store.read(target.scope, id, context)->value("name", ""));
            if (!account) {
                User user;
                user.email = wanted.email;
                user.firstName = first;
                user.lastName = last;
                account = m_accounts.addUser(user); // no password until the user creates one
                // The link makes the next save find this account; without it that save would see
                // the address as held by another user and answer 409.
                StaffAccounts::link(db, tenantId, id, account);
            } else {
                const auto login = *m_accounts.userById(account);
                // A login used in this company alone may be changed by whoever got this far; a
                // shared one needs its owner or a user with the right in all its companies.
                const bool ownsLogin = !staffUserSharedLogin(m_accounts, account, tenantId)
                    || staffUserMayChangeSharedLogin(m_accounts, session, account);
                if (login.email != wanted.email) {
                    if (!ownsLogin)
                        throw HttpError::forbidden("The login " + login.email
                            + " signs in to other companies too: only its owner may change its e-mail.");
                    m_accounts.moveLogin(account, wanted.email);
                }
                // Another company's record of a shared login names the user
                // its own way; the login keeps the names its owner gave it.
                if (ownsLogin)
                    m_accounts.setNames(account, first, last);
            }
            // The membership is written before its active mark, since a new account has none in
            // this company until this call.
            m_accounts.putMembership({ account, tenantId, wanted.type, wanted.rights });
            m_accounts.setMemberActive(account, tenantId, wanted.active);
        } else if (current.systemUser && account) {
            m_accounts.removeMembership(account, tenantId);
        }
        // Read once more because the login, type and rights were set after the record was written.
        saved = *m_store.read(target.scope, id, context);
    });
    m_records.changed(target.scope, saved);
    // `id` is no longer 0 after a create, so the status is told from the path: no segment means a
    // new user and 201.
    sendJson(res, target.rest.empty() ? 201 : 200, saved);
}

void StaffUserRoutes::remove(
    const Session &session, const RecordTarget &target, std::int64_t id, httplib::Response &res)
{
    const auto context = m_companies.of(target.scope.tenantId).list();
    m_store.transaction([&] {
        const auto record = m_store.read(target.scope, id, context);
        if (!record)
            throw HttpError::notFound("No users record " + std::to_string(id) + ".");
        // The right to edit system users is asked for only when the user signs in.
        const bool system = record->value("systemUser", false);
        if (system && !StaffAccounts::mayEditSystemUsers(m_accounts, session))
            throw HttpError::forbidden(staffUserRefused);
        // The link is a column of the record's own row, so it has to be read before the record is
        // removed.
        const std::int64_t account = StaffAccounts::accountOf(m_store.database(), target.scope.tenantId, id);
        if (system && account)
            m_accounts.removeMembership(account, target.scope.tenantId);
        m_store.remove(target.scope, id, &target.author);
    });
    m_records.changed(target.scope, { { "id", id } });
    sendJson(res, 200, { { "id", id } });
}

void StaffUserRoutes::readWithExtraData(const RecordTarget &target, std::int64_t id, httplib::Response &res)
{
    // The kind's default relations are asked for here, which the reads in save() do without.
    auto record = m_store.read(
        target.scope, id, m_companies.of(target.scope.tenantId).list(), target.scope.kind->defaultRelations);
    if (!record)
        throw HttpError::notFound("No users record " + std::to_string(id) + ".");
    const std::int64_t account = StaffAccounts::accountOf(m_store.database(), target.scope.tenantId, id);
    // A record without an account, or with a link to one that is gone, reports false.
    const auto user = account ? m_accounts.userById(account) : std::nullopt;
    (*record)["extraData"] = { { "userPasswordCreated", user && !user->passwordHash.empty() } };
    sendJson(res, 200, *record);
}

void StaffUserRoutes::listSettlements(
    const RecordTarget &target, std::int64_t id, const httplib::Request &req, httplib::Response &res)
{
    // An unknown user gets a 404, where the list alone would have come back empty and looked like
    // a user without settlements.
    if (!m_store.exists(target.scope, id))
        throw HttpError::notFound("No users record " + std::to_string(id) + ".");
    ListRequest request = ListRequest::fromQuery(req);
    // Whatever the filter asks, only this user's settlements.
    const nlohmann::json owner = { { "UserID", { { "$eq", id } } } };
    // Both conditions have to hold, so the client's filter can only narrow the list: one that asks
    // for "UserID" 8 under user 7 matches nothing.
    request.search = request.search.is_null()
        ? owner
        : nlohmann::json { { "$and", nlohmann::json::array({ owner, request.search }) } };
    const ListScope scope { &m_store.kinds().get("settlements"), target.scope.tenantId, {}, 0 };
    // The list is written straight into the response body, so the body is emptied first, and the
    // status and content type are set by hand instead of by sendJson().
    res.body.clear();
    m_store.lists().writeList(scope, request, m_companies.of(target.scope.tenantId).list(), res.body);
    res.status = 200;
    res.set_header("Content-Type", "application/json");
}

} // namespace localserver
