// Builds the custom-GUI tab's controls from its description, entry by entry.
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <tuple>

#include <wx/button.h>
#include <wx/module.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statline.h>
#include <wx/textctrl.h>

#include "Adapter/PrinterOptionsKeys.h"
#include "CustomControl/AnalyticControls.h"
#include "CustomControl/ControlFactory.h"
#include "CustomControl/Labels.h"
#include "CustomControl/TransparentBitmaps.h"
#include "CustomGuiDetail.h"
#include "DescriptionBounds.h"
#include "HelperClass/DriverHelpers.h"
#include "HelperClass/UiResources.h"
#include "HelperClass/UnitConverter.h"
#include "PrinterSpecial/ClearableRadioButton.h"
#include "PrinterSpecial/SpecialCustomGui.h"
#include "SpinControl/SpinCtrlDblFocus.h"

namespace {

constexpr const char* kLayoutKeys[] = {
    "Output/Prn/Specific/CustomGui/SettingsShowLabelsAbove", "Output/Prn/Specific/CustomGui/SettingsSameLabelWidths",
    "Output/Prn/Specific/CustomGui/SettingsSizeToFullWidth", "Output/Prn/Specific/CustomGui/SettingsSizeNoLabelPopups",
    "Output/Prn/Specific/CustomGui/SettingsSizeNumbers"};

// Stores the number in the pointer itself. Nothing is allocated, so readers must cast it back and
// never dereference it.
void* AsClientData(intptr_t value) { return reinterpret_cast<void*>(value); }

// The chain bitmap of detachable sections, loaded once and kept until the toolkit shuts down.
std::unique_ptr<wxBitmap>& KeptChainBitmap() {
  static std::unique_ptr<wxBitmap> bitmap;
  return bitmap;
}

const wxBitmap& ChainBitmap() {
  std::unique_ptr<wxBitmap>& kept = KeptChainBitmap();
  if (!kept) kept = std::make_unique<wxBitmap>(LoadToolbarIcon("tbar-chain.png", wxBITMAP_TYPE_PNG));
  return *kept;
}

// Gives the kept bitmap back on the toolkit's own thread when the toolkit is cleaned up, so
// that nothing of it outlives the library's clean-up.
class CustomGuiBitmapModule : public wxModule {
 public:
  // Returning false here would make the toolkit's start-up fail.
  bool OnInit() override { return true; }
  void OnExit() override { KeptChainBitmap().reset(); }

 private:
  wxDECLARE_DYNAMIC_CLASS(CustomGuiBitmapModule);
};

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(CustomGuiBitmapModule, wxModule);

// One pass over the description: Prepare resets the tab, Entry handles each index in order, and
// Finish resolves what needs all controls to exist. Ids, open sizers and pending relations live in
// the builder for that pass, while lookups needed later go into the tab's maps. Each object is
// meant for a single Run.
class CQorvikSpecialCustomGui::Builder {
 public:
  explicit Builder(CQorvikSpecialCustomGui& tab) : t(tab) {}

  void Run() {
    Prepare();
    const size_t n = t.m_guiTypes.size();
    // The entry arrays are parallel, so one of a different length would pair texts with the wrong
    // entry. In that case no entry is built, but Finish still gives the tab an empty layout.
    const bool same = n != 0 && t.m_entryIds.size() == n && t.m_entryLabels.size() == n &&
                      t.m_entryDefaults.size() == n && t.m_entryTicketKeys.size() == n;
    if (same) {
      // The longest sub-item array sets the limit, since At reads a text missing from a shorter
      // one as empty.
      const size_t present = std::max({t.m_supIds.size(), t.m_supLabels.size(), t.m_supValues.size()});
      m_spans = DescriptionBounds::SubItemSpans(std::vector<int>(t.m_numOfSup.begin(), t.m_numOfSup.end()), n, present);
      // The index is a member because Kind, Id, Label and the other accessors read the current
      // entry through it.
      for (m_i = 0; m_i < n; ++m_i) Entry();
    }
    Finish();
  }

 private:
  // A relation between entries, kept as texts until Finish can turn GUIDs into window ids. What
  // each column holds depends on the table it is in.
  struct Table {
    wxString id, label, value;
  };

  // ---- entry fields ----
  int Kind() const { return t.m_guiTypes[m_i]; }
  const wxString& Id() const { return t.m_entryIds[m_i]; }
  const wxString& Label() const { return t.m_entryLabels[m_i]; }
  const wxString& Default() const { return t.m_entryDefaults[m_i]; }
  const wxString& Key() const { return t.m_entryTicketKeys[m_i]; }
  // The sub-items the entry owns: never more than the arrays hold, whatever its count claims.
  int SupCount() const { return static_cast<int>(m_spans[m_i].count); }
  // A sub-item text of the current entry; one the arrays lack reads as empty.
  static wxString At(const wxArrayString& texts, size_t index) { return index < texts.size() ? texts[index] : wxString(); }
  size_t SupAt(int k) const { return m_spans[m_i].offset + static_cast<size_t>(k); }
  wxString SupId(int k) const { return At(t.m_supIds, SupAt(k)); }
  wxString SupLabel(int k) const { return At(t.m_supLabels, SupAt(k)); }
  wxString SupValue(int k) const { return At(t.m_supValues, SupAt(k)); }
  int NewLabelId() { return ++m_labelId; }
  int NewValueId() { return ++m_valueId; }
  wxString Text(const wxString& text) const { return t.DecodeXmlEntities(text); }
  wxString PlainText(const wxString& text) const { return t.PlainText(text); }

