// The ZIP field tests every typed text against its place-name pattern. On a
// refused text (words and blanks ending in a comma) the test must cost at
// most 10 times a hand-written scan of the same characters, and grow
// linearly with the length (the Args run 500 to 8,000 characters).
#include "models/suggestions/ZipSuggestionListModel.h"

#include "common/BenchmarkMain.h"

#include <QRegularExpression>

#include <benchmark/benchmark.h>

namespace {

// Words and single blanks, then a comma: refused only at its last character.
QString refusedText(qsizetype length)
{
    QString text;
    const QString words[] = { QStringLiteral("Rio"), QStringLiteral("Grande"), QStringLiteral("St."),
        QStringLiteral("O'Fallon"), QStringLiteral("(North)") };
    for (int i = 0; text.size() < length - 1; ++i)
        text += words[i % 5] + QLatin1Char(' ');
    text.truncate(length - 1);
    return text + QLatin1Char(',');
}

bool isRunCharacter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
        || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
        || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QLatin1Char('\'')
        || c == QLatin1Char('(') || c == QLatin1Char(')') || c == QLatin1Char(' ');
}

// The same test written by hand: runs of name characters, one separator
// (a white-space character other than the blank, or a hyphen) between runs.
bool scanPlaceName(const QString &text)
{
    bool inRun = false;
    for (const QChar c : text) {
        if (isRunCharacter(c)) {
            inRun = true;
        } else if (inRun
            && (c == QLatin1Char('-') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QChar(0x0B)
                || c == QLatin1Char('\f') || c == QLatin1Char('\r'))) {
            inRun = false;
        } else {
            return false;
        }
    }
    return inRun;
}

} // namespace

static void placeNamePattern(benchmark::State &state)
{
    const QString text = refusedText(state.range(0));
    if (ZipSuggestionListModel::isPlaceName(text))
        state.SkipWithError("the text was accepted");
    for (auto _ : state)
        benchmark::DoNotOptimize(ZipSuggestionListModel::isPlaceName(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(placeNamePattern)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Complexity(benchmark::oN);

static void handWrittenScan(benchmark::State &state)
{
    const QString text = refusedText(state.range(0));
    if (scanPlaceName(text))
        state.SkipWithError("the text was accepted");
    for (auto _ : state)
        benchmark::DoNotOptimize(scanPlaceName(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(handWrittenScan)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Complexity(benchmark::oN);

// The pattern as first written, for comparison: its blank sits in both the
// run and the separator class, and a refused text backtracks.
static void nestedPattern(benchmark::State &state)
{
    static const QRegularExpression nested(
        QStringLiteral("^([a-zA-Z0-9.'() ]+(?:[\\s-][a-zA-Z0-9.()' ]+)*$){1,50}"));
    const QString text = refusedText(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(nested.match(text).hasMatch());
}
BENCHMARK(nestedPattern)->Arg(2000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return BenchmarkMain::run(argc, argv);
}
