/*
 * Stores the barcode settings of one ticket and derives from its cutter model which barcodes can
 * be offered. The model id leads to a cutter family, and the family, in one case together with the
 * model, leads to a barcode family code or to none. The support test and the lists of positions
 * and types build on that result, so they follow the model stored at the time of the call. The
 * setters write the given number without checking it against the cutter.
 */
#include "Adapter/BarcodeAdapter.h"

#include <Localization/TranslationDictionary.h>

#include "HelperClass/CutterFamily.h"

namespace {

constexpr const char* kPosition = "Edit/Barcode/Position";
constexpr const char* kPrintState = "Edit/Barcode/PrintState";
constexpr const char* kType = "Workflow/BarcodeType";

constexpr int kFamilyCode39 = 33;
constexpr int kFamilyQr = 71;
constexpr int kNoBarcode = -1;

// Stored positions count from 1, so position 3 is found at index 2. These are translation keys,
// while the type names below are shown as they are.
constexpr const char* kPositionKeys[] = {"Top", "Bottom", "Top And Bottom"};
constexpr const char* kTypeNames[] = {"Code 39", "QR"};

// Cutter family 4 reads barcodes on these models only.
bool IsFamily4BarcodeModel(int model) { return model == 1501 || model == 3202 || model == 3301; }
// Of those, these read Code 39 alone.
bool ReadsCode39Only(int model) { return model == 3202 || model == 3301; }

}  // namespace

CBarcodeAdapter::CBarcodeAdapter(int ticketType, int ticketId)
    : m_BarcodeTicketType(ticketType), m_BarcodeTicketId(ticketId) {}

int CBarcodeAdapter::GetBarcodePosition() { return GetIntValue(m_BarcodeTicketType, m_BarcodeTicketId, kPosition, 1); }
void CBarcodeAdapter::SetBarcodePosition(int position) {
  SetIntValue(m_BarcodeTicketType, m_BarcodeTicketId, kPosition, position, -1);
}
int CBarcodeAdapter::GetBarcodePrintState() {
  return GetIntValue(m_BarcodeTicketType, m_BarcodeTicketId, kPrintState, 0);
}
void CBarcodeAdapter::SetBarcodePrintState(int state) {
  SetIntValue(m_BarcodeTicketType, m_BarcodeTicketId, kPrintState, state, -1);
}
int CBarcodeAdapter::GetBarcodeType() { return GetIntValue(m_BarcodeTicketType, m_BarcodeTicketId, kType, 0); }
void CBarcodeAdapter::SetBarcodeType(int type) { SetIntValue(m_BarcodeTicketType, m_BarcodeTicketId, kType, type, -1); }

int CBarcodeAdapter::GetCutterModelId() {
  return GetIntValue(m_BarcodeTicketType, m_BarcodeTicketId, "ContourCutting/CutterModelID", -1);
}

int CBarcodeAdapter::GetBarcodeCutMarkManufacturerType() {
  const int model = GetCutterModelId();
  switch (GetCutterFamily(model)) {
    case 1:
      return kFamilyCode39;
    case 3:
      return kFamilyQr;
    case 4:
      // Family 4 needs the model as well: 1501 yields the Code 39 family, while a model outside
      // the three gives kNoBarcode.
      return IsFamily4BarcodeModel(model) ? kFamilyCode39 : kNoBarcode;
    default:
      return kNoBarcode;
  }
}

bool CBarcodeAdapter::IsBarcodeSupported() {
  const int family = GetBarcodeCutMarkManufacturerType();
  return family == kFamilyCode39 || family == kFamilyQr;
}

wxString CBarcodeAdapter::GetBarcodePositionText() {
  const int position = GetBarcodePosition();
  // Keeps the index below inside the three-entry table; a stored 0 or 4 gives an empty text. An
  // absent key reads as 1 and shows the first entry.
  if (position < 1 || position > 3) return wxString();
  return TranslateKey(kPositionKeys[position - 1]);
}

void CBarcodeAdapter::GetBarcodePositions(std::vector<int>& values, std::vector<wxString>& texts) {
  // Without a barcode reader both vectors stay as the caller passed them; they are not cleared.
  if (!IsBarcodeSupported()) return;
  for (int position = 1; position <= 3; ++position) {
    values.push_back(position);
    texts.push_back(TranslateKey(kPositionKeys[position - 1]));
  }
}

wxString CBarcodeAdapter::GetBarcodeTypeText() {
  const int type = GetBarcodeType();
  return type == 0 || type == 1 ? wxString(kTypeNames[type]) : wxString();
}

void CBarcodeAdapter::GetBarcodeTypes(std::vector<int>& values, std::vector<wxString>& names) {
  const int family = GetBarcodeCutMarkManufacturerType();
  // The Code 39 family also gets QR unless the model is limited to Code 39. In family 4, model
  // 1501 is offered both types, and 3202 only type 0.
  const bool qr = family == kFamilyQr || (family == kFamilyCode39 && !ReadsCode39Only(GetCutterModelId()));
  // Type 0 is added for each cutter, so the vectors grow by at least one entry. Value and name are
  // pushed together to keep their indexes matched.
  values.push_back(0);
  names.push_back(kTypeNames[0]);
  if (!qr) return;
  values.push_back(1);
  names.push_back(kTypeNames[1]);
}
