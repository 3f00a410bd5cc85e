// Import previews: 50,000 EFS transactions arriving oldest first into the
// preview sorted newest first (efsPreview), against the same rows put into a
// table in one reset (bareAppend): at most 2 times. 10,000 drivers with two
// phone numbers each cleaned into the drivers preview (driversPreview),
// against their rows put in one reset (bareDrivers): at most 3 times.
// 50,000 TCS transactions of 36 columns arriving in no order into the
// preview sorted newest first (tcsPreview), against the same rows set at
// once (tcsBareAppend): at most 2 times.
#include "common/BenchmarkMain.h"
#include "common/Smoke.h"

#include "models/imports/DriversModel.h"
#include "models/imports/EFSFuelCardsModel.h"
#include "models/imports/ImportFieldTable.h"
#include "models/imports/TCSFuelCardsModel.h"
#include "models/tables/TableModel.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include <benchmark/benchmark.h>

#include <QDate>

namespace {

class EfsProbe : public EFSFuelCardsModel
{
public:
    using EFSFuelCardsModel::previewRow;
    using ImportFuelCardsModel::checkReply;
};

const QStringList efsFields { "cardNumber", "transactionDate", "invoice", "unit", "driverName", "locationName",
    "city", "state", "fees", "item", "unitPrice", "quantity", "amount", "retailUnitPrice", "discount",
    "retailAmount" };

// A parse reply of `count` transactions, one a day, oldest first.
HttpResult efsReply(int count)
{
    auto *parser = new HttpResultParser(efsFields);
    const QDate first(2026, 1, 1);
    for (int i = 0; i < count; ++i) {
        parser->append({ QStringLiteral("7083-0500-100%1").arg(i % 5), first.addDays(i).toString(Qt::ISODate),
            QString::number(880000 + i), QStringLiteral("101"), QStringLiteral("MARIA LOPEZ"),
            QStringLiteral("Harbor Fuel"), QStringLiteral("Salem"), QStringLiteral("OR"), 1.5, QStringLiteral("ULSD"),
            3.899, 120.5, 469.83, 4.099, 24.1, 493.93 });
    }
    return HttpResult(parser, nullptr);
}

void efsPreview(benchmark::State &state)
{
    const HttpResult reply = efsReply(int(Smoke::size(50000, 500)));
    for (auto _ : state) {
        EfsProbe model;
        model.checkReply(reply);
        benchmark::DoNotOptimize(model.tableModel()->rowCount());
    }
}
BENCHMARK(efsPreview)->Unit(benchmark::kMillisecond)->Apply(Smoke::minTime<2>);

void bareAppend(benchmark::State &state)
{
    // The same reply read and cleaned the same way, the rows set at once
    // (and sorted once) instead of each at its place.
    const HttpResult reply = efsReply(int(Smoke::size(50000, 500)));
    for (auto _ : state) {
        EfsProbe model;
        QList<QList<QVariant>> rows;
        QVariantList kept;
        for (QVariantMap row = reply.parser->first(); !row.isEmpty(); row = reply.parser->next()) {
            rows.append(model.previewRow(row));
            kept.append(row);
        }
        model.tableModel()->setDataSet(rows);
        benchmark::DoNotOptimize(model.tableModel()->rowCount());
    }
}
BENCHMARK(bareAppend)->Unit(benchmark::kMillisecond)->Apply(Smoke::minTime<2>);

class TcsProbe : public TCSFuelCardsModel
{
public:
    using ImportFuelCardsModel::checkReply;
    using TCSFuelCardsModel::previewRow;
};

// A parse reply of `count` TCS transactions whose days and times come in no
// order (a stride through the year), 36 fields each as the service writes them.
HttpResult tcsReply(int count)
{
    QStringList fields { "transactionDate", "cardNumber", "unitNumber", "driverName", "trailerNumber",
        "truckStop", "city", "state" };
    for (const char *group : { "fuel", "bio", "reefer", "def", "gas" })
        for (const char *part : { "Amount", "Quantity", "Ppg" })
            fields.append(QLatin1StringView(group) + QLatin1StringView(part));
    fields << "fuelDiscount"
           << "bioDiscount"
           << "reeferDiscount"
           << "oilAmount"
           << "oilQuantity"
           << "cash"
           << "checkAmount"
           << "checkDriverInformation"
           << "discount"
           << "companyDiscount"
           << "driverDiscount"
           << "fee"
           << "amount";
    auto *parser = new HttpResultParser(fields);
    const QDateTime first(QDate(2026, 1, 1), QTime(0, 0));
    for (int i = 0; i < count; ++i) {
        QVariantList row {
            first.addSecs(qint64(i) * 7919 % (365 * 86400)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
            QStringLiteral("7083-0500-100%1").arg(i % 5), QStringLiteral("103"), QStringLiteral("AISHA KHAN"),
            QStringLiteral("5301"), QStringLiteral("TA Ontario"), QStringLiteral("Ontario"),
            QStringLiteral("OR")
        };
        while (row.size() < fields.size() - 6)
            row.append(12.5 + row.size());
        row << 0.0 << 0.0 << QString() << 11.24 << 11.24 << 0.0;
        row.append(462.76);
        while (row.size() < fields.size())
            row.append(0.0);
        parser->append(row);
    }
    return HttpResult(parser, nullptr);
}

void tcsPreview(benchmark::State &state)
{
    const HttpResult reply = tcsReply(int(Smoke::size(50000, 500)));
    for (auto _ : state) {
        TcsProbe model;
        model.checkReply(reply);
        benchmark::DoNotOptimize(model.tableModel()->rowCount());
    }
}
BENCHMARK(tcsPreview)->Unit(benchmark::kMillisecond)->Apply(Smoke::minTime<2>);

void tcsBareAppend(benchmark::State &state)
{
    const HttpResult reply = tcsReply(int(Smoke::size(50000, 500)));
    for (auto _ : state) {
        TcsProbe model;
        QList<QList<QVariant>> rows;
        QVariantList kept;
        for (QVariantMap row = reply.parser->first(); !row.isEmpty(); row = reply.parser->next()) {
            rows.append(model.previewRow(row));
            kept.append(row);
        }
        model.tableModel()->setDataSet(rows);
        benchmark::DoNotOptimize(model.tableModel()->rowCount());
    }
}
BENCHMARK(tcsBareAppend)->Unit(benchmark::kMillisecond)->Apply(Smoke::minTime<2>);

class DriversProbe : public DriversModel
{
public:
    using RecordImportModel::cells;
};

const QStringList driverFields { "firstName", "lastName", "address", "city", "state", "zip", "active",
    "phoneNumber", "emergencyPhoneNumber", "email", "licenseNumber", "licenseState", "hireDate" };

HttpResult driversReply(int count)
{
    auto *parser = new HttpResultParser(driverFields);
    for (int i = 0; i < count; ++i) {
        parser->append({ QStringLiteral("  driver  %1 ").arg(i), QStringLiteral("Sample"), QStringLiteral("12 harbor rd"),
            QStringLiteral("portland"), QStringLiteral("oregon"), QStringLiteral("97201"), true,
            QStringLiteral("(503) 555-%1").arg(i % 10000, 4, 10, QLatin1Char('0')),
            QStringLiteral("503 555 %1").arg((i + 7) % 10000, 4, 10, QLatin1Char('0')),
            QStringLiteral("driver%1@example.com").arg(i), QStringLiteral("OR-%1").arg(i), QStringLiteral("or"),
            QStringLiteral("2024-01-08") });
    }
    return HttpResult(parser, nullptr);
}

void driversPreview(benchmark::State &state)
{
    const HttpResult reply = driversReply(int(Smoke::size(10000, 100)));
    for (auto _ : state) {
        DriversModel model;
        model.parseData(reply);
        benchmark::DoNotOptimize(model.tableModel()->rowCount());
    }
}
BENCHMARK(driversPreview)->Unit(benchmark::kMillisecond)->Apply(Smoke::minTime<2>);

void bareDrivers(benchmark::State &state)
{
    // The same cells made through the drivers' cell table, set at once.
    const HttpResult reply = driversReply(int(Smoke::size(10000, 100)));
    for (auto _ : state) {
        DriversProbe model;
        const QList<bool> known = ImportFieldTable::knownFields(model.cells(), reply);
        QList<QList<QVariant>> rows;
        for (QVariantMap row = reply.parser->first(); !row.isEmpty(); row = reply.parser->next())
            rows.append(ImportFieldTable::previewRow(model.cells(), row, known, 37));
        model.tableModel()->setDataSet(rows);
        benchmark::DoNotOptimize(model.tableModel()->rowCount());
    }
}
BENCHMARK(bareDrivers)->Unit(benchmark::kMillisecond)->Apply(Smoke::minTime<2>);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_LOGGING_RULES", "qt.qml.compiler=false");
    return BenchmarkMain::run(argc, argv, BenchmarkMain::Application::Gui);
}
