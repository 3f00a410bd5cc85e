#pragma once

#include <stdexcept>
#include <string>

namespace localserver {

// Thrown by a route handler to answer with a status and {"message": ...};
// the Api wrapper turns it into the reply. It never leaves the HTTP layer.
class HttpError : public std::runtime_error
{
public:
    HttpError(int status, std::string message)
        : std::runtime_error(std::move(message))
        , m_status(status)
    { }
    int status() const { return m_status; }
    // Seconds the caller should wait before asking again ("Retry-After"; 0: none).
    long long retryAfter() const { return m_retryAfter; }
    void setRetryAfter(long long seconds) { m_retryAfter = seconds; }

    static HttpError badRequest(std::string message) { return { 400, std::move(message) }; }
    static HttpError unauthorized(std::string message) { return { 401, std::move(message) }; }
    static HttpError forbidden(std::string message) { return { 403, std::move(message) }; }
    static HttpError notFound(std::string message) { return { 404, std::move(message) }; }

private:
    int m_status;
    long long m_retryAfter = 0;
};

} // namespace localserver
