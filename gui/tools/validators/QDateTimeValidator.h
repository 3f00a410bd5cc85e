#pragma once

#include "Validator.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QString>

// Guides the typing of dates, times and date-times in month/day/year order:
// typing forward inserts "/", " " and ":", completes the year when
// autoFillYear is on (a date typed whole over it keeps what was typed), widens a two-digit year and turns "T " into today;
// values outside minimumDate..maximumDate are refused. "T" stands for today,
// "T-3" for three days ago and "T5" for five days ahead; fixup() completes
// or clears what was typed. Today is the company's (DateHelper).
class QDateTimeValidator : public Validator
{
    Q_OBJECT
    Q_PROPERTY(Type type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(QString formatString READ formatString WRITE setFormatString NOTIFY formatStringChanged)
    Q_PROPERTY(QDateTime minimumDate READ minimumDate WRITE setMinimumDate NOTIFY minimumDateChanged)
    Q_PROPERTY(QDateTime maximumDate READ maximumDate WRITE setMaximumDate NOTIFY maximumDateChanged)
    Q_PROPERTY(bool autoFillYear READ autoFillYear WRITE setAutoFillYear NOTIFY autoFillYearChanged)

public:
    enum Type {
        Date = 0,
        Time = 1,
        DateTime = 2,
    };
    Q_ENUM(Type)

    explicit QDateTimeValidator(Type type = DateTime,
        const QString &formatString = QStringLiteral("M/d/yyyy"), QObject *parent = nullptr);
    ~QDateTimeValidator() override;

    Type type() const { return m_type; }
    void setType(Type type);
    QString formatString() const { return m_formatString; }
    void setFormatString(const QString &formatString);
    QDateTime minimumDate() const { return m_minimumDate; }
    void setMinimumDate(const QDateTime &date);
    QDateTime maximumDate() const { return m_maximumDate; }
    void setMaximumDate(const QDateTime &date);
    bool autoFillYear() const { return m_autoFillYear; }
    void setAutoFillYear(bool autoFill);

    State validate(QString &input, int &pos) const override;
    using Validator::validate;
    void fixup(QString &input) const override;

    // Whether the month, the day, the year and the hour are complete.
    bool isFillInS1(const QString &text) const;
    bool isFillInS2(const QString &text) const;
    bool isFillInS3(const QString &text) const;
    bool isFillInS4(const QString &text) const;
    // "0", "0:", "00:", "0:0", "00:0" or "00:00".
    bool isTimeZero(const QString &text) const;
    // "T", "T-3", "T5": today moved by the days, as month/day/year.
    void fixupDateT(QString &text) const;

Q_SIGNALS:
    void typeChanged();
    void formatStringChanged();
    void minimumDateChanged();
    void maximumDateChanged();
    void autoFillYearChanged();
    void accepted(const QString &input) const;

private:
    // The patterns of one type; those a type does not use are null.
    struct Patterns
    {
        const QRegularExpression *full = nullptr;
        const QRegularExpression *month = nullptr;
        const QRegularExpression *monthDay = nullptr;
        const QRegularExpression *fullYear = nullptr;
        const QRegularExpression *shortYear = nullptr;
        const QRegularExpression *hour = nullptr;
        const QRegularExpression *today = nullptr;
    };

    // Compiled once for all validators of the type.
    static Patterns patternsOf(Type type);
    static bool matches(const QRegularExpression *pattern, const QString &text);
    QDateTime read(const QString &text) const;
    void fixupDate(QString &input) const;
    void fixupDateTime(QString &input) const;
    void completeShortYear(QString &input, int &pos) const;

    // Typing a date whole over the year autoFillYear put in: the typed
    // characters that repeat the filled ones are taken as typed; a year that
    // differs replaces the filled one.
    bool typeOverFilledYear(QString &input, int &pos) const;

    mutable int lastLength = 0;
    // The text before the filled year, what was filled ("/2026 ") and how
    // much of it has been typed over since.
    mutable QString filledBase;
    mutable QString filledTail;
    mutable int filledTyped = 0;
    Type m_type = DateTime;
    QString m_formatString;
    QDateTime m_minimumDate;
    QDateTime m_maximumDate;
    bool m_autoFillYear = false;
    Patterns patterns;
};
