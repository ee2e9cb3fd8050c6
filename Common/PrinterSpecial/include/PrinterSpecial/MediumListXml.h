#pragma once
// Reads the medium list a printer reports (an XML text kept in its port ticket) into
// plain records: names, unconditional and conditional settings, print modes.
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

// An owned, zero-terminated copy of a text or of a whole file.
class GetXmlBuffer {
 public:
  // fromFile 0: source is the text (an empty one holds nothing); otherwise a UTF-8 path.
  GetXmlBuffer(const char* source, int fromFile);
  GetXmlBuffer(const GetXmlBuffer&) = delete;
  GetXmlBuffer& operator=(const GetXmlBuffer&) = delete;
  virtual ~GetXmlBuffer();
  char* GetBuffer() { return m_text; }

 private:
  char* m_text = nullptr;
};

// Files are opened through the ticket store's OpenFileUtf8: one definition in the driver library.

// Every attribute of one "property:Setting" except "name", plus "cond".
using SettingAttributes = std::map<std::string, std::string>;
using SettingMap = std::map<std::string, SettingAttributes>;

struct MediumCondition {
  std::vector<std::pair<std::string, std::string>> attributes;  // in name order
  SettingMap settings;
};

struct PrintModeData {
  std::map<std::string, std::string> attributes;
  std::map<std::string, std::string> selectors;
};

struct MediumData {
  std::string mediaKey, longName, shortName, version;
  std::vector<MediumCondition> conditions;
  SettingMap properties;
  std::vector<PrintModeData> printModes;
};

struct MediumListData {
  std::string counter;
  std::map<std::string, MediumData> media;
};

namespace HPDJ_L25500_Xml {

// Visits every node depth-first; element handlers are chosen by depth (1 = top level)
// and by the chain of handlers the enclosing elements installed.
class xml_MediumList_Filter : public pugi::xml_tree_walker {
 public:
  xml_MediumList_Filter(MediumListData* list, std::string mediumFilter);
  bool for_each(pugi::xml_node& node) override;

 private:
  using Handler = bool (xml_MediumList_Filter::*)(const pugi::xml_node&);

  static bool ReadAttributes(const pugi::xml_node& element, std::map<std::string, std::string>& map);
  void ResetMedium();
  bool IgnoreNode(const pugi::xml_node&) { return true; }
  bool OnMediumList(const pugi::xml_node& node);
  bool OnMedium(const pugi::xml_node& node);
  bool OnMediumSection(const pugi::xml_node& node);
  bool OnPropertyList(const pugi::xml_node& node);
  bool OnPrintMode(const pugi::xml_node& node);
  bool OnProperty(const pugi::xml_node& node);
  bool OnSelectors(const pugi::xml_node& node);
  bool OnSelector(const pugi::xml_node& node);

  std::string m_mediumFilter;  // empty: every medium; "COUNTER_ONLY": none
  MediumListData* m_list;
  MediumData* m_medium = nullptr;
  SettingMap* m_settingMap = nullptr;
  PrintModeData* m_printMode = nullptr;
  Handler m_depthHandlers[4];  // depths 3 to 6
};

}  // namespace HPDJ_L25500_Xml

// Parses the text in place and adds what it finds to out (nothing is cleared). False for
// a null text or one that is no XML.
bool ParseMediumList(MediumListData& out, char* text, const std::string& mediumFilter);
