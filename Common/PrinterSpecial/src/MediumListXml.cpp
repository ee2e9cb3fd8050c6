/*
 * Turns a medium list text into MediumListData in one depth-first walk over the parsed tree.
 * ParseMediumList parses the buffer in place and sends the walker through it; for_each passes each
 * element to a handler chosen by depth. A handler installs those for the levels below it, so
 * anything under an unexpected element is ignored. The pointers to the current medium, setting map
 * and print mode lead into the list being filled and carry the target from one handler to the
 * next, which makes the result depend on document order.
 */
#include "PrinterSpecial/MediumListXml.h"

#include <cstring>
#include <memory>

#include <settara/FileSupport.h>

#include "MediumFilter.h"

GetXmlBuffer::GetXmlBuffer(const char* source, int fromFile) {
  if (!source) return;
  if (fromFile == 0) {
    const size_t length = std::strlen(source);
    if (length == 0) return;
    m_text = new char[length + 1];
    std::memcpy(m_text, source, length + 1);
    return;
  }
  // The deleter closes the file on every return below; it is not called when the open gave null.
  std::unique_ptr<FILE, int (*)(FILE*)> file(OpenFileUtf8(source, "rb"), std::fclose);
  if (!file || std::fseek(file.get(), 0, SEEK_END) != 0) return;
  const long length = std::ftell(file.get());
  // Drops an empty file as well as a failed ftell, which gives -1.
  if (length <= 0 || length > 0x7FFFFFFF || std::fseek(file.get(), 0, SEEK_SET) != 0) return;
  auto text = std::make_unique<char[]>(static_cast<size_t>(length) + 1);
  text[length] = '\0';
  if (std::fread(text.get(), 1, static_cast<size_t>(length), file.get()) != static_cast<size_t>(length)) return;
  // Handed over only after a complete read, so GetBuffer() gives null and never a partial text.
  m_text = text.release();
}

GetXmlBuffer::~GetXmlBuffer() { delete[] m_text; }

