/*
 * Drives a ChatConversationModel against a test server and checks two things: the rows the model
 * shows and the requests the server logged. initTestCase makes two channels and fills them; the
 * cases share them, and the group channel grows as cases send into it. A case builds its own
 * model, sets a channel, waits for its rows and then acts, with armed faults that delay or fail
 * chosen requests. Cases that count requests depend on what the log already holds, so many clear
 * it just before the step they measure. Replies come through the event loop, so a state read
 * straight after a call is the one before any answer.
 */
#include "ChatSeed.h"

#include "common/RequestLog.h"
#include "common/ServerEvents.h"
#include "common/SessionTestCase.h"
#include "models/messaging/ChannelListModel.h"
#include "models/messaging/ChatConversationModel.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using ChatSeed::write;

// The conversation of one chat channel against the local service: pages,
// refreshes, sends with and without files, retries, edits, read marks,
// thumbnails and downloads.
class TestChatConversation : public SessionTestCase
{
    Q_OBJECT

    uint coraChannel = 0;
    // Made by adding Maria to Cora's channel. Both ids are set in initTestCase and only read by
    // the cases.
    uint groupChannel = 0;

    static QByteArray png()
    {
        // A 1x1 PNG.
        return QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==");
    }

    // Runs the event loop until the model has at least this many rows, for 10 seconds at most. The
    // test is "at least" because the group channel gains messages from case to case. Rows already
    // there count too, so a model showing a message just sent passes at once for one row.
    static bool rowsArrive(ChatConversationModel &model, int rows)
    {
        return QTest::qWaitFor([&] { return model.rowCount() >= rows; }, 10000);
    }

    // The texts from row 0 down, so the newest comes first and a comparison with a list checks the
    // order as well.
    static QStringList bodies(const ChatConversationModel &model)
    {
        QStringList list;
        for (int row = 0; row < model.rowCount(); ++row)
            list.append(model.data(model.index(row), ConversationModel::MessageRole).toString());
        return list;
    }

    // Reads the server's log anew on each call, so it can be polled inside a QTRY macro while
    // requests are still coming in.
    QList<QUrlQuery> messageQueries(uint channel)
    {
        return RequestLog::queries(server(), QStringLiteral("chat/channels/%1/messages").arg(channel));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The base function has the same name and would not run by itself here, so it is called
        // first; the sign-in and the writes below build on it.
        SessionTestCase::initTestCase();
        QVERIFY(signInAs(DemoAccounts::admin));
        ChannelListModel list;
        // The spy exists before the first request, so no signal can be missed. It serves both
        // channels: each wait() needs a further emission, and last() then holds the id of the
        // channel just made.
        QSignalSpy created(&list, &ChannelListModel::newChannelCreated);
        list.newDmChannel(ChatSeed::cora);
        QVERIFY(created.wait(10000));
        coraChannel = created.last().at(0).toUInt();
        list.newMultiChannel(coraChannel, ChatSeed::maria, 0);
        QVERIFY(created.wait(10000));
        groupChannel = created.last().at(0).toUInt();
        // 85 messages of Cora's, the newest "Cora 85".
        for (int n = 1; n <= 85; ++n)
            QVERIFY(write(server(), coraChannel, ChatSeed::cora, QStringLiteral("Cora %1").arg(n)));
        QVERIFY(write(server(), groupChannel, ChatSeed::maria, "At the dock", true));
        // Every event of these messages has reached the client before a case starts.
        QVERIFY(session->deliver(ServerEvents::probeEvent));
    }

