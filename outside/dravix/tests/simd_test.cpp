// dravix-simd started as a program with a seed folder, steered through its control port.
#include "SimClient.h"
#include "SimProgram.h"

#include <dravix/DravixInterface.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace dravix;


// Runs dravix-simd as a separate process and checks that its two ports act on the same server:
// tickets and faults set up through the control port must show in a client's session. The ready
// line comes first, since it tells the ports, and quitting comes last, before the folder is
// removed.
TEST(DravixSimProgram, RunsFromTheCommandLineWithASeedFolder) {
    // The process id keeps test runs at the same time out of each other's folders.
    const fs::path dir = fs::temp_directory_path() / ("dravix-simd-test-" + std::to_string(getpid()));
    fs::create_directories(dir / "seed");
    std::ofstream(dir / "seed" / "users.txt") << "admin secret 1 16\n";

    // Port 0 leaves the choice to the system, so the real numbers have to be read from the ready
    // line.
    Program p({besideThisProgram("dravix-simd"), "--port", "0", "--seed", (dir / "seed").string(), "--root", (dir / "root").string(),
               "--control-port", "0", "--status-delay-ms", "10"});
    const std::string ready = p.readLine();
    std::smatch m;
    ASSERT_TRUE(std::regex_search(ready, m, std::regex(R"(ready port=(\d+) control=(\d+))"))) << ready;
    const int port = std::stoi(m[1]);
    const Socket ctl = Socket::connectTo("127.0.0.1", std::stoi(m[2]), std::chrono::seconds(2));
    ASSERT_TRUE(ctl.valid());

    SimClient client(port);
    int level = 0;
    ASSERT_EQ(client.login("admin", "secret", DRAVIX_CLIENT_KIND_DRIVER, nullptr, &level), 0);
    EXPECT_EQ(level, DRAVIX_ACCESS_ADMIN);

    const std::string created = control(ctl, "create 5");
    ASSERT_TRUE(std::regex_match(created, m, std::regex(R"(OK (\d+))"))) << created;
    const int id = std::stoi(m[1]);
    // The value is the rest of the line, so "Big One" keeps its space.
    EXPECT_EQ(control(ctl, "set 5 " + std::to_string(id) + " Printer/Name string Big One"), "OK");
    EXPECT_EQ(control(ctl, "get 5 " + std::to_string(id) + " Printer/Name"), "OK string Big One");
    std::optional<Frame> push;
    // Skips changes to other ticket types.
    do push = client.waitPush(Op::Changed);
    while (push && WireReader(push->payload).i32() != 5);
    ASSERT_TRUE(push);
    EXPECT_EQ(control(ctl, "bogus"), "ERR unknown command bogus");
    EXPECT_EQ(control(ctl, "fail remote.system.isalive -9"), "OK");
    auto block = makeBlock(0, 0, 0, -1);
    EXPECT_EQ(client.command("remote.system.isalive", block), -9);
    EXPECT_NE(control(ctl, "records").find("login:********:0"), std::string::npos);

    EXPECT_EQ(control(ctl, "quit"), "OK");
    // The program must have ended before its seed and root folders are deleted.
    EXPECT_EQ(p.wait(), 0);
    std::error_code ec;
    fs::remove_all(dir, ec);
}
