#pragma once

#include <QString>

// A record's state as the change log keeps it ("field=value" parts joined
// by ";") made into the body of a double-quoted script string literal for
// the side-by-side view: each part and each line stands on a line of its
// own once the literal is read, and nothing the state holds can end the
// literal or the page's script (quotes, backslashes, line ends of any kind,
// "</").
namespace ChangesLogState {

QString toScriptLiteralBody(const QString &state);

} // namespace ChangesLogState
