/*
 * Checks the TCP client against small servers on the loopback interface. Most tests start a server
 * with one kind of behaviour, let ReadAll connect and read until the server closes, and compare
 * the status and reply. The refused, full-queue and IPv6 cases set up their own ports or
 * listeners. Tests of a stop share a StopSignal between the client and a second thread, which they
 * join before looking at the result.
 */
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/TcpClient.h"
#include "tests/support/LoopbackServer.h"

namespace {

using namespace std::chrono_literals;
using Mode = testing_support::LoopbackServer::Mode;

net::HostPort Local(uint16_t port) {
  return {"127.0.0.1", port};
}

// Two time limits short enough for the timeout cases to end quickly, and a cap of 4096 bytes on
// the reply.
net::ExchangeLimits Short() {
  return {300ms, 300ms, 4096};
}

TEST(TcpClientTest, ReadsTheWholeReplyUntilTheServerCloses) {
  testing_support::LoopbackServer server(Mode::Reply,
                                         "60000 25-03-07 14:05:09 00 0 0 0.0 UTC(NIST) *\n");
  ASSERT_TRUE(server.ok());
  net::ExchangeResult r = net::TcpClient().ReadAll(Local(server.port()), Short(), nullptr);
  EXPECT_EQ(r.status, net::NetStatus::Ok);
  EXPECT_EQ(r.reply, "60000 25-03-07 14:05:09 00 0 0 0.0 UTC(NIST) *\n");
}

TEST(TcpClientTest, AnEmptyReplyIsOkAndEmpty) {
  testing_support::LoopbackServer server(Mode::Empty);
  ASSERT_TRUE(server.ok());
  net::ExchangeResult r = net::TcpClient().ReadAll(Local(server.port()), Short(), nullptr);
  EXPECT_EQ(r.status, net::NetStatus::Ok);
  EXPECT_EQ(r.reply, "");
}

TEST(TcpClientTest, FailuresEndWithTheirStatus) {
  testing_support::LoopbackServer silent(Mode::Silent);
  // Bytes keep arriving here, yet the read has to time out: the limit covers the whole reply and
  // does not start again with each byte.
  testing_support::LoopbackServer drip(Mode::Drip, "abc", 20ms);
  // 5000 bytes are more than the cap of 4096.
  testing_support::LoopbackServer flood(Mode::Reply, std::string(5000, 'x'));
  ASSERT_TRUE(silent.ok() && drip.ok() && flood.ok());
  struct Case {
    const char* name;
    uint16_t port;
    net::NetStatus expected;
  } cases[] = {
      {"accepts and never answers", silent.port(), net::NetStatus::Timeout},
      {"keeps dripping bytes past the read deadline", drip.port(), net::NetStatus::Timeout},
      {"sends more than the cap", flood.port(), net::NetStatus::TooLarge},
      {"nothing listens", testing_support::RefusedPort(), net::NetStatus::Refused},
  };
  for (const auto& c : cases) {
    net::ExchangeResult r = net::TcpClient().ReadAll(Local(c.port), Short(), nullptr);
    EXPECT_EQ(r.status, c.expected) << c.name << ": " << net::ToText(r.status);
    // A failed exchange hands over nothing, not even the bytes that came in before the timeout or
    // the cap.
    EXPECT_EQ(r.reply, "") << c.name;
  }
}

TEST(TcpClientTest, ARefusedFirstAddressFallsBackToTheNext) {
  // "localhost" resolves to 127.0.0.1 and then ::1; the server listens on ::1 only.
  auto v6 = net::TcpListener::Listen("::1", 0);
  if (!v6) GTEST_SKIP() << "no IPv6 loopback";
  uint16_t port = v6->port();
  std::thread serve([&] {
    net::Socket c = v6->Accept(net::Deadline::After(5s), nullptr);
    if (c.valid()) c.SendAll("six", net::Deadline::After(5s), nullptr);
  });
  net::ExchangeResult r = net::TcpClient().ReadAll({"localhost", port}, Short(), nullptr);
  // Joined before any check that may leave the test, because destroying a thread that is still
  // joinable ends the program. The server's own 5 s deadlines make sure that the join returns.
  serve.join();
  // Another test's server may hold the same port number on 127.0.0.1; then that one answers.
  if (r.status == net::NetStatus::Ok && r.reply != "six") GTEST_SKIP() << "port shared";
  EXPECT_EQ(r.status, net::NetStatus::Ok);
  EXPECT_EQ(r.reply, "six");
}

TEST(TcpClientTest, ConnectGivesUpAtItsDeadlineWhenTheServerTakesNoOneIn) {
  // A listener with a full accept queue drops further connection requests unanswered.
  int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(fd, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  ASSERT_EQ(listen(fd, 0), 0);
  socklen_t length = sizeof a;
  // The port was bound as 0, so the system chose one; this reads it back.
  getsockname(fd, reinterpret_cast<sockaddr*>(&a), &length);
  uint16_t port = ntohs(a.sin_port);
  // Keeps the accepted sockets open, so that each goes on holding its place in the queue.
  std::vector<net::Socket> fillers;
  net::NetStatus last = net::NetStatus::Ok;
  // How many connections fit into a queue of length 0 is up to the kernel, so the loop tries up to
  // 8 and ends at the first that fails.
  for (int i = 0; i < 8 && last == net::NetStatus::Ok; ++i) {
    net::Socket s;
    last = net::TcpClient().Connect(Local(port), net::Deadline::After(200ms), nullptr, s);
    fillers.push_back(std::move(s));
  }
  // Closed only after the loop: without a listener the connections would be refused at once
  // instead of timing out.
  close(fd);
  EXPECT_EQ(last, net::NetStatus::Timeout);
}

TEST(TcpClientTest, AStopEndsAWaitingReadAtOnce) {
  testing_support::LoopbackServer silent(Mode::Silent);
  ASSERT_TRUE(silent.ok());
  net::StopSignal stop;
  // With limits of a minute, a quick end can come from the stop alone.
  net::ExchangeLimits patient{60s, 60s, 4096};
  std::thread stopper([&] {
    while (silent.connections() == 0) std::this_thread::sleep_for(1ms);
    stop.Set();
  });
  net::ExchangeResult r = net::TcpClient().ReadAll(Local(silent.port()), patient, &stop);
  stopper.join();
  EXPECT_EQ(r.status, net::NetStatus::Stopped);
}

TEST(TcpClientTest, AStopSetBeforehandConnectsToNothing) {
  testing_support::LoopbackServer server(Mode::Reply, "hello");
  ASSERT_TRUE(server.ok());
  net::StopSignal stop;
  stop.Set();
  net::ExchangeResult r = net::TcpClient().ReadAll(Local(server.port()), Short(), &stop);
  EXPECT_EQ(r.status, net::NetStatus::Stopped);
}

TEST(StopSignalTest, WaitForReturnsAtOnceOnceSetAndTimesOutOtherwise) {
  net::StopSignal stop;
  EXPECT_FALSE(stop.WaitFor(10ms));
  std::thread setter([&] { stop.Set(); });
  // The setter may run before or during this wait; both must give true.
  EXPECT_TRUE(stop.WaitFor(60s));
  setter.join();
  EXPECT_TRUE(stop.IsSet());
  EXPECT_TRUE(stop.WaitFor(60s)) << "stays set";
}

}  // namespace
