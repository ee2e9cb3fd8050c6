/*
 * Holds the model's commands as data: a row names a command, the kind of its effect, and the
 * request fields and ticket keys that effect works on, so nothing is carried out here. A row is
 * told apart by its name together with the ticket flag. Rows of the kinds Logic and Request carry
 * a pointer to the function that does the work; the other kinds are described by their columns
 * alone, and a column left out takes its default from CommandRow. The list is fixed once it is
 * built, and there is no other state.
 */
#include "CommandTable.h"

#include "CommandLogic.h"
#include "DeviceRequests.h"
#include "JobAbort.h"
#include "PrinterRequests.h"
#include "TicketTypes.h"

namespace dravix {

// Answers the model leaves open (the status commands, reset, JDF) are ours: 0 for done.
const std::vector<CommandRow>& modelCommandTable() {
    // The rows are built on the first call, and C++ makes that happen once even when threads race.
    // The name alone is not unique: device.create appears with ticket false as a Create and with
    // ticket true as Logic, so a lookup needs both. Designated initializers must keep the member
    // order of CommandRow, or the row does not compile. In a Test row, yes and no are the w5
    // answers: upload.wcc.files gives 0 when the job holds 1 under its key and -1 otherwise, while
    // tiling.split has no key and so asks only whether the job exists, giving 1 or 0.
    static const std::vector<CommandRow> rows{
        {.name = "set.jobstatus", .ticket = false, .effect = Effect::SetKey, .type = kJob, .id = Field::W2,
         .key = "Job/Display/Status", .value = Field::W5},
        {.name = "job.abort", .ticket = false, .effect = Effect::Logic, .logic = abortJob},
        {.name = "job.delete", .ticket = false, .effect = Effect::Delete, .type = kJob, .id = Field::W2},
        {.name = "nesting.delete", .ticket = false, .effect = Effect::Delete, .type = kJob, .id = Field::W2},
        {.name = "nesting.job.moveback", .ticket = false, .effect = Effect::Logic, .logic = moveJobsBack},
        {.name = "stepandrepeat.create", .ticket = false, .effect = Effect::SetKey, .type = kJob, .id = Field::W2,
         .key = "StepRepeat/Active", .constant = 1},
        {.name = "tiling.split", .ticket = false, .effect = Effect::Test, .type = kJob, .id = Field::W2, .yes = 1,
         .no = 0},
        {.name = "upload.wcc.files", .ticket = false, .effect = Effect::Test, .type = kJob, .id = Field::W2,
         .key = "Remote/CanCreateRPF", .constant = 1, .yes = 0, .no = -1},
        {.name = "job.devicehasjobs", .ticket = false, .effect = Effect::JobsQuery, .key = "Workflow/ConnectedPrinter/ID",
         .value = Field::W2, .yes = 1, .no = 0},
        {.name = "job.workflowhasjobs", .ticket = true, .effect = Effect::JobsQuery,
         .key = "Job/Identification/WorkflowID", .yes = 1, .no = 0},
        {.name = "job.mediahasjobs", .ticket = true, .effect = Effect::JobsQuery, .key = "Workflow/MediaPresetId",
         .yes = 1, .no = 0},
        {.name = "create.printerticket", .ticket = false, .effect = Effect::Logic, .logic = createPrinterTicket},
        {.name = "device.create", .ticket = false, .effect = Effect::Create, .type = kDevice,
         .fields = {{Field::T1, "Output/Prn/Info/Manufacturer/PrnName"}, {Field::W5, "Output/Prn/Info/Parent/ID"}},
         .uniqueKey = "Output/Prn/Config/UniqueID", .needs = {{5, Field::W5}}, .answerId = Field::W2},
        {.name = "device.create", .ticket = true, .effect = Effect::Logic, .logic = createDeviceFromKeys},
        {.name = "workflow.create", .ticket = false, .effect = Effect::Create, .type = kWorkflow,
         .fields = {{Field::W2, "Workflow/ConnectedPrinter/ID"}, {Field::W5, "Workflow/MediaPresetId"},
                    {Field::T1, "Workflow/Name"}},
         .uniqueKey = "Workflow/UniqueID", .copyType = kTemplate, .copyFrom = Field::W3,
         .needs = {{kDevice, Field::W2}, {kTemplate, Field::W3}, {kMediaPreset, Field::W5}}, .answerId = Field::W2},
        {.name = "mediapreset.create", .ticket = false, .effect = Effect::Create, .type = kMediaPreset,
         .fields = {{Field::W5, "MediaPreset/ConnectedPrinter/ID"}, {Field::T1, "MediaPreset/Name"}},
         .uniqueKey = "MediaPreset/UniqueID", .needs = {{kDevice, Field::W5}}, .answerId = Field::W2},
        {.name = "device.delete", .ticket = false, .effect = Effect::Delete, .type = kDevice, .id = Field::W5},
        {.name = "workflow.delete", .ticket = false, .effect = Effect::Delete, .type = kWorkflow, .id = Field::W5},
        {.name = "mediapreset.delete", .ticket = false, .effect = Effect::Delete, .type = kMediaPreset, .id = Field::W5},
        {.name = "save.workflow", .ticket = false, .effect = Effect::Logic, .logic = saveWorkflow},
        {.name = "device.custommedia.candelete", .ticket = true, .effect = Effect::Logic, .logic = canDeleteCustomPapers},
        {.name = "mismedia.delete", .ticket = true, .effect = Effect::DeleteListed, .type = kExternalMedia,
         .key = "External/Media/Id"},
        {.name = "system.backup", .ticket = false, .effect = Effect::Logic, .logic = backupSystem},
        {.name = "system.restore", .ticket = false, .effect = Effect::Logic, .logic = restoreSystem},
        {.name = "system.restorereset", .ticket = false, .effect = Effect::Logic, .logic = resetRestore},
        {.name = "system.save.environment", .ticket = false, .effect = Effect::Logic, .logic = saveEnvironment},
        {.name = "system.restore.environment", .ticket = false, .effect = Effect::Logic, .logic = restoreEnvironment},
        // The clean-ups take what is every user's: an administrator's.
        {.name = "system.cleanoutput", .ticket = false, .effect = Effect::EmptyFolders, .folders = {"OUTPUT"},
         .administrators = true},
        {.name = "system.cleanpreview", .ticket = false, .effect = Effect::EmptyFolders,
         .folders = {"PREVIEW", "THUMBNAIL"}, .administrators = true},
        {.name = "system.cleantemporary", .ticket = false, .effect = Effect::EmptyFolders, .folders = {"TEMP"},
         .administrators = true},
        {.name = "system.cleanmissingtab", .ticket = false, .effect = Effect::EmptyFolders,
         .folders = {"SPOTCOLORTABLE"}, .administrators = true},
        {.name = "system.cleanjobtickets", .ticket = false, .effect = Effect::DeleteAll, .type = kJob,
         .administrators = true},
        {.name = "system.cleanlogs", .ticket = false, .effect = Effect::EmptyFolders, .folders = {"LOGS"},
         .administrators = true},
        {.name = "system.resetrtlnumber", .ticket = false, .effect = Effect::Answer, .yes = 0},
        {.name = "system.jdfconnection", .ticket = false, .effect = Effect::Logic, .logic = jdfConnection},
        {.name = "prn.request", .ticket = false, .effect = Effect::Request, .request = printerRequest},
        {.name = "connect.network.share", .ticket = false, .effect = Effect::Request, .request = deviceShareRequest},
    };
    // The caller gets a reference to the one static vector, so pointers to its rows stay valid
    // until static destruction at program exit. The const keeps rows from being changed at run
    // time, which also lets threads read them without a lock. Names, keys and folders are plain
    // pointers to string literals; a row filled from a temporary string would leave them dangling.
    return rows;
}

}  // namespace dravix
