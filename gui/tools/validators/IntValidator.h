#pragma once

#include <QIntValidator>

// A whole number within bottom..top. As the user types the text is trimmed,
// loses its "+" signs and its leading zeros; a number above the top is
// refused at once and an empty field is acceptable.
class IntValidator : public QIntValidator
{
    Q_OBJECT

public:
    explicit IntValidator(QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;
};
