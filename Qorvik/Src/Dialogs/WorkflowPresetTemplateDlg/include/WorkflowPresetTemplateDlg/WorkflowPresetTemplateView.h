#pragma once
// The workflow types on the left, the templates of the chosen type on the right, the chosen
// template's name and description below, with Cancel and Load.
#include <vector>

#include <wx/panel.h>
#include <wx/treebase.h>

namespace ADVCTRLSNEW {
class CRadioOptionslistctrl;
}
class CImageButton;
class wxFlatButton;
class wxStaticText;
class wxTextCtrl;

class CWorkflowPresetTemplateView : public wxPanel {
 public:
  static constexpr int kTypeListId = 1300;
  static constexpr int kTemplateListId = 1301;
  static constexpr int kDeleteId = 1302;

  // The value a row stands for: a sub-type in the type list, a template id in the other.
  class CRowData : public wxTreeItemData {
   public:
    explicit CRowData(int value) : m_value(value) {}
    int GetValue() const { return m_value; }

   private:
    int m_value;
  };
  class CTemplateSubTypeData : public CRowData {
   public:
    using CRowData::CRowData;
  };
  class CTemplateTypeData : public CRowData {
   public:
    using CRowData::CRowData;
  };

  CWorkflowPresetTemplateView(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                              const wxString& name);

  // Each appends one row per entry; lists of different lengths add nothing.
  void SetTypes(const std::vector<int>& subTypes, const std::vector<wxString>& labels);
  void SetTemplates(const std::vector<int>& ids, const std::vector<wxString>& names);
  // The selected row's value; -1 when none is selected.
  int GetSelectedType() const;
  int GetSelectedTemplate() const;
  // Select the first row of the value, with the events of a click; no such row, no change.
  void SelectType(int subType);
  void SelectTemplate(int id);
  void ClearTypes();
  void ClearTemplates();
  void ShowTemplateInfo(const wxString& name, const wxString& description);
  void EnableDelete(bool enable);

  ADVCTRLSNEW::CRadioOptionslistctrl* GetTypeList() const { return m_types; }
  ADVCTRLSNEW::CRadioOptionslistctrl* GetTemplateList() const { return m_templates; }
  CImageButton* GetDeleteButton() const { return m_delete; }
  wxStaticText* GetNameLabel() const { return m_name; }
  wxTextCtrl* GetDescriptionText() const { return m_description; }
  wxFlatButton* GetLoadButton() const { return m_load; }

 private:
  ADVCTRLSNEW::CRadioOptionslistctrl* m_types;
  ADVCTRLSNEW::CRadioOptionslistctrl* m_templates;
  CImageButton* m_delete;
  wxStaticText* m_name;
  wxTextCtrl* m_description;
  wxFlatButton* m_load;
};