  // ---- A ----
  void Prepare() {
    t.ClearMaps();
    m_content = new wxBoxSizer(wxVERTICAL);
    for (auto*& frame : m_frames) frame = new wxBoxSizer(wxVERTICAL);
    m_current = m_content;
    // Flags, defaults and kLayoutKeys are matched by position, so a change to one list must be
    // made in all three. Switch entries in the description can change these flags again during the
    // build.
    bool* const flags[] = {&t.m_showLabelsAbove, &t.m_sameLabelWidths, &t.m_sizeToFullWidth, &t.m_sizeNoLabelPopups,
                           &t.m_sizeNumbers};
    const bool defaults[] = {true, true, false, false, false};
    for (size_t k = 0; k < 5; ++k) *flags[k] = t.GetBoolValue(kLayoutKeys[k], defaults[k]);
    bool rulesInForce = false;
    // The rule is evaluated before any entry is built, so the filter groups belong to the ticket's
    // present values.
    const wxString ruleId = t.EvaluateRules(&rulesInForce);
    t.m_ruleFilterGroups = t.BuildRuleFilterGroups(ruleId);
    // Hides every item of the sizer that holds the tab, the tab's own item included. The builder
    // does not show them again.
    if (wxSizer* holder = t.GetContainingSizer())
      for (wxSizerItem* item : holder->GetChildren()) item->Show(false);
    // Must come before the entries, which register their controls and actions with the manager
    // anew.
    t.m_actionManager.clear();
    t.PrepareSkippedGroups();
    // The bottom of the skip stack, from which IsEntrySkipped starts: true for a layout tab, false
    // for any other.
    m_skip.assign(1, t.IsLayoutGui());
  }

  // ---- B ----
  enum class Registration { Full, GuidOnly, None };

  void Entry() {
    // A skipped entry returns before the id is advanced, so it uses up no window id.
    if (t.IsEntrySkipped(m_skip, Kind(), Id())) return;
    // Labels made during Dispatch get the ids after this one. With 3004 before and 3006 after,
    // 3005 and 3006 join the open group, so captions are switched together with their control.
    const int labelsBefore = m_labelId;
    wxString guid = Id();
    const Registration registration = Dispatch(guid);
    // Dispatch may have replaced the GUID for a list. If two entries carry the same GUID, the
    // later one wins.
    if (registration != Registration::None && !guid.empty()) t.m_ctrlIdByGuid[guid] = m_id;
    if (registration == Registration::Full) {
      t.m_guiTypeById[m_id] = Kind();
      t.m_ticketKeyById[m_id] = Key();
      if (!m_groupNames.empty()) {
        m_openGroupIds.push_back(m_id);
        for (int label = labelsBefore + 1; label <= m_labelId; ++label) m_openGroupIds.push_back(label);
      }
    }
    t.m_actionManager.registerConstrainedControl(Id(), m_id);
    // The id advances for relation and action entries too, so window ids can have gaps.
    ++m_id;
  }

  Registration Dispatch(wxString& guid) {
    switch (Kind()) {
      case CG_GUI_LABEL:
      case CG_GUI_UNIT_LABEL: BuildLabel(); return Registration::Full;
      case CG_GUI_CHECKBOX:
      case CG_GUI_CHECKBOX_TEXT: BuildCheckBox(); return Registration::Full;
      case CG_GUI_RADIO:
      case CG_GUI_RADIO_TEXT: BuildRadio(); return Registration::Full;
      case CG_GUI_CHOICE:
      case CG_GUI_CHOICE_TEXT: BuildChoice(); return Registration::Full;
      case CG_GUI_SLIDER:
      case CG_GUI_SLIDER_TEXT: BuildSlider(); return Registration::Full;
      case CG_GUI_SPIN:
      case CG_GUI_SPIN_TEXT:
      case CG_GUI_SPIN_DECIMAL:
      case CG_GUI_SPIN_DECIMAL_TEXT:
      case CG_GUI_SPIN_LENGTH: BuildSpin(); return Registration::Full;
      case CG_GUI_TEXT: BuildText(); return Registration::Full;
      // These kinds build no control here, yet their id, kind and ticket key are recorded like
      // those of a built one.
      case 15: case 16: case 17: case 18: case 21: case 22: case 23: case 25: case 26: case 27:
        return Registration::Full;
      case CG_GUI_MESSAGE: BuildMessage(); return Registration::GuidOnly;
      case CG_GUI_BUTTON: BuildButton(); return Registration::Full;
      case CG_GUI_SECTION_HEADER: BuildHeader(); return Registration::Full;
      case CG_GUI_LINE: BuildLine(true); return Registration::Full;
      case CG_GUI_LINE_VERTICAL: BuildLine(false); return Registration::GuidOnly;
      // A spacer carries its width in the id field and its height in the label field.
      case CG_GUI_SPACER: m_current->Add(ParseInt(Id(), 0), ParseInt(Label(), 0)); return Registration::GuidOnly;
      case CG_GUI_BEGIN_GROUP:
        m_groupNames.push_back(Id());
        // Taken before Entry appends this entry's own id, so a group's member list begins with the
        // id of its opening entry, which has no window.
        m_groupStarts.push_back(m_openGroupIds.size());
        return Registration::Full;
      case CG_GUI_END_GROUP: EndGroup(); return Registration::GuidOnly;
      case CG_GUI_BEGIN_ROW:
      case CG_GUI_BEGIN_COLUMN: BeginLine(Kind() == CG_GUI_BEGIN_ROW); return Registration::GuidOnly;
      case CG_GUI_END_ROW:
      case CG_GUI_END_COLUMN: EndLine(); return Registration::GuidOnly;
      // The label and width switches act on the entries that follow, as Place reads the flags at
      // the moment it lays out a control.
      case CG_GUI_LABELS_ABOVE_ON: t.m_showLabelsAbove = true; return Registration::GuidOnly;
      case CG_GUI_LABELS_ABOVE_OFF: t.m_showLabelsAbove = false; return Registration::GuidOnly;
      // Unlike the other switches this flag is read once, in Finish, so the last one in the
      // description decides for the whole tab.
      case CG_GUI_SAME_LABEL_WIDTHS_ON: t.m_sameLabelWidths = true; return Registration::GuidOnly;
      case CG_GUI_SAME_LABEL_WIDTHS_OFF: t.m_sameLabelWidths = false; return Registration::GuidOnly;
      case CG_GUI_FULL_WIDTH_ON: t.m_sizeToFullWidth = true; return Registration::GuidOnly;
      case CG_GUI_FULL_WIDTH_OFF: t.m_sizeToFullWidth = false; return Registration::GuidOnly;
      // Relations are put aside here because they may name a control that comes later in the
      // description.
      case CG_GUI_GROUP_BY_VALUE: Record(m_disableTable, true); return Registration::None;
      case CG_GUI_GROUP_BY_VALUE_ALT: Record(m_hideTable, true); return Registration::None;
      case CG_GUI_CONTROL_LINK: Record(m_linkTable, true); return Registration::None;
      case CG_GUI_CONTROL_PAIR: Record(m_pairTable, false); return Registration::None;
      case CG_GUI_STYLE: Record(m_styleTable, false); return Registration::None;
      case CG_GUI_ACTION:
        t.m_actionManager.setControlConstraint(Default(), Label(), Id(), Key());
        return Registration::None;
      case CG_GUI_DATAVIEW_LIST: return DataViewList(guid);
      default: return Registration::None;
    }
  }

