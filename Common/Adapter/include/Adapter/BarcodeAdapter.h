#pragma once
// The barcode a job or workflow prints for its cutter: print state, position (1 top, 2 bottom,
// 3 top and bottom) and symbology (0 Code 39, 1 QR), and what the ticket's cutter model offers.
// Every read and write names the ticket given to the constructor; writes stay pending.
#include <vector>

#include <wx/string.h>

#include "Adapter/PropertyAdapter.h"

class CBarcodeAdapter : public BasePropertyAdapter {
 public:
  // (TT_JOB, job id) or (TT_WORKFLOW, workflow id).
  CBarcodeAdapter(int ticketType, int ticketId);
  ~CBarcodeAdapter() override = default;

  int GetBarcodePosition();
  void SetBarcodePosition(int position);
  int GetBarcodePrintState();
  void SetBarcodePrintState(int state);
  int GetBarcodeType();
  void SetBarcodeType(int type);

  // The barcode family of the ticket's cutter model: 33 or 71, -1 when it reads no barcode.
  int GetBarcodeCutMarkManufacturerType();
  bool IsBarcodeSupported();
  // Translated; empty for a position outside 1 to 3.
  wxString GetBarcodePositionText();
  // Appends the three positions when barcodes are supported, nothing otherwise.
  void GetBarcodePositions(std::vector<int>& values, std::vector<wxString>& texts);
  // "Code 39" or "QR", not translated; empty for any other type.
  wxString GetBarcodeTypeText();
  // Appends the symbologies the cutter offers; Code 39 alone without barcode support.
  void GetBarcodeTypes(std::vector<int>& values, std::vector<wxString>& names);

 private:
  int GetCutterModelId();

  int m_BarcodeTicketType;
  int m_BarcodeTicketId;
};
