// The server-searched multi-select must stay quick with many chosen records
// and long scrolls.
//
// Goals: closing the drop-down (sortCheckedToTop) with 1,000 chosen and 1,000
// newly ticked records costs at most 5 times sorting 2,000 strings
// (sortStrings); filling 50 pages of 20 results through the model and its
// proxies costs at most 3 times appending the same 1,000 items to a bare
// QList (appendItems).
#include "models/lists/MultiComboBoxItem.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/lists/SearchMultiComboBoxModel.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include "common/BenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <QRandomGenerator>

#include <algorithm>
#include <memory>

namespace {

constexpr int pages = 50;
constexpr int pageSize = SearchMultiComboBoxModel::pageSize;

// A fuel-card field fed with replies made here, not by the service.
class FedModel : public SearchMultiComboBoxModel
{
public:
    FedModel()
        : SearchMultiComboBoxModel(QStringLiteral("fuel-cards"), QStringLiteral("truckId"),
            QStringLiteral("id"), { QStringLiteral("cardNumber"), QStringLiteral("rfid") })
    { }

    void feed(const HttpResult &result, int page) { handleReply(result, { page, false, false }); }
};

// Card names in shuffled order, so that sorting has work to do.
QStringList shuffledNames(int count, int offset)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names.append(QStringLiteral("7083-0500-%1").arg(offset + i, 6, 10, QChar(u'0')));
    std::shuffle(names.begin(), names.end(), *QRandomGenerator::global());
    return names;
}

// Fifty replies of twenty rows: id, cardNumber, rfid.
const QList<std::shared_ptr<HttpResult>> &replies()
{
    static const QList<std::shared_ptr<HttpResult>> made = [] {
        QList<std::shared_ptr<HttpResult>> out;
        const QStringList names = shuffledNames(pages * pageSize, 5000);
        for (int page = 0; page < pages; ++page) {
            auto *parser = new HttpResultParser(
                { QStringLiteral("id"), QStringLiteral("cardNumber"), QStringLiteral("rfid") });
            for (int row = 0; row < pageSize; ++row) {
                const int i = page * pageSize + row;
                parser->append({ 10000 + i, names.at(i), QStringLiteral("RF%1").arg(i) });
            }
            out.append(std::make_shared<HttpResult>(parser, nullptr));
        }
        return out;
    }();
    return made;
}

void fillPages(FedModel &model)
{
    for (int page = 0; page < pages; ++page)
        model.feed(*replies().at(page), page + 1);
}

void fillFiftyPages(benchmark::State &state)
{
    replies();
    // Making and destroying the model (its proxies connect by signature) is
    // left out, as the items' destruction is on both sides.
    for (auto _ : state) {
        state.PauseTiming();
        auto model = std::make_unique<FedModel>();
        state.ResumeTiming();
        fillPages(*model);
        benchmark::DoNotOptimize(model->rowCount());
        state.PauseTiming();
        model.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * pages * pageSize);
}

void appendItems(benchmark::State &state)
{
    const QStringList names = shuffledNames(pages * pageSize, 5000);
    for (auto _ : state) {
        auto owner = std::make_unique<QObject>();
        QList<MultiComboBoxItem *> items;
        for (int i = 0; i < pages * pageSize; ++i)
            items.append(new MultiComboBoxItem(names.at(i), 10000 + i, false, owner.get()));
        benchmark::DoNotOptimize(items.data());
        state.PauseTiming();
        owner.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * pages * pageSize);
}

void sortCheckedToTop(benchmark::State &state)
{
    replies();
    QList<SearchMultiComboBoxModel::NamedValue> chosen;
    const QStringList chosenNames = shuffledNames(1000, 0);
    for (int i = 0; i < chosenNames.size(); ++i)
        chosen.append({ chosenNames.at(i), QString::number(i + 1) });
    for (auto _ : state) {
        state.PauseTiming();
        auto model = std::make_unique<FedModel>();
        model->setInitialCheckedValues(chosen);
        fillPages(*model);
        for (int row = int(chosen.size()); row < model->rowCount(); ++row)
            model->setData(model->index(row, 0), true, MultiComboBoxModel::CheckedRole);
        state.ResumeTiming();
        model->sortCheckedToTop();
        benchmark::DoNotOptimize(model->rowCount());
        state.PauseTiming();
        model.reset();
        state.ResumeTiming();
    }
}

void sortStrings(benchmark::State &state)
{
    const QStringList names = shuffledNames(2000, 0);
    for (auto _ : state) {
        state.PauseTiming();
        QStringList copy = names;
        copy.detach();
        state.ResumeTiming();
        std::stable_sort(copy.begin(), copy.end());
        benchmark::DoNotOptimize(copy.data());
    }
}

} // namespace

BENCHMARK(sortCheckedToTop)->Unit(benchmark::kMicrosecond);
BENCHMARK(sortStrings)->Unit(benchmark::kMicrosecond);
BENCHMARK(fillFiftyPages)->Unit(benchmark::kMicrosecond);
BENCHMARK(appendItems)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    return BenchmarkMain::run(argc, argv);
}
