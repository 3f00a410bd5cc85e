/*
 * Adds to the record routes what an order's papers and bids need: filing, approving and merging
 * files, creating bids, and generating a rate confirmation, bill of lading or invoice. extension()
 * picks the handler by kind, owner, method and the rest of the path, and answers false for
 * requests it leaves alone. Generated papers go through store(), which draws the PDF, files it
 * under the order and announces it; writeInvoice() takes the same way without a request. Merging
 * alone runs as a background job, on file contents read beforehand.
 */
#include "orders/OrderDocumentRoutes.h"
#include "orders/OrderJson.h"
#include "orders/OrderPapers.h"
#include "shapes/BodyReading.h"

#include "api/Api.h"
#include "events/EventBus.h"
#include "files/FileNames.h"
#include "files/FileRoutes.h"
#include "files/FileStore.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "jobs/JobQueue.h"
#include "orders/OrderKindRules.h"
#include "records/KindRegistry.h"
#include "records/ListRequest.h"
#include "util/Clock.h"
#include "util/DateTimeText.h"

#include <httplib.h>

namespace localserver {
namespace {

using orderjson::bodyOf;
using orderjson::idOf;
using orderjson::keyOrNull;

using Generated = OrderDocumentRoutes::Generated;

// Null for a word that generates nothing: extension() tests for that, so generate() can
// dereference the result. The entries are static, so the pointers stay valid.
const Generated *generatedOf(const std::string &what)
{
    static const Generated rc { "RC", "Rate Confirmation", "Rate Confirmation" };
    static const Generated bol { "BOL", "Bill of Lading", "Bill of Lading" };
    static const Generated invoice { "Invoice", "Invoice", "Invoice" };
    if (what == "rc-generate")
        return &rc;
    if (what == "bol-generate")
        return &bol;
    if (what == "invoice-generate")
        return &invoice;
    return nullptr;
}

// The statuses that let an invoice be generated. The match is exact, so another or an empty status
// ends in a 409 in generate().
bool invoicedOrLater(const std::string &status)
{
    return status == "Invoiced" || status == "Completed" || status == "ReadyToBill"
        || status == "PartiallyPaid" || status == "Paid";
}

} // namespace

RecordRoutes::Extension OrderDocumentRoutes::extension()
{
    // The function returned holds this, so the object has to outlive the routes that call it.
    return [this](const Session &session, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &res) {
        const RecordKind &kind = *target.scope.kind;
        if (kind.owned && kind.path == "files" && target.scope.ownerKind == "orders")
            return files(session, target, req, res);
        // For orders rest holds the id and the action, as in "42", "rc-generate". For the owned
        // kinds the order is already in the scope, so a new bid comes with an empty rest.
        if (!kind.owned && kind.path == "orders" && target.rest.size() == 2 && req.method == "POST"
            && generatedOf(target.rest[1]))
            return generate(session, target, target.rest[1], req, res);
        if (kind.owned && kind.path == "bids" && target.scope.ownerKind == "orders" && req.method == "POST"
            && target.rest.empty()) {
            createBid(session, target, req, res);
            return true;
        }
        return false;
    };
}

bool OrderDocumentRoutes::files(
    const Session &session, const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const auto &rest = target.rest;
    if (req.method != "POST")
        return false;
    if (rest.empty()) {
        // The general file routes do the upload; only the history is added here, after they have
        // answered.
        if (!m_fileRoutes(session, target, req, res))
            return false;
        if (res.status == 201) {
            // The names come from the answer just written, one history entry for each file.
            // Parsing without exceptions gives a discarded value on bad text, which is no array,
            // so a finished upload does not fail over its history.
            const auto created = nlohmann::json::parse(res.body, nullptr, false);
            if (created.is_array())
                for (const auto &file : created)
                    writeHistory(target, target.scope.ownerId, session.userId, "DocumentUpload",
                        orderjson::textOf(file, "name"));
        }
        return true;
    }
    if (rest.size() == 1 && rest[0] == "merge") {
        merge(session, target, req, res);
        return true;
    }
    if (rest.size() == 2 && (rest[1] == "approve" || rest[1] == "reject")) {
        const std::int64_t id = RecordRoutes::parseId(rest[0]);
        const auto company = m_companies.of(target.scope.tenantId);
        // Looked up in the order's scope, so the id has to be that of a file under this order; an
        // id that parses to 0 gets the same 404.
        if (!id || !m_store.exists(target.scope, id))
            throw HttpError::notFound("No such file.");
        // Rejecting sets "approved" to false and leaves the file in place.
        m_store.update(
            target.scope, id, { { "approved", rest[1] == "approve" } }, company.list(), &target.author);
        sendJson(res, 200, *m_store.read(target.scope, id, company.list()));
        return true;
    }
    return false;
}

void OrderDocumentRoutes::createBid(
    const Session &session, const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    nlohmann::json body = bodyOf(req).json();
    const auto price = body.find("price");
    // A price sent as text is refused as well. A body that is no object has no price to find, so
    // it stops here, before value() below, which throws on anything but an object.
    if (price == body.end() || !price->is_number() || price->get<double>() <= 0)
        throw HttpError::badRequest("The price of a bid must be above 0.");
    const auto company = m_companies.of(target.scope.tenantId);
    const std::int64_t carrier = idOf(body.value("carrierId", nlohmann::json()));
    const ListScope carriers { m_store.kinds().find("carriers"), target.scope.tenantId, {}, 0 };
    // The carrier has to exist in the same company as the order.
    if (!carrier || !m_store.exists(carriers, carrier))
        throw HttpError::badRequest("The bid names no existing carrier.");
    // Written back as the number idOf() read, so the bid stores the id that was checked.
    body["carrierId"] = carrier;
    body["status"] = "Unapproved";
    // The clock gives seconds and formatUtc() takes milliseconds. This and the fields around it
    // overwrite whatever the body sent for them.
    body["createdAt"] = datetime::formatUtc(m_companies.clock().nowSeconds() * 1000);
    body["createdBy"] = session.userId ? nlohmann::json(session.userId) : nlohmann::json();
    std::int64_t id = 0;
    // A new bid's state, time and author are the route's.
    const WriteOptions options { &target.author, {}, {}, { "status", "createdAt", "createdBy" } };
    m_store.transaction([&] { id = m_store.create(target.scope, body, company.list(), options); });
    sendJson(res, 201, *m_store.read(target.scope, id, company.list()));
}

void OrderDocumentRoutes::merge(
    const Session &session, const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const BodyReading body = bodyOf(req);
    const auto ids = body.find("ids");
    if (ids == body.end() || !ids->is_array() || ids->empty())
        throw HttpError::badRequest("\"ids\" names the files to merge.");
    // An absent or empty name gives one from the order, such as "Order 42".
    std::string base = orderjson::textOf(body.picked({ "fileName" }), "fileName");
    if (base.empty())
        base = "Order " + std::to_string(target.scope.ownerId);
    // The files are read now, so the job works on what was asked for.
    std::vector<Document> documents;
    // The documents keep the order of "ids", and an id named twice is read twice. One file not
    // found ends the whole request before a job exists.
    for (const auto &value : *ids) {
        const std::int64_t id = idOf(value);
        auto content = id ? m_files.content(target.scope, id) : std::nullopt;
        if (!content)
            throw HttpError::notFound("No such file: " + value.dump() + ".");
        documents.push_back({ content->name, content->contentType, std::move(content->bytes) });
    }
    // Refused before the job starts: a type that cannot become PDF pages.
    for (const Document &document : documents) {
        // rfind with position 0 tests how the bytes begin. The content decides, not the file's
        // name or its stored content type, so an empty file is refused too.
        const bool pdf = document.bytes.rfind("%PDF", 0) == 0;
        const bool png = document.bytes.rfind("\x89PNG", 0) == 0;
        const bool jpeg = document.bytes.rfind("\xff\xd8", 0) == 0;
        if (!pdf && !png && !jpeg)
            throw HttpError(422, "The file \"" + document.name + "\" is neither a PDF nor an image.");
    }
    // The job runs after this request has ended, so it owns its documents and name and captures
    // nothing of the request or response.
    auto work = [documents = std::move(documents), base](JobContext &job) {
        if (!job.proceed())
            return JobResult {};
        job.progress(10);
        std::string pdf = mergeToPdf(documents);
        job.progress(90);
        // Asked again because the merge takes the bulk of the work: a job stopped meanwhile gives
        // an empty result instead of the PDF.
        if (!job.proceed())
            return JobResult {};
        JobResult result;
        result.body = std::move(pdf);
        result.contentType = "application/pdf";
        result.fileName = base + ".pdf";
        return result;
    };
    const auto started = m_jobs.start(session.tenantId, session.userId, queueName, std::move(work));
    // 202 tells only that the job was accepted; the caller follows it by the id and queue name.
    sendJson(res, 202, { { "jobId", started.jobId }, { "queueName", started.queueName } });
}

bool OrderDocumentRoutes::generate(const Session &session, const RecordTarget &target,
    const std::string &what, const httplib::Request &req, httplib::Response &res)
{
    const Generated &generated = *generatedOf(what);
    const std::int64_t orderId = RecordRoutes::parseId(target.rest[0]);
    const auto company = m_companies.of(target.scope.tenantId);
    // An id that parses to 0 is not read and ends in the same 404 as an order that does not exist.
    const auto found = orderId ? m_store.read(target.scope, orderId, company.list()) : std::nullopt;
    if (!found)
        throw HttpError::notFound("No orders record " + target.rest[0] + ".");
    // A copy to change: the paper is drawn from it, so each number saved below is also set here.
    nlohmann::json order = *found;
    const std::string status = orderjson::textOf(order, "status");
    const bool carrier = idOf(order.value("carrierId", nlohmann::json())) != 0;
    const bool truck = idOf(order.value("truckId", nlohmann::json())) != 0;
    if (what == "rc-generate" && !carrier)
        throw HttpError(409, "A rate confirmation needs a carrier on the order.");
    // A bill of lading goes with either a truck or a carrier, while a rate confirmation needs the
    // carrier.
    if (what == "bol-generate" && !carrier && !truck)
        throw HttpError(409, "A bill of lading needs a truck or a carrier on the order.");
    if (what == "invoice-generate" && !invoicedOrLater(status))
        throw HttpError(409, "The order is not invoiced yet.");

    // The invoice number QuickBooks gave the order's invoice replaces the
    // order's own before the file is written.
    if (what == "invoice-generate" && !req.body.empty()) {
        const BodyReading body = bodyOf(req);
        const std::string number = body.is_object()
            ? orderjson::textOf(body.picked({ "invoiceNumber" }), "invoiceNumber")
            : std::string();
        // An absent, empty or unchanged number writes nothing to the order.
        if (!number.empty() && number != orderjson::textOf(order, "invoiceNumber")) {
            m_store.update(target.scope, orderId, { { "invoiceNumber", number } }, company.list(),
                OrderKindRules::action(target.author));
            order["invoiceNumber"] = number;
        }
    }
    std::string bol = orderjson::textOf(order, "bol");
    // An order without a bill of lading number takes its own id: order 42 is saved with "42". A
    // number already there stays, so generating again uses the same one.
    if (what == "bol-generate" && bol.empty()) {
        bol = std::to_string(orderId);
        m_store.update(
            target.scope, orderId, { { "bol", bol } }, company.list(), OrderKindRules::action(target.author));
    }
    if (what == "bol-generate")
        order["bol"] = bol;
    const nlohmann::json record = store(target.scope, order, generated, session.userId);
    sendJson(res, 200, record);
    return true;
}

// Draws the paper from the order as passed in, without reading it again, so the caller has to set
// changed numbers in it first. The order's status is not looked at here.
nlohmann::json OrderDocumentRoutes::store(
    const ListScope &orders, const nlohmann::json &order, const Generated &generated, std::int64_t userId)
{
    const auto company = m_companies.of(orders.tenantId);
    const std::int64_t orderId = idOf(order.value("id", nlohmann::json()));
    OrderPapers papers(m_store, m_companies);
    const std::string type = generated.type;
    // Whatever is neither "RC" nor "BOL" is drawn as an invoice, so a new kind of paper needs its
    // own branch here.
    std::string bytes = type == "RC" ? papers.rateConfirmation(orders, order)
        : type == "BOL"              ? papers.billOfLading(orders, order)
                                     : papers.invoice(orders, order);
    // With order number "A-10" and invoice number "555" the files are "Invoice 555.pdf" and "Bill
    // of Lading A-10.pdf"; with neither number the order's id is used.
    std::string number = orderjson::textOf(order, "orderNumber");
    if (type == "Invoice" && !orderjson::textOf(order, "invoiceNumber").empty())
        number = orderjson::textOf(order, "invoiceNumber");
    const FileStore::Upload upload { FileNames::clean(std::string(generated.fileName) + " "
                                             + (number.empty() ? std::to_string(orderId) : number),
                                         generated.fileName)
            + ".pdf",
        "application/pdf", std::move(bytes) };

    const ListScope files { m_store.kinds().findOwned(*orders.kind, "files"), orders.tenantId, "orders",
        orderId };
    // A rate confirmation or a bill of lading made is one more paper of the
    // order, beside those filed before (one a user filed stays as filed);
    // the invoice is the order's one, made again over the one it had.
    if (type != "Invoice") {
        // A generated paper is filed as approved at once, unlike one that waits for the approve
        // route.
        nlohmann::json record = m_files.add(
            files, upload, { { "type", generated.type }, { "approved", true } }, userId, company.list());
        announce(orders.tenantId, orderId, idOf(record["id"]));
        return record;
    }
    ListRequest request;
    request.fields = { "id" };
    request.skipCount = true;
    request.search = nlohmann::json::object();
    // The search goes by type alone, so any file of type "Invoice" on the order can be the one
    // replaced.
    request.search["type"] = { { "$eq", generated.type } };
    std::int64_t existing = 0;
    m_store.lists().forEachRow(
        files, request, company.list(), [](const std::vector<ListColumn> &) {},
        [&](const std::vector<nlohmann::json> &values) {
            // The id is the one field asked for, so it is the first value of the row; the result
            // turns false once an id is held.
            existing = values.empty() ? 0 : idOf(values.front());
            return existing == 0;
        });
    nlohmann::json record;
    if (existing) {
        record = m_files.replace(files, existing, upload, userId, company.list());
    } else {
        record = m_files.add(
            files, upload, { { "type", generated.type }, { "approved", true } }, userId, company.list());
        // A first invoice takes its id from the new record, so the announcement below serves both
        // cases.
        existing = idOf(record["id"]);
    }
    announce(orders.tenantId, orderId, existing);
    return record;
}

// Does nothing when the order does not exist. Unlike generate() it does not test the status, so
// that is up to the caller.
void OrderDocumentRoutes::writeInvoice(const ListScope &orders, std::int64_t orderId, std::int64_t userId)
{
    const auto company = m_companies.of(orders.tenantId);
    const auto order = m_store.read(orders, orderId, company.list());
    if (order)
        store(orders, *order, *generatedOf("invoice-generate"), userId);
}

void OrderDocumentRoutes::writeHistory(const RecordTarget &target, std::int64_t orderId, std::int64_t userId,
    const std::string &action, const std::string &comment)
{
    orderjson::writeHistory(m_store, m_companies, target.scope.tenantId, orderId, userId, action, comment);
}

// Publishes the path of the file to the company, for example "orders/42/files/7" after the API's
// base. It comes after the file is stored, so a listener can fetch it right away.
void OrderDocumentRoutes::announce(const std::string &tenantId, std::int64_t orderId, std::int64_t fileId)
{
    m_events.publish(tenantId, FileRoutes::fileReadyEvent,
        { { "url",
            std::string(Api::base) + "orders/" + std::to_string(orderId) + "/files/"
                + std::to_string(fileId) } });
}

} // namespace localserver
