/*
 * Checks reading and rewriting INI text, the system folders below the test root, and the table of
 * login sessions. The INI editing calls take text and return text, while reading takes a file
 * name. The session tests first use a root with no stored sessions, then write two and look them
 * up by id, console and user token.
 */
#include "machine_root.h"
#include "platform/errors.h"
#include "platform/folders.h"
#include "platform/ini.h"
#include "platform/machine.h"
#include "platform/session.h"

namespace {

class Ini : public MachineRootTest {};

TEST_F(Ini, ReadsTheFirstValueOfTheSectionWithoutRegardToCase) {
  // The same key stands in another section before the wanted one and twice inside it, so the
  // expected 3 shows that the section counts and that the first match wins. Blanks around the key
  // and value are dropped.
  writeFile(path("Config.ini"),
            "; comment\r\n[Other]\r\nLogLevel=1\r\n[VeltropeInstaller]\r\n  loglevel =  3  \r\nLogLevel=9\r\n"
            "Quoted=\"a b\"\r\nLong=" + std::string(150, 'z') + "\r\n");
  const std::string file = path("Config.ini");
  EXPECT_EQ(plat::readIniString(file, "veltropeinstaller", "LOGLEVEL", ""), "3");
  EXPECT_EQ(plat::readIniString(file, "VeltropeInstaller", "Quoted", ""), "a b");
  // A value of 150 characters is cut to 99.
  EXPECT_EQ(plat::readIniString(file, "VeltropeInstaller", "Long", "").size(), 99u);
  EXPECT_EQ(plat::readIniString(file, "VeltropeHelper", "LogLevel", "dflt"), "dflt");
  EXPECT_EQ(plat::readIniString(file, "VeltropeInstaller", "Missing", ""), "");
  EXPECT_EQ(plat::readIniString(path("none.ini"), "a", "b", "x"), "x");
}

TEST_F(Ini, ValuesAreSetAndMergedKeepingTheOtherLines) {
  const std::string medium = "[VeltropeHelper]\r\nLogLevel=5\r\n; a comment\r\n[Login]\r\nDefaultLoginPassword=factory\r\n";
  const std::string installed =
      "[Login]\r\nPasswordPublicKeyFile=Keys/pub.pem\r\nDefaultLoginPassword=changed\r\n[Discovery]\r\nHosts=10.0.0.9\r\n";
  // The first text wins: its password line stays as it is. Only the key it lacks is added at the
  // end of [Login], and the section it lacks goes after everything else.
  EXPECT_EQ(plat::addMissingIniValues(medium, installed),
            "[VeltropeHelper]\r\nLogLevel=5\r\n; a comment\r\n[Login]\r\nDefaultLoginPassword=factory\r\n"
            "PasswordPublicKeyFile=Keys/pub.pem\r\n[Discovery]\r\nHosts=10.0.0.9\r\n");
  // The match ignores case; the section line keeps its spelling while the key line is written anew
  // as K=2.
  EXPECT_EQ(plat::setIniValue("[a]\r\nk=1\r\n[b]\r\n", "A", "K", "2"), "[a]\r\nK=2\r\n[b]\r\n");
  // The last line has no line end, so one is added first; otherwise the new key would run on from
  // x=1.
  EXPECT_EQ(plat::setIniValue("[a]\nx=1", "a", "k", "2"), "[a]\nx=1\r\nk=2\r\n");
  EXPECT_EQ(plat::setIniValue("", "a", "k", "2"), "[a]\r\nk=2\r\n");
}

TEST_F(Ini, FoldersLieBelowTheRoot) {
  EXPECT_EQ(plat::commonAppData(), path("ProgramData"));
  EXPECT_EQ(plat::programFiles(), path("Program Files"));
  EXPECT_EQ(plat::windowsFolder(), path("Windows"));
  EXPECT_EQ(plat::driveRoot(), path("drive_c"));
  EXPECT_TRUE(std::filesystem::is_directory(plat::userAppData(true)));
}

class Sessions : public MachineRootTest {};

TEST_F(Sessions, WithoutAStoreTheConsoleSessionIsActive) {
  const auto sessions = plat::enumerateSessions();
  ASSERT_EQ(sessions.size(), 1u);
  EXPECT_EQ(sessions[0].state, plat::SessionState::Active);
  EXPECT_EQ(plat::activeConsoleSessionId(), sessions[0].id);
  EXPECT_EQ(plat::ownSessionId(), sessions[0].id);
}

TEST_F(Sessions, TokensNeedTheSystemsRightsAndCarryTheSessionsEnvironment) {
  // The last argument makes session 0 the console session, although session 3 is the active one.
  plat::writeSessions({{0, plat::SessionState::Disconnected, "", {}},
                       {3, plat::SessionState::Active, "anna", {"HOME=/home/anna", "USER=anna"}}},
                      0);
  EXPECT_EQ(plat::activeConsoleSessionId(), 0u);
  EXPECT_EQ(plat::enumerateSessions().size(), 2u);
  ::setenv("VELTROPE_SESSION_ID", "3", 1);
  EXPECT_EQ(plat::ownSessionId(), 3u);
  ::unsetenv("VELTROPE_SESSION_ID");
  // Only root may get a user's token, so each kind of run checks its own half.
  if (::geteuid() == 0) {
    // Session 0 has no user and so no token.
    EXPECT_FALSE(plat::queryUserToken(0));
    EXPECT_EQ(plat::lastError(), plat::kNoToken);
    auto token = plat::queryUserToken(3);
    ASSERT_TRUE(token);
    auto primary = plat::duplicatePrimaryToken(*token);
    const auto env = plat::environmentBlock(*primary);
    ASSERT_TRUE(env);
    // The session id and the root variable are not among the stored entries; they are added so
    // that a program started for the session finds both.
    EXPECT_NE(std::find(env->begin(), env->end(), "VELTROPE_SESSION_ID=3"), env->end());
    EXPECT_NE(std::find(env->begin(), env->end(), "HOME=/home/anna"), env->end());
    EXPECT_NE(std::find(env->begin(), env->end(), std::string(plat::kRootVariable) + "=" + root_), env->end());
  } else {
    EXPECT_FALSE(plat::queryUserToken(3));
    EXPECT_EQ(plat::lastError(), plat::kPrivilegeNotHeld);
  }
}

}  // namespace
