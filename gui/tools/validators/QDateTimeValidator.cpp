/*
 * Completes and judges dates, times or both while they are typed, in month/day/year order.
 * validate() first deals with typing over a year it filled in, then adds separators and the year
 * to a text that has grown, and last matches the patterns of the type and checks the range.
 * fixup() is the separate path that finishes or empties a text left incomplete. The last length
 * and the filled year are remembered between calls, so the answer to a text depends on the calls
 * before it.
 */
#include "QDateTimeValidator.h"

#include "tools/converters/DateHelper.h"

namespace {

// The fragments hold bare alternatives and rely on anchored() for the parentheses that keep each
// `|` within its own part.
const QString minuteFragment = QStringLiteral("[0-5][0-9]");
const QString hourFragment = QStringLiteral("[0-9]|0[0-9]|1[0-9]|2[0-3]");
const QString dayFragment = QStringLiteral("0?[1-9]|[12][0-9]|3[01]");
const QString monthFragment = QStringLiteral("0?[1-9]|1[0-2]");
const QString fullYearFragment = QStringLiteral("[12][0-9][0-9][0-9]");
// Two-digit years split at 40: 40 to 99 belong to 19xx, and 00 to 39, in the next fragment, to
// 20xx.
const QString year19Fragment = QStringLiteral("[4-9][0-9]");
const QString year20Fragment = QStringLiteral("[0-3][0-9]");
// "T" for today, with an optional offset of up to four digits that does not begin with 0, such as
// "T5" or "T-30".
const QString todayFragment = QStringLiteral("[Tt][\\-]?([1-9][\\d]{0,3})?");
const QString anyYearFragment
    = fullYearFragment + QLatin1Char('|') + year19Fragment + QLatin1Char('|') + year20Fragment;

// "^(" a ")" sep "(" b ")" ... "$"
QString anchored(std::initializer_list<std::pair<QString, QString>> parts, const QString &tail = {})
{
    QString text = QStringLiteral("^");
    for (const auto &[separator, fragment] : parts)
        text += separator + QLatin1Char('(') + fragment + QLatin1Char(')');
    return text + tail + QLatin1Char('$');
}

const QRegularExpression &century19Pattern()
{
    static const QRegularExpression pattern(anchored({ { {}, monthFragment },
        { QStringLiteral("/"), dayFragment }, { QStringLiteral("/"), year19Fragment } }));
    return pattern;
}

const QRegularExpression &century20Pattern()
{
    static const QRegularExpression pattern(anchored({ { {}, monthFragment },
        { QStringLiteral("/"), dayFragment }, { QStringLiteral("/"), year20Fragment } }));
    return pattern;
}

const QRegularExpression &openYearPattern()
{
    // Matches a date that stops after its second slash, such as "5/7/".
    static const QRegularExpression pattern(
        anchored({ { {}, monthFragment }, { QStringLiteral("/"), dayFragment } }, QStringLiteral("/")));
    return pattern;
}

QString part(const QString &text, QChar separator, int index)
{
    // Too few parts give an empty text, so callers can ask for the time of "5/7/2024" without
    // checking first.
    const QStringList parts = text.split(separator);
    return index < parts.size() ? parts.at(index) : QString();
}

// A two-digit year widened to 19xx or 20xx; the text unchanged otherwise.
QString widenYear(const QString &date)
{
    // The century goes in before the last two characters: "5/7/85" becomes "5/7/1985" and "5/7/24"
    // becomes "5/7/2024".
    QString widened = date;
    if (century19Pattern().match(date).hasMatch())
        widened.insert(date.size() - 2, QStringLiteral("19"));
    else if (century20Pattern().match(date).hasMatch())
        widened.insert(date.size() - 2, QStringLiteral("20"));
    return widened;
}

} // namespace

QDateTimeValidator::QDateTimeValidator(Type type, const QString &formatString, QObject *parent)
    : Validator(parent)
    , m_type(type)
    , m_formatString(formatString)
{
    setType(type);
}

