#pragma once
// The colour settings of one job or workflow ticket: colour adjustment, colour management
// (reference profiles and intents per colour space, black-point compensation, destination)
// and spot colours, and the server's lists of colour resources. Intents are shown as
// translated texts and stored as a code plus bits of the shared black-point field.
#include <vector>

#include <wx/arrstr.h>
#include <wx/string.h>
#include <wx/vector.h>

#include "Adapter/PresetAdapter.h"
#include "Adapter/PropertyAdapter.h"

// The colour-space codes callers pass.
enum ColorSpaceCode {
  kColorSpaceCMYK = 0,
  kColorSpaceRGB = 1,
  kColorSpaceGray = 2,
  kColorSpaceCLR5 = 3,
  kColorSpaceCLR6 = 4,
  kColorSpaceCLR7 = 5,
  kColorSpaceCLR8 = 6,
  kColorSpaceCLR9 = 7,
  kColorSpaceCLRA = 8,
  kColorSpaceCLRB = 9,
  kColorSpaceCLRC = 10,
  kColorSpaceLab = 11,
};

class ColorAdapter : public BasePropertyAdapter {
 public:
  ColorAdapter() = default;
  ~ColorAdapter() override = default;

  // Attaches as SetTicket does, then caches the black-point field of the ticket.
  virtual void Attach(int ticketType, int ticketId);

  // The preset view behind the `preset` flag of the adjustment accessors; its owner attaches it.
  PresetAdapter& GetPresetAdapter() { return m_Preset; }
  // The black-point field as cached and changed by the intent setters.
  int GetCachedBlackPointCompensation() const { return m_BlackPoint; }

  // ---- colour adjustment; preset false: the attached ticket, true: the preset view
  int GetBrightness(bool preset);
  void SetBrightness(int value, bool preset);
  int GetContrast(bool preset);
  void SetContrast(int value, bool preset);
  int GetSaturation(bool preset);
  void SetSaturation(int value, bool preset);
  int GetSharpenBlur(bool preset);
  void SetSharpenBlur(int value, bool preset);
  int GetControlStrip(bool preset);
  void SetControlStrip(int value, bool preset);
  int GetCyanCorrection(bool preset);
  void SetCyanCorrection(int value, bool preset);
  int GetMagentaCorrection(bool preset);
  void SetMagentaCorrection(int value, bool preset);
  int GetYellowCorrection(bool preset);
  void SetYellowCorrection(int value, bool preset);
  int GetBlackCorrection(bool preset);
  void SetBlackCorrection(int value, bool preset);
  int GetRedCorrection(bool preset);
  void SetRedCorrection(int value, bool preset);
  int GetGreenCorrection(bool preset);
  void SetGreenCorrection(int value, bool preset);
  int GetBlueCorrection(bool preset);
  void SetBlueCorrection(int value, bool preset);

  int IsColorAdjustmentActive();
  void SetColorAdjustmentActive(int value);
  void SetColorAdjustmentChanged(int value);
  void GetColorAdjustmentPreset(wxString& name, int& id);
  void GetColorManagementPreset(wxString& name, int& id);

  // ---- colour management
  bool IsColorManagementActive();
  // Also resets each verification strip that would generate its data from a reference profile.
  void SetColorManagementActive(int value);
  int GetGrayVariation();
  void SetGrayVariation(int value);
  bool IsUseGrayVariation();
  void SetUseGrayVariation(bool value);
  int IsUseFullGamut();
  void SetUseFullGamut(int value);
  int IsUseEmbeddedProfileSource();
  void SetUseEmbeddedProfileSource(int value);
  bool IsUseEmbeddedProfileDestination();
  void SetUseEmbeddedProfileDestination(int value);
  int GetSolidBlack();
  void SetSolidBlack(int value);
  int GetSolidBlackLimit();
  void SetSolidBlackLimit(int value);
  int GetSpotColorSpeedMode();
  void SetSpotColorSpeedMode(int value);
  int GetLightingCondition();
  // Appends the values; true when there was any.
  bool GetWhitePointValues(std::vector<double>& values);

