#pragma once
// The finishing settings' tests: the seeded simulated server with stand-alone, nesting and
// step-and-repeat jobs, a workflow, and a dictionary whose texts differ from their keys.
#include <string>
#include <vector>

#include <Localization/TranslationDictionary.h>

#include "ProductionFixture.h"

class FinishingFixture : public ProductionFixture {
 protected:
  static constexpr int kWorkflow = 40;
  static constexpr int kJob = 50;             // stand-alone
  static constexpr int kNesting = 60;         // a nesting job without step and repeat
  static constexpr int kChild = 61;           // its children
  static constexpr int kChild2 = 62;
  static constexpr int kRepeated = 70;        // a nesting job with step and repeat
  static constexpr int kRepeatedChild = 71;

  void SetUp() override {
    ProductionFixture::SetUp();
    for (const char* key : {"Standard", "kEDGE_CORNER", "kFRAME", "kTOMBO", "FOTOBA DIGITRIM", "FOTOBA XL",
                            "FOTOBA WR", "FOTOBA", "kNone", "i-cut ring", "CIRCLE", "RING", "CROSSHAIR", "kmm",
                            "kcm", "kInch", "kPoint"})
      GetTranslationDictionary()->current[key] = std::string("T:") + key;
    SeedJobs();
  }

  void SeedJobs() {
    // The server takes writes only into tickets it holds.
    SetText(TT_WORKFLOW, kWorkflow, "Workflow/Description", "finishing");
    SetInt(TT_JOB, kJob, "General/ParentID", -1);
    SetInt(TT_JOB, kJob, "Input/FileType", 1);
    SetInt(TT_JOB, kNesting, "General/ParentID", -1);
    SetInt(TT_JOB, kNesting, "Input/FileType", 4096);
    SetNumbers<int>(TT_JOB, kNesting, "General/ChildIDs", {kChild, kChild2});
    SetInt(TT_JOB, kChild, "General/ParentID", kNesting);
    SetInt(TT_JOB, kChild2, "General/ParentID", kNesting);
    SetInt(TT_JOB, kRepeated, "General/ParentID", -1);
    SetInt(TT_JOB, kRepeated, "Input/FileType", 4096);
    SetInt(TT_JOB, kRepeated, "StepRepeat/Active", 1);
    SetInt(TT_JOB, kRepeatedChild, "General/ParentID", kRepeated);
  }

  static bool KeyPending(int type, int id, const char* key) {
    return GetTicketUpdateList()->IsKeyPending(type, id, key);
  }
  static void Accept(int type, int id) { BasePropertyAdapter().AcceptChanges(type, id); }
};
