#pragma once

#include <QValidator>

// The host of a mail server as typed: an IPv4 address in dotted decimal
// (each part 0-255, no leading zeros), an IPv6 address in any standard form
// (also with a trailing IPv4 part and a "%zone"), or a name of dotted labels
// whose last label begins with a letter ("smtp.example.com"); blanks around
// it are allowed. Anything a host may still grow into, such as a single
// label or "10.0", is intermediate; a character no host holds is invalid.
class HostValidator : public QValidator
{
    Q_OBJECT

public:
    explicit HostValidator(QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;

    static bool isHost(const QString &text);
};