namespace HPDJ_L25500_Xml {

namespace {

// A missing attribute and an empty one look the same to the callers.
std::string Attribute(const std::map<std::string, std::string>& map, const char* name) {
  const auto found = map.find(name);
  return found == map.end() ? std::string() : found->second;
}
}  // namespace

xml_MediumList_Filter::xml_MediumList_Filter(MediumListData* list, std::string mediumFilter)
    : m_mediumFilter(std::move(mediumFilter)), m_list(list) {
  for (Handler& handler : m_depthHandlers) handler = &xml_MediumList_Filter::IgnoreNode;
}

bool xml_MediumList_Filter::ReadAttributes(const pugi::xml_node& element, std::map<std::string, std::string>& map) {
  for (const pugi::xml_attribute& a : element.attributes()) map[a.name()] = a.value();
  return !map.empty();
}

bool xml_MediumList_Filter::for_each(pugi::xml_node& node) {
  // Returning false would stop the whole traversal, so nodes that are skipped still return true.
  if (!m_list || node.type() != pugi::node_element) return true;
  // pugixml counts the top-level elements as depth 0; here they are level 1, and level 3 uses the
  // first entry of the handler table.
  const int level = depth() + 1;
  if (level == 1) return OnMediumList(node);
  if (level == 2) return OnMedium(node);
  if (level >= 3 && level <= 6) return (this->*m_depthHandlers[level - 3])(node);
  return true;
}

void xml_MediumList_Filter::ResetMedium() {
  m_medium = nullptr;
  m_settingMap = nullptr;
  for (Handler& handler : m_depthHandlers) handler = &xml_MediumList_Filter::IgnoreNode;
}

bool xml_MediumList_Filter::OnMediumList(const pugi::xml_node& node) {
  ResetMedium();
  std::map<std::string, std::string> attributes;
  if (std::strcmp(node.name(), "MediumList") == 0 && ReadAttributes(node, attributes))
    m_list->counter = Attribute(attributes, "counter");
  return true;
}

bool xml_MediumList_Filter::OnMedium(const pugi::xml_node& node) {
  ResetMedium();
  std::map<std::string, std::string> attributes;
  if (m_mediumFilter == kCounterOnly || std::strcmp(node.name(), "EngineOperations:Medium") != 0 ||
      !ReadAttributes(node, attributes))
    return true;
  const std::string key = Attribute(attributes, "MediaKey");
  if (key.empty() || (!m_mediumFilter.empty() && m_mediumFilter != key)) return true;
  // A key met again reuses its entry: names and version are overwritten, while conditions and
  // print modes are added to those already there. Map entries keep their address, so the pointer
  // stays valid as more media come in.
  MediumData& medium = m_list->media[key];
  medium.mediaKey = key;
  medium.longName = Attribute(attributes, "longName");
  medium.shortName = Attribute(attributes, "shortName");
  medium.version = Attribute(attributes, "version");
  m_medium = &medium;
  m_depthHandlers[0] = &xml_MediumList_Filter::OnMediumSection;
  return true;
}

bool xml_MediumList_Filter::OnMediumSection(const pugi::xml_node& node) {
  m_depthHandlers[2] = m_depthHandlers[3] = &xml_MediumList_Filter::IgnoreNode;
  if (std::strcmp(node.name(), "EngineOperations:MediaProperties") == 0)
    m_depthHandlers[1] = &xml_MediumList_Filter::OnPropertyList;
  else if (std::strcmp(node.name(), "EngineOperations:supportedPrintmodes") == 0)
    m_depthHandlers[1] = &xml_MediumList_Filter::OnPrintMode;
  else
    m_depthHandlers[1] = &xml_MediumList_Filter::IgnoreNode;
  return true;
}

bool xml_MediumList_Filter::OnPropertyList(const pugi::xml_node& node) {
  m_depthHandlers[2] = m_depthHandlers[3] = &xml_MediumList_Filter::IgnoreNode;
  if (m_medium && std::strcmp(node.name(), "PropertyList:Property") == 0) {
    // Each property element starts with the unconditional settings again, whatever condition the
    // previous one ended in.
    m_settingMap = &m_medium->properties;
    m_depthHandlers[2] = &xml_MediumList_Filter::OnProperty;
  }
  return true;
}

bool xml_MediumList_Filter::OnPrintMode(const pugi::xml_node& node) {
  m_depthHandlers[2] = m_depthHandlers[3] = &xml_MediumList_Filter::IgnoreNode;
  if (m_medium && std::strcmp(node.name(), "printmodeList:printmode") == 0) {
    m_medium->printModes.emplace_back();
    // Taken anew for each print mode, since growing the vector can move the earlier ones.
    m_printMode = &m_medium->printModes.back();
    if (ReadAttributes(node, m_printMode->attributes)) m_depthHandlers[2] = &xml_MediumList_Filter::OnSelectors;
  }
  return true;
}

bool xml_MediumList_Filter::OnProperty(const pugi::xml_node& node) {
  std::map<std::string, std::string> attributes;
  if (!m_settingMap || !m_medium || !ReadAttributes(node, attributes)) return true;
  if (std::strcmp(node.name(), "property:Condition") == 0) {
    MediumCondition condition;
    condition.attributes.assign(attributes.begin(), attributes.end());
    m_medium->conditions.push_back(std::move(condition));
    // A condition is a sibling of its settings, not their parent: it redirects the settings that
    // follow. Setting A, a condition, then setting B puts A into properties and B into the
    // condition, with "cond" set to "false" and "true".
    m_settingMap = &m_medium->conditions.back().settings;
  } else if (std::strcmp(node.name(), "property:Setting") == 0) {
    const std::string name = Attribute(attributes, "name");
    if (name.empty()) return true;
    attributes.erase("name");
    attributes["cond"] = m_settingMap == &m_medium->properties ? "false" : "true";
    (*m_settingMap)[name] = std::move(attributes);
  }
  return true;
}

bool xml_MediumList_Filter::OnSelectors(const pugi::xml_node& node) {
  m_depthHandlers[3] = std::strcmp(node.name(), "printmodeList:Selectors") == 0
                           ? &xml_MediumList_Filter::OnSelector
                           : &xml_MediumList_Filter::IgnoreNode;
  return true;
}

bool xml_MediumList_Filter::OnSelector(const pugi::xml_node& node) {
  std::map<std::string, std::string> attributes;
  if (!m_printMode || std::strcmp(node.name(), "printmodeList:Selector") != 0) return true;
  ReadAttributes(node, attributes);
  const std::string key = Attribute(attributes, "key");
  const std::string value = Attribute(attributes, "value");
  if (!key.empty() && !value.empty()) m_printMode->selectors[key] = value;
  return true;
}

}  // namespace HPDJ_L25500_Xml

bool ParseMediumList(MediumListData& out, char* text, const std::string& mediumFilter) {
  if (!text) return false;
  pugi::xml_document document;
  // The parser changes the text and the document points into it, so the buffer must outlive the
  // walk. The handlers copy what they keep, so out does not depend on it afterwards.
  if (!document.load_buffer_inplace(text, std::strlen(text))) return false;
  HPDJ_L25500_Xml::xml_MediumList_Filter walker(&out, mediumFilter);
  document.traverse(walker);
  return true;
}
