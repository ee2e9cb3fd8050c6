/*
 * Presents the source profile form through calls that take and return plain texts, paths and
 * switches, so its user need not handle the controls for ordinary work. The data runs in a fixed
 * order: a choice is filled first, then the stored value is selected by its text, and later the
 * user's pick is read back as text or, for profiles, as a path. The controls themselves are
 * inherited from the panel, and the view holds no data of its own beside them. Reacting to events
 * is left to the handler chain and the presenter.
 */
#pragma once
// The source profiles' view: relabels the form and offers one family of typed operations per
// choice to the presenter. Profile choices carry each profile's full path as client data; the
// "select" operations append a text the choice lacks, select it and make it the tooltip.
#include <wx/arrstr.h>

#include "ColorDlg/ColorMgmSourceProfilePanel.h"

class CColorMgmSourceProfileView : public ColorMgmSourceProfilePanel {
 public:
  // The default style adds wxBORDER_NONE to the panel's own default, so the form sits in its
  // dialog without a frame.
  CColorMgmSourceProfileView(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                             const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL | wxBORDER_NONE);

  // Profile fills put the translated "kNone" first; the names follow only when every name has
  // its path.
  void SetRGBProfiles(const wxArrayString& names, const wxArrayString& paths);
  // The path comes from the entry's client data and not from its text, so the choice must have
  // been filled with SetRGBProfiles before.
  wxString GetRGBProfilePath() const;
  void SelectRGBProfile(const wxString& text);
  wxString GetRGBProfileText() const;
  // Changes the tip alone, for a pick the user has already made in the control; SelectRGBProfile
  // sets selection and tip together.
  void SetRGBProfileToolTip(const wxString& text);

  // The arrays run in parallel: names[i] belongs to paths[i].
  void SetCMYKProfiles(const wxArrayString& names, const wxArrayString& paths);
  wxString GetCMYKProfilePath() const;
  void SelectCMYKProfile(const wxString& text);
  wxString GetCMYKProfileText() const;
  void SetCMYKProfileToolTip(const wxString& text);

  void SetGrayProfiles(const wxArrayString& names, const wxArrayString& paths);
  wxString GetGrayProfilePath() const;
  void SelectGrayProfile(const wxString& text);
  wxString GetGrayProfileText() const;
  void SetGrayProfileToolTip(const wxString& text);

  void SetMultiColorProfiles(const wxArrayString& names, const wxArrayString& paths);
  wxString GetMultiColorProfilePath() const;
  void SelectMultiColorProfile(const wxString& text);
  wxString GetMultiColorProfileText() const;
  void SetMultiColorProfileToolTip(const wxString& text);

  void SetSimulationProfiles(const wxArrayString& names, const wxArrayString& paths);
  wxString GetSimulationProfilePath() const;
  void SelectSimulationProfile(const wxString& text);
  wxString GetSimulationProfileText() const;
  void SetSimulationProfileToolTip(const wxString& text);

  // Intents are plain texts without a path, so they are both selected and read back by the text
  // shown.
  void SetRGBIntents(const wxArrayString& texts);
  void SelectRGBIntent(const wxString& text);
  wxString GetRGBIntentText() const;
  void SetRGBIntentToolTip(const wxString& text);

  void SetCMYKIntents(const wxArrayString& texts);
  void SelectCMYKIntent(const wxString& text);
  wxString GetCMYKIntentText() const;
  void SetCMYKIntentToolTip(const wxString& text);

  void SetGrayIntents(const wxArrayString& texts);
  void SelectGrayIntent(const wxString& text);
  wxString GetGrayIntentText() const;
  void SetGrayIntentToolTip(const wxString& text);

  void SetMultiColorIntents(const wxArrayString& texts);
  void SelectMultiColorIntent(const wxString& text);
  wxString GetMultiColorIntentText() const;
  void SetMultiColorIntentToolTip(const wxString& text);

  // Lab has intents but no profile operations, because its profile is a fixed text on the form and
  // not a choice.
  void SetLabIntents(const wxArrayString& texts);
  void SelectLabIntent(const wxString& text);
  wxString GetLabIntentText() const;
  void SetLabIntentToolTip(const wxString& text);

  void SetSimulationIntents(const wxArrayString& texts);
  void SelectSimulationIntent(const wxString& text);
  wxString GetSimulationIntentText() const;
  void SetSimulationIntentToolTip(const wxString& text);

  // The source intents are switched as one block, apart from the simulation intent, which has its
  // own switch.
  void EnableSourceIntents(bool enable);
  void EnableSimulationIntent(bool enable);
  void SetUsePdfOutputIntent(bool on);
  bool IsUsePdfOutputIntentChecked() const;

  // The controls, for tests and the dialog.
  wxChoice* RGBProfileChoice() const { return m_rgbProfile; }
  wxChoice* CMYKProfileChoice() const { return m_cmykProfile; }
  wxChoice* GrayProfileChoice() const { return m_grayProfile; }
  wxChoice* MultiColorProfileChoice() const { return m_multiColorProfile; }
  wxChoice* SimulationProfileChoice() const { return m_simulationProfile; }
  wxChoice* RGBIntentChoice() const { return m_rgbIntent; }
  wxChoice* CMYKIntentChoice() const { return m_cmykIntent; }
  wxChoice* GrayIntentChoice() const { return m_grayIntent; }
  wxChoice* MultiColorIntentChoice() const { return m_multiColorIntent; }
  wxChoice* LabIntentChoice() const { return m_labIntent; }
  wxChoice* SimulationIntentChoice() const { return m_simulationIntent; }
  wxCheckBox* UsePdfOutputIntentBox() const { return m_usePdfOutputIntent; }
  CTransparentStaticText* LabProfileText() const { return m_labProfile; }
};
