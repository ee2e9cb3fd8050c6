/*
 * Shows a numbered drop-down of print modes for each valid layer and keeps the picks in the preset
 * under three keys: layer ids, mode ids and a master ID naming the combination they belong to.
 * SetLayers comes first, then a build, which reuses the stored modes only if the stored master ID
 * equals the one made from the current layers. A build writes the keys at once or holds them back
 * until WriteShownLayers or a pick by the user. A pick changes one element of the mode list; for a
 * master layer it also moves the separate master choice.
 */
#include "MediaPresetPrinter/LayeringCtrl.h"

#include <sstream>

#include <wx/choice.h>
#include <wx/sizer.h>

#include "Adapter/PropertyAdapter.h"
#include "CustomControl/ControlFactory.h"
#include "CustomControl/Labels.h"
#include "MediaPresetPrinter/DeviceSpecialProperties.h"

namespace {

const char kIds[] = "Output/Prn/Specific/Layer/IDs";
const char kPrintModeIds[] = "Output/Prn/Specific/Layer/PrintModeIDs";
const char kMasterId[] = "Output/Prn/Specific/Layer/MasterID";
// A row's choice has the layer's index as its window id and its label has that index plus 1000, so
// layer 3 owns windows 3 and 1003; OnPrintModeChoice finds both from the event id alone.
constexpr int kLabelIdOffset = 1000;

// Short-lived, on the control's ticket.
class LayeringCtrlTicketAdapter : public BasePropertyAdapter {
 public:
  LayeringCtrlTicketAdapter(int type, int id) { SetTicket(type, id); }
};

int ModeOf(const wxChoice* choice, int item) {
  if (item == wxNOT_FOUND) return -1;
  const auto* data = dynamic_cast<const ChoiceItemData*>(choice->GetClientObject(item));
  return data ? data->value : -1;
}

}  // namespace

LayeringCtrl::LayeringCtrl(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE) {
  // Choice events are command events and travel up from the child controls, so one handler on the
  // panel serves the rows of every build.
  Bind(wxEVT_CHOICE, &LayeringCtrl::OnPrintModeChoice, this);
}

LayeringCtrl::~LayeringCtrl() {
  Unbind(wxEVT_CHOICE, &LayeringCtrl::OnPrintModeChoice, this);
  ClearRows();
}

void LayeringCtrl::SetLayers(const std::vector<LayerEntry>& layers, double resolutionX, double resolutionY,
                             int printModeId) {
  if (&layers != &m_layers) m_layers = layers;
  m_resolutionX = resolutionX;
  m_resolutionY = resolutionY;
  m_printModeId = printModeId;
}

// Types up to 99 and ids up to 0xFFFFFF, compared unsigned; without a session the adapter does
// not take the ticket.
bool LayeringCtrl::IsTicketUsable() const {
  // The casts turn a negative number into a huge one, so -1 fails the same upper limit.
  if (static_cast<unsigned>(m_ticketType) > 99u || static_cast<unsigned>(m_ticketId) > 0xFFFFFFu) return false;
  LayeringCtrlTicketAdapter adapter(m_ticketType, m_ticketId);
  return adapter.GetTicketType() == m_ticketType && adapter.GetTicketId() == m_ticketId && adapter.GetContainer();
}

// Both lists get one entry per layer, so they stay parallel: layers 7 (valid) and 8 (not valid)
// give {7, 8} and {7, -1}.
void LayeringCtrl::LayerLists(std::vector<int>& layerIds, std::vector<int>& validIds) const {
  for (const LayerEntry& layer : m_layers) {
    layerIds.push_back(layer.layerId);
    validIds.push_back(layer.IsValid() ? layer.layerId : -1);
  }
}

int LayeringCtrl::RowNumber(size_t position) const {
  int n = 0;
  // Counts up to and including the position: with layers valid, invalid, valid, position 2 gives
  // row 2.
  for (size_t j = 0; j <= position && j < m_layers.size(); ++j)
    if (m_layers[j].IsValid()) ++n;
  return n;
}

std::string LayeringCtrl::MakeLayerMasterID(double resolutionX, double resolutionY, int printModeId,
                                            const std::vector<int>& layerIds, const std::vector<int>& validIds) {
  std::ostringstream text;
  // Without a fixed format this means two significant digits, not two decimals: 720 by 1440 in
  // mode 5 starts "_X_7.2e+02_Y_1.4e+03_P_5". Stored IDs are compared as text, so a changed format
  // would make them all mismatch and their modes would no longer be reused.
  text.precision(2);
  text << "_X_" << resolutionX << "_Y_" << resolutionY << "_P_" << printModeId;
  for (const int id : layerIds) text << "_L_" << id;
  for (const int id : validIds) text << "_V_" << id;
  return text.str();
}

void LayeringCtrl::ClearRows() {
  if (!GetSizer()) return;
  // Deletes the labels and choices too; old windows left on the panel would share ids with the new
  // rows and FindWindow could return them.
  GetSizer()->Clear(true);
  SetSizer(nullptr);
}

