/*
 * Loads, edits and saves inspections and tickets through their edit models and compares what the
 * getters give, what body the server received and what it stored. Records are added straight to
 * the server, and an armed answer can stand in for one of its replies, so that a model meets odd
 * or sparse values. The edit model's load and save steps are awaited through helpers of the base
 * test case, while tab counters and linked tables are filled later and need waits of their own.
 */
#include "common/EditRecordTestCase.h"
#include "models/safety/InspectionModel.h"
#include "models/safety/TicketModel.h"
#include "models/tables/ColumnsModel.h"
#include "models/tables/HttpTableListModel.h"

#include <memory>

// The roadside inspection and ticket records against the local service:
// every kind of field read, keys this client does not know kept, the body
// of a save, the tab counters, and the violation and ticket actions that
// must not leave for a record not saved yet or an id that is none.
class TestInspectionRecord : public EditRecordTestCase
{
    Q_OBJECT

    int sent(const QString &pattern, const char *method)
    {
        // The pattern may hold * in place of an id, so requests of one kind are counted whichever
        // record they name.
        return server().requestCount(pattern, QString::fromLatin1(method));
    }

    // A stored inspection of the signed-in company, complete enough to save.
    QString inspection(const QVariantMap &fields = {})
    {
        QVariantMap all { { "reportNumber", "T-1" }, { "date", "2026-11-02" }, { "state", "TX" },
            { "level", "Full" }, { "status", "Open" } };
        // Inserting a map replaces equal keys, so what the caller gives wins over the defaults;
        // this has to follow them.
        all.insert(fields);
        return QString::number(add("inspections", all));
    }

private Q_SLOTS:
    void readsEveryFieldKind()
    {
        const QString id = inspection();
        // The record exists on the server and just the reply to the load is replaced, so the save
        // below still meets the real service.
        server().armFault("inspections/" + id, 200, 1,
            { { "body",
                QVariantMap { { "id", id.toInt() }, { "reportNumber", "R-77" }, { "state", "OK" },
                    { "driverId", "0" }, { "truckId", 12 }, { "trailerId", "" }, { "companyId", "3" },
                    { "defenderId", "0" }, { "accidentId", "abc" }, { "receivedBy", "7" },
                    { "verifiedBy", 0 }, { "date", "2026-10-05" },
                    { "courtDate", "2026-11-01T10:00:00.000Z" }, { "datePosted", "no date" },
                    { "courtMember", true }, { "deductible", false }, { "amount", 12.5 },
                    { "status", "Adjourned" }, { "courtResult", "" }, { "level", "Enhanced" },
                    { "source", "Fax" }, { "dataQStatus", "ClosedWithAction" } } } });
        InspectionModel model;
        QVERIFY(load(model, id));
        QCOMPARE(model.errorText(), QString());
        QCOMPARE(model.reportNumber(), "R-77");
        // Ids may come as text or number: "0", 0, "" and "abc" read as no id, while 12 and "7"
        // read as their digits.
        QCOMPARE(model.driverId(), QString());
        QCOMPARE(model.truckId(), "12");
        QCOMPARE(model.trailerId(), QString());
        QCOMPARE(model.companyId(), "3");
        QCOMPARE(model.defenderId(), QString());
        QCOMPARE(model.accidentId(), QString());
        QCOMPARE(model.receivedBy(), "7");
        QCOMPARE(model.verifiedBy(), QString());
        QCOMPARE(model.date(), QDate(2026, 10, 5));
        // A time stamp is cut to its date, and a text that is no date gives a null one.
        QCOMPARE(model.courtDate(), QDate(2026, 11, 1));
        QVERIFY(model.datePosted().isNull());
        QVERIFY(model.courtMember());
        QCOMPARE(model.amount(), 12.5);
        // A key the enum does not have reads as -1, and so does an empty text, instead of falling
        // back to some real value.
        QCOMPARE(int(model.status()), -1);
        QCOMPARE(int(model.courtResult()), -1);
        QCOMPARE(model.level(), InspectionModel::Enhanced);
        QCOMPARE(int(model.source()), -1);
        QCOMPARE(model.dataQStatus(), InspectionModel::DataQStatus::ClosedWithAction);

        // Keys the client does not know go back as they came (which this
        // service, knowing none of them either, refuses).
        bool ok = true;
        // The result of save tells that the save came to an end, ok whether it was accepted. ok
        // starts as true, so the check below fails if nothing sets it.
        QVERIFY(save(model, &ok));
        QVERIFY(!ok);
        const QVariantMap body = saves("inspections/" + id).last().toMap();
        // The getter gave -1 for this field, yet the text that was loaded goes back, not a number
        // or a blank.
        QCOMPARE(body.value("status"), QVariant("Adjourned"));
        QCOMPARE(body.value("source"), QVariant("Fax"));
        QCOMPARE(body.value("courtResult"), QVariant(""));
        QCOMPARE(body.value("level"), QVariant("Enhanced"));
        // An id that read as empty is not sent as the "0" it came as. isNull also holds for a key
        // that is not in the body.
        QVERIFY(body.value("driverId").isNull());
        QCOMPARE(body.value("truckId").toInt(), 12);
        QVERIFY(body.value("accidentId").isNull());
        QCOMPARE(body.value("receivedBy").toInt(), 7);
        // Unlike an unknown enum key, an unreadable date is not kept: its text does not go back.
        QVERIFY(body.value("datePosted").isNull());
    }

