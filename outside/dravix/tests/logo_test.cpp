// Footer logos on the simulated server: a JPEG or TIFF put into the logo folder becomes a listed
// system job that is processed into a preview, and deleting the job takes all of it away.
#include "TempDir.h"
#include "SimClient.h"

#include <dravix/SimServer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace dravix {
namespace {

// Runs a seeded server over a temporary folder with one logged-in administrator client, so each
// test starts from its own state. A failed setup step is recorded by EXPECT and does not stop
// construction.
class LogoServer {
public:
    LogoServer() : server(options(root.path())) {
        std::string why;
        EXPECT_TRUE(server.loadSeed(DRAVIX_MODEL_SEED, &why)) << why;
        EXPECT_TRUE(server.start());
        client = std::make_unique<SimClient>(server.port());
        EXPECT_EQ(client->login("admin", "admin-pw", DRAVIX_CLIENT_KIND_DRIVER), 0);
    }
    static SimServer::Options options(const std::string& root) {
        SimServer::Options o;
        o.root = root;
        return o;
    }
    // Returns the code in the server's reply, or -1 when no reply came. The path must be written
    // before the data.
    int put(const std::string& remote, const std::string& data) {
        WireWriter w;
        w.bytes(remote);
        w.bytes(data);
        const auto reply = client->request(Op::PutFile, w.take());
        if (!reply) return -1;
        WireReader r(*reply);
        return r.i32();
    }
    // A missing or absent key gives an empty list. Numbers are cut to int before printing, so 7.0
    // becomes "7" and std::stoi can read ids back.
    std::vector<std::string> list(const std::string& key) {
        std::vector<std::string> out;
        const auto kv = server.key(0, 1, key);
        if (!kv || !kv->present) return out;
        for (const auto& e : kv->elements)
            out.push_back(e.kind == TicketValue::Kind::String ? e.bytes : std::to_string(int(e.asDouble())));
        return out;
    }
    int status(int job) {
        const auto kv = server.key(3, job, "Job/Display/Status");
        return kv && !kv->elements.empty() ? int(kv->elements.front().asDouble()) : -1;
    }
    // The base name comes without its extension, since the preview of a TIFF also ends in .jpg:
    // Seal.tif gives Logos/Seal.jpg.
    std::string preview(const std::string& base) { return *server.localPath("$(PREVIEW)/Logos/" + base + ".jpg"); }
    // Polls up to 400 times, 5 ms apart, so about two seconds at least before giving up. The
    // condition is evaluated again for the result, so it must be repeatable.
    bool waitFor(const std::function<bool()>& done) {
        for (int i = 0; i < 400 && !done(); ++i) std::this_thread::sleep_for(5ms);
        return done();
    }

    // Declared before the server, which takes its path during construction and is destroyed before
    // the folder.
    TempDir root{"dravix-logos"};
    SimServer server;
    std::unique_ptr<SimClient> client;
};

TEST(SimLogos, AJpegPutIntoTheLogoFolderIsListedProcessedAndPreviewed) {
    LogoServer s;
    SimScript hold;
    hold.hold = true;
    // Scripted before the upload; otherwise processing could finish before the held state is
    // checked.
    s.server.scriptCommand("logo.process", hold);
    ASSERT_EQ(s.put("$(LOGO)/Brand.JPG", "jpeg bytes"), 0);

    const auto ids = s.list("System/Logo/TicketID");
    ASSERT_EQ(ids.size(), 1u);
    const int job = std::stoi(ids[0]);
    EXPECT_EQ(s.list("System/Logo/Name"), (std::vector<std::string>{"Brand.JPG"}));
    EXPECT_EQ(s.server.key(3, job, "Input/Filename")->elements.front().bytes, "$(LOGO)/Brand.JPG");
    EXPECT_EQ(s.server.key(3, job, "Job/Identification/UserID")->elements.front().asDouble(), 16777215);
    // Held in processing: no preview yet.
    EXPECT_EQ(s.server.waitHeld("logo.process", 1, 2s), 1u);
    EXPECT_EQ(s.status(job), 192);
    EXPECT_FALSE(fs::exists(s.preview("Brand")));

    EXPECT_TRUE(s.server.release("logo.process"));
    // The preview is read only after status 193, so it must be complete by then.
    EXPECT_TRUE(s.waitFor([&] { return s.status(job) == 193; }));
    std::ifstream in(s.preview("Brand"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "jpeg bytes");
}

TEST(SimLogos, OtherFilesStayPlainFiles) {
    LogoServer s;
    // In turn: another extension, a subfolder, another folder, and a name that is "tif" without a
    // dot.
    for (const char* remote : {"$(LOGO)/Brand.png", "$(LOGO)/sub/Brand.jpg", "$(JOB)/Brand.jpg", "$(LOGO)/tif"}) {
        s.put(remote, "bytes");
        EXPECT_TRUE(s.list("System/Logo/TicketID").empty()) << remote;
    }
}

TEST(SimLogos, DeletingTheLogoJobDropsItFromTheListsWithItsFileAndPreview) {
    LogoServer s;
    ASSERT_EQ(s.put("$(LOGO)/Seal.tif", "tiff bytes"), 0);
    ASSERT_EQ(s.put("$(LOGO)/Brand.jpg", "jpeg bytes"), 0);
    // Seal was put first, so its id is expected at index 0.
    const int seal = std::stoi(s.list("System/Logo/TicketID").at(0));
    // Without this wait, the later check for a missing preview could pass because none had been
    // made yet.
    ASSERT_TRUE(s.waitFor([&] { return fs::exists(s.preview("Seal")); }));

    auto block = makeBlock(seal, 3, 0, 0);
    EXPECT_EQ(s.client->command("remote.job.delete", block), 0);
    EXPECT_FALSE(s.server.hasTicket(3, seal));
    EXPECT_EQ(s.list("System/Logo/Name"), (std::vector<std::string>{"Brand.jpg"}));
    EXPECT_EQ(s.list("System/Logo/TicketID").size(), 1u);
    EXPECT_FALSE(fs::exists(*s.server.localPath("$(LOGO)/Seal.tif")));
    EXPECT_FALSE(fs::exists(s.preview("Seal")));
    // The other logo must survive, so deletion may not empty the whole folder.
    EXPECT_TRUE(fs::exists(*s.server.localPath("$(LOGO)/Brand.jpg")));
}

}  // namespace
}  // namespace dravix
