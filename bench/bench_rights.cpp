// Rights checks run on every page, menu and button; the rights tree is
// rebuilt on every change of a user's rights string.
//
// Goals: a check of the signed-in user (by right) is one character test, a
// few nanoseconds; by key it adds one hash look-up, well under a microsecond;
// a check against a given rights string reads one byte of it; filling the
// whole tree (285 items) stays well under a millisecond.
#include "models/users/UserModel.h"
#include "models/users/UserRightsTreeModel.h"
#include "tools/rights/RightsChecker.h"


#include "common/BenchmarkMain.h"

#include <benchmark/benchmark.h>

namespace {
QString allRights()
{
    QList<RightsChecker::Right> rights;
    for (const auto &entry : RightsChecker::getInstance()->catalogue())
        rights.append(entry.right);
    return RightsChecker::rightsToHexString(rights);
}

void signedInUserByRight(benchmark::State &state)
{
    RightsChecker *rights = RightsChecker::getInstance();
    rights->setUserType(UserModel::Dispatcher);
    rights->setUserRights(allRights());
    for (auto _ : state)
        benchmark::DoNotOptimize(rights->hasRight(RightsChecker::TruckGroupDelete));
}
BENCHMARK(signedInUserByRight);

void signedInUserByKey(benchmark::State &state)
{
    RightsChecker *rights = RightsChecker::getInstance();
    rights->setUserType(UserModel::Dispatcher);
    rights->setUserRights(allRights());
    const QString key = QStringLiteral("truck_groups_delete");
    for (auto _ : state)
        benchmark::DoNotOptimize(rights->hasRight(key));
}
BENCHMARK(signedInUserByKey);

void givenRightsString(benchmark::State &state)
{
    RightsChecker *rights = RightsChecker::getInstance();
    const QString hex = allRights();
    for (auto _ : state)
        benchmark::DoNotOptimize(rights->hasRight(hex, RightsChecker::TruckGroupDelete));
}
BENCHMARK(givenRightsString);

void fillRightsTree(benchmark::State &state)
{
    UserRightsTreeModel model;
    const QString hex = allRights();
    for (auto _ : state) {
        model.fillRightsTree(hex);
        benchmark::DoNotOptimize(model.topLevelItemCount());
    }
}
BENCHMARK(fillRightsTree)->Unit(benchmark::kMicrosecond);

void treeRightsHex(benchmark::State &state)
{
    UserRightsTreeModel model;
    model.fillRightsTree(allRights());
    for (auto _ : state)
        benchmark::DoNotOptimize(model.rightsHex());
}
BENCHMARK(treeRightsHex)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char **argv)
{
    return BenchmarkMain::run(argc, argv);
}
