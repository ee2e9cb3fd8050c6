// Ticket XML files through the ticket store's public interface against pugixml on the same files.
//   bench-tickets FOLDER RUNS
#include "Pairs.h"

#include <settara/Sticket.h>
#include <settara/SticketTypes.h>

#include <pugixml.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// A ticket file of groups x keys string values, written by the ticket store itself.
std::string makeFile(const std::string& path, int groups, int keys) {
    std::filesystem::remove(path);
    TicketPtr t(CreateTicket(path.c_str()));
    char key[64];
    const std::string value(60, 'v');
    for (int g = 0; g < groups; ++g)
        for (int k = 0; k < keys; ++k) {
            if (groups > 1) std::snprintf(key, sizeof key, "Group%03d/Sub%02d/Key%04d", g, k % 10, k);
            else std::snprintf(key, sizeof key, "Level/Item%04d/Name", k);  // 8,000 sibling elements
            t->SetParameter(t->handle, key, STICKET_TYPE_STRING, value.c_str(), -1);
        }
    t->Operation(t->handle, STICKET_OP_SAVE, nullptr);
    return path;
}

// A file ticket reads its file at the first access.
void loadOurs(const std::string& path) {
    TicketPtr t(CreateTicket(path.c_str()));
    int32_t n = 0;
    t->GetParameter(t->handle, "Bench/Run", STICKET_TYPE_INT, &n, -1);
}

void loadTheirs(const std::string& path) {
    pugi::xml_document doc;
    doc.load_file(path.c_str());
}

// A loaded ticket saved again; one value changes so that there is something to save.
void saveOurs(STICKET_ACCESS* t) {
    static int n = 0;
    ++n;
    t->SetParameter(t->handle, "Bench/Run", STICKET_TYPE_INT, &n, -1);
    t->Operation(t->handle, STICKET_OP_SAVE, nullptr);
}

void flush(const std::string& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The ticket store replaces a file as a settings store must: a whole new file, flushed, renamed
// over the old one, its folder flushed. The reference does the same around pugixml's save.
void saveTheirs(const pugi::xml_document& doc, const std::string& path) {
    const std::string temp = path + ".tmp";
    doc.save_file(temp.c_str(), "\t", pugi::format_default, pugi::encoding_utf8);
    flush(temp, O_RDONLY);
    std::rename(temp.c_str(), path.c_str());
    flush(std::filesystem::path(path).parent_path().string(), O_RDONLY | O_DIRECTORY);
}

void pairFor(const std::string& what, const std::string& path, int runs) {
    bench::pair(what + " load", "pugixml parse", runs, [&] { loadOurs(path); }, [&] { loadTheirs(path); });
    TicketPtr t(CreateTicket(path.c_str()));
    pugi::xml_document doc;
    doc.load_file(path.c_str());
    const std::string theirs = path + ".pugi";
    bench::pair(what + " save", "pugixml save, replaced", runs, [&] { saveOurs(t.get()); },
                [&] { saveTheirs(doc, theirs); });
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench-tickets FOLDER RUNS\n");
        return 2;
    }
    const std::string folder = argv[1];
    const int runs = std::atoi(argv[2]);
    const std::string big = makeFile(folder + "/big.xml", 100, 1000);
    std::printf("ticket file of %.1f MB (100,000 values)\n", std::filesystem::file_size(big) / 1e6);
    pairFor("10 MB ticket file", big, runs);
    const std::string wide = makeFile(folder + "/wide.xml", 1, 8000);
    pairFor("8,000-sibling ticket file", wide, runs);
    return 0;
}
