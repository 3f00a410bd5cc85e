/*
 * Answers uploads, downloads, replacements and removals of the files and photos attached to
 * records. The handler from extension() picks files(), photos() or photo() by the target's kind;
 * each returns true once it has answered, and false to leave the request to the generic record
 * paths. Multipart bodies go through uploads(), and FileStore does the storing. Events are
 * published after the store's call has returned, so a failed change announces nothing. shapes()
 * lists the paths with their rights and has to be kept in step with the handlers.
 */
#include "files/FileRoutes.h"

#include "api/Api.h"
#include "events/EventBus.h"
#include "files/FileNames.h"
#include "files/FileStore.h"
#include "gate/Caller.h"
#include "gate/Gate.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "records/KindRegistry.h"

#include <httplib.h>

namespace localserver {
namespace {

// A form field's text as the JSON value of the kind's field it names: forms
// carry only text ("true", "12", "2026-05-01"); an empty value is none.
nlohmann::json typedValue(const RecordKind &kind, const std::string &name, const std::string &text)
{
    const AliasSpec *alias = kind.alias(name);
    const FieldSpec *field = kind.field(alias ? alias->field : name);
    // Text fields leave before the test for empty values below, so an empty comment stays an empty
    // string and the word "null" stays a word. Names the kind does not know are passed on as text
    // too.
    if (!field || field->type == FieldType::Text || field->type == FieldType::Secret)
        return text;
    if (text.empty() || text == "null")
        return nullptr;
    switch (field->type) {
    case FieldType::Bool:
        if (text == "true" || text == "1")
            return true;
        if (text == "false" || text == "0")
            return false;
        break;
    case FieldType::Integer:
        // A result of 0 counts as a failed parse, so a real zero is recognised by its text.
        if (const std::int64_t n = RecordRoutes::parseId(text); n || text == "0")
            return n;
        break;
    case FieldType::Number:
        try {
            std::size_t used = 0;
            const double d = std::stod(text, &used);
            // stod() stops at the first character it cannot use: "12abc" reads 2 of 5 characters
            // and is refused. Text without a number makes it throw, and the empty catch leads to
            // the same bad request.
            if (used == text.size())
                return d;
        } catch (const std::exception &) { }
        break;
    default:
        return text;
    }
    throw HttpError::badRequest("The field \"" + name + "\" holds no valid value.");
}

// The file parts of a multipart body, and its other fields as a JSON object
// typed by `kind`.
std::vector<FileStore::Upload> uploads(
    const httplib::Request &req, nlohmann::json *fields, const RecordKind *kind = nullptr)
{
    if (!req.is_multipart_form_data())
        throw HttpError::badRequest("Files are sent as multipart/form-data.");
    std::vector<FileStore::Upload> found;
    // httplib keeps the parts in a multimap by field name, so they come in the order of their
    // names, not of the body. Of several form fields with one name, the last one wins.
    for (const auto &[name, part] : req.files) {
        // A file name is what marks a part as a file. Other parts are form fields, which are
        // dropped when the caller passes no object for them.
        if (!part.filename.empty())
            found.push_back({ part.filename, part.content_type, part.content });
        else if (fields)
            (*fields)[name] = kind ? typedValue(*kind, name, part.content) : nlohmann::json(part.content);
    }
    // Callers rely on this check when they take parts.front() without looking.
    if (found.empty())
        throw HttpError::badRequest("The request holds no file part.");
    return found;
}

void sendContent(httplib::Response &res, FileStore::Content &&content)
{
    res.set_header("Content-Disposition", FileNames::contentDispositionUtf8(content.name));
    // The stored type may be the one the uploading client claimed; this header keeps browsers from
    // guessing another from the bytes.
    res.set_header("X-Content-Type-Options", "nosniff");
    const std::string type = content.contentType.empty() ? "application/octet-stream" : content.contentType;
    res.set_header("Content-Type", type);
    res.body = std::move(content.bytes); // moved, not copied: files may be large
}

} // namespace

RecordRoutes::Extension FileRoutes::extension()
{
    // The handler captures this object, so it must outlive whatever the handler is registered
    // with.
    return
        [this](const Session &s, const RecordTarget &t, const httplib::Request &req, httplib::Response &res) {
            // The owned flag matters: a top-level kind that happens to have the path "files" is
            // not meant here.
            if (t.scope.kind->path == "files" && t.scope.kind->owned)
                return files(s, t, req, res);
            if (t.scope.kind->path == "photos" && t.scope.kind->owned)
                return photos(t, req, res);
            // Here the target is the owning record itself. Kinds without attachments give false
            // before photo() is asked.
            return t.scope.kind->attachments && photo(s, t, req, res);
        };
}

bool FileRoutes::files(
    const Session &session, const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const auto &rest = target.rest;
    const auto company = m_companies.of(target.scope.tenantId);
    auto announce = [&](std::int64_t id) {
        m_events.publish(target.scope.tenantId, fileReadyEvent,
            { { "url", std::string(Api::base) + target.ownerPath + "/files/" + std::to_string(id) } });
    };
    if (rest.empty() && req.method == "POST") {
        nlohmann::json fields = nlohmann::json::object();
        const auto parts = uploads(req, &fields, target.scope.kind);
        // The files tab sends a single dropped file approved: it is, when
        // its sender may approve files; another's stays unapproved.
        const Caller &caller = Caller::current();
        // The approval is checked by itself first, so a sender who may not approve loses just this
        // field. Left in, it would make the check of all the fields below refuse the whole upload.
        if (fields.contains("approved")) {
            try {
                gate::requireFieldWrites(
                    caller, *target.scope.kind, { { "approved", fields["approved"] } }, nullptr);
            } catch (const HttpError &) {
                fields.erase("approved");
            }
        }
        // Who uploaded it and when are the service's to write.
        gate::requireFieldWrites(caller, *target.scope.kind, fields, nullptr);
        nlohmann::json created = nlohmann::json::array();
        // Every file part becomes its own record, and all of them get the same form fields.
        for (const auto &part : parts)
            created.push_back(
                m_files.add(target.scope, part, fields, session.userId, company.list(), &target.author));
        // Announced once all parts are stored, so a failure halfway through the list sends no
        // events.
        for (const auto &record : created)
            announce(record["id"].get<std::int64_t>());
        sendJson(res, 201, created);
        return true;
    }
    // Without an id in the path this is 0, and the request, a GET of the list for instance, goes
    // to the generic paths.
    const std::int64_t id = rest.empty() ? 0 : RecordRoutes::parseId(rest[0]);
    if (!id)
        return false;
    if (rest.size() == 2 && rest[1] == "file" && (req.method == "GET" || req.method == "HEAD")) {
        auto content = m_files.content(target.scope, id);
        // Empty both when the record is not in this scope and when its bytes are missing; the
        // client gets the same answer.
        if (!content)
            throw HttpError::notFound("No such file.");
        sendContent(res, std::move(*content));
        return true;
    }
    if (rest.size() != 1)
        return false;
    // Only a multipart PUT replaces the bytes. One with another body falls through to the end and
    // is handled as a change of the record's fields.
    if (req.method == "PUT" && req.is_multipart_form_data()) {
        // Form fields are ignored here, and of several file parts the first one counts.
        const auto parts = uploads(req, nullptr);
        const auto record = m_files.replace(
            target.scope, id, parts.front(), session.userId, company.list(), &target.author);
        announce(id);
        sendJson(res, 200, record);
        return true;
    }
    if (req.method == "DELETE") {
        m_files.remove(target.scope, id, &target.author);
        announce(id);
        sendJson(res, 200, { { "id", id } });
        return true;
    }
    return false; // reads and description changes are the generic paths
}

bool FileRoutes::photos(const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const auto &rest = target.rest;
    const auto company = m_companies.of(target.scope.tenantId);
    if (rest.empty() && req.method == "POST") {
        nlohmann::json fields = nlohmann::json::object();
        const auto parts = uploads(req, &fields, target.scope.kind);
        // Stores one photo for each request, the first file part, unlike files(), which takes them
        // all.
        sendJson(
            res, 201, m_files.addPhoto(target.scope, parts.front(), fields, company.list(), &target.author));
        return true;
    }
    const std::int64_t id = rest.empty() ? 0 : RecordRoutes::parseId(rest[0]);
    if (!id)
        return false;
    if (rest.size() == 2 && (rest[1] == "photo" || rest[1] == "photoThumb")
        && (req.method == "GET" || req.method == "HEAD")) {
        // The last path part chooses between the photo and its thumbnail; both belong to the same
        // record.
        auto content = m_files.content(target.scope, id, rest[1] == "photoThumb");
        if (!content)
            throw HttpError::notFound("No such photo.");
        sendContent(res, std::move(*content));
        return true;
    }
    if (rest.size() != 1)
        return false;
    if (req.method == "PUT" && req.is_multipart_form_data()) {
        const auto record
            = m_files.replacePhoto(target.scope, id, uploads(req, nullptr).front(), company.list());
        // rest[0] is used as the client wrote it, while "id" carries the parsed number.
        m_events.publish(target.scope.tenantId, photoReadyEvent,
            { { "url", std::string(Api::base) + target.ownerPath + "/photos/" + rest[0] }, { "id", id } });
        sendJson(res, 200, record);
        return true;
    }
    if (req.method == "DELETE") {
        m_files.remove(target.scope, id, &target.author);
        sendJson(res, 200, { { "id", id } });
        return true;
    }
    return false; // lists and comment changes are the generic paths
}

bool FileRoutes::photo(
    const Session &, const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const auto &rest = target.rest;
    // The path here is "<id>/photo", where the id is the owning record's and not a photo's.
    if (rest.size() != 2 || (rest[1] != "photo" && rest[1] != "photoThumb"))
        return false;
    const std::int64_t ownerId = RecordRoutes::parseId(rest[0]);
    // Checked up front, so the photo calls below work for an owner that exists in this scope.
    if (!ownerId || !m_records.exists(target.scope, ownerId))
        throw HttpError::notFound("No " + target.scope.kind->path + " record " + rest[0] + ".");
    // The same list that photos() serves, scoped to this owner. It takes a kind with attachments
    // to own a "photos" kind as well.
    const ListScope photos { m_records.kinds().findOwned(*target.scope.kind, "photos"), target.scope.tenantId,
        target.scope.kind->path, ownerId };
    const bool read = req.method == "GET" || req.method == "HEAD";
    auto announce = [&] {
        m_events.publish(target.scope.tenantId, photoReadyEvent,
            { { "url", std::string(Api::base) + target.scope.kind->path + "/" + rest[0] } });
    };
    if (read) {
        // The record's own photo is the one with the lowest id in its list.
        const auto id = m_files.photoId(photos);
        auto content = id ? m_files.content(photos, *id, rest[1] == "photoThumb") : std::nullopt;
        if (!content)
            throw HttpError::notFound("This record has no photo.");
        sendContent(res, std::move(*content));
        return true;
    }
    // The thumbnail is made from the photo, so it can be read but not written by itself.
    if (rest[1] != "photo")
        return false;
    if (req.method == "POST" || req.method == "PUT") {
        const auto parts = uploads(req, nullptr);
        // POST and PUT do the same: setPhoto() replaces the first photo if there is one and adds
        // one otherwise.
        const auto record
            = m_files.setPhoto(photos, parts.front(), m_companies.of(target.scope.tenantId).list());
        announce();
        sendJson(res, 200, record);
        return true;
    }
    if (req.method == "DELETE") {
        const auto id = m_files.photoId(photos);
        if (!id)
            throw HttpError::notFound("This record has no photo.");
        // If the list holds more photos, the one with the next id becomes the record's photo,
        // which the event tells clients to fetch anew.
        m_files.remove(photos, *id, &target.author);
        announce();
        // The answer names the owning record, not the photo that was removed.
        sendJson(res, 200, { { "id", ownerId } });
        return true;
    }
    return false;
}

std::vector<RecordShape> FileRoutes::shapes()
{
    using R = ShapeRights;
    // The files and photos tabs of a record, and its own photo: read with
    // the record, changed with its edit right.
    const ShapeHandler handler = extension();
    std::vector<RecordShape> shapes;
    const auto add = [&](const char *method, std::string shape, R rights, BodyShape body = {}) {
        // All shapes share the one handler, which looks at the path again itself; a shape listed
        // here without a matching branch there would not be answered by this class.
        shapes.push_back({ method, std::move(shape), std::move(rights), handler, std::move(body) });
    };
    const BodyShape photo = BodyShape::bytes("the record's photo, as a form");
    const KindRegistry &kinds = m_records.kinds();
    for (const auto &kind : kinds.kinds()) {
        // Owned kinds are reached through their owner's path, so they get no shapes of their own.
        if (kind->owned)
            continue;
        const std::string record = kind->path + "/:id";
        if (kinds.findOwned(*kind, "files")) {
            add("POST", record + "/files", R::kindAdd());
            add("GET", record + "/files/:id/file", R::kindView());
            add("PUT", record + "/files/:id", R::kindEdit());
            add("DELETE", record + "/files/:id", R::kindRemove());
        }
        if (kinds.findOwned(*kind, "photos")) {
            add("POST", record + "/photos", R::kindAdd());
            add("GET", record + "/photos/:id/photo", R::kindView());
            add("GET", record + "/photos/:id/photoThumb", R::kindView());
            add("PUT", record + "/photos/:id", R::kindEdit());
            add("DELETE", record + "/photos/:id", R::kindRemove());
        }
        // Removing the record's own photo is an edit of the record, while removing an entry from
        // its photo list above asks for the remove right.
        if (kind->attachments) {
            add("GET", record + "/photo", R::kindView());
            add("GET", record + "/photoThumb", R::kindView());
            for (const char *method : { "POST", "PUT", "DELETE" })
                add(method, record + "/photo", R::kindEdit(), photo);
        }
    }
    return shapes;
}

} // namespace localserver