QDateTimeValidator::~QDateTimeValidator() = default;

// Chooses the patterns that drive the steps of validate(). A null entry switches its step off for
// that type, as matches() answers false for it. The expressions are static, so they are built when
// a type is first used, and the pointers to them stay valid for every validator.
QDateTimeValidator::Patterns QDateTimeValidator::patternsOf(Type type)
{
    const QString slash = QStringLiteral("/");
    const QString colon = QStringLiteral(":");
    const QString space = QStringLiteral(" ");
    switch (type) {
    case Date: {
        static const QRegularExpression full(
            anchored({ { {}, monthFragment }, { slash, dayFragment }, { slash, anyYearFragment } }));
        static const QRegularExpression monthOnly(anchored({ { {}, monthFragment } }));
        static const QRegularExpression monthAndDay(anchored({ { {}, monthFragment }, { slash, dayFragment } }));
        static const QRegularExpression today(anchored({ { {}, todayFragment } }));
        // A date alone has no blank after the year and no widening while typing; fixupDate()
        // widens a two-digit year.
        return { &full, &monthOnly, &monthAndDay, nullptr, nullptr, nullptr, &today };
    }
    case Time: {
        static const QRegularExpression full(anchored({ { {}, hourFragment }, { colon, minuteFragment } }));
        static const QRegularExpression hour(anchored({ { {}, hourFragment } }));
        return { &full, nullptr, nullptr, nullptr, nullptr, &hour, nullptr };
    }
    default: {
        static const QRegularExpression full(anchored({ { {}, monthFragment }, { slash, dayFragment },
            { slash, anyYearFragment }, { space, hourFragment }, { colon, minuteFragment } }));
        static const QRegularExpression monthOnly(anchored({ { {}, monthFragment } }));
        static const QRegularExpression monthAndDay(anchored({ { {}, monthFragment }, { slash, dayFragment } }));
        static const QRegularExpression fullYear(
            anchored({ { {}, monthFragment }, { slash, dayFragment }, { slash, fullYearFragment } }));
        // The closing blank shows that the year is finished; "5/7/20" without it may still grow
        // into "5/7/2024".
        static const QRegularExpression shortYear(anchored({ { {}, monthFragment }, { slash, dayFragment },
                                                               { slash, year19Fragment + QLatin1Char('|') + year20Fragment } },
            space));
        static const QRegularExpression hour(anchored({ { {}, monthFragment }, { slash, dayFragment },
            { slash, fullYearFragment }, { space, hourFragment } }));
        static const QRegularExpression today(anchored({ { {}, todayFragment } }));
        return { &full, &monthOnly, &monthAndDay, &fullYear, &shortYear, &hour, &today };
    }
    }
}

void QDateTimeValidator::setType(Type type)
{
    m_type = type;
    // The patterns must follow the type, since validate() uses both together.
    patterns = patternsOf(type);
    Q_EMIT typeChanged();
}

void QDateTimeValidator::setFormatString(const QString &formatString)
{
    m_formatString = formatString;
    Q_EMIT formatStringChanged();
}

// An invalid date lifts the limit, because validate() compares only with a valid one. The same
// holds for the maximum.
void QDateTimeValidator::setMinimumDate(const QDateTime &date)
{
    m_minimumDate = date;
    Q_EMIT minimumDateChanged();
    // The text in the field is judged again against the new range.
    Q_EMIT changed();
}

void QDateTimeValidator::setMaximumDate(const QDateTime &date)
{
    m_maximumDate = date;
    Q_EMIT maximumDateChanged();
    Q_EMIT changed();
}

void QDateTimeValidator::setAutoFillYear(bool autoFill)
{
    m_autoFillYear = autoFill;
    Q_EMIT autoFillYearChanged();
}

