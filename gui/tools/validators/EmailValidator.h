#pragma once

#include "Validator.h"

#include <QRegularExpression>

// One or several e-mail addresses. A text that holds a complete address
// anywhere is Acceptable; anything else is Intermediate, never Invalid, so
// the validator marks a wrong address without ever blocking typing. A field
// for one address (count 1) loses blanks and commas at both ends while the
// user types.
class EmailValidator : public Validator
{
    Q_OBJECT
    // An int to QML, whose tools know no unsigned type.
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged)

public:
    explicit EmailValidator(QObject *parent = nullptr);

    State validate(QString &input, int &position) const override;
    using Validator::validate;
    void fixup(QString &input) const override;

    unsigned int count() const { return m_count; }
    // How many addresses the field takes; 0 and the current count change nothing.
    void setCount(unsigned int count);

    // Whether the text holds an e-mail address anywhere.
    static bool isValid(const QString &text);

Q_SIGNALS:
    void countChanged();

private:
    unsigned int m_count = 1;
    QRegularExpression m_completePattern;
    QRegularExpression m_partialPattern;
};
