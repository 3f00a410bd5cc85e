#pragma once

#include <QRegularExpressionValidator>

// A social-security number, 123-45-6789: the dashes are put in (and taken
// out again) as the user types, and the cursor steps over them.
class SsnValidator : public QRegularExpressionValidator
{
    Q_OBJECT

public:
    explicit SsnValidator(QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;

private:
    mutable int lastLength = 0;
};