  // The list's GUID is the text of the first record of its ID when the ID holds at least two
  // records, else the ID text; an entry whose list has no GUID is not registered.
  Registration DataViewList(wxString& guid) {
    const auto records = SplitIdValueList(Id().utf8_string());
    // With fewer than two records the entry is registered under its id text, but no list is built.
    if (records.size() < 2) return Registration::Full;
    guid = wxString::FromUTF8(records[0].second);
    if (guid.empty()) return Registration::None;
    CustomGuiDetail::DataViewEntry entry{Id(), Label(), Default(), {}};
    for (int k = 0; k < SupCount(); ++k) entry.rows.push_back(SupId(k));
    CustomGuiDetail::BuildDataViewList(t, m_id, entry, m_current);
    return Registration::Full;
  }

  void Record(std::vector<Table>& table, bool withValue) {
    // A row lacking either side could not be resolved to two partners, so it is dropped.
    if (Id().empty() || Label().empty()) return;
    table.push_back({Id(), Label(), withValue ? Default() : wxString()});
  }

  // ---- C ----
  CTransparentStaticText* NewStaticText(int id, const wxString& text) {
    return new CTransparentStaticText(&t, id, text, wxDefaultPosition, wxDefaultSize, 0, "CTransparentStaticText");
  }

  // A control with a label goes into a block of its own; one without straight into the
  // current sizer.
  void Place(wxWindow* control, bool expand, int blockBorder, int plainFlags, int plainBorder,
             bool slider = false, wxSizer* holder = nullptr, bool ticks = false) {
    // A slider with tick captions passes its own holder, so that its block and the captions stay
    // together.
    wxSizer* const target = holder ? holder : m_current;
    if (Label().empty()) {
      // Without a label the plain flags and border apply, and expand and blockBorder are not used.
      target->Add(control, 0, plainFlags, plainBorder);
      return;
    }
    wxSizer* block = nullptr;
    const bool above = t.m_showLabelsAbove && !slider;
    if (t.m_sizeToFullWidth) {
      // The three-argument form makes one column with label over control, the four-argument form
      // one row with them side by side. The growing column is the one with the control: 0 when
      // stacked, 1 when beside. A slider takes the row form even when labels go above.
      auto* const grid = above ? new wxFlexGridSizer(1, 0, 5) : new wxFlexGridSizer(1, 0, 0, 5);
      grid->AddGrowableCol(above ? 0 : 1);
      block = grid;
    } else {
      block = new wxBoxSizer(t.m_showLabelsAbove ? wxVERTICAL : wxHORIZONTAL);
    }
    const int labelId = NewLabelId();
    CTransparentStaticText* const label = NewStaticText(labelId, Text(Label()));
    if (t.m_showLabelsAbove) {
      // Sliders sit closer to a label above them than other controls do, and closer still when
      // they have tick captions.
      const int border = slider ? (ticks ? 2 : 4) : 5;
      block->Add(label, 0, wxBOTTOM, border);
    } else {
      block->Add(label, 0, wxRIGHT | wxALIGN_CENTER_VERTICAL, t.m_sizeToFullWidth ? 27 : 7);
    }
    // Collects the labels that SameLabelWidths is to align: those beside their control, and in
    // full-width mode those above as well.
    if (!t.m_showLabelsAbove || t.m_sizeToFullWidth) m_labelList.push_back(labelId);
    block->Add(control, 0, expand ? wxEXPAND : 0, 0);
    target->Add(block, 0, wxEXPAND | wxTOP | wxBOTTOM, blockBorder);
  }

  void BuildLabel() {
    CTransparentStaticText* const label = NewStaticText(m_id, Text(Label()));
    m_current->Add(label, 0, wxTOP | wxBOTTOM, 5);
    if (Kind() != CG_GUI_UNIT_LABEL) return;
    // The unit's name replaces the entry's own text. The label is remembered with step 0, as it
    // has no value to step, so that a change of unit can reach it.
    label->SetLabel(GetUnitConverter().GetUnitName());
    t.m_unitLabels.push_back({label, 0});
  }

