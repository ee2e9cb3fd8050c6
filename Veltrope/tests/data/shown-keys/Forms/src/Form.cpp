/*
 * Sample input for the key collector: a form whose texts reach TranslateKey() by different routes,
 * such as a table, a list, a helper's parameter or a plain literal. Texts that are shown
 * untranslated stand between them.
 */
#include "Forms/Labels.h"

namespace {

constexpr const char* kNamedKey = "kNamed";

const LABEL_ENTRY kLabels[] = {{1, "kLabelA"}, {2, kNamedKey}};

// title goes through TranslateKey(), while usage reaches AddColumn() as it is.
struct Column {
  int id;
  const char* title;
  int width;
  const char* usage;
};
const Column kColumns[] = {{1, "kColumnTitle", 100, "Column usage|Tab:Form"}};

const char* const kModes[] = {"kModeA", "kModeB"};

const char* StatusKey(int state) { return state ? "kBusy" : "kIdle"; }

// The section caption is a key; the form's own text is not.
wxString Caption(const char* key) { return ToUpper(TranslateKey(key)); }

}  // namespace

Form::Form(wxWindow* parent, int mode, int state, bool on) {
  new wxStaticText(this, 3, "Form label as created");
  Relabel(this, kLabels, 2);
  for (const Column& c : kColumns) m_list->AddColumn(TranslateKey(c.title), c.width, c.usage);
  for (const char* key : {"kFirst", "kSecond"}) m_choice->Append(TranslateKey(key));
  m_mode->SetLabel(TranslateKey(kModes[mode]));
  m_state->SetLabel(TranslateKey(StatusKey(state)));
  m_switch->SetLabel(TranslateKey(on ? "kOn" : "kOff"));
  // This key is made at run time: mode 3 gives "3", and "%d" is a format, not a key.
  m_count->SetLabel(TranslateKey(wxString::Format("%d", mode)));
  m_title->SetLabel(Caption("kCaption") + " " + TranslateKey(kGlobal));
  ShowNote(this, "kNote");
  SetName("kWindowName");
  m_box = CreateCheckBox(this, 4, TranslateKey("kDirect"), "Direct usage|Tab:Form");
}
