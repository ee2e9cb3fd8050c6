/*
 * Sets each of a ticket's two verification strips back to no data if its characterisation data
 * would be generated from the reference profile. Strips that name other data stay as they are.
 */
#include "VerifierStripReset.h"

#include <Localization/TranslationDictionary.h>

#include "Adapter/PropertyAdapter.h"

namespace {

struct StripKeys {
  const char* characterisation;
  const char* measurementWorkflow;
};
constexpr StripKeys kStrips[] = {
    {"Workflow/Verify/CharacterizationData", "Workflow/Verify/MeasurementWorkflow"},
    {"Workflow/Verify/CharacterizationData2", "Workflow/Verify/MeasurementWorkflow2"},
};

}  // namespace

void ResetStripsGeneratedFromProfile(int ticketType, int ticketId) {
  static const wxString kGenerate = "Generate from reference profile";
  BasePropertyAdapter ticket;
  ticket.SetTicket(ticketType, ticketId);
  const wxString shownDefault = TranslateKey(kGenerate);
  for (const StripKeys& strip : kStrips) {
    const wxString data = ticket.GetStringValue(strip.characterisation, shownDefault);
    // The absent key shows the translated default, so both spellings mean "generate".
    if (data != kGenerate && data != shownDefault) continue;
    ticket.SetStringValue(strip.characterisation, "None");
    // Goes together with "None" above: a strip without data must not keep the measurement workflow
    // chosen for the old data.
    ticket.SetIntValue(strip.measurementWorkflow, 0);
  }
}