    // Four pages of 20 give 80 of the 85 rows. A plain select() then asks for everything loaded in
    // a single request, page 1 with limit 80, instead of repeating the four pages.
    void pagesThenOneRefreshOfThemAll()
    {
        ChatConversationModel model;
        model.setChannelId(coraChannel);
        QVERIFY(rowsArrive(model, 20));
        QCOMPARE(model.data(model.index(0), ConversationModel::MessageRole).toString(), "Cora 85");
        // select(true) asks for the next page. Each page is awaited before the next is asked for:
        // 40, 60, then 80 rows. The cap of 85 would first matter at page 5.
        for (int page = 2; page <= 4; ++page) {
            model.select(true);
            QVERIFY(rowsArrive(model, qMin(20 * page, 85)));
        }
        QCOMPARE(model.rowCount(), 80);
        // The messages were written in rising order, so row r shows "Cora 85 - r"; row 79 gives 85
        // - 79 = 6.
        QCOMPARE(model.data(model.index(79), ConversationModel::MessageRole).toString(), "Cora 6");
        model.select();
        // The refresh leaves the row count at 80, so the rows cannot tell when it was asked; the
        // fifth logged query can.
        QTRY_COMPARE_WITH_TIMEOUT(messageQueries(coraChannel).size(), 5, 10000);
        const auto queries = messageQueries(coraChannel);
        QStringList asked;
        for (const QUrlQuery &query : queries)
            asked.append(query.query());
        // The whole query strings are compared, so the order of the parameters and of the requests
        // counts too. This case does not clear the log before its first page, so older queries for
        // this channel would show up here.
        QCOMPARE(asked, QStringList({ "page=1&limit=20", "page=2&limit=20", "page=3&limit=20", "page=4&limit=20",
                            "page=1&limit=80" }));
        QCOMPARE(RequestLog::names(queries.first()), QStringList({ "page", "limit" }));
        // Received: not by me, with Cora's name.
        QCOMPARE(model.data(model.index(0), ConversationModel::SentByMeRole).toInt(), 0);
        QCOMPARE(model.data(model.index(0), ConversationModel::UserNameRole).toString(), "Cora Coordinator");

        // Another channel: its first page, from page 1 again.
        server().clearRequestLog();
        QSignalSpy switched(&model, &ChatConversationModel::channelIdChanged);
        model.setChannelId(groupChannel);
        QCOMPARE(switched.count(), 1);
        // No event loop has run since the channel was set, so the setter itself must have dropped
        // the 80 old rows; the reply could not have done it.
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(rowsArrive(model, 1));
        QCOMPARE(bodies(model), QStringList({ "At the dock" }));
        QCOMPARE(messageQueries(groupChannel).constFirst().query(), "page=1&limit=20");
    }

