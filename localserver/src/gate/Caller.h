#pragma once

#include <string>

namespace localserver {

class AccountStore;
struct Session;

// Who a request comes from, as far as rights go: an administrator of the
// company (who passes every check) or a user with a rights string (bit i of
// the hexadecimal text stands for right i, the numbers the program knows its
// rights by). The service's own work runs as `service()`, which sees
// everything; what goes to every user of a company at once (an event) is
// shaped for `anyone()`.
class Caller
{
public:
    static Caller service();
    static Caller anyone();
    static Caller withRights(std::string rightsHex);
    // The session's user in its company; `anyone()` when the membership is gone.
    static Caller of(const AccountStore &accounts, const Session &session);

    bool holds(int right) const; // right 0 is held by everyone
    // The same caller holding `right` besides (for a page whose own right
    // stands in for it); right 0 and the service's caller are unchanged.
    Caller alsoHolding(int right) const;
    bool everything() const { return m_everything; }
    // Tells apart callers that see different fields (the key of cached shapes).
    std::string key() const { return m_everything ? std::string("*") : m_rights; }

    // The caller of the request this thread serves; `service()` outside one.
    static const Caller &current();
    // Makes `caller` the current one for its lifetime (one request).
    class Scope
    {
    public:
        explicit Scope(const Caller &caller);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        const Caller *m_previous;
    };

private:
    bool m_everything = false;
    std::string m_rights;
};

} // namespace localserver
