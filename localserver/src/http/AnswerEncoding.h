#pragma once

namespace httplib {
struct Request;
}

namespace localserver {

// How answers are compressed. The HTTP library compresses every JSON answer
// for a client that accepts it, with brotli when "br" is accepted (Qt's
// client always does) at brotli's slowest quality: about 2 ms per kilobyte,
// 200 ms for the 120 KB of a thousand drivers. gzip at the library's level
// takes a few milliseconds for the same answer, so answers go as gzip.
class AnswerEncoding
{
public:
    // Leaves "br" out of the request's accepted encodings (called before
    // routing, so that the answer is compressed with gzip, or not at all).
    static void preferGzip(httplib::Request &req);
};

} // namespace localserver
