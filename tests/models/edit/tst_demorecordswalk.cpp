#include "catalogue/EditFactory.h"
#include "catalogue/EditFactoryTable.h"
#include "common/DemoAccounts.h"
#include "common/DemoWalkRecords.h"
#include "common/EditRecordTestCase.h"
#include "models/dispatch/OrderDispatchListModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/HttpManager.h"
#include "tools/http/HttpParams.h"
#include "tools/rights/RightsChecker.h"
#include "tools/timing/Timing.h"
#include "tools/validators/LibphonenumberWebkitWrapper.h"

#include <QGeoCoordinate>
#include <QGeoLocation>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QHash>
#include <QMetaProperty>
#include <QRegularExpression>

#include <algorithm>

#include <memory>

namespace {

// Fields a save of the window sets to who saved: time off names the user
// who entered it last.
const QHash<QString, QStringList> savedBy {
    { QStringLiteral("driver_pto"), { QStringLiteral("userId"), QStringLiteral("userName"), QStringLiteral("userType") } },
};

// The questions a model asks its page in the middle of a save, and the
// answer that saves the record as it is (the method the page then calls).
struct Question
{
    const char *signal;
    const char *answer;
};

// clang-format off
constexpr Question questions[] = {
    { "notifyTruckCoordinatorUpdate()", "validateActiveRecurringCharges()" },
    { "handleActiveRecurringCharges()", "validated(bool)" }, // save without stopping them
    { "openTerminationConfDialog(QString,QString)", "saveModel()" },
    { "notifyDriverCoordinatorUpdate()", "validateReassignments()" },
};
// clang-format on

// Answers a model's questions as a user who saves what the page shows.
class Answers : public QObject
{
    Q_OBJECT

public:
    explicit Answers(EditModel *model)
        : m_model(model)
    {
        const QMetaObject *meta = model->metaObject();
        const int slot = metaObject()->indexOfSlot("answer()");
        for (const Question &question : questions)
            if (const int signal = meta->indexOfSignal(question.signal); signal >= 0) {
                m_answers.insert(signal, question.answer);
                QMetaObject::connect(model, signal, this, slot, Qt::QueuedConnection);
            }
    }

public Q_SLOTS:
    void answer()
    {
        const QByteArray method = m_answers.value(senderSignalIndex());
        if (method == "validated(bool)")
            QMetaObject::invokeMethod(m_model, "validated", Q_ARG(bool, true));
        else
            QMetaObject::invokeMethod(m_model, method.left(method.indexOf('(')).constData());
    }

private:
    EditModel *m_model;
    QHash<int, QByteArray> m_answers;
};

// The texts the page's fields accept, by the model property they show: a
// country field takes USA or Canada, a ZIP field a US ZIP or Canadian postal
// code, MC and USDOT fields digits, a phone field a number the phone
// library takes, an e-mail field addresses. Empty passes.
QStringList refusedByPage(const EditModel &model)
{
    static const QRegularExpression country(QStringLiteral("^(USA|CANADA)$"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression zip(QStringLiteral("^([0-9]{5}|[A-VXY][0-9][A-Z] [0-9][A-Z][0-9])$"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression mc(QStringLiteral("^[0-9]{3,8}$"));
    static const QRegularExpression dot(QStringLiteral("^[0-9]{3,9}$"));
    static const QRegularExpression email(
        QStringLiteral("^[a-zA-Z0-9._%+-]*[a-zA-Z0-9_%+-]+@[a-zA-Z0-9.-]+\\.[a-zA-Z]{2,11}$"));
    QStringList out;
    const QMetaObject *meta = model.metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.metaType().id() != QMetaType::QString)
            continue;
        const QString name = QString::fromLatin1(property.name()).toLower();
        const QString value = property.read(&model).toString();
        if (value.isEmpty())
            continue;
        bool accepted = true;
        if (name.endsWith(QLatin1StringView("country")))
            accepted = country.match(value).hasMatch();
        else if (name.endsWith(QLatin1StringView("zip")))
            accepted = zip.match(value).hasMatch();
        else if (name == QLatin1StringView("mcnumber"))
            accepted = mc.match(value).hasMatch();
        else if (name == QLatin1StringView("usdot") || name == QLatin1StringView("dotnumber"))
            accepted = dot.match(value).hasMatch();
        else if (name.contains(QLatin1StringView("phone")) || name.contains(QLatin1StringView("fax")))
            accepted = LibphonenumberWebkitWrapper::instance()->isValid(value);
        else if (name.endsWith(QLatin1StringView("email"))) {
            const QStringList addresses = value.split(QLatin1Char(','));
            accepted = std::all_of(addresses.cbegin(), addresses.cend(),
                [](const QString &address) { return email.match(address.trimmed()).hasMatch(); });
        }
        if (!accepted)
            out << QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(property.name()), value);
    }
    return out;
}

// What a save stamps on the record it stores.
bool isStamp(const QString &key)
{
    const QString lower = key.toLower();
    return lower.contains(QLatin1StringView("modified")) || lower.contains(QLatin1StringView("updated"));
}

QJsonObject withoutStamps(QJsonObject record, const QString &window)
{
    for (const QString &key : record.keys())
        if (isStamp(key) || savedBy.value(window).contains(key))
            record.remove(key);
    return record;
}

// A list of references (groups, users) keeps no order, and its records are
// named by their ids.
QJsonValue unordered(const QJsonValue &value)
{
    if (!value.isArray())
        return value;
    const QJsonArray array = value.toArray();
    QList<QJsonValue> items;
    for (const QJsonValue &item : array)
        items.append(item.isObject() && item.toObject().contains(QLatin1String("id"))
                ? item.toObject().value(QLatin1String("id"))
                : item);
    const auto text = [](const QJsonValue &item) {
        return QJsonDocument(QJsonArray { item }).toJson(QJsonDocument::Compact);
    };
    std::sort(items.begin(), items.end(), [&](const QJsonValue &a, const QJsonValue &b) { return text(a) < text(b); });
    QJsonArray out;
    for (const QJsonValue &item : items)
        out.append(item);
    return out;
}

// A field the page shows as empty: a save writes it as "", 0, false or [].
bool isEmpty(const QJsonValue &value)
{
    return value.isNull() || value.isUndefined() || (value.isString() && value.toString().isEmpty())
        || (value.isArray() && value.toArray().isEmpty()) || (value.isObject() && value.toObject().isEmpty())
        || (value.isBool() && !value.toBool()) || (value.isDouble() && value.toDouble() == 0);
}

QString json(const QJsonValue &value)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray { value }).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

// Windows that only show a stored record: a bid is made once and never
// changed.
const QStringList neverChanged { QStringLiteral("order_bids") };

// A stop's page reads "Available" and "InProgress" both from its order's
// status and saves either as "InProgress": no change.
bool isRecomputedStopStatus(const QString &field, const QJsonValue &before, const QJsonValue &after)
{
    const QStringList open { QStringLiteral("Available"), QStringLiteral("InProgress") };
    return field == QLatin1StringView("status") && open.contains(before.toString()) && open.contains(after.toString());
}

// The fields whose value a save changed: those a page fills in when they
// are empty (a company name from the name, billing from the profile) are
// no change.
QStringList changes(const QJsonObject &before, const QJsonObject &after)
{
    QStringList out;
    for (auto field = before.begin(); field != before.end(); ++field)
        if (!isEmpty(field.value()) && unordered(field.value()) != unordered(after.value(field.key()))
            && !isRecomputedStopStatus(field.key(), field.value(), after.value(field.key())))
            out << QStringLiteral("%1 (%2 -> %3)").arg(field.key(), json(field.value()), json(after.value(field.key())));
    return out;
}

} // namespace

