#include "platform/registry.h"

#include "machine_root.h"
#include "platform/errors.h"

namespace {

constexpr const char* kKey = "System\\CurrentControlSet\\Control\\Print\\Printers\\Office\\";

class Registry : public MachineRootTest {};

TEST_F(Registry, MissingKeyFailsWithFileNotFound) {
  std::uint32_t status = 0;
  EXPECT_FALSE(plat::RegistryKey::open(kKey, &status));
  EXPECT_EQ(status, plat::kFileNotFound);
  EXPECT_EQ(plat::lastError(), plat::kFileNotFound);
}

TEST_F(Registry, KeysAndValueNamesIgnoreCase) {
  ASSERT_TRUE(plat::registryCreateKey(kKey));
  auto key = plat::RegistryKey::open("system/currentcontrolset\\CONTROL\\print\\printers\\OFFICE");
  ASSERT_TRUE(key);
  EXPECT_EQ(key->setString("UniqueID", "ZantrelVeltrope1"), plat::kSuccess);
  std::string value;
  EXPECT_EQ(key->queryString("uniqueid", value), plat::kSuccess);
  EXPECT_EQ(value, "ZantrelVeltrope1");
  EXPECT_EQ(key->queryString("Type", value), plat::kFileNotFound);
  EXPECT_EQ(key->close(), plat::kSuccess);
}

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
  EXPECT_TRUE(value.empty());
  ASSERT_TRUE(plat::registrySetValue(kKey, "Number", "REG_DWORD", "7"));
  EXPECT_EQ(key->queryString("Number", value), plat::kInvalidData);
}

TEST_F(Registry, RenameMovesValuesAndDeleteRemovesTheTree) {
  ASSERT_TRUE(plat::registryCreateKey(std::string(kKey) + "Sub"));
  plat::RegistryKey::open(kKey)->setString("Type", "Quenta");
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

}  // namespace