  void BuildCheckBox() {
    const bool text = Kind() == CG_GUI_CHECKBOX_TEXT;
    wxCheckBox* const box = GetAnalyticControlFactory()->CreateCheckBox(
        &t, m_id, StripLabelColon(Text(Label())), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
        wxCheckBoxNameStr, wxString());
    m_current->Add(box, 0, wxTOP | wxBOTTOM, 5);
    int defaultValue = 0, onValue = 1;
    wxString defaultText, onText;
    uint32_t data = 0;
    // Two sub-items give the off value and the on value, in that order, and the entry's default
    // names one of them by id. With any other count the box falls back to 0 and 1.
    if (SupCount() == 2) {
      const bool chooseOn = Default() == SupId(1);
      if (!text) {
        const int offValue = ParseInt(SupValue(0), 0);
        onValue = ParseInt(SupValue(1), 0);
        defaultValue = chooseOn ? onValue : offValue;
        // Packs both values into one number, on in the upper 16 bits and off in the lower: on 3
        // and off 1 give 0x00030001. The mask keeps a negative off value out of the upper half,
        // and each value has to fit into 16 bits.
        data = (static_cast<uint32_t>(onValue) << 16) | (static_cast<uint32_t>(offValue) & 0xFFFF);
      } else {
        const int a = NewValueId();
        const int b = NewValueId();
        t.m_valueTextById[a] = SupValue(0);
        t.m_valueTextById[b] = SupValue(1);
        defaultText = chooseOn ? SupValue(1) : SupValue(0);
        onText = SupValue(1);
        // Texts do not fit into the client data, so the ids under which m_valueTextById holds them
        // are packed instead.
        data = (static_cast<uint32_t>(b) << 16) | (static_cast<uint32_t>(a) & 0xFFFF);
      }
    } else if (!text) {
      defaultValue = Default() == "1" ? 1 : 0;
    } else {
      defaultText = Default();
      onText = "1";
    }
    box->SetClientData(AsClientData(data));
    bool checked = false;
    if (!text) {
      // A ticket value that is neither the on nor the off value shows as unchecked.
      checked = t.GetIntValue(Key(), defaultValue) == onValue;
    } else {
      checked = IsSameValue(t.GetStringValue(Key(), defaultText), onText);
      t.m_textValuedById[m_id] = 1;
    }
    box->SetValue(checked);
    // The actions of a box that starts on wait until Finish, since they may concern controls not
    // yet built.
    if (checked) m_initiallyOn.insert(m_id);
  }

  void BuildRadio() {
    const bool text = Kind() == CG_GUI_RADIO_TEXT;
    const wxString caption = StripLabelColon(Text(Label()));
    auto* const radio = new CClearableRadioButton(&t, m_id, caption, wxDefaultPosition, wxDefaultSize, 0);
    m_current->Add(radio, 0, wxTOP | wxBOTTOM, 5);
    radio->SetToolTip(PlainText(Label()));
    // Buttons with the same default text form one group. The list holds the earlier buttons only,
    // as this one is appended at the end.
    std::vector<int>& group = m_radioGroups[Default()];
    int value = 0;
    wxString valueText;
    bool isDefault = false;
    if (SupCount() == 1) {
      if (!text) {
        value = ParseInt(SupValue(0), 0);
      } else {
        value = NewValueId();
        valueText = SupValue(0);
        t.m_valueTextById[value] = valueText;
      }
      // With one sub-item the button is the group's default when its own id equals the sub-item's
      // id.
      isDefault = Id() == SupId(0);
    } else {
      // Without a single sub-item the position in the group is the value: the third button gets 2,
      // or the text "2" for a text key, and for number keys the first button is the default.
      const int c = static_cast<int>(group.size());
      if (!text) {
        value = c;
        isDefault = c == 0;
      } else {
        value = NewValueId();
        valueText = FormatInt(c);
        t.m_valueTextById[value] = valueText;
      }
    }
    radio->SetClientData(AsClientData(value));
    bool selected = false;
    if (!text) {
      const int v = t.GetIntValue(Key(), -1);
      // A missing key reads as -1, so any negative ticket value counts as not set and the default
      // button is chosen.
      selected = v < 0 ? isDefault : value == v;
    } else {
      const wxString stored = t.GetStringValue(Key(), "");
      // The default also decides when the button itself has no value text to compare.
      selected = !stored.empty() && !valueText.empty() ? stored == valueText : isDefault;
      t.m_textValuedById[m_id] = 1;
    }
    radio->SetValue(selected);
    if (selected) m_initiallyOn.insert(m_id);
    group.push_back(m_id);
  }

  void BuildChoice() {
    const bool text = Kind() == CG_GUI_CHOICE_TEXT;
    wxChoice* const choice =
        GetControlFactory()->CreateChoice(&t, m_id, wxDefaultPosition, wxSize(240, -1), wxString(), 0);
    Place(choice, false, 5, wxTOP | wxBOTTOM | (t.m_sizeNoLabelPopups ? wxEXPAND : 0), 7);
    // Both readings have a "not set" form, -1 and the empty text, which sends the selection below
    // to the entry's default.
    const int v = text ? -1 : t.GetIntValue(Key(), -1);
    const wxString stored = text ? t.GetStringValue(Key(), "") : wxString();
    for (int k = 0; k < SupCount(); ++k) {
      int value = 0;
      wxString itemText;
      if (!text) {
        value = ParseInt(SupValue(k), 0);
      } else {
        value = NewValueId();
        itemText = SupValue(k);
        t.m_valueTextById[value] = itemText;
        // The window id in front keeps equal texts of two choices apart: "Gloss" in control 1004
        // is stored as "1004Gloss". FillValueTable looks the value id up by the same key.
        m_choiceValueIds[FormatInt(m_id) + itemText] = value;
        t.m_textValuedById[m_id] = 1;
      }
      const int index = choice->Append(PlainText(SupLabel(k)), AsClientData(value));
      bool candidate = false;
      // A stored number is compared first, then a stored text with leading blanks ignored, and the
      // default is used when neither can be compared. Later matches replace earlier ones, so the
      // last matching item is selected.
      if (v >= 0)
        candidate = value == v;
      else if (!stored.empty() && !itemText.empty())
        candidate = wxString(stored).Trim(false) == wxString(itemText).Trim(false);
      else
        candidate = Default() == SupId(k) || Default() == SupValue(k);
      if (candidate) choice->SetSelection(index);
    }
    // A stored value that matches no item ends up here and shows the first item, except for the
    // entry labelled "Workspace", which stays without a selection.
    if (choice->GetSelection() == wxNOT_FOUND && choice->GetCount() > 0 && Label() != "Workspace")
      choice->SetSelection(0);
  }

