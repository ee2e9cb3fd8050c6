/*
 * Keeps a tree of named keys and typed values in one XML store and reads or changes it by path.
 * The free functions and RegistryKey alike run a step over the store's root node, and each step
 * resolves its path again through findKey, so no node is held from one call to the next. An open
 * RegistryKey is therefore a remembered path: if its key is deleted meanwhile, queryString and
 * setString answer kFileNotFound. Reading steps go through readStore, changing ones through
 * updateStore.
 */
#include "platform/registry.h"

#include "platform/errors.h"
#include "platform/text.h"
#include "store.h"

namespace plat {
namespace {

constexpr const char* kStore = "registry.xml";
constexpr const char* kRoot = "registry";

// Key names are separated by '\\' only: a printer's name may hold '/'. Stores written when
// '/' separated names too (`legacy`) are still read that way.
std::vector<std::string> splitPath(std::string_view path, bool legacy = false) {
  std::vector<std::string> parts;
  std::string current;
  for (const char c : path) {
    if (c == '\\' || (legacy && c == '/')) {
      // Empty parts are dropped, so doubled, leading and trailing separators do not matter:
      // `A\\B\` gives A and B. The clear afterwards is needed because a moved-from string has no
      // guaranteed content.
      if (!current.empty()) parts.push_back(std::move(current));
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) parts.push_back(std::move(current));
  return parts;
}

// Both names pass through lowerAscii before they are compared, while the stored spelling stays as
// it was written. The first match wins; without one the result is a null node, which tests as
// false.
pugi::xml_node findChild(pugi::xml_node parent, const char* element, std::string_view name) {
  const std::string wanted = detail::lowerAscii(std::string(name));
  for (pugi::xml_node child : parent.children(element)) {
    if (detail::lowerAscii(child.attribute("name").value()) == wanted) return child;
  }
  return {};
}

// A path without parts gives a null node, not the root, so an empty path cannot make
// registryDeleteTree or registryRenameKey act on the root itself.
pugi::xml_node findParts(pugi::xml_node root, const std::vector<std::string>& parts) {
  if (parts.empty()) return {};
  pugi::xml_node node = root;
  for (const auto& part : parts) {
    node = findChild(node, "key", part);
    if (!node) return {};
  }
  return node;
}

// The reading with '\\' alone goes first. `P\A/B` means key "A/B" under P, and P, A, B is tried
// only when that key does not exist.
pugi::xml_node findKey(pugi::xml_node root, std::string_view path) {
  if (pugi::xml_node node = findParts(root, splitPath(path))) return node;
  if (path.find('/') == std::string_view::npos) return {};
  return findParts(root, splitPath(path, true));
}

// Looking for the whole path first lets a key nested in the legacy way be reused instead of
// getting a twin. What is then created is split at '\\' alone, so a '/' becomes part of the new
// key's name.
pugi::xml_node createKey(pugi::xml_node root, std::string_view path) {
  if (pugi::xml_node existing = findKey(root, path)) return existing;
  const auto parts = splitPath(path);
  if (parts.empty()) return {};
  pugi::xml_node node = root;
  for (const auto& part : parts) {
    pugi::xml_node next = findChild(node, "key", part);
    if (!next) {
      next = node.append_child("key");
      next.append_attribute("name") = part.c_str();
    }
    node = next;
  }
  return node;
}

bool setValue(pugi::xml_node key, std::string_view name, std::string_view type, std::string_view data) {
  pugi::xml_node value = findChild(key, "value", name);
  if (!value) {
    value = key.append_child("value");
    value.append_attribute("name") = std::string(name).c_str();
  }
  // pugixml ignores an assignment to a missing attribute, so the attribute has to exist before the
  // type is written.
  if (!value.attribute("type")) value.append_attribute("type");
  value.attribute("type") = std::string(type).c_str();
  value.text() = std::string(data).c_str();
  return true;
}

}  // namespace

std::optional<RegistryKey> RegistryKey::open(std::string_view path, std::uint32_t* status) {
  bool found = false;
  detail::readStore(kStore, kRoot, [&](pugi::xml_node root) { found = static_cast<bool>(findKey(root, path)); });
  const std::uint32_t code = found ? kSuccess : kFileNotFound;
  if (status) *status = code;
  setLastError(code);
  if (!found) return std::nullopt;
  return RegistryKey(std::string(path));
}

// The result travels in the return value alone; the last error is not touched. `value` is written
// on success only, so after kMoreData or kInvalidData the caller still has its old text.
std::uint32_t RegistryKey::queryString(std::string_view name, std::string& value, std::size_t bufferBytes) const {
  if (!open_) return kInvalidHandle;
  std::uint32_t code = kFileNotFound;
  detail::readStore(kStore, kRoot, [&](pugi::xml_node root) {
    const pugi::xml_node key = findKey(root, path_);
    if (!key) return;
    const pugi::xml_node entry = findChild(key, "value", name);
    if (!entry) return;
    if (std::string_view(entry.attribute("type").value()) != "REG_SZ") {
      code = kInvalidData;
      return;
    }
    const std::string text = entry.text().get();
    const auto utf16 = utf8ToUtf16(text);
    // The size is that of the text in UTF-16 with its terminator, though the store holds UTF-8:
    // "abc" needs (3 + 1) * 2 = 8 bytes. Text that does not convert is measured by its UTF-8
    // length.
    const std::size_t bytes = ((utf16 ? utf16->size() : text.size()) + 1) * 2;
    if (bytes > bufferBytes) {
      code = kMoreData;
      return;
    }
    value = text;
    code = kSuccess;
  });
  return code;
}

std::uint32_t RegistryKey::setString(std::string_view name, std::string_view value) {
  if (!open_) return kInvalidHandle;
  std::uint32_t code = kFileNotFound;
  detail::updateStore(kStore, kRoot, [&](pugi::xml_node root) {
    const pugi::xml_node key = findKey(root, path_);
    if (!key) return false;
    code = kSuccess;
    return setValue(key, name, "REG_SZ", value);
  });
  // The step has set kSuccess by now even if the update was then lost, so that case must replace
  // the code before it becomes the last error.
  if (detail::lastUpdateLost()) code = lastError();
  setLastError(code);
  return code;
}

std::uint32_t RegistryKey::close() {
  open_ = false;
  return kSuccess;
}

bool registryCreateKey(std::string_view path) {
  return detail::updateStore(kStore, kRoot, [&](pugi::xml_node root) { return static_cast<bool>(createKey(root, path)); });
}

// Removing the node takes its values and all keys below it along.
bool registryDeleteTree(std::string_view path) {
  return detail::updateStore(kStore, kRoot, [&](pugi::xml_node root) {
    pugi::xml_node key = findKey(root, path);
    return key && key.parent().remove_child(key);
  });
}

bool registryRenameKey(std::string_view from, std::string_view to) {
  return detail::updateStore(kStore, kRoot, [&](pugi::xml_node root) {
    pugi::xml_node source = findKey(root, from);
    if (!source || findKey(root, to)) return false;
    const auto parts = splitPath(to);
    std::string parentPath;
    // Joins every part but the last: `A\B\C` gives `A\B\`, and a single name leaves it empty,
    // which means the root.
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) parentPath += parts[i] + "\\";
    pugi::xml_node parent = parentPath.empty() ? root : createKey(root, parentPath);
    // The deep copy brings values and subkeys along. It must be taken before the source is
    // removed, since the source handle is dead after that.
    pugi::xml_node copy = parent.append_copy(source);
    copy.attribute("name") = parts.back().c_str();
    source.parent().remove_child(source);
    return true;
  });
}

std::vector<std::string> registryValueNames(std::string_view path) {
  std::vector<std::string> names;
  detail::readStore(kStore, kRoot, [&](pugi::xml_node root) {
    // A missing key yields a null node, whose child range is empty, so the caller gets an empty
    // list and no error. registrySubKeyNames works the same way.
    const pugi::xml_node key = findKey(root, path);
    for (pugi::xml_node value : key.children("value")) names.emplace_back(value.attribute("name").value());
  });
  return names;
}

std::vector<std::string> registrySubKeyNames(std::string_view path) {
  std::vector<std::string> names;
  detail::readStore(kStore, kRoot, [&](pugi::xml_node root) {
    const pugi::xml_node key = findKey(root, path);
    for (pugi::xml_node sub : key.children("key")) names.emplace_back(sub.attribute("name").value());
  });
  return names;
}

bool registryDeleteValue(std::string_view path, std::string_view name) {
  return detail::updateStore(kStore, kRoot, [&](pugi::xml_node root) {
    pugi::xml_node key = findKey(root, path);
    pugi::xml_node value = key ? findChild(key, "value", name) : pugi::xml_node();
    return value && key.remove_child(value);
  });
}

// Unlike registryCreateKey this does not create the key, so a missing one makes the step fail. The
// type is stored as given, but queryString reads back REG_SZ values alone.
bool registrySetValue(std::string_view path, std::string_view name, std::string_view type, std::string_view data) {
  return detail::updateStore(kStore, kRoot, [&](pugi::xml_node root) {
    const pugi::xml_node key = findKey(root, path);
    return key && setValue(key, name, type, data);
  });
}

}  // namespace plat