LayeringCtrl::LayerKeys LayeringCtrl::ReadLayerKeys() const {
  LayeringCtrlTicketAdapter adapter(m_ticketType, m_ticketId);
  LayerKeys keys;
  adapter.GetIntArray(m_ticketType, m_ticketId, kIds, keys.ids);
  adapter.GetIntArray(m_ticketType, m_ticketId, kPrintModeIds, keys.modes);
  keys.master = adapter.GetStringValue(m_ticketType, m_ticketId, kMasterId, wxString());
  return keys;
}

void LayeringCtrl::WriteLayerKeys(const LayerKeys& keys) const {
  // Only differences from what the preset holds now are written, and an empty list or master ID
  // removes its key instead of storing an empty value.
  const LayerKeys held = ReadLayerKeys();
  LayeringCtrlTicketAdapter adapter(m_ticketType, m_ticketId);
  const auto writeList = [&](const char* key, const std::vector<int>& wanted, const std::vector<int>& stored) {
    if (wanted == stored) return;
    if (wanted.empty())
      adapter.RemoveValue(m_ticketType, m_ticketId, key, -1, true);
    else
      adapter.SetIntVector(m_ticketType, m_ticketId, key, wxVector<int>(wanted.begin(), wanted.end()));
  };
  writeList(kIds, keys.ids, held.ids);
  writeList(kPrintModeIds, keys.modes, held.modes);
  if (keys.master == held.master) return;
  if (keys.master.empty())
    adapter.RemoveValue(m_ticketType, m_ticketId, kMasterId, -1, true);
  else
    adapter.SetStringValue(m_ticketType, m_ticketId, kMasterId, keys.master, -1);
}

// A page only shown must not change its preset: what the rows stand for waits for the user.
void LayeringCtrl::StoreLayerKeys(const LayerKeys& keys, bool write) {
  if (write) {
    WriteLayerKeys(keys);
    return;
  }
  // The preset's state is remembered next to the wanted one, so that WriteShownLayers can tell
  // whether something else has changed the keys in between.
  m_heldWhenShown = ReadLayerKeys();
  m_shown = keys;
  m_shownUnwritten = !(m_shown == m_heldWhenShown);
}

bool LayeringCtrl::WriteShownLayers() {
  if (!m_shownUnwritten) return false;
  // Cleared before the checks, so a failed attempt is not repeated; only another build without
  // writing can set it again.
  m_shownUnwritten = false;
  if (!IsTicketUsable() || !(ReadLayerKeys() == m_heldWhenShown)) return false;
  WriteLayerKeys(m_shown);
  return true;
}

bool LayeringCtrl::BuildLayerRows(int columns) { return BuildRows(columns, true); }
bool LayeringCtrl::ShowLayerRows(int columns) { return BuildRows(columns, false); }

bool LayeringCtrl::BuildRows(int columns, bool write) {
  ClearRows();
  // A new build drops whatever an earlier one still held back.
  m_shownUnwritten = false;
  const bool usable = IsTicketUsable();
  bool anyValid = false;
  for (const LayerEntry& layer : m_layers) anyValid = anyValid || layer.IsValid();
  if (!anyValid) {
    // With no valid layer the empty keys stand for removing all three.
    if (usable) StoreLayerKeys(LayerKeys(), write);
    return false;
  }
  // Keeps the modulo below from dividing by zero.
  columns = std::max(columns, 1);
  std::vector<int> layerIds, validIds, rowModes;
  LayerLists(layerIds, validIds);
  // Invalid layers are included, because the mode list is indexed by layer position and not by row
  // number.
  for (const LayerEntry& layer : m_layers) rowModes.push_back(layer.printModeId);
  const std::string master = MakeLayerMasterID(m_resolutionX, m_resolutionY, m_printModeId, layerIds, validIds);
  if (usable) {
    LayeringCtrlTicketAdapter adapter(m_ticketType, m_ticketId);
    std::vector<int> storedIds, storedModes;
    adapter.GetIntArray(m_ticketType, m_ticketId, kIds, storedIds);
    adapter.GetIntArray(m_ticketType, m_ticketId, kPrintModeIds, storedModes);
    if (!storedIds.empty() && !storedModes.empty() &&
        adapter.GetStringValue(m_ticketType, m_ticketId, kMasterId, wxString()) == wxString::FromUTF8(master))
      rowModes = storedModes;
  }

  auto* const rows = new wxBoxSizer(wxVERTICAL);
  wxBoxSizer* line = nullptr;
  int n = 0;
  for (size_t j = 0; j < m_layers.size(); ++j) {
    const LayerEntry& layer = m_layers[j];
    if (!layer.IsValid()) continue;
    ++n;
    // With 2 columns, rows 1, 3 and 5 each start a new line.
    if ((n - 1) % columns == 0) {
      line = new wxBoxSizer(wxHORIZONTAL);
      rows->Add(line, 0, wxEXPAND | wxBOTTOM, 5);
      rows->AddSpacer(5);
    }
    auto* const cell = new wxBoxSizer(wxVERTICAL);
    auto* const label = new CTransparentStaticText(this, kLabelIdOffset + static_cast<int>(j),
                                                   wxString::Format("%d : ", n) + layer.label, wxDefaultPosition,
                                                   wxDefaultSize, 0, "CTransparentStaticText");
    wxChoice* const choice =
        GetControlFactory()->CreateChoice(this, static_cast<int>(j), wxDefaultPosition, wxSize(240, -1), wxEmptyString, 0);
    // A stored list may be shorter than the layer list; such a layer looks for mode -1.
    const int rowMode = j < rowModes.size() ? rowModes[j] : -1;
    for (const auto& [mode, texts] : layer.printModes) {
      // The choice owns the data object and deletes it with the item; ModeOf reads the mode back
      // from it.
      const int item = choice->Append(texts.first, new ChoiceItemData(mode));
      if (mode == rowMode) choice->SetSelection(item);
    }
    // A vertical alignment means nothing in the cell's column: the items keep the bottom gap.
    cell->Add(label, 0, wxBOTTOM, 5);
    cell->Add(choice, 0, wxBOTTOM, 5);
    line->Add(cell, 0, wxALIGN_CENTER_VERTICAL | wxBOTTOM, 0);
    line->AddSpacer(20);
  }

  if (usable) {
    // Lists of unequal length are removed both.
    LayerKeys keys;
    if (!layerIds.empty() && layerIds.size() == rowModes.size()) {
      keys.ids = layerIds;
      keys.modes = rowModes;
    }
    keys.master = wxString::FromUTF8(master);
    StoreLayerKeys(keys, write);
  }

  SetSizer(rows);
  Layout();
  // The rows may have changed the panel's height, so the whole window is laid out again.
  if (wxWindow* const top = wxGetTopLevelParent(this)) top->SendSizeEvent();
  return true;
}