  void BuildSlider() {
    const bool text = Kind() == CG_GUI_SLIDER_TEXT;
    int width = 200;
    if (!Default().empty()) {
      const int w = ParseInt(Default(), 0);
      // Widths below 20, including a text that is no number and so reads as 0, leave the standard
      // width in place.
      if (w >= 20) width = w;
    }
    const int n = SupCount();
    bool ticks = false;
    for (int k = 1; k < n; ++k) ticks = ticks || !SupLabel(k).empty();
    // Sub-item 0 describes the range: its id is the minimum, its label the maximum and its value
    // the start position. Sub-items from 1 on are tick captions with their positions.
    int minimum = ParseInt(SupId(0), 0);
    int maximum = ParseInt(SupLabel(0), 0);
    // std::clamp requires a lower bound that is not above the upper one, so the range is put in
    // order first.
    DescriptionBounds::OrderRange(minimum, maximum);
    const int initial = std::clamp(ParseInt(SupValue(0), 0), minimum, maximum);
    auto* const slider = new wxSlider(&t, m_id, initial, minimum, maximum, wxDefaultPosition, wxSize(width, -1),
                                      wxSL_HORIZONTAL | (ticks ? wxSL_AUTOTICKS : 0));
    // With captions, slider and caption row are stacked in a sizer of their own, which is added to
    // the current one at the end.
    wxSizer* const holder = ticks ? new wxBoxSizer(wxVERTICAL) : m_current;
    if (Label().empty())
      holder->Add(slider, 0, wxTOP | wxBOTTOM, ticks ? 1 : 5);
    else
      Place(slider, t.m_sizeToFullWidth, ticks ? 4 : 8, 0, 0, true, holder, ticks);
    if (!text) {
      slider->SetValue(t.GetIntValue(Key(), initial));
    } else {
      slider->SetValue(ParseInt(t.GetStringValue(Key(), FormatInt(initial)), 0));
      t.m_textValuedById[m_id] = 1;
    }
    if (ticks) {
      wxFlexGridSizer* tickSizer = nullptr;
      int column = 0;
      for (int k = 1; k < n; ++k) {
        // Sub-items without a caption take no column, so captions are spread evenly and not by
        // their positions.
        if (SupLabel(k).empty()) continue;
        if (!tickSizer) tickSizer = new wxFlexGridSizer(1, 0, 0, 5);
        tickSizer->AddGrowableCol(column++);
        const int p = ParseInt(SupValue(k), 0);
        // The outer captions line up with the slider's ends: in a range of 0 to 100, position 0 is
        // aligned left, 50 centred and 100 right.
        const long align = p >= maximum ? wxALIGN_RIGHT : (p > minimum ? wxALIGN_CENTER_HORIZONTAL : wxALIGN_LEFT);
        tickSizer->Add(NewStaticText(NewLabelId(), Text(SupLabel(k))), 0, static_cast<int>(align), 0);
      }
      if (tickSizer) holder->Add(tickSizer, 0, wxEXPAND | wxBOTTOM, 5);
    }
    if (holder != m_current) m_current->Add(holder, 0, 0, 0);
  }

  // Picks the fewest decimals, at least one and at most four, that show the step exactly: 0.25
  // gives 2.5, then 25, hence "%.2f". The tolerance is needed because products such as 0.07 * 100
  // are not exactly whole in binary floating point.
  static wxString DecimalFormat(double step) {
    const auto whole = [](double x) { return std::abs(x - std::round(x)) < 1e-9; };
    if (whole(step * 10)) return "%.1f";
    if (whole(step * 100)) return "%.2f";
    if (whole(step * 1000)) return "%.3f";
    return "%.4f";
  }

