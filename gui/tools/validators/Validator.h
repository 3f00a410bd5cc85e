#pragma once

#include <QValidator>

// Base of the program's text validators that QML uses: adds a validity
// signal and a yes/no check of a whole text, callable from QML.
class Validator : public QValidator
{
    Q_OBJECT

public:
    explicit Validator(QObject *parent = nullptr);

    using QValidator::validate;

    // True exactly when the text is Acceptable.
    Q_INVOKABLE bool validate(QString text) const;

Q_SIGNALS:
    // Emitted by subclasses whenever they judge a text.
    void sigValid(bool valid) const;
};
