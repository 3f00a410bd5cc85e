#pragma once

#include "DoubleValidator.h"

#include <QString>

// The amount of a money field, always shown after the currency symbol: the
// symbol is put in front, "+" signs and surrounding blanks go, and the
// amount is judged with the sign rule of `type`, the range and the decimals.
class MoneyValidator : public DoubleValidator
{
    Q_OBJECT
    Q_PROPERTY(Type type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(bool mandatory READ mandatory WRITE setMandatory NOTIFY mandatoryChanged)

public:
    enum Type {
        Signed = 0,
        Unsigned = 1,
        UnsignedPositive = 2,
    };
    Q_ENUM(Type)

    explicit MoneyValidator(QObject *parent = nullptr);
    MoneyValidator(Type type, double top = 9999999999999.99, double bottom = -9999999999999.99,
        int decimals = 2, QObject *parent = nullptr);

    Type type() const { return m_type; }
    void setType(Type type);
    bool mandatory() const { return m_mandatory; }
    void setMandatory(bool mandatory);

    State validate(QString &input, int &pos) const override;
    Q_INVOKABLE bool validateText(QString input, int pos) const;

Q_SIGNALS:
    void typeChanged();
    void mandatoryChanged();

private:
    void applyBottom(Type type);

    QString currencySymbol;
    bool m_mandatory = true;
    Type m_type = Signed;
    double signedBottom = 0;
};