  void BuildSpin() {
    auto* const spin = new wxSpinCtrlDblFocus();
    // The range and step given here are placeholders that the branches below replace from the
    // entry.
    spin->Create(&t, m_id, "0", wxDefaultPosition, wxSize(70, -1), 0, 0, 100, 0, 0.1, -1, "wxSpinCtrlDbl");
    spin->SetBackgroundColour(wxNullColour);
    Place(spin, t.m_sizeToFullWidth && t.m_sizeNumbers, 7, wxTOP | wxBOTTOM, 5);
    const int kind = Kind();
    if (kind == CG_GUI_SPIN || kind == CG_GUI_SPIN_TEXT) {
      // The first sub-item holds minimum, maximum and default in its id, label and value, and the
      // entry's default field holds the step.
      int minimum = ParseInt(SupId(0), 0);
      int maximum = ParseInt(SupLabel(0), 0);
      DescriptionBounds::OrderRange(minimum, maximum);
      const int defaultValue = ParseInt(SupValue(0), 0);
      // A missing, zero or negative step becomes 1, so the arrows always move the value.
      const int step = std::max(1, ParseInt(Default(), 0));
      // The range is set before the value, so that the value is not measured against the 0 to 100
      // from Create.
      spin->SetRange(minimum, maximum);
      spin->SetIncrement(step);
      spin->SetIntegerValidator(minimum < 0);
      int value = 0;
      if (kind == CG_GUI_SPIN) {
        value = t.GetIntValue(Key(), defaultValue);
      } else {
        value = ParseInt(t.GetStringValue(Key(), FormatInt(defaultValue)), 0);
        t.m_textValuedById[m_id] = 1;
      }
      spin->SetValue(static_cast<double>(value), true);
      return;
    }
    double minimum = t.ParseDouble(SupId(0), 0);
    double maximum = t.ParseDouble(SupLabel(0), 0);
    DescriptionBounds::OrderRange(minimum, maximum);
    const double defaultValue = t.ParseDouble(SupValue(0), 0);
    double step = t.ParseDouble(Default(), 0);
    // The decimal kinds use 0.1 when the step is missing or not positive. This also settles the
    // number of decimals shown.
    if (step <= 0) step = 0.1;
    spin->SetRange(minimum, maximum);
    spin->SetIncrement(step);
    spin->SetNumericValidator(minimum < 0);
    spin->SetFormat(DecimalFormat(step));
    if (kind == CG_GUI_SPIN_DECIMAL) {
      spin->SetValue(t.GetDoubleValue(Key(), defaultValue), true);
    } else if (kind == CG_GUI_SPIN_DECIMAL_TEXT) {
      spin->SetValue(t.ParseDouble(t.GetStringValue(Key(), FormatDouble(defaultValue)), 0), true);
      t.m_textValuedById[m_id] = 1;
    } else {
      // The ticket keeps lengths in millimetres and the field shows the display unit: 25.4 appears
      // as 1 in inches. Control and step are remembered so that a later change of unit can convert
      // them.
      const double millimetres = t.GetDoubleValue(Key(), defaultValue);
      spin->SetValue(GetUnitConverter().ConvertToCurrent(millimetres, UNIT_MM), true);
      CustomGuiDetail::ApplyLengthSpinUnit(spin, step);
      t.m_lengthCtrls.push_back({spin, step});
    }
  }

  void BuildText() {
    auto* const field = new wxTextCtrl(&t, m_id, wxString(), wxDefaultPosition, wxSize(200, -1), 0);
    Place(field, t.m_sizeToFullWidth, 8, wxTOP | wxBOTTOM, 5);
    // ChangeValue sends no text event, so filling the field does not look like an edit by the
    // user.
    field->ChangeValue(t.GetStringValue(Key(), Default()));
  }

  void BuildMessage() {
    const char* file = nullptr;
    switch (ParseInt(Label(), 0)) {
      case 2: file = "qorvik_info.png"; break;
      case 3: file = "qorvik-warning.png"; break;
      case 4: file = "Error.png"; break;
      // An unlisted number, or an icon that fails to load below, creates no window, although Entry
      // still records the GUID.
      default: return;
    }
    const wxBitmap bitmap = LoadIcon(file, wxBITMAP_TYPE_PNG);
    if (!bitmap.IsOk()) return;
    auto* const box = new wxBoxSizer(wxHORIZONTAL);
    box->Add(new CTransparentStaticBitmap(&t, m_id, bitmap, wxDefaultPosition, wxDefaultSize, 0,
                                          "CTransparentStaticBitmap"),
             0, wxRIGHT, 3);
    m_current->Add(box, 0, wxTOP | wxBOTTOM, 5);
  }

  void BuildButton() {
    int width = 150;
    if (!Default().empty()) {
      const int w = ParseInt(Default(), 0);
      if (w >= 20) width = w;
    }
    auto* const button = new wxButton(&t, m_id, StripLabelColon(Text(Label())), wxDefaultPosition, wxSize(width, 25));
    m_current->Add(button, 0, wxTOP, 2);
  }

  void BuildHeader() {
    const wxString caption = t.DecodeXmlEntities(StripLabelColon(Label()));
    // The default field selects the form: "^" adds a detach button, "-" leaves out the line below,
    // and anything else gives caption and line.
    if (Default() != "^") {
      m_current->Add(NewStaticText(m_id, caption), 0, wxTOP | wxBOTTOM, 5);
    } else {
      auto* const box = new wxBoxSizer(wxHORIZONTAL);
      // The caption takes no id of its own here, because the entry's id belongs to the button
      // whose click is to be handled.
      box->Add(NewStaticText(-1, caption), 0, wxTOP | wxBOTTOM, 5);
      box->Add(5, 0);
      const int c = t.GetCharHeight();
      auto* const detach = new CTransparentBitmapButton(&t, m_id, ChainBitmap(), wxDefaultPosition, wxSize(c, c),
                                                        wxBU_NOTEXT, wxDefaultValidator, "Transparent");
      if (t.GetParent()) detach->SetBackgroundColour(t.GetParent()->GetBackgroundColour());
      // The button is made with wxBU_NOTEXT, so the label is not drawn but lets the caption be
      // read back from the button.
      detach->SetLabel(caption);
      detach->SetToolTip(t.DecodeXmlEntities("Detach"));
      box->Add(detach, 0, wxTOP | wxBOTTOM, 5);
      m_current->Add(box, 0, 0, 0);
    }
    // The line gets a label id, so inside a group it becomes a member and is hidden or shown along
    // with the header.
    if (Default() != "-")
      m_current->Add(new wxStaticLine(&t, NewLabelId(), wxDefaultPosition, wxSize(20, -1)), 0, wxEXPAND | wxBOTTOM, 3);
  }

