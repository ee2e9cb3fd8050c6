// Colour resources on the simulated server: a file put into the folder of its kind is listed
// once in the system ticket's list of that kind; other files stay unlisted.
#include "TempDir.h"
#include "SimClient.h"

#include <dravix/SimServer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace dravix {
namespace {

// Starts a seeded server on a temporary root, puts files on it as a client would, and compares the
// resource lists in ticket 0/1 with the files sent. Uploads go over the wire through put(), while
// list() and count() read the keys straight from the server object, so no second request comes
// between an upload and its check. The seed loads before the server starts, and the client can
// only be built once the port is known. One test expects exactly one entry per file, the other
// expects the lists unchanged.
class ResourceServer {
public:
    ResourceServer() : server(options(root.path())) {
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
    // Gives the code at the head of the reply, or -1 when no reply came, so a lost connection
    // can't pass for the 0 of an accepted file.
    int put(const std::string& remote, const std::string& data) {
        WireWriter w;
        w.bytes(remote);
        w.bytes(data);
        const auto reply = client->request(Op::PutFile, w.take());
        if (!reply) return -1;
        WireReader r(*reply);
        return r.i32();
    }
    // A key that is missing or marked absent gives an empty list, so count() gives 0 for it rather
    // than failing.
    std::vector<std::string> list(const std::string& key) {
        std::vector<std::string> out;
        const auto kv = server.key(0, 1, key);
        if (!kv || !kv->present) return out;
        for (const auto& e : kv->elements) out.push_back(e.bytes);
        return out;
    }
    size_t count(const std::string& key, const std::string& entry) {
        const auto entries = list(key);
        return size_t(std::count(entries.begin(), entries.end(), entry));
    }
    // Builds a bare ICC header: 128 zero bytes with the colour space at offset 16 and the "acsp"
    // signature at 36. The space must be four characters, padded as in "RGB "; a three-letter one
    // would shrink the header to 127 bytes.
    static std::string profile(const char* space) {
        std::string header(128, '\0');
        header.replace(16, 4, space);
        header.replace(36, 4, "acsp");
        return header;
    }

    // The folder is declared before the server because the server's options need its path;
    // destruction runs backwards, so the folder outlives server and client.
    TempDir root{"dravix-resources-"};
    SimServer server;
    std::unique_ptr<SimClient> client;
};

TEST(ResourceListing, AFilePutIntoItsFolderIsListedOnceInTheListOfItsKind) {
    ResourceServer s;
    const std::string refProfiles = *s.server.localPath("$(REFPROFILES)/_");
    // Dropping the "_" leaves the real folder with its slash. The file is then sent by its full
    // path, yet must be listed in the $(REFPROFILES) form.
    const std::string inFull = refProfiles.substr(0, refProfiles.size() - 1) + "Full.icm";
    const struct {
        std::string remote;
        std::string data;
        const char* list;
        const char* entry;
    } cases[] = {
        {"$(REFPROFILES)/Press.icc", ResourceServer::profile("CMYK"), "System/ReferenceProfile/CMYK", "$(REFPROFILES)/Press.icc"},
        {"$(REFPROFILES)/Screen.ICC", ResourceServer::profile("RGB "), "System/ReferenceProfile/RGB", "$(REFPROFILES)/Screen.ICC"},
        {"$(REFPROFILES)/Grey.icc", ResourceServer::profile("GRAY"), "System/ReferenceProfile/GRAY", "$(REFPROFILES)/Grey.icc"},
        {inFull, ResourceServer::profile("Lab "), "System/ReferenceProfile/LAB", "$(REFPROFILES)/Full.icm"},
        {"$(SPOTCOLORTABLE)/House.bct", "bct", "System/SpotcolorTable", "$(SPOTCOLORTABLE)/House.bct"},
        {"$(SPOTCOLORTABLE)/House.cxf", "cxf", "System/SpotcolorTable", "$(SPOTCOLORTABLE)/House.cxf"},
        {"$(LIN_LAB)/Satin.3cc", "3cc", "System/Linearisation/LAB", "$(LIN_LAB)/Satin.3cc"},
        {"$(LIN_VISUAL)/Satin.vcc", "vcc", "System/Linearisation/Visual", "$(LIN_VISUAL)/Satin.vcc"},
        {"$(LIN_VISUAL)/Satin.vpc", "vpc", "System/Linearisation/Plate", "$(LIN_VISUAL)/Satin.vpc"},
        {"$(SPT)/Fine.spt", "spt", "System/Screening", "$(SPT)/Fine.spt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remote);
        ASSERT_EQ(s.put(c.remote, c.data), 0);
        EXPECT_EQ(s.count(c.list, c.entry), 1u);
        // A second put of the same file keeps the one entry.
        ASSERT_EQ(s.put(c.remote, c.data), 0);
        EXPECT_EQ(s.count(c.list, c.entry), 1u);
    }
    // The seeded entries stay.
    EXPECT_EQ(s.count("System/ReferenceProfile/CMYK", "$(REFPROFILES)/ISOcoated_v2.icc"), 1u);
}

TEST(ResourceListing, OtherFilesStayUnlisted) {
    ResourceServer s;
    const std::vector<std::string> lists = {
        "System/ReferenceProfile/CMYK", "System/ReferenceProfile/RGB", "System/ReferenceProfile/GRAY",
        "System/ReferenceProfile/LAB",  "System/SpotcolorTable",       "System/Linearisation/LAB",
        "System/Linearisation/Visual",  "System/Linearisation/Plate",  "System/Screening"};
    std::vector<std::vector<std::string>> listed;
    // The seed already fills some lists, so they are copied before the uploads and compared
    // afterwards.
    for (const auto& l : lists) listed.push_back(s.list(l));
    const struct {
        const char* remote;
        std::string data;
    } cases[] = {
        {"$(REFPROFILES)/Odd.icc", ResourceServer::profile("XYZ ")},  // no listed colour space
        {"$(REFPROFILES)/Short.icc", "too short"},
        {"$(SPOTCOLORTABLE)/Notes.txt", "text"},
        {"$(SPT)/Wrong.3cc", "3cc in the screening folder"},
        {"$(PAPERPROFILES)/Media.icc", ResourceServer::profile("CMYK")},
        {"$(REFPROFILES)/sub/Deep.icc", ResourceServer::profile("CMYK")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remote);
        // The upload itself still succeeds; only the listing is withheld.
        EXPECT_EQ(s.put(c.remote, c.data), 0);
    }
    // Whole lists are compared, so a lost or reordered entry fails as well as an added one.
    for (size_t i = 0; i < lists.size(); ++i) EXPECT_EQ(s.list(lists[i]), listed[i]) << lists[i];
}

}  // namespace
}  // namespace dravix
