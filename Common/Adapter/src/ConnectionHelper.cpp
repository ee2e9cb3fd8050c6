/*
 * Answers questions about printers and ports from the printer, port and system tickets; the
 * printer or port id is passed in by the caller. Port kinds are bits, so support is tested by
 * masking. The central path runs from a port kind to a plug-in name and from there to the id of
 * the port ticket with that name, by way of WalkPlugins. The methods that return names with codes
 * or paths append entries in parallel, so one index fits all lists of a call.
 */
#include "Adapter/ConnectionHelper.h"

#include <Quillet/Quillet.h>

#include <algorithm>

#include "Adapter/ReferenceProfiles.h"
#include "Adapter/TicketTypes.h"
#include "Adapter/TicketWrappers.h"
#include "Localization/TranslationDictionary.h"

namespace {
constexpr const char* kPrinterPortType = "Output/Prn/Info/Port/Type";
constexpr const char* kPluginName = "Output/Prn/Info/Port/Plugin/Name";
constexpr const char* kPrnType = "Output/Prn/Info/Manufacturer/PrnType";
constexpr const char* kProductionPort = "ProductionPort";
constexpr int kFileOutputPorts = kPortProduction | kPortProductionAlt | kPortFile;
// Port tickets below 100 are plug-ins. GetPortTicketID uses the same bound for printer ids, where
// a lower id means that the printer's ticket isn't consulted.
constexpr int kFirstNonPluginId = 100;

// The name is a translation key that is looked up only when a list is built, so the text follows
// the current language.
struct CompressionChoice {
  int code;
  const char* name;
};
constexpr CompressionChoice kPackBitsChoices[] = {{1, "kNone"}, {32773, "kCOMPRESSION_PACKBITS"}};
constexpr CompressionChoice kImageChoices[] = {
    {1, "kNone"}, {32946, "kZIP"}, {2, "kJPEG_LOW"}, {3, "kJPEG_NORMAL"}, {4, "kJPEG_HIGH"}};
constexpr CompressionChoice kPlainChoices[] = {{1, "kNone"}, {32773, "kCOMPRESSION_PACKBITS"}, {32946, "kZIP"}};

bool IsListed(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

template <std::size_t N>
void AppendChoices(const CompressionChoice (&choices)[N], std::vector<int>& codes, std::vector<wxString>& names) {
  for (const CompressionChoice& c : choices) {
    codes.push_back(c.code);
    names.push_back(TranslateKey(c.name));
  }
}

// Last resort of GetPortTicketID. A kind without a case gives an empty name and thereby the ticket
// id -1.
const char* DefaultPluginName(int kind) {
  switch (kind) {
    case kPortDummy: return "DummyPort";
    case kPortIp: return "IpPort";
    case kPortLocal: return "UsbPort";
    case kPortSystemPrinter: return "SysPort";
    case kPortProduction:
    case kPortProductionAlt: return kProductionPort;
    default: return "";
  }
}

void WithNames(const std::vector<wxString>& paths, std::vector<wxString>& names, std::vector<wxString>& out) {
  for (const wxString& path : paths) {
    names.push_back(ProfileDisplayName(path));
    out.push_back(path);
  }
}

// Plug-in tickets have ids below 100; a container may list them in any order, so every
// ticket is looked at and the others are passed over.
template <class Visit>
void WalkPlugins(ParentBasePropertyAdapter& adapter, Visit visit) {
  // The lambda captures nothing, and the visitor reaches it through the context pointer. A visitor
  // returns true to go on to the next ticket and false to stop the walk.
  adapter.WalkTickets(
      [](void* context, int, int id, STICKET_ACCESS* ticket) {
        if (id >= kFirstNonPluginId || !ticket) return true;
        return (*static_cast<Visit*>(context))(id, ticket);
      },
      &visit, TT_PORT);
}
}  // namespace

int ConnectionHelper::GetPrinterPortType(int printerId) {
  return GetIntValue(TT_PRINTER, printerId, 0, kPrinterPortType, 15);
}
int ConnectionHelper::GetPrinterDefaultPortType(int printerId) {
  // The same key holds two entries: index 0 is the mask of supported kinds, index 1 the printer's
  // default kind.
  return GetIntValue(TT_PRINTER, printerId, 1, kPrinterPortType, kPortIp);
}
int ConnectionHelper::GetPrinterRawPort(int printerId) {
  return GetIntValue(TT_PRINTER, printerId, 0, "Output/Prn/Info/Port/Ip/Raw/Port", 0);
}
int ConnectionHelper::GetPrinterIpProtocol(int printerId) {
  return GetIntValue(TT_PRINTER, printerId, 0, "Output/Prn/Info/Port/Ip/Protocol", -1);
}
int ConnectionHelper::GetPrinterVisibilityMask(int printerId) {
  return GetIntValue(TT_PRINTER, printerId, 0, "Output/Prn/Info/VisibilityMask", 0);
}
int ConnectionHelper::GetPrinterType(int printerId) { return GetIntValue(TT_PRINTER, printerId, kPrnType, 0); }
int ConnectionHelper::GetManufacturerID(int printerId) {
  return GetIntValue(TT_PRINTER, printerId, "Output/Prn/Info/Manufacturer/ManufacturerID", 0);
}
bool ConnectionHelper::IsPrinterFileOutputSupported(int printerId) {
  return (GetPrinterPortType(printerId) & kFileOutputPorts) != 0;
}
bool ConnectionHelper::IsPrinterUrlPortSupported(int printerId) {
  return (GetPrinterPortType(printerId) & kPortUrl) != 0;
}
bool ConnectionHelper::IsRestrictedPrinterType(int printerId) {
  const int type = GetPrinterType(printerId);
  return type == 5 || type == 7 || type == 8 || type == 15;
}

// An option counts as present when its id occurs anywhere in the printer's option list; the
// position doesn't matter.
bool ConnectionHelper::HasOption(int printerId, int optionId) {
  return FindIntIndex(TT_PRINTER, printerId, "Output/Prn/Info/Option/ID", optionId) != -1;
}
bool ConnectionHelper::IsPrintDirectionSupported(int printerId) { return HasOption(printerId, 1); }
bool ConnectionHelper::IsNetworkExportSupported(int printerId) { return HasOption(printerId, 132); }
bool ConnectionHelper::IsDatabaseServerSupported(int printerId) { return HasOption(printerId, 136); }
bool ConnectionHelper::IsJDFExportSupported(int printerId) { return HasOption(printerId, 141); }

wxString ConnectionHelper::GetPrinterPortPluginName(int printerId) {
  return GetStringValue(TT_PRINTER, printerId, kPluginName, wxString());
}

void ConnectionHelper::GetPrinterIDs(int printerId, std::vector<int>& ids) { ids = PrinterIdList(*this, printerId); }

void ConnectionHelper::GetCompressionTypes(int printerId, std::vector<int>& codes, std::vector<wxString>& names) {
  const int type = GetPrinterType(printerId);
  const std::vector<int> ids = PrinterIdList(*this, printerId);
  // Order decides here: these ids are tested before the type, so a printer of type 7 that lists
  // 3001 gets the PackBits choices and not the image ones.
  if (IsListed(ids, 3001) || IsListed(ids, 3002))
    AppendChoices(kPackBitsChoices, codes, names);
  else if (IsListed(ids, 9022) || type == 7)
    AppendChoices(kImageChoices, codes, names);
  else
    AppendChoices(kPlainChoices, codes, names);
}

// Finds a plug-in that names this very printer in its own ticket. A plug-in qualifies if its mask
// shares a bit with kind and its list of special ids holds printerId. The first one that does ends
// the walk, and with none the name stays empty.
wxString ConnectionHelper::SpecialPluginName(int kind, int printerId) {
  wxString name;
  WalkPlugins(*this, [&](int, STICKET_ACCESS* ticket) {
    int32_t kinds = 0;
    if (!ticket->GetParameter(ticket->handle, kPrinterPortType, STICKET_TYPE_INT, &kinds, -1) || (kinds & kind) == 0)
      return true;
    std::vector<int32_t> printers;
    GetTicketIntArray(ticket, "Output/Prn/Info/Port/Special/ID", printers);
    if (!IsListed(printers, printerId)) return true;
    GetTicketString(ticket, kPluginName, name, -1);
    return false;
  });
  return name;
}

// Tries three sources in turn: the plug-in named by the printer's ticket, a plug-in that lists the
// printer, and the default for the kind. The printer's own plug-in is taken only if its special
// mask shares a bit with kind: with mask 6 and kind 4 it is kept, with mask 2 the search goes on.
int ConnectionHelper::GetPortTicketID(int kind, int printerId) {
  wxString name;
  int mask = 0;
  if (printerId >= kFirstNonPluginId) {
    name = GetPrinterPortPluginName(printerId);
    mask = GetIntValue(TT_PRINTER, printerId, "Output/Prn/Info/Port/Special/Type", 0);
    if (name.empty() || (mask & kind) == 0) {
      name = kind < 1 ? wxString() : SpecialPluginName(kind, printerId);
      // Without this the test below would still see the printer's old mask and replace the special
      // plug-in with the default one.
      if (!name.empty()) mask = kind;
    }
  }
  if (name.empty() || (mask & kind) == 0) name = DefaultPluginName(kind);
  return name.empty() ? -1 : FindPortTicketIDByPluginName(name);
}

// Compares without regard to case and returns the id of the first plug-in that matches, or -1.
int ConnectionHelper::FindPortTicketIDByPluginName(const wxString& name) {
  if (name.empty()) return -1;
  int found = -1;
  WalkPlugins(*this, [&](int id, STICKET_ACCESS* ticket) {
    wxString plugin;
    GetTicketString(ticket, kPluginName, plugin, -1);
    if (!plugin.IsSameAs(name, false)) return true;
    found = id;
    return false;
  });
  return found;
}

// Two things must hold: the printer's plug-in is the production one, and the given ticket belongs
// to that plug-in. Testing the name first spares other printers the walk over the port tickets.
bool ConnectionHelper::IsProductionPort(int portTicketId, int printerId) {
  const wxString name = GetPrinterPortPluginName(printerId);
  if (!name.IsSameAs(kProductionPort, false)) {
    QLOG(6, "CConnectionAdapter::IsProductionPort():  Its NOT Production Port. Its name is %s", name.utf8_str().data());
    return false;
  }
  const int found = FindPortTicketIDByPluginName(kProductionPort);
  if (found == portTicketId) {
    QLOG(6, "CConnectionAdapter::IsProductionPort():  Its Production Port.");
    return true;
  }
  QLOG(6, "CConnectionAdapter::IsProductionPort():  Its NOT Production Port. Its ID is %d NOT equal to %d", found,
       portTicketId);
  return false;
}

void ConnectionHelper::GetReferenceProfiles(const std::vector<int>& printerIds, std::vector<wxString>& names,
                                            std::vector<int>& colourSpaces, std::vector<wxString>& paths) {
  for (const ReferenceProfileList& list : ReferenceProfileLists(printerIds, false))
    AddReferenceProfiles(list.key, list.colourSpace, names, colourSpaces, paths);
}

void ConnectionHelper::AddReferenceProfiles(const char* key, int colourSpace, std::vector<wxString>& names,
                                            std::vector<int>& colourSpaces, std::vector<wxString>& paths) {
  std::vector<wxString> profiles;
  GetStringArray(TT_SYSTEM, 1, key, profiles);
  WithNames(profiles, names, paths);
  // Repeats the colour space once per profile, so that colourSpaces grows in step with names and
  // paths: three profiles add three equal entries.
  colourSpaces.insert(colourSpaces.end(), profiles.size(), colourSpace);
}

// Cleared up front, so the caller never sees names of a port asked about earlier.
bool ConnectionHelper::GetPortNames(int portTicketId, std::vector<wxString>& names) {
  names.clear();
  return GetStringArray(TT_PORT, portTicketId, "Port/Name", names);
}
int ConnectionHelper::GetThirdPartyRequestResult(int portTicketId) {
  return GetIntValue(TT_PORT, portTicketId, "Port/Status/ThirdPartyRequestResult", 2);
}
bool ConnectionHelper::GetPortErrorMessages(int portTicketId, std::vector<wxString>& messages) {
  messages.clear();
  return GetStringArray(TT_PORT, portTicketId, "Port/Status/Error/SysMessage", messages);
}
wxString ConnectionHelper::GetJDFDeviceStatusMessage(int portTicketId) {
  return GetStringValue(TT_PORT, portTicketId, "JDF/Out/Device/StatusMessage", wxString());
}

// The folder is read from system ticket 0, while the profile lists come from system ticket 1.
wxString ConnectionHelper::GetExportFolder() { return GetStringValue(TT_SYSTEM, 0, "System/Folders/Export", wxString()); }

void ConnectionHelper::GetDeviceLinkProfiles(std::vector<wxString>& names, std::vector<wxString>& paths) {
  std::vector<wxString> profiles;
  GetStringArray(TT_SYSTEM, 1, "System/DeviceLinkProfile", profiles);
  WithNames(profiles, names, paths);
}

void ConnectionHelper::GetVisualLinearizations(std::vector<wxString>& names, std::vector<wxString>& paths) {
  std::vector<wxString> profiles;
  GetStringArray(TT_SYSTEM, 1, "System/Linearisation/Visual", profiles);
  WithNames(profiles, names, paths);
}

// The second and third patterns are also the fallbacks in CConnectionAdapter::GetFileOutputNaming;
// a change in one place doesn't reach the other.
void ConnectionHelper::GetDefaultFileNamingPatterns(std::vector<wxString>& patterns) {
  patterns.push_back("%count_%jobid_%job_%t_%p_%out_%cm_%res_%work_%date");
  patterns.push_back("%order_%job_%jobid_%t_%p_%date");
  patterns.push_back("%order_%count_%job_%jobid_%t_%p_%out_%cm");
}