// Every demo record of every kind that has a record page: listed through the
// service, loaded through the window's edit model and saved unchanged; the
// save succeeds and the service holds the same record afterwards. The kinds
// come from the window table, so a kind that gains a page joins the walk by
// itself. Northwind's records, or Blue Canyon's with FERROW_WALK_COMPANY=bluecanyon.
class TestDemoRecordsWalk : public EditRecordTestCase
{
    Q_OBJECT

    static QJsonObject get(const QString &path, bool *ok, QString *why = nullptr)
    {
        HttpRequest request;
        QSignalSpy done(&request, &HttpRequest::finished);
        request.get(path);
        *ok = done.wait(10000);
        if (!*ok) {
            if (why)
                *why = QStringLiteral("no answer");
            return {};
        }
        const HttpResult result = done.first().at(0).value<HttpResult>();
        *ok = result.isSuccess();
        if (why)
            *why = QStringLiteral("%1 %2").arg(result.status).arg(result.errorText);
        return result.document.object();
    }

private Q_SLOTS:
    void initTestCase()
    {
        session = std::make_unique<SessionFixture>();
        // The walk sends some thousand requests: each may take its time.
        Timing::setScale(0.1);
        QVERIFY2(session->start(), qPrintable(session->error()));
        // One company per run: what a company's settings switch on stays
        // for the program's life. Its administrator opens every page, the
        // settings of Preferences too.
        if (qEnvironmentVariable("FERROW_WALK_COMPANY") == QLatin1StringView(DemoAccounts::blueCanyon))
            QVERIFY(signInAs(DemoAccounts::blueCanyonAdmin, DemoAccounts::blueCanyon));
    }