    // A page asked for the channel shown before lands nowhere.
    void anotherChannelsReplyIsIgnored()
    {
        // The first channel's reply is held back 300 ms while the model moves on to the second
        // channel, so it comes in when its channel is no longer shown.
        ChatConversationModel model;
        server().armDelay(QStringLiteral("chat/channels/%1/messages").arg(coraChannel), 300);
        model.setChannelId(coraChannel);
        model.setChannelId(groupChannel);
        QVERIFY(rowsArrive(model, 1));
        // Waits until the delay has been used up and the request is in the log. The count of
        // exactly 1 needs a log without older requests for this channel; the case before clears it
        // after its own.
        QTRY_COMPARE_WITH_TIMEOUT(server().armedFaults().size(), 0, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(server().requestCount(QStringLiteral("chat/channels/%1/messages").arg(coraChannel)), 1, 10000);
        // Gives waiting events one turn, so that a reply that has come in is handled before the
        // rows are compared.
        QTest::qWait(0);
        // The exact list holds while nobody has sent into the group channel. Qt Test runs the
        // slots in the order they are declared, so this case has to stay ahead of those that send.
        QCOMPARE(bodies(model), QStringList({ "At the dock" }));
    }

    // A message sent while the first page is on its way stays the newest row
    // once the page lands below it.
    void aSendBeforeTheFirstPageStaysOnTop()
    {
        ChatConversationModel model;
        // Page requests and sends share one path, so the method filter is what holds back the GET
        // and lets the POST through. The page still lands after its 500 ms, as the wait for "At
        // the dock" shows.
        server().armFault(QStringLiteral("chat/channels/%1/messages").arg(groupChannel), 0, 1,
            { { "method", "GET" }, { "delayMs", 500 } });
        model.setChannelId(groupChannel);
        QSignalSpy sent(&model, &ChatConversationModel::sent);
        model.sendMessage(QStringLiteral("Door 12 is free"));
        // The row is there as soon as sendMessage returns, before the server has answered.
        QCOMPARE(model.rowCount(), 1);
        QVERIFY(sent.wait(10000));
        // Waits for a text and not for a row count, since the sent message already makes up the
        // first row.
        QTRY_VERIFY_WITH_TIMEOUT(bodies(model).contains("At the dock"), 10000);
        const QStringList shown = bodies(model);
        QCOMPARE(shown.first(), "Door 12 is free");
        // The service holds the sent message as well by now, so a page could bring it a second
        // time; it must still show as one row.
        QCOMPARE(shown.count("Door 12 is free"), 1);
    }

    void sendsTakeTheServicesIdAndDate_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::newRow("JSON") << QStringList();
        // The names are given out of alphabetical order on purpose of the check below, which
        // expects them in the request as a.pdf, b.png.
        QTest::newRow("multipart") << QStringList({ "b.png", "a.pdf" });
    }
    // Follows one send through its stages: a row with status Sending at once, then Sent with the
    // id and date from the reply. An empty file list must go out as JSON, a filled one as
    // multipart.
    void sendsTakeTheServicesIdAndDate()
    {
        QFETCH(QStringList, files);
        ChatConversationModel model;
        model.setChannelId(groupChannel);
        QVERIFY(rowsArrive(model, 1));
        for (const QString &name : files)
            QVERIFY(model.addFile(name, name.endsWith(".png") ? png() : QByteArray("%PDF-1.4 test")));
        // Kept to compare addresses after the send; it is not dereferenced again.
        auto *composer = model.attachFilesModel();
        QSignalSpy sent(&model, &ChatConversationModel::sent);
        QSignalSpy composerChanged(&model, &ChatConversationModel::attachFileModelChanged);
        server().clearRequestLog();
        model.sendMessage("Loaded, leaving now");
        // Read before the event loop runs again, so the reply cannot have changed the status yet.
        QCOMPARE(model.data(model.index(0), ConversationModel::StatusRole).toUInt(), uint(ConversationModel::Sending));
        QCOMPARE(composerChanged.count(), 1);
        // The send hands the attachments to the message and gives the composer a new, empty model.
        // This holds for a message without files too.
        QVERIFY(model.attachFilesModel() != composer);
        QCOMPARE(model.attachFilesModel()->rowCount(), 0);
        QVERIFY(sent.wait(10000));
        QCOMPARE(sent.last().at(0).toString(), "Loaded, leaving now");
        const QModelIndex row = model.index(0);
        QCOMPARE(model.data(row, ConversationModel::StatusRole).toUInt(), uint(ConversationModel::Sent));
        QVERIFY(model.data(row, ConversationModel::MessageIdRole).toUInt() > 0);
        QCOMPARE(model.data(row, ConversationModel::DateRole).toDateTime(), sent.last().at(1).toDateTime());
        // Checked on its own because two invalid dates compare equal, so the comparison above
        // would pass with no date at all.
        QVERIFY(model.data(row, ConversationModel::DateRole).toDateTime().isValid());

        const QVariantMap request
            = server().requestLog(QStringLiteral("chat/channels/%1/messages").arg(groupChannel)).constLast().toMap();
        if (files.isEmpty()) {
            // Compares the whole map, so any further key in the JSON body fails the case.
            QCOMPARE(request.value("body").toMap(), QVariantMap({ { "body", "Loaded, leaving now" } }));
        } else {
            QStringList parts;
            QString body;
            // Sorts the parts by their form name: "file" parts give their file names in the order
            // sent, and "body" gives the text. Other parts are passed over.
            for (const QVariant &part : request.value("parts").toList()) {
                if (part.toMap().value("name") == "file")
                    parts.append(part.toMap().value("filename").toString());
                else if (part.toMap().value("name") == "body")
                    body = part.toMap().value("value").toString();
            }
            QCOMPARE(parts, QStringList({ "a.pdf", "b.png" }));
            QCOMPARE(body, "Loaded, leaving now");
            auto *own = qobject_cast<AttachFilesModel *>(model.data(row, ConversationModel::FilesModelRole).value<AttachFilesModel *>());
            QVERIFY(own);
            // A file added locally has the id "0" until the service gives it one, so a "0" left
            // here would mean a file whose id never came back from the upload.
            QVERIFY(!own->idList().contains("0"));
        }
    }