  void BuildLine(bool horizontal) {
    // A line has its length in the id field, its border in the label field and its thickness in
    // the default field.
    const int length = Id().empty() ? 0 : ParseInt(Id(), 0);
    const int border = Label().empty() ? 5 : ParseInt(Label(), 0);
    const int thickness = Default().empty() ? -1 : ParseInt(Default(), 0);
    // A length below 1 means a line that fills the space: it starts at 20 and gets wxEXPAND.
    const int shown = length < 1 ? 20 : length;
    const wxSize size = horizontal ? wxSize(shown, thickness) : wxSize(thickness, shown);
    auto* const line = new wxStaticLine(&t, m_id, wxDefaultPosition, size, horizontal ? wxLI_HORIZONTAL : wxLI_VERTICAL);
    const int sides = horizontal ? (wxTOP | wxBOTTOM) : (wxLEFT | wxRIGHT);
    m_current->Add(line, 0, sides | (length < 1 ? wxEXPAND : 0), border);
  }

  void EndGroup() {
    // An end without an open group is ignored, which keeps the back() calls below valid.
    if (m_groupNames.empty()) return;
    const wxString name = m_groupNames.back();
    const size_t start = m_groupStarts.back();
    m_groupNames.pop_back();
    m_groupStarts.pop_back();
    if (!m_groupNames.empty()) {
      // An inner group copies the ids from its start on and leaves them in the list for the group
      // around it. If the outer group opens with 1000, has control 1001, and the inner one opens
      // with 1002 and has 1003, the inner gets 1002 and 1003, the outer all four.
      t.m_groupMembers[name] = std::vector<int>(m_openGroupIds.begin() + static_cast<long>(start), m_openGroupIds.end());
      return;
    }
    // The outermost group is followed by a small gap that belongs to no group, so it stays when
    // the group is hidden.
    if (!m_openGroupIds.empty()) m_current->Add(20, 8);
    t.m_groupMembers[name] = m_openGroupIds;
    m_openGroupIds.clear();
  }

  void BeginLine(bool row) {
    // The enclosing sizer is kept so that EndLine can return to it. The new one is added to it at
    // once, which also fixes its place among the entries.
    m_stack.push_back(m_current);
    wxSizer* next = nullptr;
    // The label "F" asks for a row whose columns share the spare width. That takes a grid, whose
    // columns EndLine makes growable.
    if (row && Label() == "F")
      next = new wxFlexGridSizer(1, 0, 0, 5);
    else
      next = new wxBoxSizer(row ? wxHORIZONTAL : wxVERTICAL);
    m_stack.back()->Add(next, 0, wxEXPAND, 0);
    m_current = next;
  }

  // A growing column would stretch an expanding vertical line into a wide block.
  static bool IsVerticalLine(const wxSizerItem* item) {
    const auto* const line = item ? dynamic_cast<const wxStaticLine*>(item->GetWindow()) : nullptr;
    return line && line->IsVertical();
  }

  void EndLine() {
    // An end without a matching begin leaves the current sizer as it is.
    if (m_stack.empty()) return;
    // Columns can be made growable only now that the row's items are known. The grid has a single
    // row, so an item's index is also its column.
    if (Kind() == CG_GUI_END_ROW)
      if (auto* const grid = dynamic_cast<wxFlexGridSizer*>(m_current))
        for (size_t c = 0; c < grid->GetItemCount(); ++c)
          if (!grid->IsColGrowable(c) && !IsVerticalLine(grid->GetItem(c))) grid->AddGrowableCol(c);
    m_current = m_stack.back();
    m_stack.pop_back();
  }

  // ---- D ----
  int IdOf(const wxString& guid) const { return t.GetControlId(guid); }

  void Finish() {
    // A sizer item has one border width for all its sides, so the different margins need nested
    // frames: 0 on the left, 5 on the right and 1 all round.
    m_frames[0]->Add(m_content, 0, wxEXPAND | wxLEFT, 0);
    m_frames[1]->Add(m_frames[0], 0, wxEXPAND | wxRIGHT, 5);
    m_frames[2]->Add(m_frames[1], 0, wxEXPAND | wxALL, 1);
    // The tab now owns the whole sizer tree and deletes it, so the builder's pointers must not be
    // freed here.
    t.SetSizer(m_frames[2]);
    for (const auto& [key, buttons] : m_radioGroups)
      for (const int button : buttons) {
        // Each button lists the others of its group: among 1001, 1002 and 1003, button 1002 gets
        // 1001 and 1003. A button alone in its group gets an empty list.
        std::vector<int>& siblings = t.m_radioSiblings[button];
        for (const int other : buttons)
          if (other != button) siblings.push_back(other);
      }
    for (const Table& row : m_styleTable) t.ApplyControlStyle(IdOf(row.id), row.label);
    // Both tables must be filled before the initial disable and hide steps below, which work from
    // them.
    FillValueTable(m_disableTable, true);
    FillValueTable(m_hideTable, false);
    for (const Table& row : m_linkTable) {
      const int button = IdOf(row.id);
      // Targets and values are parallel lists, so entry n of one belongs to entry n of the other.
      // A button may have several links.
      t.m_buttonTargets[button].push_back(IdOf(row.label));
      t.m_buttonValues[button].push_back(row.value);
    }
    for (const Table& row : m_pairTable) {
      const int a = IdOf(row.id), b = IdOf(row.label);
      // The link is stored in both directions, so either control finds the other. Each has one
      // partner, and a later pair replaces an earlier one.
      t.m_partnerById[a] = b;
      t.m_partnerById[b] = a;
    }
    if (t.m_sameLabelWidths) SameLabelWidths();
    t.ApplyInitialDisableGroups();
    t.ApplyInitialHideGroups();
    // The action manager's groups come after those decided by control values, so disabling or
    // hiding asked for by an action has the last word.
    for (const auto& group : t.m_actionManager.disabledGroups()) t.SetGroupEnabled(group.windowId, group.group, false);
    for (const auto& group : t.m_actionManager.hiddenGroups()) t.SetGroupShown(group.windowId, group.group, false);
    t.m_actionManager.initializeActions();
    // Runs the actions of boxes and radio buttons that started on, as no event announced that
    // state. It needs initialised actions and the finished group tables.
    for (const int id : m_initiallyOn) t.m_actionManager.executeActions(id);
    // Comes last because hidden groups and widened labels change the sizes the sizers work with.
    t.Layout();
  }

