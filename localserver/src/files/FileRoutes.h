#pragma once

#include "records/RecordRoutes.h"

namespace localserver {

class EventBus;
class FileStore;

// The file and photo paths of records whose kind has attachments:
//   POST   <path>/<id>/files              multipart: one file record per file part (201, the records)
//   GET    <path>/<id>/files/<f>/file     the bytes (HEAD: type and length only)
//   PUT    <path>/<id>/files/<f>          multipart: new bytes for the file
//   DELETE <path>/<id>/files/<f>
//   GET    <path>/<id>/photo | photoThumb  the photo, its thumbnail (PNG)
//   POST|PUT <path>/<id>/photo            multipart: the new photo; DELETE <path>/<id>/photo
//   POST   <path>/<id>/photos            multipart: one more photo, form field "comments"
//   GET    <path>/<id>/photos/<p>/photo | photoThumb
//   PUT    <path>/<id>/photos/<p>        multipart: new bytes; DELETE <path>/<id>/photos/<p>
// plus every list path of "<path>/<id>/files" and "<path>/<id>/photos". Form
// fields of a file ("comments", "expiration", "approved", ...) are typed by
// the files kind. A stored or removed file is announced with event 1140
// ({"url": "/api/app/<path>/<id>/files/<f>"}), the record's photo with 1141
// ({"url": "/api/app/<path>/<id>"}), a replaced photo of the list with 1141
// ({"url": "/api/app/<path>/<id>/photos/<p>", "id": <p>}). Downloads name
// the file in Content-Disposition also as UTF-8 (filename*).
class FileRoutes
{
public:
    static constexpr int fileReadyEvent = 1140;
    static constexpr int photoReadyEvent = 1141;

    FileRoutes(FileStore &files, RecordStore &records, CompanyContext &companies, EventBus &events)
        : m_files(files)
        , m_records(records)
        , m_companies(companies)
        , m_events(events)
    { }

    RecordRoutes::Extension extension();
    // The shapes extension() answers, with their rights.
    std::vector<RecordShape> shapes();

private:
    bool files(const Session &session, const RecordTarget &target, const httplib::Request &req,
        httplib::Response &res);
    bool photos(const RecordTarget &target, const httplib::Request &req, httplib::Response &res);
    bool photo(const Session &session, const RecordTarget &target, const httplib::Request &req,
        httplib::Response &res);

    FileStore &m_files;
    RecordStore &m_records;
    CompanyContext &m_companies;
    EventBus &m_events;
};

} // namespace localserver