    // A failed send is retried with the message's own files; the composer
    // keeps what the user attached meanwhile.
    void failedSendRetriedWithItsFiles()
    {
        // The order matters: the first file is attached before the send, the second after it has
        // failed. The two lists at the end then show which model the retry took its files from.
        ChatConversationModel model;
        model.setChannelId(groupChannel);
        QVERIFY(rowsArrive(model, 1));
        QVERIFY(model.addFile("dock.png", png()));
        const QString path = QStringLiteral("chat/channels/%1/messages").arg(groupChannel);
        // Fails a single POST with 500. The page request is a GET and is not hit, and the retry
        // finds the fault used up.
        server().armFault(path, 500, 1, { { "method", "POST" } });
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.sendMessage("Photo of the seal");
        QTRY_COMPARE_WITH_TIMEOUT(model.data(model.index(0), ConversationModel::StatusRole).toUInt(),
            uint(ConversationModel::Failed), 10000);
        QVERIFY(model.addFile("other.pdf", "%PDF-1.4"));
        server().clearRequestLog();
        QSignalSpy sent(&model, &ChatConversationModel::sent);
        // retry() takes a row, not a message id; the failed message is the newest and so sits in
        // row 0. Its status goes back to Sending before any reply.
        model.retry(0);
        QCOMPARE(model.data(model.index(0), ConversationModel::StatusRole).toUInt(), uint(ConversationModel::Sending));
        QVERIFY(sent.wait(10000));
        QCOMPARE(model.data(model.index(0), ConversationModel::StatusRole).toUInt(), uint(ConversationModel::Sent));
        QStringList uploaded;
        for (const QVariant &part : server().requestLog(path).constLast().toMap().value("parts").toList()) {
            if (part.toMap().value("name") == "file")
                uploaded.append(part.toMap().value("filename").toString());
        }
        QCOMPARE(uploaded, QStringList({ "dock.png" }));
        // other.pdf still waits in the composer, untouched by the retry.
        QCOMPARE(model.attachFilesModel()->rowCount(), 1);
    }

    // The reply finds its own row: newer messages arriving first move it
    // down, and a channel switch drops it.
    void repliesFindTheirRow()
    {
        ChatConversationModel model;
        model.setChannelId(groupChannel);
        QVERIFY(rowsArrive(model, 1));
        const QString path = QStringLiteral("chat/channels/%1/messages").arg(groupChannel);
        // Holds the reply to the send back for 500 ms, which leaves time for Maria's two messages
        // to land above it.
        server().armFault(path, 0, 1, { { "method", "POST" }, { "delayMs", 500 } });
        QSignalSpy sent(&model, &ChatConversationModel::sent);
        model.sendMessage("Mine");
        // Counted with the row of "Mine" already in place, so the two rows awaited below are
        // Maria's.
        const int before = model.rowCount();
        QVERIFY(write(server(), groupChannel, ChatSeed::maria, "Newer one", true));
        QVERIFY(write(server(), groupChannel, ChatSeed::maria, "Newer two", true));
        QVERIFY(rowsArrive(model, before + 2));
        QVERIFY(sent.wait(10000));
        // With two newer rows on top, "Mine" has moved from row 0 to row 2. A reply applied to the
        // row number it started with would mark "Newer two" as sent.
        QCOMPARE(model.data(model.index(2), ConversationModel::MessageRole).toString(), "Mine");
        QCOMPARE(model.data(model.index(2), ConversationModel::StatusRole).toUInt(), uint(ConversationModel::Sent));
        QCOMPARE(model.data(model.index(0), ConversationModel::StatusRole).toUInt(), uint(ConversationModel::None));

        // Sent, then the channel changes before the answer.
        server().armFault(path, 0, 1, { { "method", "POST" }, { "delayMs", 300 } });
        model.sendMessage("Left behind");
        model.setChannelId(coraChannel);
        QVERIFY(rowsArrive(model, 20));
        // The answer has been written once the log holds it; a refresh asked
        // after that comes back after it.
        QTRY_VERIFY_WITH_TIMEOUT(server().requestLog(path).constLast().toMap().value("status").toInt() == 201, 10000);
        // Taken as a base because the first page of this channel is already in the log; the
        // refresh has to add exactly one GET.
        const int asked = server().requestCount(QStringLiteral("chat/channels/%1/messages").arg(coraChannel), "GET");
        model.select();
        QTRY_COMPARE_WITH_TIMEOUT(
            server().requestCount(QStringLiteral("chat/channels/%1/messages").arg(coraChannel), "GET"), asked + 1, 10000);
        QVERIFY(!bodies(model).contains("Left behind"));
        // The one emission is that of "Mine"; the reply for the channel left behind emits nothing.
        QCOMPARE(sent.count(), 1);
        for (int row = 0; row < model.rowCount(); ++row)
            QCOMPARE(model.data(model.index(row), ConversationModel::StatusRole).toUInt(), uint(ConversationModel::None));
    }

