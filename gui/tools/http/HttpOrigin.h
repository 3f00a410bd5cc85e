#pragma once

#include <QtGlobal>

#include <functional>

// What a request was sent for, carried to its answer. Code sets an origin
// for what it runs (HttpOrigin::Scope); every request sent meanwhile keeps
// it, and its finished() is delivered under it again. So whatever an answer
// starts (further requests, their answers, the bindings their values
// update) runs under the origin of the code that began the chain, however
// many answers lie between. A record's load, for example, marks what its
// look-ups fill as filled by the load, not by the user. Everything runs on
// the GUI thread; 0 is no origin (a user's input, a timer).
namespace HttpOrigin {

quintptr current();

// The origin of a send made now: the current one, else the one held for a
// span (hold()) by code whose steps reach requests through queued calls and
// helpers that do not carry it. A send made by other code during that span
// takes it as well; the span should be short and what it marks harmless to
// other code.
quintptr ofSend();
// Holds `origin` for sends from now until as many release() calls.
void hold(quintptr origin);
void release(quintptr origin);

// Sends made under `origin` that have not answered yet.
int inFlight(quintptr origin);
// A send made under `origin` began or ended (HttpRequest counts its own).
void addInFlight(quintptr origin, int change);

// Sends that have not answered yet, under any origin or none: from a verb
// until its finished() has been delivered (retries, redirects, a token
// refresh waited for and the steps of a job included).
int allInFlight();
// Told the new count of allInFlight() at each change (one watcher; an empty
// function removes it). The tests wait through it until a page's requests
// have answered.
void watchAllInFlight(std::function<void(int)> watcher);

// Sets the origin until it goes out of scope, then restores the one before.
class Scope
{
public:
    explicit Scope(quintptr origin);
    ~Scope();
    Scope(const Scope &) = delete;
    Scope &operator=(const Scope &) = delete;

private:
    quintptr m_previous;
};

} // namespace HttpOrigin
