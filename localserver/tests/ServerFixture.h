#pragma once

#include "TestClient.h"

#include "app/Server.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace localserver::test {

// Starts a Server in this process on a free loopback port (in memory, demo
// data, test hooks, short keep-alive, small body limit) for each test, and a
// client that talks to it over HTTP.
class ServerTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // What the server of this test runs with; override to change.
    virtual ServerOptions options() const;

    TestClient &client() { return *m_client; }
    int port() const { return m_port; }

private:
    std::unique_ptr<Server> m_server;
    std::unique_ptr<TestClient> m_client;
    std::thread m_thread;
    int m_port = 0;
};

} // namespace localserver::test