    void editAndReadMark()
    {
        ChatConversationModel model;
        model.setChannelId(groupChannel);
        QVERIFY(rowsArrive(model, 1));
        QSignalSpy sent(&model, &ChatConversationModel::sent);
        model.sendMessage("Typo hre");
        QVERIFY(sent.wait(10000));
        // Edits go by the service's id, which the row has once sent() has been emitted.
        const uint id = model.data(model.index(0), ConversationModel::MessageIdRole).toUInt();
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.editMessage(id, "Typo here");
        QTRY_COMPARE_WITH_TIMEOUT(model.data(model.index(0), ConversationModel::MessageRole).toString(), "Typo here", 10000);
        QTRY_VERIFY_WITH_TIMEOUT(model.data(model.index(0), ConversationModel::ModifiedDateRole).toDateTime().isValid(), 10000);
        // The edit changes text and modified date and leaves the send status alone.
        QCOMPARE(model.data(model.index(0), ConversationModel::StatusRole).toUInt(), uint(ConversationModel::Sent));

        // The read mark names the newest message not sent by me.
        server().clearRequestLog();
        QSignalSpy read(&model, &ChatConversationModel::messageMarkAsRead);
        model.markLastMessageAsRead();
        QVERIFY(read.wait(10000));
        QCOMPARE(read.last().at(0).toUInt(), groupChannel);
        // The wildcard stands for the message id, so the count covers a mark on any message of the
        // channel, not just the expected one.
        const QVariantList marks = server().requestLog(QStringLiteral("chat/channels/%1/messages/*/read").arg(groupChannel));
        QCOMPARE(marks.size(), 1);
        int firstReceived = 0;
        // Steps over my own messages at the top, beginning with the one just edited. It stops at
        // the first received one, and Maria's messages make sure there is one.
        while (model.data(model.index(firstReceived), ConversationModel::SentByMeRole).toInt() == 1)
            ++firstReceived;
        // The logged path is the full one with its /api/app prefix, while the patterns given to
        // requestLog() leave the prefix out.
        QCOMPARE(marks.first().toMap().value("path").toString(),
            QStringLiteral("/api/app/chat/channels/%1/messages/%2/read")
                .arg(groupChannel)
                .arg(model.data(model.index(firstReceived), ConversationModel::MessageIdRole).toUInt()));
    }

