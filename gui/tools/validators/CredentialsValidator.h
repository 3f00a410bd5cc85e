#pragma once

#include <QRegularExpression>
#include <QValidator>

// Sign-in names and codes: blanks at both ends are dropped as the user
// types; every trimmed text is acceptable.
class CredentialsValidator : public QValidator
{
    Q_OBJECT

public:
    explicit CredentialsValidator(QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;

private:
    QRegularExpression nonSpacePattern { QStringLiteral("\\S*") };
};
