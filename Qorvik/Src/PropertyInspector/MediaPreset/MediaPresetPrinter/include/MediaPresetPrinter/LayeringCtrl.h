#pragma once
// One row per print layer, a label and a choice of the layer's print modes; keeps the layers'
// modes in the ticket's pending changes together with a fingerprint of the layer configuration
// (the MasterID), and reports a change of the master layer's mode to its page.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <wx/panel.h>
#include <wx/string.h>

class wxChoice;
class wxCommandEvent;

struct LayerEntry {
  bool master = false;
  int layerId = -1;
  int printModeId = -1;
  wxString label;
  // Print-mode id -> (choice text, label text).
  std::map<int, std::pair<wxString, wxString>> printModes;

  // A layer id and print mode of 0 or more, a label and at least one mode.
  bool IsValid() const { return layerId >= 0 && printModeId >= 0 && !label.empty() && !printModes.empty(); }
};

class LayeringCtrl : public wxPanel {
 public:
  using ChangeCallback = std::function<void(int printModeId, const wxString& text)>;

  explicit LayeringCtrl(wxWindow* parent);
  ~LayeringCtrl() override;

  void SetTicket(int ticketType, int ticketId) {
    m_ticketType = ticketType;
    m_ticketId = ticketId;
  }
  void SetMasterChoice(wxChoice* choice) { m_masterChoice = choice; }
  void SetChangeCallback(ChangeCallback callback) { m_callback = std::move(callback); }
  void SetLayers(const std::vector<LayerEntry>& layers, double resolutionX, double resolutionY, int printModeId);
  int GetPrintModeId() const { return m_printModeId; }

  // The rows after a change of what they depend on; the three keys are written through the
  // pending changes where they differ from what the ticket holds. False when no layer is valid
  // (the three keys are removed then).
  bool BuildLayerRows(int columns);
  // The same rows for a page that is only shown: nothing is written, what the rows stand for is
  // kept for WriteShownLayers.
  bool ShowLayerRows(int columns);
  // Writes what the shown rows stand for through the pending changes, unless the ticket's keys
  // changed since they were shown; false when nothing was written.
  bool WriteShownLayers();
  void ClearRows();
  void OnPrintModeChoice(wxCommandEvent& event);
  bool SyncMasterChoice(int printModeId, const wxString& text, int layerIndex);
  // True when the ticket is usable.
  bool UpdateMasterID();
  // Resolutions with two significant digits ("7.2e+02" for 720), then the mode and the ids.
  static std::string MakeLayerMasterID(double resolutionX, double resolutionY, int printModeId,
                                       const std::vector<int>& layerIds, const std::vector<int>& validIds);

 private:
  // The three keys; empty for a key the ticket lacks.
  struct LayerKeys {
    std::vector<int> ids;
    std::vector<int> modes;
    wxString master;
    bool operator==(const LayerKeys&) const = default;
  };

  bool BuildRows(int columns, bool write);
  LayerKeys ReadLayerKeys() const;
  // Writes or removes each key that differs from what the ticket holds.
  void WriteLayerKeys(const LayerKeys& keys) const;
  void StoreLayerKeys(const LayerKeys& keys, bool write);
  bool IsTicketUsable() const;
  void LayerLists(std::vector<int>& layerIds, std::vector<int>& validIds) const;
  // The row number (from 1 among the valid layers) of the layer at the position.
  int RowNumber(size_t position) const;

  int m_ticketType = -1;
  int m_ticketId = -1;
  int m_printModeId = -1;
  double m_resolutionX = -1.0;
  double m_resolutionY = -1.0;
  wxChoice* m_masterChoice = nullptr;
  ChangeCallback m_callback;
  std::vector<LayerEntry> m_layers;
  // What the shown rows stand for, and what the ticket held then, until written.
  bool m_shownUnwritten = false;
  LayerKeys m_shown;
  LayerKeys m_heldWhenShown;
};
