/*
 * Passes a window name to one of three installed functions and returns its answer; install()
 * replaces all three together, and a null function answers false.
 */
#include "KnownWindows.h"

namespace {

struct Checks
{
    KnownWindows::Check page = nullptr;
    KnownWindows::Check table = nullptr;
    KnownWindows::Check editView = nullptr;
};

Checks &checks()
{
    // Being local to the function, it is constructed on first use, whichever source file calls
    // first.
    static Checks installed;
    return installed;
}

bool ask(KnownWindows::Check check, const QString &name)
{
    return check && check(name);
}

} // namespace

void KnownWindows::install(Check page, Check table, Check editView)
{
    checks() = { page, table, editView };
}

bool KnownWindows::hasPage(const QString &path)
{
    return ask(checks().page, path);
}

bool KnownWindows::hasTable(const QString &name)
{
    return ask(checks().table, name);
}

bool KnownWindows::hasEditView(const QString &name)
{
    return ask(checks().editView, name);
}