void LayeringCtrl::OnPrintModeChoice(wxCommandEvent& event) {
  const int j = event.GetId();
  auto* const choice = dynamic_cast<wxChoice*>(FindWindow(j));
  auto* const label = dynamic_cast<CTransparentStaticText*>(FindWindow(j + kLabelIdOffset));
  if (!choice || !label || j < 0 || j >= static_cast<int>(m_layers.size())) return;
  const LayerEntry& layer = m_layers[j];
  const int mode = ModeOf(choice, choice->GetSelection());
  // Each offered mode has two texts: the first is the entry in the choice, the second replaces the
  // layer's name in the label once the mode is picked.
  const auto offered = layer.printModes.find(mode);
  if (offered == layer.printModes.end()) return;
  if (!IsTicketUsable()) return;
  // The user's choice makes the shown rows an edit of the preset: their lists come first.
  WriteShownLayers();
  LayeringCtrlTicketAdapter adapter(m_ticketType, m_ticketId);
  // The pick replaces element j of a stored list, so without that list there is nothing to edit.
  if (!adapter.KeyExists(m_ticketType, m_ticketId, kPrintModeIds)) return;
  if (!adapter.SetIntValue(kPrintModeIds, mode, j, true)) return;
  SyncMasterChoice(mode, choice->GetStringSelection(), j);
  // Numbered as the row was built: among the valid layers.
  if (!offered->second.second.empty())
    label->SetLabel(wxString::Format("%d : ", RowNumber(static_cast<size_t>(j))) + offered->second.second);
}

// The result tells whether the layer is a master, not whether anything changed: a hidden, disabled
// or already matching master choice gives true as well.
bool LayeringCtrl::SyncMasterChoice(int printModeId, const wxString& text, int layerIndex) {
  if (layerIndex < 0 || layerIndex >= static_cast<int>(m_layers.size()) || !m_layers[layerIndex].master) return false;
  if (!m_masterChoice || !m_masterChoice->IsShown() || !m_masterChoice->IsEnabled()) return true;
  if (ModeOf(m_masterChoice, m_masterChoice->GetSelection()) == printModeId) return true;
  int item = wxNOT_FOUND;
  for (unsigned i = 0; i < m_masterChoice->GetCount() && item == wxNOT_FOUND; ++i)
    if (ModeOf(m_masterChoice, static_cast<int>(i)) == printModeId) item = static_cast<int>(i);
  // A mode the master choice does not offer yet is added to it, so the selection can follow.
  if (item == wxNOT_FOUND) item = m_masterChoice->Append(text, new ChoiceItemData(printModeId));
  m_masterChoice->SetSelection(item);
  // SetSelection sends no event, so the owner learns of the new mode only through this call.
  if (m_callback) m_callback(printModeId, text);
  // Must be set before UpdateMasterID, which puts it into the ID. With the old mode there, the
  // next build for the new one would find a mismatch and discard the stored modes.
  m_printModeId = printModeId;
  UpdateMasterID();
  return true;
}

bool LayeringCtrl::UpdateMasterID() {
  if (!IsTicketUsable()) return false;
  std::vector<int> layerIds, validIds;
  LayerLists(layerIds, validIds);
  LayeringCtrlTicketAdapter adapter(m_ticketType, m_ticketId);
  adapter.SetStringValue(kMasterId,
                         wxString::FromUTF8(MakeLayerMasterID(m_resolutionX, m_resolutionY, m_printModeId, layerIds,
                                                              validIds)),
                         -1);
  return true;
}
