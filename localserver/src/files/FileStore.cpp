/*
 * Joins file and photo records in the database with their bytes in the blob store, which a
 * database rollback cannot undo. New bytes are therefore stored first and linked by setKeys() in
 * the record's transaction, with putUntilRollback() to drop them if it fails. Old bytes go through
 * dropOnCommit(), so a record that survives a rollback still finds its own. Adding, setting and
 * replacing photos all end in storePhoto(). A hook on the record store frees the blobs of an owner
 * that is removed.
 */
#include "files/FileStore.h"

#include "database/Database.h"
#include "files/BlobStore.h"
#include "files/FileNames.h"
#include "files/Thumbnailer.h"
#include "http/HttpError.h"
#include "records/KindRegistry.h"
#include "util/DateTimeText.h"

namespace localserver {
namespace {

std::string ownerCondition()
{
    // The parameter numbers are fixed, so each query that appends this must bind the owner's kind
    // as the third value and its id as the fourth. The other queries here number their own
    // parameters around that.
    return std::string(" AND \"") + KindRegistry::ownerKindField + "\" = ?3 AND \""
        + KindRegistry::ownerIdField + "\" = ?4";
}

// A photo's type by what its bytes hold (the name may say anything).
std::string imageType(const std::string &bytes)
{
    // Bytes shorter than the signature compare as unequal, so short or empty content needs no
    // check of its own.
    auto starts = [&](std::string_view magic) { return bytes.compare(0, magic.size(), magic) == 0; };
    if (starts("\x89PNG"))
        return "image/png";
    if (starts("\xFF\xD8"))
        return "image/jpeg";
    if (starts("GIF8"))
        return "image/gif";
    if (starts("BM"))
        return "image/bmp";
    return "application/octet-stream";
}

} // namespace

FileStore::FileStore(RecordStore &records, BlobStore &blobs)
    : m_records(records)
    , m_blobs(blobs)
{
    Thumbnailer::setUpPngWriter();
    // A record that goes takes its files and photo with it.
    m_records.onRemove([this](const ListScope &owner, std::int64_t id) { freeOwnedBy(owner, id); });
}

std::optional<FileStore::Keys> FileStore::keys(const ListScope &scope, std::int64_t id)
{
    Database &db = m_records.database();
    auto guard = db.lock();
    const bool photo = scope.kind->field("thumbKey") != nullptr;
    // Only photo kinds have a thumbnail column. For files a constant fills the second column, so
    // the reading below is the same for both. Tenant and owner are part of the condition: an id
    // from another record's list finds nothing.
    auto s = db.prepare("SELECT \"blobKey\", " + std::string(photo ? "\"thumbKey\"" : "''") + " FROM \""
        + scope.kind->table() + "\" WHERE id = ?1 AND tenant_id = ?2" + ownerCondition());
    s.bindAll(id, scope.tenantId, scope.ownerKind, scope.ownerId);
    if (!s.step())
        return std::nullopt;
    return Keys { s.text(0), s.text(1) };
}

void FileStore::setKeys(const ListScope &scope, std::int64_t id, const Keys &keys)
{
    Database &db = m_records.database();
    const bool photo = scope.kind->field("thumbKey") != nullptr;
    // The row is found by id alone, so a caller must have created it or checked its scope with
    // keys() beforehand. ?3 exists only for photos and is bound only then.
    auto s = db.prepare("UPDATE \"" + scope.kind->table() + "\" SET \"blobKey\" = ?1"
        + (photo ? ", \"thumbKey\" = ?3" : "") + " WHERE id = ?2");
    s.bindAll(keys.blob, id);
    if (photo)
        s.bind(3, keys.thumb);
    s.run();
}

nlohmann::json FileStore::add(const ListScope &files, const Upload &upload, const nlohmann::json &fields,
    std::int64_t userId, const ListContext &context, const ChangeAuthor *author)
{
    // The client's fields come first and the service's values are set over them, so a form cannot
    // choose its own size or uploader.
    nlohmann::json body = fields;
    body["name"] = FileNames::clean(upload.name);
    body["contentType"]
        = upload.contentType.empty() ? FileNames::contentTypeFor(upload.name) : upload.contentType;
    body["size"] = upload.bytes.size();
    body["uploadedBy"] = userId;
    body["uploadedAt"] = datetime::nowUtc();
    const std::string key = putUntilRollback(upload.bytes);
    try {
        std::int64_t id = 0;
        m_records.transaction([&] {
            // The upload's own: its name, type, size, uploader and time.
            id = m_records.create(files, body, context,
                WriteOptions {
                    author, {}, {}, { "name", "contentType", "size", "uploadedBy", "uploadedAt" } });
            // In the same transaction as the record, so no record is committed without its key.
            setKeys(files, id, { key, {} });
        });
        return *m_records.read(files, id, context);
    } catch (...) {
        // Frees the bytes at once. If the rollback hook removes the same key too, the second
        // removal does nothing.
        m_blobs.remove(key);
        throw;
    }
}

nlohmann::json FileStore::replace(const ListScope &files, std::int64_t id, const Upload &upload,
    std::int64_t userId, const ListContext &context, const ChangeAuthor *author)
{
    // Read before setKeys() overwrites them, since afterwards nothing would lead to the old bytes.
    const auto old = keys(files, id);
    if (!old)
        throw HttpError::notFound("No such file.");
    const std::string key = putUntilRollback(upload.bytes);
    m_records.transaction([&] {
        m_records.update(files, id,
            { { "name", FileNames::clean(upload.name) },
                { "contentType",
                    upload.contentType.empty() ? FileNames::contentTypeFor(upload.name)
                                               : upload.contentType },
                { "size", upload.bytes.size() }, { "uploadedBy", userId },
                { "uploadedAt", datetime::nowUtc() } },
            context,
            WriteOptions { author, {}, {}, { "name", "contentType", "size", "uploadedBy", "uploadedAt" } });
        setKeys(files, id, { key, {} });
    });
    dropOnCommit(old->blob);
    return *m_records.read(files, id, context);
}

void FileStore::remove(const ListScope &scope, std::int64_t id, const ChangeAuthor *author)
{
    // The keys have to be read while the row still exists; the blobs go only when the removal is
    // committed.
    const auto old = keys(scope, id);
    if (!old)
        throw HttpError::notFound("No such file.");
    m_records.transaction([&] { m_records.remove(scope, id, author); });
    dropOnCommit(old->blob);
    dropOnCommit(old->thumb);
}

std::optional<FileStore::Content> FileStore::content(const ListScope &scope, std::int64_t id, bool thumbnail)
{
    // This lookup also checks tenant and owner, which the query by id further down relies on.
    const auto k = keys(scope, id);
    if (!k)
        return std::nullopt;
    auto bytes = m_blobs.get(thumbnail ? k->thumb : k->blob);
    if (!bytes)
        return std::nullopt;
    Database &db = m_records.database();
    auto guard = db.lock();
    auto s
        = db.prepare("SELECT \"name\", \"contentType\" FROM \"" + scope.kind->table() + "\" WHERE id = ?1");
    s.bind(1, id);
    s.step();
    // Thumbnails are served as PNG whatever the photo was, so "house.jpg" is sent as
    // "thumbnail-house.jpg.png".
    if (thumbnail)
        return Content { std::move(*bytes), "thumbnail-" + FileNames::clean(s.text(0)) + ".png",
            "image/png" };
    return Content { std::move(*bytes), s.text(0), s.text(1) };
}

std::optional<std::int64_t> FileStore::photoId(const ListScope &photos)
{
    Database &db = m_records.database();
    auto guard = db.lock();
    // The limit is ?1 and the tenant ?2 because the owner condition claims ?3 and ?4.
    auto s = db.prepare("SELECT id FROM \"" + photos.kind->table() + "\" WHERE tenant_id = ?2"
        + ownerCondition() + " ORDER BY id LIMIT ?1");
    s.bindAll(1, photos.tenantId, photos.ownerKind, photos.ownerId);
    return s.step() ? std::optional<std::int64_t>(s.integer(0)) : std::nullopt;
}

nlohmann::json FileStore::setPhoto(const ListScope &photos, const Upload &upload, const ListContext &context)
{
    return storePhoto(photos, photoId(photos), upload, nlohmann::json::object(), context);
}

nlohmann::json FileStore::addPhoto(const ListScope &photos, const Upload &upload,
    const nlohmann::json &fields, const ListContext &context, const ChangeAuthor *author)
{
    return storePhoto(photos, std::nullopt, upload, fields, context, author);
}

nlohmann::json FileStore::replacePhoto(
    const ListScope &photos, std::int64_t id, const Upload &upload, const ListContext &context)
{
    if (!keys(photos, id))
        throw HttpError::notFound("No such photo.");
    return storePhoto(photos, id, upload, nlohmann::json::object(), context);
}

nlohmann::json FileStore::storePhoto(const ListScope &photos, std::optional<std::int64_t> existing,
    const Upload &upload, const nlohmann::json &fields, const ListContext &context,
    const ChangeAuthor *author)
{
    // Making the thumbnail doubles as the check that the upload is a picture, and it comes before
    // anything is stored.
    const auto thumb = Thumbnailer::thumbnail(upload.bytes);
    if (!thumb)
        throw HttpError::badRequest("The photo must be a PNG, JPEG, GIF or BMP image.");
    const Keys fresh { putUntilRollback(upload.bytes), putUntilRollback(*thumb) };
    std::optional<Keys> old;
    std::int64_t id = 0;
    try {
        m_records.transaction([&] {
            nlohmann::json body = fields;
            // Merged over the client's fields, so these values win. The type is taken from the
            // bytes, not from what the client declared.
            body.update({ { "name", FileNames::clean(upload.name, "photo") },
                { "contentType", imageType(upload.bytes) }, { "size", upload.bytes.size() },
                { "uploadedAt", datetime::nowUtc() } });
            if (existing) {
                id = *existing;
                // Read inside the transaction and before setKeys() below, so these are the keys
                // being replaced.
                old = keys(photos, id);
                m_records.update(photos, id, body, context);
            } else {
                id = m_records.create(photos, body, context,
                    WriteOptions { author, {}, {}, { "name", "contentType", "size", "uploadedAt" } });
            }
            setKeys(photos, id, fresh);
        });
    } catch (...) {
        m_blobs.remove(fresh.blob);
        m_blobs.remove(fresh.thumb);
        throw;
    }
    // Empty for a new photo, which has no earlier bytes to free.
    if (old) {
        dropOnCommit(old->blob);
        dropOnCommit(old->thumb);
    }
    return *m_records.read(photos, id, context);
}

void FileStore::freeOwnedBy(const ListScope &owner, std::int64_t ownerId)
{
    Database &db = m_records.database();
    for (const std::string &child : owner.kind->children) {
        const RecordKind *kind = m_records.kinds().findOwned(*owner.kind, child);
        // Children without stored bytes have nothing to free.
        if (!kind->field("blobKey"))
            continue;
        const bool photo = kind->field("thumbKey") != nullptr;
        // The closing "?1 = ?1" is a condition that holds for the bound 1. It gives the first
        // parameter a use, so the other values keep the numbers the owner condition expects.
        auto s = db.prepare("SELECT \"blobKey\", " + std::string(photo ? "\"thumbKey\"" : "''") + " FROM \""
            + kind->table() + "\" WHERE tenant_id = ?2" + ownerCondition() + " AND ?1 = ?1");
        s.bindAll(1, owner.tenantId, owner.kind->path, ownerId);
        // Runs after the checks that may refuse the removal, inside its transaction.
        while (s.step()) {
            // Only noted for removal here; if the owner's removal is rolled back, its files stay.
            dropOnCommit(s.text(0));
            dropOnCommit(s.text(1));
        }
    }
}

void FileStore::dropOnCommit(const std::string &key)
{
    // The key is captured by value, because the callback runs after the caller's string may be
    // gone.
    m_records.afterCommit([this, key] { m_blobs.remove(key); });
}

std::string FileStore::putUntilRollback(const std::string &bytes)
{
    std::string key = m_blobs.put(bytes);
    // Covers a rollback that comes after add() or storePhoto() has returned, which their own catch
    // blocks cannot see, and replace(), which has none.
    m_records.afterRollback([this, key] { m_blobs.remove(key); });
    return key;
}

} // namespace localserver
