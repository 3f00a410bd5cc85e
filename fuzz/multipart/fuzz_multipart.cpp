// Multipart bodies as the service receives them: the input's first line is
// the boundary, the rest the body of a POST with that boundary. The request
// goes through the HTTP server's own reading (headers, multipart parts) into
// a handler that walks the parts the way the upload routes do.
#include <httplib.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// One request in memory; whatever the server answers is dropped.
class MemoryStream : public httplib::Stream
{
public:
    explicit MemoryStream(std::string_view request)
        : m_request(request)
    { }
    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    ssize_t read(char *ptr, std::size_t size) override
    {
        const std::size_t n = std::min(size, m_request.size() - m_at);
        std::copy_n(m_request.data() + m_at, n, ptr);
        m_at += n;
        return ssize_t(n);
    }
    ssize_t write(const char *, std::size_t size) override { return ssize_t(size); }
    void get_remote_ip_and_port(std::string &ip, int &port) const override
    {
        ip = "127.0.0.1";
        port = 50000;
    }
    void get_local_ip_and_port(std::string &ip, int &port) const override
    {
        ip = "127.0.0.1";
        port = 8080;
    }
    socket_t socket() const override { return INVALID_SOCKET; }

private:
    std::string_view m_request;
    std::size_t m_at = 0;
};

class RequestReader : public httplib::Server
{
public:
    RequestReader()
    {
        Post("/upload", [](const httplib::Request &req, httplib::Response &res) {
            std::size_t total = 0;
            if (req.is_multipart_form_data()) {
                for (const auto &[name, part] : req.files)
                    total += name.size() + part.name.size() + part.filename.size() + part.content_type.size()
                        + part.content.size();
                if (req.has_file("file"))
                    total += req.get_file_value("file").content.size();
            }
            res.set_content(std::to_string(total), "text/plain");
        });
    }
    void read(std::string_view request)
    {
        MemoryStream stream(request);
        bool closed = false;
        process_request(stream, true, closed, nullptr);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static RequestReader reader;
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    const std::size_t eol = input.find('\n');
    if (eol == std::string_view::npos)
        return 0;
    const std::string_view boundary = input.substr(0, eol);
    const std::string_view body = input.substr(eol + 1);
    std::string request = "POST /upload HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: multipart/form-data; boundary=";
    request.append(boundary);
    request.append("\r\nContent-Length: ").append(std::to_string(body.size())).append("\r\n\r\n");
    request.append(body);
    reader.read(request);
    return 0;
}