    // An inspection or ticket without an amount and with its boxes never set
    // keeps them unknown through a save without a change (the page shows 0
    // and unchecked boxes); what the user sets goes as set.
    void unsetAmountsAndFlagsStayUnset_data()
    {
        QTest::addColumn<QString>("kind");
        // The amount must stay first in each list: the test takes what follows it, unset.mid(1),
        // as the flags.
        QTest::addColumn<QStringList>("unset");
        QTest::newRow("inspection") << "inspections" << QStringList { "amount", "courtMember", "deductible" };
        QTest::newRow("ticket") << "tickets" << QStringList { "amount", "deductible", "dot", "member", "paid" };
    }
    void unsetAmountsAndFlagsStayUnset()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, unset);
        const bool ticket = kind == "tickets";
        const QString id = ticket ? QString::number(add("tickets",
                                        { { "ticketNumber", "TK-NULL" }, { "state", "TX" }, { "status", "Open" } }))
                                  : inspection();
        // Both branches are wrapped in the same pointer type, since the conditional operator needs
        // one type for its result.
        std::unique_ptr<EditModel> model = ticket ? std::unique_ptr<EditModel>(new TicketModel)
                                                  : std::unique_ptr<EditModel>(new InspectionModel);
        QVERIFY(load(*model, id));
        QCOMPARE(model->errorText(), QString());
        bool ok = false;
        QVERIFY(save(*model, &ok));
        QVERIFY2(ok, qPrintable(model->errorText()));
        // Body and record are taken after a save in which nothing was edited, so a 0 or false here
        // would come from the model itself.
        const QVariantMap body = saves(kind + "/" + id).last().toMap();
        const QVariantMap stored = server().record(tenant(), kind, id.toLongLong());
        for (const QString &field : unset) {
            // The key has to be there with a null: value() of a missing key is null as well, so
            // isNull alone would not show that the field was sent.
            QVERIFY2(body.contains(field) && body.value(field).isNull(), qPrintable(field));
            QVERIFY2(stored.value(field).isNull(), qPrintable(field));
        }
        // Once the user sets them, the record holds them.
        model->setProperty("amount", 40.0);
        // The flags are set by property name, as the pointer is to the common base. For an
        // inspection, mid(1) leaves courtMember and deductible.
        for (const QString &flag : unset.mid(1))
            model->setProperty(qPrintable(flag), true);
        QVERIFY(save(*model, &ok));
        QVERIFY2(ok, qPrintable(model->errorText()));
        // The record is read anew, because stored was copied before this save.
        QCOMPARE(server().record(tenant(), kind, id.toLongLong()).value("amount").toDouble(), 40.0);
        for (const QString &flag : unset.mid(1))
            QVERIFY2(server().record(tenant(), kind, id.toLongLong()).value(flag).toBool(), qPrintable(flag));
    }

    void newInspectionBody()
    {
        InspectionModel model;
        // The id "0" opens a new record, whose status is Open before anything is set.
        QVERIFY(load(model, "0"));
        QVERIFY(model.isNew());
        QCOMPARE(model.status(), InspectionModel::Open);
        model.setReportNumber("NEW-1");
        model.setDate(QDate(2026, 12, 1));
        model.setState("TX");
        model.setLevel(InspectionModel::DriverOnly);
        model.setCourtResult(InspectionModel::ConvincedOfOriginalCharge);
        model.setSource(InspectionModel::Source::Manual);
        model.setDataQStatus(InspectionModel::DataQStatus::Forwarded);
        model.setAmount(40);
        model.setTruckId("0");
        // "0" counts as no truck, so the getter gives an empty text and the body further down a
        // null.
        QCOMPARE(model.truckId(), QString());
        // The spy is made after the amount was first set, so it sees just the second call. Setting
        // the value it already has must not report a change.
        QSignalSpy changes(&model, &EditModel::dataChanged);
        model.setAmount(40);
        QCOMPARE(changes.count(), 0);
        bool ok = false;
        QVERIFY(save(model, &ok));
        QVERIFY2(ok, qPrintable(model.errorText()));
        // A successful create gives the model its id, so it is no longer new and a further save
        // would be for an existing record.
        QVERIFY(!model.isNew());
        // A new record is sent to the plain path, with no id in it.
        const QVariantMap body = saves("inspections").last().toMap();
        QCOMPARE(body.value("level"), QVariant("DriverOnly"));
        QCOMPARE(body.value("courtResult"), QVariant("ConvincedOfOriginalCharge"));
        QCOMPARE(body.value("source"), QVariant("Manual"));
        QCOMPARE(body.value("dataQStatus"), QVariant("Forwarded"));
        QVERIFY(body.value("truckId").isNull());
        QVERIFY(body.value("courtDate").isNull());
        // The new id is used to read back what the server kept: the default status, and the date
        // without a time.
        const QVariantMap stored = server().record(tenant(), "inspections", model.itemId().toLongLong());
        QCOMPARE(stored.value("status").toString(), "Open");
        QCOMPARE(stored.value("date").toString(), "2026-12-01");
        // The tables follow the new id.
        QCOMPARE(static_cast<HttpTableListModel *>(model.violationsModel())->path(),
            "inspections/" + model.itemId() + "/violations");
    }

    void serviceRefuses_data()
    {
        QTest::addColumn<QString>("field");
        // The value is a QVariant so that it keeps its type on the way: -1 goes as a number, "T1"
        // as text.
        QTest::addColumn<QVariant>("value");
        QTest::newRow("state of three letters") << "state" << QVariant("TXA");
        QTest::newRow("state with a digit") << "state" << QVariant("T1");
        QTest::newRow("negative amount") << "amount" << QVariant(-1);
        QTest::newRow("status no key") << "status" << QVariant("Closed");
        QTest::newRow("level a list code") << "level" << QVariant("InspectionLevel1");
        QTest::newRow("defender no vendor") << "defenderId" << QVariant(99999);
    }
    void serviceRefuses()
    {
        QFETCH(QString, field);
        QFETCH(QVariant, value);
        // The request is made directly, without the model, whose enum setters take no text such as
        // "Closed".
        HttpRequest request;
        QSignalSpy done(&request, &HttpRequest::finished);
        HttpParams params;
        params.insert(field, value);
        // The body holds the one field and the inspection is otherwise complete, so a refusal can
        // be put down to that field.
        request.put("inspections/" + inspection(), params);
        QVERIFY(done.wait(10000));
        const HttpResult result = done.first().at(0).value<HttpResult>();
        QVERIFY(!result.isSuccess());
        // Being refused is not enough: the message has to name the field, for example "amount" for
        // -1.
        QVERIFY2(result.errorText.contains(field), qPrintable(result.errorText));
    }

    void receivedByIsASystemUser()
    {
        // A user who is there but is no system user: the refusal is about the kind of user, not
        // about an unknown id.
        const QString helper
            = QString::number(add("users", { { "name", "Yard Helper" }, { "systemUser", false } }));
        InspectionModel model;
        QVERIFY(load(model, inspection()));
        model.setReceivedBy(helper);
        bool ok = true;
        QVERIFY(save(model, &ok));
        QVERIFY(!ok);
        QVERIFY2(model.errorText().contains("system user"), qPrintable(model.errorText()));
    }

    void counters()
    {
        const QString id = inspection();
        // Loading the record also asks for the counters, so the answer has to be armed before the
        // load.
        server().armFault("inspections/" + id + "/counters", 200, 1,
            { { "body", QVariantMap { { "files", 2 }, { "comments", 3 }, { "violations", 4 } } } });
        InspectionModel model;
        // The answer has no "tickets" key. Starting from 9 shows that a missing counter is set to
        // 0 and not left as it was.
        model.ticketsModel()->setTotalCount(9);
        QVERIFY(load(model, id));
        // The counters come after load has returned, hence the retry. They come in one answer, so
        // the others can be compared at once.
        QTRY_COMPARE(model.violationsModel()->totalCount(), 4);
        QCOMPARE(model.filesModel()->totalCount(), 2);
        QCOMPARE(model.commentsModel()->totalCount(), 3);
        QCOMPARE(model.ticketsModel()->totalCount(), 0);

        // A failed answer changes none.
        server().armFault("inspections/" + id + "/counters", 500);
        QVERIFY(load(model, id));
        // An empty list of faults means the failing answer has been used, so the counters were
        // asked for again.
        QTRY_COMPARE(server().armedFaults().size(), 0);
        // The counters ask last: a reload of the table after them answers for it.
        QVERIFY(selectAndWait(*model.filesModel()));
        // The counts of the first answer, 4 and 3, are still there. The files are left out, as
        // their table was just reloaded.
        QCOMPARE(model.violationsModel()->totalCount(), 4);
        QCOMPARE(model.commentsModel()->totalCount(), 3);
    }

    void actionsNeedKeys_data()
    {
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("child");
        // Here the child id is fine and the inspection has none; in the rows below it is the other
        // way round.
        QTest::newRow("new inspection") << false << "5";
        QTest::newRow("empty id") << true << "";
        QTest::newRow("id 0") << true << "0";
    }
    void actionsNeedKeys()
    {
        QFETCH(bool, saved);
        QFETCH(QString, child);
        InspectionModel model;
        // Loading "0" gives an inspection without an id, so there is no path to send an action to.
        QVERIFY(load(model, saved ? inspection() : QStringLiteral("0")));
        QSignalSpy errors(&model, &EditModel::error);
        model.deleteViolation(child);
        model.addTicket(child);
        model.deleteTicket(child);
        // A request that does leave comes after them: once it is in, none of
        // theirs is.
        InspectionModel other;
        QVERIFY(load(other, inspection()));
        QSignalSpy reloaded(other.ticketsModel(), &QAbstractItemModel::modelReset);
        other.deleteTicket(QString::number(add("tickets", { { "ticketNumber", "X" } })));
        // The pattern matches both inspections, so exactly 1 also shows that the first one sent no
        // DELETE for a ticket.
        QTRY_COMPARE(sent("inspections/*/tickets/*", "DELETE"), 1);
        QCOMPARE(sent("inspections/*/violations/*", "DELETE"), 0);
        QCOMPARE(sent("inspections/*/tickets/*", "POST"), 0);
        // The actions are dropped without a word: no request and no error either.
        QCOMPARE(errors.count(), 0);
    }

    void ticketLinks()
    {
        InspectionModel model;
        QVERIFY(load(model, inspection()));
        // The ticket is added to the company without a link, so the inspection's list is still
        // empty when it is loaded.
        const QString ticket = QString::number(add("tickets", { { "ticketNumber", "LINK-1" } }));
        QVERIFY(selectAndWait(*model.ticketsModel()));
        QCOMPARE(model.ticketsModel()->rowCount(), 0);
        for (int i = 0; i < 2; ++i) {
            // A new spy for each pass, so the wait is for the reload that follows this addTicket
            // and not for an earlier one.
            QSignalSpy reset(model.ticketsModel(), &QAbstractItemModel::modelReset);
            model.addTicket(ticket);
            QVERIFY(reset.wait(10000));
        }
        // Linked twice, listed once.
        QCOMPARE(model.ticketsModel()->rowCount(), 1);
        QSignalSpy reset(model.ticketsModel(), &QAbstractItemModel::modelReset);
        model.deleteTicket(ticket);
        QVERIFY(reset.wait(10000));
        QCOMPARE(model.ticketsModel()->rowCount(), 0);
        // deleteTicket removes the link alone; the ticket itself is still stored.
        QCOMPARE(server().record(tenant(), "tickets", ticket.toLongLong()).value("ticketNumber").toString(),
            "LINK-1");

        // Another company's ticket is none of this one's.
        QSignalSpy errors(&model, &EditModel::error);
        model.addTicket("99999");
        QVERIFY(errors.wait(10000));
    }

    void ticketFields()
    {
        // Demo: truck 101's ticket, linked to Maria Lopez's first inspection, paid.
        const QString id = idByName("tickets", "TK-60417", "ticketNumber");
        // Without this check a missing demo ticket would show up later as a failed load, far from
        // its cause.
        QVERIFY(!id.isEmpty());
        TicketModel model;
        QVERIFY(load(model, id));
        QCOMPARE(model.errorText(), QString());
        QVERIFY(model.paid());
        QCOMPARE(model.amount(), 235.0);
        QCOMPARE(model.status(), TicketModel::Close);
        QCOMPARE(model.courtResult(), TicketModel::ConvincedOfDifferentCharge);
        QVERIFY(!model.defenderId().isEmpty());
        // As with inspections, the counters arrive after the load; once the files are counted, the
        // comments are too.
        QTRY_COMPARE(model.filesModel()->totalCount(), 1);
        QCOMPARE(model.commentsModel()->totalCount(), 1);

        // The answer is cut down to an id and two keys, one unknown to the model and one known, to
        // see how each comes back from a save.
        server().armFault("tickets/" + id, 200, 1,
            { { "body",
                QVariantMap {
                    { "id", id.toInt() }, { "status", "Appealed" }, { "courtResult", "Empty" } } } });
        QVERIFY(load(model, id));
        QCOMPARE(int(model.status()), -1);
        // "Empty" is a key of its own and reads as that value, not as -1 as a blank text does for
        // an inspection.
        QCOMPARE(model.courtResult(), TicketModel::Empty);
        bool ok = true;
        QVERIFY(save(model, &ok));
        QVERIFY(!ok);
        const QVariantMap body = saves("tickets/" + id).last().toMap();
        // The unknown key goes back as loaded, although the getter gives -1, and the service
        // refuses it.
        QCOMPARE(body.value("status"), QVariant("Appealed"));
        QCOMPARE(body.value("courtResult"), QVariant("Empty"));
        // The answer gave no court date, so none may be sent.
        QVERIFY(body.value("courtDate").isNull());
    }

    // The roadside meanings of the violation columns' short titles.
    void violationColumns_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<int>("precision");
        QTest::newRow("out of service") << "oos"
                                        << "Out of Service" << 0;
        QTest::newRow("intermodal equipment provider") << "iep"
                                                       << "Intermodal Equipment Provider" << 0;
        QTest::newRow("no tip") << "certify"
                                << "" << 2;
    }
    void violationColumns()
    {
        QFETCH(QString, key);
        InspectionModel model;
        // The columns are there as soon as the model is made; no record is loaded.
        const ColumnsModel *columns = model.violationsModel()->columns();
        for (int row = 0; row < columns->rowCount(); ++row) {
            const QModelIndex index = columns->index(row, 0);
            // The columns model has one row for each column of the table, and the row is found by
            // its key, so its position does not matter.
            if (columns->data(index, ColumnsModel::NameRole).toString() != key)
                continue;
            // QTEST compares with the value that the current row of data holds under the given
            // name.
            QTEST(columns->data(index, ColumnsModel::ToolTipRole).toString(), "toolTip");
            QTEST(columns->data(index, ColumnsModel::PrecisionRole).toInt(), "precision");
            // Leaving at the first match means that QFAIL is reached just when no column has the
            // key.
            return;
        }
        QFAIL("no such column");
    }

    void ticketNames()
    {
        // Empty is a value that can be stored and sent, but it has no name to show.
        QCOMPARE(TicketModel::getCourtResultsName(TicketModel::Empty), QString());
        // The number is forced into the enum: a status without a name must give an empty text.
        QCOMPARE(TicketModel::getStatusName(TicketModel::Status(7)), QString());
        QCOMPARE(InspectionModel::getStatusName(InspectionModel::Open), "Open");
        QCOMPARE(InspectionModel::getInspectionLevelName(InspectionModel::None), QString());
    }
};

QTEST_MAIN(TestInspectionRecord)
#include "tst_inspectionrecord.moc"