bool QDateTimeValidator::matches(const QRegularExpression *pattern, const QString &text)
{
    return pattern && pattern->match(text).hasMatch();
}

QDateTime QDateTimeValidator::read(const QString &text) const
{
    // Gives an invalid value when the text does not fit the format. Callers that hold only a date
    // append " 0:00" first to fit a format with a time.
    return QDateTime::fromString(text, m_formatString);
}

// Tells whether the month is finished: "2" to "9" cannot grow, while "1" may still become "10" to
// "12" and waits for another digit.
bool QDateTimeValidator::isFillInS1(const QString &text) const
{
    return text.size() == 2 || (text.size() == 1 && text.toInt() >= 2);
}

// Tells whether the day is finished: "12/31" has five characters, and a single digit from 4 on
// cannot begin a longer day. "5/4" is complete, but "5/3" may become "5/30".
bool QDateTimeValidator::isFillInS2(const QString &text) const
{
    if (text.size() == 5)
        return true;
    const QString day = part(text, QLatin1Char('/'), 1);
    return day.size() == 2 || day.toInt() >= 4;
}

bool QDateTimeValidator::isFillInS3(const QString &) const
{
    return true;
}

// Tells whether the hour is finished: 3 and above cannot begin a two-digit hour, while "1" or "2"
// may.
bool QDateTimeValidator::isFillInS4(const QString &text) const
{
    if (m_type == Time)
        return text.size() == 2 || (text.size() == 1 && text.toInt() >= 3);
    // The shortest date with a full year and an hour, such as "5/7/2024 3", has 10 characters.
    if (text.size() < 10)
        return false;
    const QString hour = part(text, QLatin1Char(' '), 1);
    return hour.size() == 2 || hour.toInt() >= 3;
}

// Recognizes midnight in its finished and unfinished spellings. An empty text is not among them,
// so fixupDateTime() tests for that itself.
bool QDateTimeValidator::isTimeZero(const QString &text) const
{
    static const QStringList zeros { QStringLiteral("0"), QStringLiteral("0:0"), QStringLiteral("00:0"),
        QStringLiteral("00:00"), QStringLiteral("0:"), QStringLiteral("00:") };
    return zeros.contains(text);
}

void QDateTimeValidator::fixupDateT(QString &text) const
{
    const QDate today = DateHelper::currentServerDate();
    // "T-30" goes 30 days back and "T5" five days ahead; a bare "T" leaves no number, which reads
    // as 0 and gives today.
    const QDate date = today.addDays(text.mid(1).toInt());
    text = QStringLiteral("%1/%2/%3").arg(date.month()).arg(date.day()).arg(date.year());
}

void QDateTimeValidator::completeShortYear(QString &input, int &pos) const
{
    const QString date = part(input, QLatin1Char(' '), 0);
    const QStringList parts = date.split(QLatin1Char('/'));
    if (parts.size() < 3 || parts.at(2).size() != 2)
        return;
    const QString widened = widenYear(date);
    if (widened == date)
        return;
    // The year is widened only if the result is a real date, so "2/30/24 " stays as typed. The
    // cursor moves by the two digits put in.
    if (read(widened + QStringLiteral(" 0:00")).isValid()) {
        input = widened + QLatin1Char(' ');
        pos += 2;
    }
}

