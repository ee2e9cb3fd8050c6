/*
 * Holds the input controls of the device options panel and offers them as plain values, so that
 * the presenter need not touch the widgets. Data comes in as manufacturers and device types and
 * goes out as ids, names and text. The presenter judges the input and reports back through
 * EnableOk and ShowError.
 */
#pragma once
// The panel where the user picks a manufacturer and device type and names the new device.
#include <map>
#include <vector>

#include <wx/panel.h>

class CLabelWithEllipsis;
class wxButton;
class wxChoice;
class wxSizer;
class wxStaticText;
class wxTextCtrl;

class CDeviceOptionsView : public wxPanel {
 public:
  enum {
    kNameLabelId = 1701, kNameId = 1702, kDescriptionLabelId = 1703, kDescriptionId = 1704,
    kManufacturerLabelId = 1705, kManufacturerId = 1706, kDeviceTypeLabelId = 1707, kDeviceTypeId = 1708,
    kErrorId = 1709
  };
  static constexpr int kMaxNameLength = 128;

  CDeviceOptionsView(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
                     const wxString& name);
  bool Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
              const wxString& name);

  // The presenter takes a negative id, here or from GetDeviceTypeId, as no valid choice; 0 counts
  // as valid.
  int GetManufacturerId() const;
  int GetDeviceTypeId() const;
  wxString GetManufacturerName() const;
  wxString GetDeviceTypeName() const;
  bool SelectManufacturer(const wxString& name);
  // The map is sorted by name, and the presenter loads the device types of its first entry.
  void SetManufacturers(const std::map<wxString, int>& manufacturers);
  // Parallel lists: names[i] belongs to ids[i]. Both are empty when no manufacturer is known.
  void SetDeviceTypes(const std::vector<int>& ids, const std::vector<wxString>& names);
  bool SelectDeviceType(int id);
  wxString GetDeviceName() const;
  wxString GetDescription() const;
  void SetDeviceName(const wxString& name);
  void SetDescription(const wxString& text);
  void EnableOk(bool enable);
  // The presenter may pass a text even when show is false.
  void ShowError(bool show, const wxString& text);
  void ShowButtons(bool show);

  wxChoice* GetManufacturerChoice() const { return m_manufacturerChoice; }
  wxChoice* GetDeviceTypeChoice() const { return m_deviceTypeChoice; }
  wxTextCtrl* GetNameField() const { return m_nameField; }
  wxTextCtrl* GetDescriptionField() const { return m_descriptionField; }
  CLabelWithEllipsis* GetErrorLabel() const { return m_errorLabel; }
  wxButton* GetOkButton() const { return m_okButton; }

 private:
  void BuildControls();

  // The control pointers start as null, so they are unusable until the controls have been created.
  wxStaticText* m_nameLabel = nullptr;
  wxTextCtrl* m_nameField = nullptr;
  wxStaticText* m_descriptionLabel = nullptr;
  wxTextCtrl* m_descriptionField = nullptr;
  wxStaticText* m_manufacturerLabel = nullptr;
  wxChoice* m_manufacturerChoice = nullptr;
  wxStaticText* m_deviceTypeLabel = nullptr;
  wxChoice* m_deviceTypeChoice = nullptr;
  CLabelWithEllipsis* m_errorLabel = nullptr;
  wxButton* m_okButton = nullptr;
  wxSizer* m_buttonBlock = nullptr;
};
