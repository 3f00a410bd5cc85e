#include "records/kinds/Kinds.h"

namespace localserver {

// Files and photos of records whose kind has attachments. The bytes live in
// the server's blob store under a key the server makes; "name" is the
// client's file name, cleaned, and only ever used as a label. A record's own
// photo ("<path>/<id>/photo") is the first of its photos.
std::vector<RecordKind> attachmentKinds()
{
    std::vector<RecordKind> kinds;

    RecordKind files;
    files.path = "files";
    files.owned = true;
    files.fields = { indexed(required(text("name", "Name"))), text("contentType", "Type"),
        field("size", FieldType::Integer, "Size"), text("description", "Description"),
        field("uploadedBy", FieldType::Integer),
        indexed(field("uploadedAt", FieldType::DateTime, "Uploaded")), internal(text("blobKey")),
        indexed(field("documentTypeId", FieldType::Integer, "Document type")),
        field("issued", FieldType::Date, "Issued"), field("expiration", FieldType::Date, "Expires"),
        text("type", "File type"), withDefault(field("approved", FieldType::Bool, "Approved"), false) };
    files.aliases = { { "comments", "description" }, { "fileType", "type" } };
    // The files tab's form (approving with its right); the name, type, size,
    // uploader and time of an upload are the service's, set by the upload
    // that names them.
    declareWritable(files, { "description", "documentTypeId", "issued", "expiration", "type", "approved" });
    files.computed = { { "date", FieldType::DateTime, "{uploadedAt}", "Date" },
        { "creatorName", FieldType::Text, userNameOf("uploadedBy"), "Uploaded by" } };
    files.defaultSort = { "uploadedAt||DESC" };
    kinds.push_back(std::move(files));

    RecordKind photos;
    photos.path = "photos";
    photos.owned = true;
    photos.fields = { required(text("name")), text("contentType"), field("size", FieldType::Integer),
        field("uploadedAt", FieldType::DateTime), text("comments", "Comments"), internal(text("blobKey")),
        internal(text("thumbKey")) };
    // The photos tab's note; the rest is the upload's.
    declareWritable(photos, { "comments" });
    photos.computed
        = { { "format", FieldType::Text, "replace(lower({contentType}), 'image/', '')", "Format" } };
    kinds.push_back(std::move(photos));

    return kinds;
}

} // namespace localserver