// Lets the user type a year that was already filled in. After "05/07" was completed to
// "05/07/2024", typing "/2024" matches filledTail character by character: each one is swallowed
// and counted in filledTyped, and the text stays the same. Returns true only for such a swallowed
// character, which tells validate() not to complete the text again.
bool QDateTimeValidator::typeOverFilledYear(QString &input, int &pos) const
{
    if (filledTail.isEmpty())
        return false;
    const QString filled = filledBase + filledTail;
    // The text checked again as it stands.
    if (input == filled)
        return false;
    // Only one new character at the very end counts as typing over; a deletion, a paste or an edit
    // elsewhere ends the filled state.
    const bool typedAtEnd = input.size() == filled.size() + 1 && pos == input.size() && input.startsWith(filled);
    if (!typedAtEnd) {
        filledTail.clear();
        return false;
    }
    const QChar typed = input.back();
    if (typed == filledTail.at(filledTyped)) {
        input = filled;
        pos = int(input.size());
        if (++filledTyped == filledTail.size())
            filledTail.clear();
        return true;
    }
    // Another year than the one filled: the typed digits of the year stand,
    // and typing goes on from them.
    const qsizetype yearEnd = filledTail.indexOf(QLatin1Char(' '));
    // At least the slash must have been typed over, and the blank after the year not yet reached.
    const bool inYear = filledTyped > 0 && (yearEnd < 0 || filledTyped < yearEnd);
    if (inYear && typed.isDigit()) {
        // With "/20" typed over in "05/07/2024", a "1" gives "05/07/201".
        input = filledBase + filledTail.left(filledTyped) + typed;
        pos = int(input.size());
        // The text has become shorter than the filled one; without this, validate() would take it
        // for a deletion and complete nothing.
        lastLength = int(input.size()) - 1;
    }
    filledTail.clear();
    return false;
}

QValidator::State QDateTimeValidator::validate(QString &input, int &pos) const
{
    // Must come before the cut below, which would remove the very character typed after a filled
    // year.
    const bool typedOver = typeOverFilledYear(input, pos);
    if (m_type == Date && input.size() >= 9) {
        const qsizetype slash = input.lastIndexOf(QLatin1Char('/'));
        // Keeps four characters after the last slash, so "5/7/20245" becomes "5/7/2024".
        input.truncate(slash >= 0 ? slash + 5 : 4);
        pos = qMin(pos, int(input.size()));
    }
    int resultPos = pos;
    const int length = int(input.size());

    // Only a text that has grown is completed. Typing "5" gives "5/" and stores length 1, so
    // deleting the slash leaves "5" alone instead of adding the slash again.
    if (length > lastLength && !typedOver) {
        QString beforeYear;
        // The blank ends the entry; a "T" without it may still get an offset.
        if (input.startsWith(QLatin1String("T "))) {
            fixupDateT(input);
            // The cursor goes to the end of today's date.
            resultPos = qMin(10, int(input.size()));
        }
        // The order of these steps matters, as one can prepare the next: "05/07" gets its year,
        // and for a date with time the full year then gets its blank.
        if (matches(patterns.month, input) && isFillInS1(input)) {
            input += QLatin1Char('/');
            resultPos += 1;
        }
        if (matches(patterns.monthDay, input) && isFillInS2(input)) {
            if (m_autoFillYear) {
                const QDate today = DateHelper::currentServerDate();
                // In December a month typed as "01" means the coming January and takes the next
                // year; "1/15" without the zero keeps the current one.
                const bool nextYear = today.month() == 12 && input.left(2) == QLatin1String("01");
                beforeYear = input;
                input += QLatin1Char('/') + QString::number(today.year() + (nextYear ? 1 : 0));
                // The slash and four digits of the year.
                resultPos += 5;
            } else {
                input += QLatin1Char('/');
                resultPos += 1;
            }
        }
        if (matches(patterns.fullYear, input)) {
            input += QLatin1Char(' ');
            resultPos += 1;
        }
        if (matches(patterns.shortYear, input))
            completeShortYear(input, resultPos);
        if (matches(patterns.hour, input) && isFillInS4(input)) {
            input += QLatin1Char(':');
            resultPos += 1;
        }
        // Taken after all steps, so that the remembered tail also holds a blank added behind the
        // year, as in "/2024 ".
        if (!beforeYear.isEmpty() && input.startsWith(beforeYear)) {
            filledBase = beforeYear;
            filledTail = input.mid(beforeYear.size());
            filledTyped = 0;
        }
    }

    State state = Invalid;
    bool candidate = false;
    if (matches(patterns.full, input) || matches(patterns.today, input)) {
        // The length before completion is stored, so added separators do not count as typed. An
        // invalid text leaves the old length in place.
        lastLength = length;
        // A match proves only the shape: "02/30/2024" fits the pattern but is no date, so it ends
        // as Intermediate below.
        candidate = true;
    } else if (patterns.full
        && patterns.full->match(input, 0, QRegularExpression::PartialPreferCompleteMatch).hasPartialMatch()) {
        lastLength = length;
        state = Intermediate;
    }
    pos = resultPos;

    const QDateTime value = read(input);
    if (candidate)
        state = value.isValid() ? Acceptable : Intermediate;

    if (value.isValid()) {
        // For dates alone the time of a limit is ignored, so the whole day of the minimum or
        // maximum is within the range.
        const bool datesOnly = m_type == Date;
        if (m_minimumDate.isValid()
            && (datesOnly ? value.date() < m_minimumDate.date() : value < m_minimumDate))
            state = Invalid;
        else if (m_maximumDate.isValid()
            && (datesOnly ? value.date() > m_maximumDate.date() : value > m_maximumDate))
            state = Invalid;
    }
    // Comes last, so an empty field is acceptable whatever the patterns and limits said.
    if (input.isEmpty())
        state = Acceptable;
    if (state == Acceptable)
        Q_EMIT accepted(input);
    return state;
}

