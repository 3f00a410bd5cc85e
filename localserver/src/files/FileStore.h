#pragma once

#include "records/RecordStore.h"

#include <optional>
#include <string>

namespace localserver {

class BlobStore;

// The files and photos of records: their records (kinds "files" and
// "photos", owned by the record) and their bytes in the blob store. A photo
// has a thumbnail beside it; a record keeps at most one photo.
class FileStore
{
public:
    struct Upload
    {
        std::string name; // as the client sent it; cleaned here
        std::string contentType;
        std::string bytes;
    };
    struct Content
    {
        std::string bytes;
        std::string name;
        std::string contentType;
    };

    FileStore(RecordStore &records, BlobStore &blobs);

    // A new file record of the owner (scope of kind "files"); the record.
    // A user's upload (`author`) has its fields checked as any user's write
    // (text caps, ids of the company).
    nlohmann::json add(const ListScope &files, const Upload &upload, const nlohmann::json &fields,
        std::int64_t userId, const ListContext &context, const ChangeAuthor *author = nullptr);
    // The file's new content, uploaded by `userId` now. A user's
    // (`author`) passes the rules of the file's kind as his write, and so
    // does his removal of one (the locks of the record it is kept under).
    nlohmann::json replace(const ListScope &files, std::int64_t id, const Upload &upload, std::int64_t userId,
        const ListContext &context, const ChangeAuthor *author = nullptr);
    void remove(const ListScope &scope, std::int64_t id, const ChangeAuthor *author = nullptr);
    std::optional<Content> content(const ListScope &scope, std::int64_t id, bool thumbnail = false);

    // The owner's photo (scope of kind "photos"), the first of its photos:
    // replaced by a new upload.
    nlohmann::json setPhoto(const ListScope &photos, const Upload &upload, const ListContext &context);
    std::optional<std::int64_t> photoId(const ListScope &photos);
    // One more photo of the owner, with its fields ("comments"), checked as
    // add() checks them.
    nlohmann::json addPhoto(const ListScope &photos, const Upload &upload, const nlohmann::json &fields,
        const ListContext &context, const ChangeAuthor *author = nullptr);
    // New bytes (and thumbnail) for one of the owner's photos.
    nlohmann::json replacePhoto(
        const ListScope &photos, std::int64_t id, const Upload &upload, const ListContext &context);

private:
    struct Keys
    {
        std::string blob;
        std::string thumb;
    };
    std::optional<Keys> keys(const ListScope &scope, std::int64_t id);
    void setKeys(const ListScope &scope, std::int64_t id, const Keys &keys);
    void freeOwnedBy(const ListScope &owner, std::int64_t ownerId);
    // The bytes of a record that goes (or is replaced) go once its
    // transaction commits: a rollback brings the record back with them.
    void dropOnCommit(const std::string &key);
    // The bytes a write just stored go if its transaction rolls back.
    std::string putUntilRollback(const std::string &bytes);
    // Creates (no id) or updates the photo record and its bytes.
    nlohmann::json storePhoto(const ListScope &photos, std::optional<std::int64_t> id, const Upload &upload,
        const nlohmann::json &fields, const ListContext &context, const ChangeAuthor *author = nullptr);

    RecordStore &m_records;
    BlobStore &m_blobs;
};

} // namespace localserver
