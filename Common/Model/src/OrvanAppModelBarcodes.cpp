// Barcodes of jobs and workflows, and the generic write of a value list into any ticket.
#include <settara/SetMultiParList.h>

#include "Adapter/BarcodeAdapter.h"
#include "Model/OrvanAppModel.h"

namespace {

// Bound to the ticket for its own reads and writes and attached to it for the base's.
struct Barcode : CBarcodeAdapter {
  // Takes the id first, as the model methods below do, and turns the pair round for the base and
  // SetTicket, which want the type first. Both are ints, so a swap would still compile: Barcode(7,
  // 2) means ticket 7 of type 2.
  Barcode(int ticketId, int ticketType) : CBarcodeAdapter(ticketType, ticketId) { SetTicket(ticketType, ticketId); }
};

}  // namespace

int COrvanAppModel::GetBarcodePrintState(int ticketId, int ticketType) {
  return Barcode(ticketId, ticketType).GetBarcodePrintState();
}
int COrvanAppModel::GetBarcodePosition(int ticketId, int ticketType) {
  return Barcode(ticketId, ticketType).GetBarcodePosition();
}
int COrvanAppModel::GetBarcodeType(int ticketId, int ticketType) {
  return Barcode(ticketId, ticketType).GetBarcodeType();
}
void COrvanAppModel::GetBarcodePositionChoices(std::vector<int>& codes, std::vector<wxString>& texts, int ticketId,
                                               int ticketType) {
  Barcode(ticketId, ticketType).GetBarcodePositions(codes, texts);
}
void COrvanAppModel::GetBarcodeTypeChoices(std::vector<int>& codes, std::vector<wxString>& texts, int ticketId,
                                           int ticketType) {
  Barcode(ticketId, ticketType).GetBarcodeTypes(codes, texts);
}
// The new value comes before the ticket id and type, so SetBarcodePrintState(1, 7, 2) sets state 1
// on ticket 7 of type 2. All three are ints, and the compiler cannot catch a wrong order.
void COrvanAppModel::SetBarcodePrintState(int state, int ticketId, int ticketType) {
  Barcode(ticketId, ticketType).SetBarcodePrintState(state);
}
void COrvanAppModel::SetBarcodePosition(int position, int ticketId, int ticketType) {
  Barcode(ticketId, ticketType).SetBarcodePosition(position);
}
void COrvanAppModel::SetBarcodeType(int type, int ticketId, int ticketType) {
  Barcode(ticketId, ticketType).SetBarcodeType(type);
}
wxString COrvanAppModel::GetBarcodePositionText(int ticketId, int ticketType) {
  return Barcode(ticketId, ticketType).GetBarcodePositionText();
}
wxString COrvanAppModel::GetBarcodeTypeText(int ticketId, int ticketType) {
  return Barcode(ticketId, ticketType).GetBarcodeTypeText();
}
// Despite the name, the answer is the yes or no of IsBarcodeSupported, not a manufacturer type.
bool COrvanAppModel::GetBarcodeCutMarkManufacturerType(int ticketId, int ticketType) {
  return Barcode(ticketId, ticketType).IsBarcodeSupported();
}
// The barcode adapter is just the carrier for ApplyParameterList; nothing in this method ties the
// listed values to barcodes. The list goes on as a non-const reference, so a caller should not
// count on it being unchanged afterwards.
void COrvanAppModel::SetTicketValues(SETMULTIPAR_LIST& list, bool notify, int ticketId, int ticketType) {
  Barcode(ticketId, ticketType).ApplyParameterList(list, notify);
}