// Finishes a date left incomplete: a "T" entry is resolved, "5/7/" gets the current year and a
// two-digit year is widened. Everything else becomes empty, even a date with a four-digit year, so
// this is for a text that validate() did not accept.
void QDateTimeValidator::fixupDate(QString &input) const
{
    if (input.startsWith(QLatin1Char('T')) || input.startsWith(QLatin1Char('t'))) {
        fixupDateT(input);
        return;
    }
    QString completed;
    if (openYearPattern().match(input).hasMatch())
        completed = input + QString::number(DateHelper::currentServerDate().year());
    else if (century19Pattern().match(input).hasMatch() || century20Pattern().match(input).hasMatch())
        completed = widenYear(input);
    input = !completed.isEmpty() && read(completed).isValid() ? completed : QString();
}

void QDateTimeValidator::fixupDateTime(QString &input) const
{
    if (input.startsWith(QLatin1Char('T')) || input.startsWith(QLatin1Char('t'))) {
        fixupDateT(input);
    } else {
        const QString date = part(input, QLatin1Char(' '), 0);
        const QString widened = widenYear(date);
        if (widened != date) {
            // The time is carried over behind the widened date; if that date does not exist, the
            // whole text is emptied.
            input = read(widened + QStringLiteral(" 0:00")).isValid()
                ? widened + QLatin1Char(' ') + part(input, QLatin1Char(' '), 1)
                : QString();
        }
    }
    const QString date = part(input, QLatin1Char(' '), 0);
    // The date is checked against the part of the format before its first blank; a text without a
    // readable date is left as it is.
    if (!QDateTime::fromString(date, part(m_formatString, QLatin1Char(' '), 0)).isValid())
        return;
    const QString time = part(input, QLatin1Char(' '), 1);
    // Only a missing or zero time is completed: "5/7/2024 0:" becomes "5/7/2024 0:00", while
    // "5/7/2024 9" is emptied.
    input = time.isEmpty() || isTimeZero(time) ? date + QStringLiteral(" 0:00") : QString();
}

void QDateTimeValidator::fixup(QString &input) const
{
    switch (m_type) {
    case Time:
        // Only an unfinished midnight can be completed; another unfinished time, such as "9:", is
        // emptied.
        input = isTimeZero(input) ? QStringLiteral("0:00") : QString();
        break;
    case DateTime:
        fixupDateTime(input);
        break;
    default:
        fixupDate(input);
        break;
    }
}

#include "moc_QDateTimeValidator.cpp"
