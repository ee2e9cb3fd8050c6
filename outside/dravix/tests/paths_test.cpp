/*
 * Checks that resolve turns remote names into paths below the root or refuses them, while expand
 * only substitutes known macros.
 */
#include "../protocol/RemotePaths.h"

#include <gtest/gtest.h>

using dravix::RemotePaths;

TEST(DravixRemotePaths, EveryPathStaysUnderTheRoot) {
    const RemotePaths paths("/srv/root", {{"JOB", "/srv/root/Job"}, {"BACKUP", "/srv/root/Backup"}});
    const struct {
        std::string remote;
        // An empty optional means refusal. "/srv/rootx/a" is refused although its text begins with
        // the root, so a bare prefix comparison would not do.
        std::optional<std::string> expected;
    } cases[] = {
        {"$(JOB)/a.ps", "/srv/root/Job/a.ps"},
        {"$(JOB)\\sub\\a.ps", "/srv/root/Job/sub/a.ps"},
        {"$(BACKUP)/./b.zip", "/srv/root/Backup/b.zip"},
        {"plain/c.txt", "/srv/root/plain/c.txt"},
        {"/srv/root/Job/d.ps", "/srv/root/Job/d.ps"},
        {"$(JOB)/../etc/passwd", std::nullopt},
        {"..", std::nullopt},
        {"a/../../b", std::nullopt},
        {"/etc/passwd", std::nullopt},
        {"/srv/rootx/a", std::nullopt},
        {"$(NOPE)/a", std::nullopt},
        {"$(JOB)a", std::nullopt},
        {"$(JOB)", std::nullopt},
        {"", std::nullopt},
        {std::string("a\0b", 3), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(paths.resolve(c.remote), c.expected) << c.remote;
    EXPECT_EQ(paths.expand("$(JOB)/a.ps"), "/srv/root/Job/a.ps");
    // Unlike resolve, expand hands back an unknown macro unchanged and puts no root before a plain
    // name.
    EXPECT_EQ(paths.expand("$(NOPE)/a.ps"), "$(NOPE)/a.ps");
    EXPECT_EQ(paths.expand("plain"), "plain");
}