    void walk_data()
    {
        QTest::addColumn<QString>("window");
        const QStringList windows = demowalk::windows();
        for (const QString &window : windows)
            QTest::newRow(qPrintable(window)) << window;
        QVERIFY(!windows.isEmpty());
    }
    void walk()
    {
        QFETCH(QString, window);
        QString error;
        const QList<demowalk::Record> all = demowalk::records(window, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList failures;
        for (const demowalk::Record &record : all) {
            bool ok = false;
            const QJsonObject before = withoutStamps(get(record.path, &ok), window);
            if (!ok) {
                failures << record.path + QStringLiteral(": the service does not read it");
                continue;
            }
            const std::unique_ptr<EditModel> model(EditFactory::model(window));
            QVERIFY(model);
            if (!record.ownerId.isEmpty())
                model->setProperty(record.ownerProperty.constData(), record.ownerId);
            const Answers answers(model.get());
            if (!load(*model, record.id) || !model->errorText().isEmpty()) {
                failures << record.path + QStringLiteral(": does not load: ") + model->errorText();
                continue;
            }
            if (const QStringList refused = refusedByPage(*model); !refused.isEmpty())
                failures << record.path + QStringLiteral(": the page refuses ") + refused.join(QLatin1StringView(", "));
            // A record its model reads as closed (a paid or void order, the
            // charges of a completed one) opens read-only: there is no save.
            if (model->readOnly() || neverChanged.contains(window))
                continue;
            // A paired settlement asks whether both go; the walk says yes.
            if (model->metaObject()->indexOfProperty("saveBothSettlements") >= 0)
                model->setProperty("saveBothSettlements", true);
            bool saved = false;
            if (!save(*model, &saved) || !saved) {
                // Blue Canyon's walk signs in as its manager: a record whose
                // kind the manager may not change (the company's settings are
                // the administrator's) is read, not saved.
                if (model->errorText().startsWith(QLatin1StringView("You have no right to"))
                    || model->errorText().startsWith(QLatin1StringView("Only an administrator may")))
                    continue;
                failures << record.path + QStringLiteral(": does not save: ") + model->errorText();
                continue;
            }
            const QJsonObject after = withoutStamps(get(record.path, &ok), window);
            const QStringList changed = changes(before, after);
            if (!ok || !changed.isEmpty())
                failures << record.path + QStringLiteral(": changed by saving it unchanged: ")
                        + changed.join(QLatin1StringView(", "));
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    // The dispatch window of every demo order with stops: it loads, lists
    // the order's stops and hands the map a route through every one of them.
    void dispatchWindows()
    {
        QString error;
        QStringList failures;
        for (const QString &id : demowalk::ids(QStringLiteral("orders"), &error)) {
            bool ok = false;
            const QJsonObject order = get(QStringLiteral("orders/") + id, &ok);
            const QString name = order.value(QLatin1String("orderNumber")).toString();
            const QJsonArray stops = get(QStringLiteral("orders/%1/stops/list?limit=1000").arg(id), &ok)
                                         .value(QLatin1String("items"))
                                         .toArray();
            // The past loads behind the reports (NW-2001 onward) were
            // completed before their legs kept a drawn route: their miles are
            // those of their state tables, which the mileage and IFTA
            // reports add up. The story's own completed load (NW-1023) is
            // walked.
            if (stops.isEmpty() || name.startsWith(QLatin1StringView("NW-2")))
                continue;
            const std::unique_ptr<EditModel> window(EditFactory::model(QStringLiteral("order_dispatch")));
            QVERIFY(window);
            if (!load(*window, id) || !window->errorText().isEmpty()) {
                failures << name + QStringLiteral(": the window does not load: ") + window->errorText();
                continue;
            }
            OrderDispatchListModel list;
            QSignalSpy loaded(&list, SIGNAL(loaded(QString)));
            QSignalSpy routes(&list, SIGNAL(addRoute(OrderDispatchListModel::DispatchRoute,QVariantList,QVariantList,bool)));
            list.setOrderId(id);
            if (!loaded.wait(10000) || !loaded.first().first().toString().isEmpty()) {
                failures << name + QStringLiteral(": its stops do not load: ")
                        + (loaded.isEmpty() ? QString() : loaded.first().first().toString());
                continue;
            }
            if (list.rowCount() != stops.size())
                failures << name + QStringLiteral(": %1 of %2 stops").arg(list.rowCount()).arg(stops.size());
            // Every stop lies on a route the map is given.
            QList<QGeoCoordinate> drawn;
            for (const QList<QVariant> &route : routes)
                for (const QVariant &location : route.at(1).toList())
                    drawn << location.value<QGeoLocation>().coordinate();
            if (drawn.size() < 2)
                failures << name + QStringLiteral(": no route on the map");
            for (const QJsonValue stop : stops) {
                const QJsonObject location
                    = get(QStringLiteral("locations/%1").arg(stop.toObject().value(QLatin1String("locationId")).toInteger()), &ok);
                const QGeoCoordinate at(location.value(QLatin1String("latitude")).toDouble(),
                    location.value(QLatin1String("longitude")).toDouble());
                if (!std::any_of(drawn.cbegin(), drawn.cend(), [&at](const QGeoCoordinate &c) { return c.distanceTo(at) < 1.0; }))
                    failures << name + QStringLiteral(": stop %1 is on no route").arg(stop.toObject().value(QLatin1String("id")).toInteger());
            }
        }
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    // The empty move offered after every loaded movement with a truck of a
    // demo order that is not void: it opens with the movement's truck and
    // where the movement ends.
    void emptyMoveWindows()
    {
        QString error;
        QStringList failures;
        int offered = 0;
        for (const QString &id : demowalk::ids(QStringLiteral("orders"), &error)) {
            bool ok = false;
            const QJsonObject order = get(QStringLiteral("orders/") + id, &ok);
            // A void order offers no empty move; one without stops has no
            // place for its movements to end.
            if (order.value(QLatin1String("status")).toString() == QLatin1StringView("Void")
                || get(QStringLiteral("orders/%1/stops/list?fields=id&limit=1").arg(id), &ok)
                       .value(QLatin1String("items"))
                       .toArray()
                       .isEmpty())
                continue;
            const QJsonArray movements
                = get(QStringLiteral("orders/%1/movements/list?fields=id,status,truckId&limit=1000").arg(id), &ok)
                      .value(QLatin1String("items"))
                      .toArray();
            for (const QJsonValue row : movements) {
                const QJsonObject movement = row.toObject();
                if (movement.value(QLatin1String("status")).toString() != QLatin1StringView("Loaded")
                    || movement.value(QLatin1String("truckId")).toInteger() == 0)
                    continue;
                ++offered;
                const QString where = QStringLiteral("%1 movement %2")
                                          .arg(order.value(QLatin1String("orderNumber")).toString())
                                          .arg(movement.value(QLatin1String("id")).toInteger());
                const std::unique_ptr<EditModel> model(EditFactory::model(QStringLiteral("dispatch_empty_move")));
                QVERIFY(model);
                model->setProperty("orderId", id.toUInt());
                model->setProperty("movementId", uint(movement.value(QLatin1String("id")).toInteger()));
                if (!load(*model, QStringLiteral("0")) || !model->errorText().isEmpty()) {
                    failures << where + QStringLiteral(": does not load: ") + model->errorText();
                    continue;
                }
                if (model->property("truckId").toString() != QString::number(movement.value(QLatin1String("truckId")).toInteger()))
                    failures << where + QStringLiteral(": truck ") + model->property("truckId").toString();
                if (model->property("originId").toString().isEmpty())
                    failures << where + QStringLiteral(": no origin");
            }
        }
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(offered > 0);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestDemoRecordsWalk)
#include "tst_demorecordswalk.moc"
