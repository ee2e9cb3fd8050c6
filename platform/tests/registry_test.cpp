/*
 * Exercises registry keys and values through both open key handles and the free functions that
 * take a path. The data lives in an XML file under the fixture's root, which lets the tests damage
 * or block that file and compare its bytes. A failure comes back as a status, as false or as an
 * empty handle, and two tests also check plat::lastError().
 */
#include "platform/registry.h"

#include "machine_root.h"
#include "platform/errors.h"

namespace {

constexpr const char* kKey = "System\\CurrentControlSet\\Control\\Print\\Printers\\Office\\";

class Registry : public MachineRootTest {};

TEST_F(Registry, MissingKeyFailsWithFileNotFound) {
  // Starts as 0 so that the check below proves open() filled it in; the same code must also be in
  // lastError().
  std::uint32_t status = 0;
  EXPECT_FALSE(plat::RegistryKey::open(kKey, &status));
  EXPECT_EQ(status, plat::kFileNotFound);
  EXPECT_EQ(plat::lastError(), plat::kFileNotFound);
}

TEST_F(Registry, KeysAndValueNamesIgnoreCase) {
  ASSERT_TRUE(plat::registryCreateKey(kKey));
  // The path differs from the created one in case, in its first separator and in lacking the final
  // backslash, yet must find the same key.
  auto key = plat::RegistryKey::open("system/currentcontrolset\\CONTROL\\print\\printers\\OFFICE");
  ASSERT_TRUE(key);
  EXPECT_EQ(key->setString("UniqueID", "ZantrelVeltrope1"), plat::kSuccess);
  std::string value;
  EXPECT_EQ(key->queryString("uniqueid", value), plat::kSuccess);
  EXPECT_EQ(value, "ZantrelVeltrope1");
  EXPECT_EQ(key->queryString("Type", value), plat::kFileNotFound);
  EXPECT_EQ(key->close(), plat::kSuccess);
}

// The limit counts bytes of two-byte characters with their terminator. 129 characters need (129 +
// 1) * 2 = 260 and just fit; 130 need 262 and fail.
TEST_F(Registry, ReadsFailWhenTheTextDoesNotFitTheBuffer) {
  ASSERT_TRUE(plat::registryCreateKey(kKey));
  auto key = plat::RegistryKey::open(kKey);
  ASSERT_TRUE(key);
  std::string value;
  key->setString("Fits", std::string(129, 'a'));
  EXPECT_EQ(key->queryString("Fits", value, 260), plat::kSuccess);
  EXPECT_EQ(value.size(), 129u);
  key->setString("Long", std::string(130, 'a'));
  value.clear();
  EXPECT_EQ(key->queryString("Long", value, 260), plat::kMoreData);
  // A failed read must not hand back a cut-off text.
  EXPECT_TRUE(value.empty());
  ASSERT_TRUE(plat::registrySetValue(kKey, "Number", "REG_DWORD", "7"));
  // The value exists but is a REG_DWORD, and a string read refuses it instead of converting the 7.
  EXPECT_EQ(key->queryString("Number", value), plat::kInvalidData);
}

TEST_F(Registry, RenameMovesValuesAndDeleteRemovesTheTree) {
  ASSERT_TRUE(plat::registryCreateKey(std::string(kKey) + "Sub"));
  plat::RegistryKey::open(kKey)->setString("Type", "Quenta");
  // The new name is a full path, not just the last part. Subkeys move along with the values, as
  // the check for Sub shows.
  ASSERT_TRUE(plat::registryRenameKey(kKey, "System\\CurrentControlSet\\Control\\Print\\Printers\\Studio"));
  EXPECT_FALSE(plat::RegistryKey::open(kKey));
  std::string value;
  EXPECT_EQ(plat::RegistryKey::open("System\\CurrentControlSet\\Control\\Print\\Printers\\Studio")->queryString("Type", value),
            plat::kSuccess);
  EXPECT_EQ(value, "Quenta");
  EXPECT_TRUE(plat::RegistryKey::open("System\\CurrentControlSet\\Control\\Print\\Printers\\Studio\\Sub"));
  EXPECT_TRUE(plat::registryDeleteTree("System\\CurrentControlSet\\Control\\Print\\Printers\\Studio"));
  EXPECT_FALSE(plat::RegistryKey::open("System\\CurrentControlSet\\Control\\Print\\Printers\\Studio\\Sub"));
}

TEST_F(Registry, ALostWriteIsNeverReportedAsSuccess) {
  ASSERT_TRUE(plat::registryCreateKey(kKey));
  auto key = plat::RegistryKey::open(kKey);
  ASSERT_TRUE(key);
  ASSERT_EQ(key->setString("UniqueID", "kept"), plat::kSuccess);
  const std::string store = path("stores/registry.xml");
  const std::string before = readFile(store);

  // The store cannot be written: its temporary's place is taken.
  std::filesystem::create_directory(store + ".new");
  // A directory cannot be opened as a file for writing, not even by root, so this blocks the save
  // where permission bits might not.
  EXPECT_NE(key->setString("UniqueID", "lost"), plat::kSuccess);
  EXPECT_FALSE(plat::registrySetValue(kKey, "Type", "REG_SZ", "lost"));
  EXPECT_FALSE(plat::registryCreateKey(std::string(kKey) + "Sub"));
  // Comparing the whole file shows that the three failed writes left no partial change.
  EXPECT_EQ(readFile(store), before);
  std::filesystem::remove(store + ".new");

  // A store that does not parse is kept as it is and every write fails with a clear error.
  writeFile(store, before + "\x01stray<bytes");
  const std::string damaged = readFile(store);
  // The handle was opened while the store was still good, so a write has to look at the file again
  // and not rely on what was read earlier.
  EXPECT_EQ(key->setString("UniqueID", "lost"), plat::kInvalidData);
  EXPECT_FALSE(plat::registryCreateKey(std::string(kKey) + "Sub"));
  EXPECT_EQ(plat::lastError(), plat::kInvalidData);
  EXPECT_EQ(readFile(store), damaged);
}

TEST_F(Registry, NamesWithASlashAreKeysOfTheirOwn) {
  const std::string printers = "System\\CurrentControlSet\\Control\\Print\\Printers\\";
  for (const char* name : {"Office", "Office/Colour"}) {
    ASSERT_TRUE(plat::registryCreateKey(printers + name + "\\"));
    ASSERT_EQ(plat::RegistryKey::open(printers + name + "\\")->setString("UniqueID", std::string("id of ") + name),
              plat::kSuccess);
  }
  // If the slash split the name, Colour would be a subkey of Office and would vanish with this
  // delete.
  ASSERT_TRUE(plat::registryDeleteTree(printers + "Office\\"));
  auto colour = plat::RegistryKey::open(printers + "Office/Colour\\");
  ASSERT_TRUE(colour);
  std::string value;
  EXPECT_EQ(colour->queryString("UniqueID", value), plat::kSuccess);
  EXPECT_EQ(value, "id of Office/Colour");
  EXPECT_FALSE(plat::RegistryKey::open(printers + "Office\\"));
}

TEST_F(Registry, AStoreThatSplitNamesAtASlashStaysReadable) {
  // Here the slash name is stored as two nested keys, Office and then Colour. The file also lies
  // directly in the root rather than in stores/, and must still be found.
  writeFile(path("registry.xml"),
            "<registry><key name=\"Printers\"><key name=\"Office\"><key name=\"Colour\">"
            "<value name=\"UniqueID\" type=\"REG_SZ\">old-id</value></key></key></key></registry>");
  auto key = plat::RegistryKey::open("Printers\\Office/Colour\\");
  ASSERT_TRUE(key);
  std::string value;
  EXPECT_EQ(key->queryString("UniqueID", value), plat::kSuccess);
  EXPECT_EQ(value, "old-id");
  EXPECT_EQ(key->setString("Type", "1"), plat::kSuccess);
  // Both names in one list show that the write went into the old nested key. A new key made beside
  // it would hide the old id.
  EXPECT_EQ(plat::registryValueNames("Printers\\Office/Colour\\"), (std::vector<std::string>{"UniqueID", "Type"}));
}

}  // namespace