  void FillValueTable(const std::vector<Table>& table, bool disable) {
    for (const Table& row : table) {
      // In these rows the id column names the group, the label column the GUID of the controlling
      // control, and the value column the value that triggers the change.
      const int c = IdOf(row.label);
      wxString value = row.value;
      // A text choice is compared by value id, so its text is replaced by that id: "Gloss" for
      // control 1004 is found as "1004Gloss" and becomes, say, "5003".
      if (ValueOr(c, t.m_textValuedById) == 1) {
        const auto it = m_choiceValueIds.find(FormatInt(c) + value);
        if (it != m_choiceValueIds.end() && it->second > 0) value = FormatInt(it->second);
      }
      // Window ids start at 1000, so zero or less means that the GUID belongs to no control and
      // the row is dropped.
      if (c <= 0) continue;
      if (disable) {
        // A control governs one group, and a later row replaces its name, while the triggering
        // values of all its rows add up.
        t.m_disableGroupById[c] = row.id;
        // An empty value counts as 0 in both tables. A text that is no number adds no disabling
        // value, but in the hide table below it is taken as 0.
        const int p = ParseInt(value.empty() ? wxString("0") : value, -1);
        if (p >= 0) t.m_disablingValues.insert({c, p});
      } else {
        t.m_hideGroupById[c] = row.id;
        int p = value.empty() ? 0 : ParseInt(value, -1);
        if (p < 0) p = 0;
        t.m_hidingValues.insert({c, p});
      }
    }
  }

  static int ValueOr(int key, const std::unordered_map<int, int>& map) {
    const auto it = map.find(key);
    return it == map.end() ? 0 : it->second;
  }

  void SameLabelWidths() {
    // The widest label sets the common width, with 5 as the least.
    int width = 5;
    std::vector<wxWindow*> labels;
    for (const int id : m_labelList)
      if (wxWindow* label = t.FindControl(id)) {
        labels.push_back(label);
        width = std::max(width, label->GetSize().GetWidth());
      }
    for (wxWindow* label : labels) {
      const wxSize size = label->GetSize();
      // Labels without an area are left alone. The others keep their height and only gain width.
      if (size.GetWidth() > 0 && size.GetHeight() > 0) label->SetInitialSize(wxSize(width, size.GetHeight()));
    }
  }

  CQorvikSpecialCustomGui& t;
  size_t m_i = 0;
  std::vector<DescriptionBounds::SubItemSpan> m_spans;
  // Window ids count from 1000 and label ids from 3001, so the two ranges stay apart for up to
  // 2001 entries. Value ids are not window ids but keys of m_valueTextById.
  int m_id = 1000;
  int m_labelId = 3000;
  int m_valueId = 5000;
  wxSizer* m_content = nullptr;
  wxSizer* m_frames[3] = {};
  wxSizer* m_current = nullptr;
  std::vector<wxSizer*> m_stack;
  std::vector<bool> m_skip;
  std::vector<wxString> m_groupNames;
  // Runs parallel to m_groupNames: for each open group, the index in m_openGroupIds at which its
  // members begin.
  std::vector<size_t> m_groupStarts;
  std::vector<int> m_openGroupIds;
  std::map<wxString, std::vector<int>> m_radioGroups;
  std::map<wxString, int> m_choiceValueIds;
  std::vector<int> m_labelList;
  std::set<int> m_initiallyOn;
  std::vector<Table> m_disableTable, m_hideTable, m_linkTable, m_pairTable, m_styleTable;
};

// A fresh builder for every build makes the ids start again at 1000, so the same description and
// skipped groups give the same window ids.
void CQorvikSpecialCustomGui::BuildControls() { Builder(*this).Run(); }

// The expected text decides which spellings count: "1" matches an expected "true", but "false"
// does not match an expected "0", as it is no recognised off text. For any other expected text
// just equality without regard to case is left.
bool CQorvikSpecialCustomGui::IsSameValue(const wxString& value, const wxString& expected) {
  if (value.IsSameAs(expected, false)) return true;
  const auto isOn = [](const wxString& text) { return text.IsSameAs("true", false) || text == "1"; };
  const auto isOff = [](const wxString& text) { return text.IsSameAs("No", false) || text == "0"; };
  if (isOn(expected)) return isOn(value);
  if (isOff(expected)) return isOff(value);
  return false;
}

void CQorvikSpecialCustomGui::PrepareSkippedGroups() {
  if (!IsLayoutGui()) return;
  // Every group is marked as skipped first. UnskipLayoutGroups must run after the loop, so that a
  // derived tab works on the complete set.
  for (size_t i = 0; i < m_guiTypes.size() && i < m_entryIds.size(); ++i)
    if (m_guiTypes[i] == CG_GUI_BEGIN_GROUP) m_skippedGroups.insert(m_entryIds[i]);
  UnskipLayoutGroups();
}