    void thumbnailsForImagesOnly()
    {
        // One model uploads and a second one loads the same message from the service. The second
        // never had the bytes of the files, so whatever it shows must have been fetched.
        ChatConversationModel sender;
        sender.setChannelId(groupChannel);
        QVERIFY(rowsArrive(sender, 1));
        QVERIFY(sender.addFile("seal.png", png()));
        QVERIFY(sender.addFile("bol.pdf", "%PDF-1.4 bol"));
        QSignalSpy sent(&sender, &ChatConversationModel::sent);
        sender.sendMessage("Seal and BOL");
        QVERIFY(sent.wait(10000));

        // Cleared after the upload is done, so that the media requests counted below belong to the
        // loading model.
        server().clearRequestLog();
        ChatConversationModel model;
        model.setChannelId(groupChannel);
        QVERIFY(rowsArrive(model, 1));
        auto *files = model.data(model.index(0), ConversationModel::FilesModelRole).value<AttachFilesModel *>();
        QVERIFY(files);
        // Fixes the rows used from here on: 0 is the PDF, 1 the image.
        QCOMPARE(files->names(), QStringList({ "bol.pdf", "seal.png" }));
        // The image bytes come with a request of their own after the page, hence the wait. Once
        // they are in, the PDF's row must still be empty.
        QTRY_VERIFY_WITH_TIMEOUT(!files->data(files->index(1), AttachFilesModel::FileDataRole).toByteArray().isEmpty(), 10000);
        QVERIFY(files->data(files->index(0), AttachFilesModel::FileDataRole).toByteArray().isEmpty());
        const QVariantList thumbs = server().requestLog(QStringLiteral("chat/channels/%1/media/*").arg(groupChannel));
        // Two files but one thumbnail request, and it names the id of the image.
        QCOMPARE(thumbs.size(), 1);
        QVERIFY(thumbs.first().toMap().value("path").toString().endsWith(
            QStringLiteral("/media/%1/fileThumb").arg(files->idList().at(1))));

        // Downloads: written whole into a folder that takes it, an error
        // into one that does not.
        QTemporaryDir dir;
        QSignalSpy failed(&model, &ChatConversationModel::error);
        // Message row 0, file row 0, which is bol.pdf in the order checked above.
        model.downloadFile(0, 0, dir.filePath("bol.pdf"));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir.filePath("bol.pdf")), 10000);
        QFile saved(dir.filePath("bol.pdf"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray("%PDF-1.4 bol"));
        // A file holds the name of the folder, so the folder cannot be made.
        {
            // The inner scope closes the file, so a plain file named "blocker" lies on disk before
            // the download needs a folder of that name.
            QFile blocker(dir.filePath(QStringLiteral("blocker")));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        model.downloadFile(0, 0, dir.filePath("blocker/folder/bol.pdf"));
        QVERIFY(failed.wait(10000));
        QCOMPARE(failed.last().at(0).toString(), "Could not write the file to selected directory!");
    }

    // held is the number of files attached beforehand, and an empty refusal means the file is
    // accepted. The limit is 25 * 1024 * 1024 = 26214400 bytes, itself still allowed; one byte
    // more is refused.
    void refusedFiles_data()
    {
        QTest::addColumn<int>("held");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("sixth file") << 5 << qint64(10) << "You can send up to 5 files in a message";
        QTest::newRow("25 MiB") << 0 << qint64(26214400) << QString();
        QTest::newRow("one byte more") << 0 << qint64(26214401) << "The file big.bin is larger than 25 Mb";
    }
    // Needs neither a channel nor a reply, because addFile() decides on the spot and both the
    // return value and the signal are there when it returns.
    void refusedFiles()
    {
        QFETCH(int, held);
        QFETCH(qint64, size);
        QFETCH(QString, refusal);
        ChatConversationModel model;
        for (int n = 0; n < held; ++n)
            QVERIFY(model.addFile(QStringLiteral("f%1.txt").arg(n), "x"));
        QSignalSpy failed(&model, &ChatConversationModel::error);
        QCOMPARE(model.addFile("big.bin", QByteArray(size, 'x')), refusal.isEmpty());
        // A refused file leaves the list as it was: 5 held stay 5, while the accepted 25 MiB file
        // takes 0 to 1.
        QCOMPARE(model.attachFilesModel()->rowCount(), held + (refusal.isEmpty() ? 1 : 0));
        QCOMPARE(failed.count(), refusal.isEmpty() ? 0 : 1);
        if (!refusal.isEmpty())
            QCOMPARE(failed.first().at(0).toString(), refusal);
    }

    void otherChannelsEventsAskNothing()
    {
        ChatConversationModel model;
        model.setChannelId(coraChannel);
        QVERIFY(rowsArrive(model, 20));
        server().clearRequestLog();
        // The same event is delivered twice with a different chatChannelId. The first names the
        // channel not shown and must cause no request; the second names the one shown and must
        // cause exactly one.
        QVERIFY(session->deliver(1120, { { "message", QVariantMap { { "chatChannelId", groupChannel }, { "body", "x" } } } }));
        QCOMPARE(server().requestCount(QStringLiteral("chat/channels/%1/messages").arg(coraChannel)), 0);
        QVERIFY(session->deliver(1120, { { "message", QVariantMap { { "chatChannelId", coraChannel }, { "body", "x" } } } }));
        QTRY_COMPARE_WITH_TIMEOUT(server().requestCount(QStringLiteral("chat/channels/%1/messages").arg(coraChannel)), 1, 10000);
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// below it.
QTEST_MAIN(TestChatConversation)
#include "tst_chatconversation.moc"