  // File names: the stored text goes to `path`, the part after its last '/' is returned.
  wxString GetLabCorrectionProfile(wxString& path);
  wxString GetPlateCompensation(wxString& path);
  wxString GetSpotColorLabCorrection(wxString& path);
  wxString GetDestinationProfile(wxString& path);
  // Spaces 0, 1, 2, 4 and 11; any other space reads empty.
  wxString GetReferenceProfile(int space, wxString& path);
  // The translated "kNone" stores nothing, the translated "Use media profile" its key.
  void SetDestinationProfile(const wxString& text);

  // Intents as shown; spaces 0, 1, 2, 4 and 11 (another space reads empty, writes nothing).
  wxString GetRenderingIntent(int space);
  void SetRenderingIntent(int space, const wxString& text);
  wxString GetDestinationRenderingIntent();
  void SetDestinationRenderingIntent(const wxString& text);
  wxString GetSpotColorRenderingIntent();
  void SetSpotColorRenderingIntent(const wxString& text);
  // The shown text of a stored intent with a black-point state (0 none, 1 BPC, 2 XYZ).
  static wxString GetRenderingIntentText(int code, int state);
  // 0 when the text is none of the intents.
  static int GetRenderingIntentCode(const wxString& text);

  // ---- spot colours
  int GetPhotometric();
  int GetOGasSpotColor();
  void SetOGasSpotColor(int value);
  bool IsReplaceSpotAction();
  void SetReplaceSpotAction(int value);
  // Codes 0 source file, 1 internal, 2 Lab, 3 CMYK, -1 none; without a stored list the sort
  // mode gives the order. The texts are inserted at the positions of their codes.
  void GetSpotColorSearchOrder(wxVector<int>& order, wxArrayString& texts);
  void SetSearchPriority(const wxVector<int>& order);
  wxString GetSpotColorTable(wxString& path);
  wxString GetSpotColorTablePath();
  // Both values of the flag write the attached ticket.
  void SetSpotColorTable(const wxString& text, bool preset);
  int GetDefaultSpotColorCyan();
  void SetDefaultSpotColorCyan(int value);
  int GetDefaultSpotColorMagenta();
  void SetDefaultSpotColorMagenta(int value);
  int GetDefaultSpotColorYellow();
  void SetDefaultSpotColorYellow(int value);
  int GetDefaultSpotColorBlack();
  void SetDefaultSpotColorBlack(int value);

  // ---- the server's lists (the system ticket); every output is appended to, names and
  // paths stay pairwise
  void GetReferenceProfiles(int space, wxArrayString& names, wxArrayString& paths);
  // Without the grayscale tint files.
  void GetLabCorrections(wxArrayString& names, wxArrayString& paths);
  void GetPlateCompensationProfiles(wxArrayString& names, wxArrayString& paths);
  void GetSpotColorLinearisations(wxArrayString& names);
  void GetSystemSpotColorTables(wxArrayString& names, wxArrayString& paths);

  // ---- choices, translated and appended
  // The XYZ intent only where the server supports it.
  void PopulateRenderingIntents(wxArrayString& texts);
  void PopulateSpotColorRenderingIntents(wxArrayString& texts);
  void PopulateSearchPriorityItems(wxArrayString& texts);

 private:
  static constexpr const char* kBlackPointKey = "CMM/BlackPointCompensation";
  // A ticket without the field has every bit set: each space shows its black-point form, and
  // a first intent write keeps the other spaces' compensation on.
  static constexpr int kAbsentBlackPoint = -1;

  int GetAdjustment(const char* key, bool preset);
  void SetAdjustment(const char* key, int value, bool preset);
  wxString GetFileName(const char* key, wxString& path);
  // Maps the text to the stored intent and the space's bits, then writes both.
  void WriteIntent(const char* intentKey, int bpcBit, int xyzBit, const wxString& text);

  PresetAdapter m_Preset;
  int m_BlackPoint = 0;
};
