#include "ServerFixture.h"

namespace localserver::test {

ServerOptions ServerTest::options() const
{
    ServerOptions o;
    o.port = 0;
    o.memory = true;
    o.demo = true;
    o.testHooks = true;
    o.keepAlive = std::chrono::milliseconds(100);
    o.threads = 16;
    o.maxBodyBytes = 64 * 1024;
    return o;
}

void ServerTest::SetUp()
{
    m_server = std::make_unique<Server>(options());
    m_port = m_server->bind();
    m_thread = std::thread([this] { m_server->run(); });
    m_client = std::make_unique<TestClient>(m_port);
    // The socket listens from bind() on, so this first exchange also waits
    // for the accept loop.
    ASSERT_NE(m_client->get("/").status, 0);
    if (options().testHooks)
        m_client->send("DELETE", "/test/requests");
}

void ServerTest::TearDown()
{
    m_server->stop();
    if (m_thread.joinable())
        m_thread.join();
    m_server.reset();
}

} // namespace localserver::test
