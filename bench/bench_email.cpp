// Bulk e-mail against the local service, over loopback.
//   run1000: a run of 1,000 recipients with a 5 MB attachment through the
//   recipient model, to its finished(), against the same 1,000 sends by a
//   bare EmailSender loop (one after the other). Goal: at most 1.2 times.
//   attachRead: a 200 MB file picked in the attachments model until its row
//   is listed, against QFile::readAll of it. Goal: at most 1.2 times.
#include "common/DemoAccounts.h"
#include "common/LocalServer.h"
#include "models/email/EmailAttachmentsListModel.h"
#include "models/email/EmailContactsListModel.h"
#include "models/email/EmailSender.h"
#include "models/email/SendEmailResult.h"
#include "tools/http/support/HttpTestSupport.h"

#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include "common/BenchmarkMain.h"

#include "common/Smoke.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Times sending e-mails and reading attachments through the program's models, each beside a
// plainer loop that does the same work. The sending benchmarks share one signed-in local service,
// created on first use, and skip themselves when it is not ready. Work that finishes
// asynchronously is awaited in a local QEventLoop that a signal ends, so signals must be connected
// before the work starts. The payloads are built once and reused, which gives both sides of a
// comparison the same bytes.
struct Service
{
    std::unique_ptr<LocalServer> server;
    bool ready = false;
};

Service &service()
{
    static Service s = [] {
        Service made;
        made.server = HttpTestSupport::startService();
        // Signing in is tried only when the server runs; ready needs both, and the sending
        // benchmarks test this one flag.
        made.ready = made.server->isRunning() && HttpTestSupport::signIn(*made.server, DemoAccounts::admin);
        return made;
    }();
    return s;
}

int recipients()
{
    return int(Smoke::size(1000, 3));
}

// Built once and then handed out as an implicitly shared QByteArray, so the calls made inside the
// timed loop copy no data.
QByteArray attachment()
{
    static const QByteArray bytes = [] {
        QByteArray data(int(Smoke::size(5 * 1024 * 1024, 1024)), '\0');
        // The factor 31 is odd, so the pattern runs through all 256 byte values before it repeats:
        // 7, 38, 69 and so on.
        for (int i = 0; i < data.size(); ++i)
            data[i] = char(i * 31 + 7);
        return data;
    }();
    return bytes;
}

QString address(int i)
{
    return QStringLiteral("bench%1@example.com").arg(i);
}

void run1000(benchmark::State &state)
{
    if (!service().ready) {
        state.SkipWithError("the local service did not start");
        return;
    }
    // The recipients and the attachment are added before the timed loop, so only the sending up to
    // finished() is measured.
    EmailContactsListModel model;
    for (int i = 0; i < recipients(); ++i)
        model.addEmail(address(i));
    model.attachmentsModel()->addAttachment(QStringLiteral("rates.pdf"), attachment(), 0);
    for (auto _ : state) {
        QEventLoop loop;
        QObject::connect(&model, &EmailContactsListModel::finished, &loop, &QEventLoop::quit);
        model.sendMessage(QStringLiteral("Rates"), QStringLiteral("The new rates."));
        loop.exec();
        QObject::disconnect(&model, &EmailContactsListModel::finished, &loop, nullptr);
    }
    // finished() alone does not prove success, so the model's progress must also have reached the
    // number of recipients.
    if (model.progress() != recipients())
        state.SkipWithError("not every e-mail was accepted");
    // The service outlives this benchmark and is shared, so its sinks are cleared here, after the
    // timing.
    service().server->clearSinks();
}
// One iteration already covers the whole run of recipients. Real time is used because the thread
// mostly waits in the event loop, which CPU time would not show.
BENCHMARK(run1000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void bareSenderLoop(benchmark::State &state)
{
    if (!service().ready) {
        state.SkipWithError("the local service did not start");
        return;
    }
    EmailSender sender;
    int accepted = 0;
    for (auto _ : state) {
        accepted = 0;
        QEventLoop loop;
        int next = 0;
        // Builds a fresh message for the next recipient and moves next on, so next is the number
        // of sends started so far.
        auto sendNext = [&] {
            EmailMessage message;
            message.addRecipient(address(next++), EmailMessage::To);
            message.setSubject(QStringLiteral("Rates"));
            message.setBody(QStringLiteral("The new rates."));
            message.addFile(QStringLiteral("rates.pdf"), attachment());
            sender.send(message);
        };
        // Each result starts the following send, so only one is under way at a time. With 3
        // recipients, the first two results find next at 1 and 2 and send again; the third finds 3
        // and quits the loop. A failed send is not counted but still moves the chain on, so the
        // loop ends either way.
        QObject::connect(&sender, &EmailSender::finished, &loop, [&](const SendEmailResult &result) {
            accepted += result.errorText.isEmpty() ? 1 : 0;
            if (next < recipients())
                sendNext();
            else
                loop.quit();
        });
        sendNext();
        loop.exec();
        QObject::disconnect(&sender, &EmailSender::finished, &loop, nullptr);
    }
    if (accepted != recipients())
        state.SkipWithError("not every e-mail was accepted");
    service().server->clearSinks();
}
BENCHMARK(bareSenderLoop)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

const QString &largeFile()
{
    // Declared before path because the lambda writes into it, and static so that the directory and
    // its file last until the program exits.
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString name = dir.filePath(QStringLiteral("large.bin"));
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(name));
        QByteArray block(1024 * 1024, '\0');
        for (int i = 0; i < block.size(); ++i)
            block[i] = char(i * 17 + 3);
        // Writing the same 1 MiB block again and again gives a 200 MiB file without holding it in
        // memory.
        for (int i = 0; i < int(Smoke::size(200, 1)); ++i)
            file.write(block);
        return name;
    }();
    return path;
}

void attachRead(benchmark::State &state)
{
    const QString path = largeFile();
    for (auto _ : state) {
        // A new model for each iteration starts empty, so the row count below must be exactly 1.
        EmailAttachmentsListModel model;
        QEventLoop loop;
        // The row has to arrive while exec() runs, since a quit() issued before exec() has no
        // effect.
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, &loop, &QEventLoop::quit);
        model.addAttachment(path);
        loop.exec();
        if (model.rowCount() != 1)
            state.SkipWithError("the file was not listed");
    }
}
BENCHMARK(attachRead)->Unit(benchmark::kMillisecond)->Apply(Smoke::minTime<2>)->UseRealTime();

void qfileReadAll(benchmark::State &state)
{
    const QString path = largeFile();
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            state.SkipWithError("cannot open the file");
        const QByteArray data = file.readAll();
        // Keeps the compiler from dropping the read, whose result is otherwise unused.
        benchmark::DoNotOptimize(data.constData());
    }
}
BENCHMARK(qfileReadAll)->Unit(benchmark::kMillisecond)->Apply(Smoke::minTime<2>)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return BenchmarkMain::run(argc, argv);
}
