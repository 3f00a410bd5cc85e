#pragma once

#include <QDoubleValidator>

// A decimal number within bottom..top (QDoubleValidator's properties, set
// from QML). The text is trimmed and loses its "+" signs as the user types;
// a number above the top is refused at once and an empty field is
// acceptable.
class DoubleValidator : public QDoubleValidator
{
    Q_OBJECT

public:
    explicit DoubleValidator(QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;
};
