// The code lists behind suggestion fields, on a violation file of 1,040 rows
// (the size of the shipped list of the service's format).
//
// Goals: filtering through SuggestionsListFilterModel for a three-letter
// text costs at most 3 times a bare loop of upper-case contains() over the
// same texts; a first violation list (read, parse, fill) costs at most 5
// times reading the file and splitting its lines.
#include "models/suggestions/SuggestionsListFilterModel.h"
#include "models/suggestions/SuggestionsListModel.h"
#include "models/suggestions/ViolationListModel.h"

#include "common/BenchmarkMain.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
constexpr int fileRows = 1040;

// A file in the violation format: byte-order mark, six fields, quoted
// descriptions with commas and doubled quotes in some rows.
QString violationFile()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const char *categories[]
            = { "Vehicle Maintenance", "Hazardous Materials", "Hours-of-Service", "Driver Fitness" };
        const char *words[] = { "Brake", "Hose", "Lamp", "Tire", "Marking", "Placard", "Log", "Medical",
            "Coupling", "Frame", "Exhaust", "Securement" };
        QByteArray text("\xEF\xBB\xBF");
        for (int row = 0; row < fileRows; ++row) {
            QByteArray description;
            for (int word = 0; word < 8; ++word)
                description += QByteArray(words[(row * 7 + word * 5) % 12]) + ' ';
            if (row % 3 == 0)
                description = "\"" + description + ", inoperative\"";
            else if (row % 5 == 0)
                description = "\"" + description + "\"\"required\"\"\"";
            text += QByteArray(categories[row % 4]) + ',' + QByteArray::number(390 + row % 10) + '.'
                + QByteArray::number(row) + "(a)," + description + ",Group " + QByteArray::number(row % 69)
                + ',' + QByteArray::number(row % 11) + ',' + (row % 2 ? "Yes" : "No") + '\n';
        }
        const QString file = dir.filePath(QStringLiteral("violations.csv"));
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size())
            qFatal("cannot write the benchmark file");
        return file;
    }();
    return path;
}

// Two three-letter texts in turn, so that every iteration filters anew.
const QString searchTexts[] = { QStringLiteral("bra"), QStringLiteral("lam") };

void filterModel(benchmark::State &state)
{
    SuggestionsListModel list;
    for (const auto &pair : ViolationListModel::parseFromFile(violationFile()))
        list.addItem(pair.first, pair.second);
    SuggestionsListFilterModel filter;
    filter.setModel(&list);
    int i = 0;
    for (auto _ : state) {
        filter.setSearchText(searchTexts[i++ % 2]);
        benchmark::DoNotOptimize(filter.rowCount());
    }
}
BENCHMARK(filterModel)->Unit(benchmark::kMicrosecond);

void filterBareLoop(benchmark::State &state)
{
    QStringList texts;
    for (const auto &pair : ViolationListModel::parseFromFile(violationFile()))
        texts.append(pair.second);
    int i = 0;
    for (auto _ : state) {
        const QString search = searchTexts[i++ % 2].toUpper();
        int shown = 0;
        for (const QString &text : std::as_const(texts))
            shown += text.toUpper().contains(search) ? 1 : 0;
        benchmark::DoNotOptimize(shown);
    }
}
BENCHMARK(filterBareLoop)->Unit(benchmark::kMicrosecond);

// What the first violation list does: read and parse the file, then fill.
void firstViolationList(benchmark::State &state)
{
    for (auto _ : state) {
        SuggestionsListModel list;
        for (const auto &pair : ViolationListModel::parseFromFile(violationFile()))
            list.addItem(pair.first, pair.second);
        benchmark::DoNotOptimize(list.rowCount());
    }
}
BENCHMARK(firstViolationList)->Unit(benchmark::kMicrosecond);

void parseOnly(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ViolationListModel::parseFromFile(violationFile()).size());
}
BENCHMARK(parseOnly)->Unit(benchmark::kMicrosecond);

void readAndSplitLines(benchmark::State &state)
{
    for (auto _ : state) {
        QFile file(violationFile());
        if (!file.open(QIODevice::ReadOnly))
            state.SkipWithError("cannot read the file");
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        benchmark::DoNotOptimize(lines.size());
    }
}
BENCHMARK(readAndSplitLines)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char **argv)
{
    return BenchmarkMain::run(argc, argv);
}
