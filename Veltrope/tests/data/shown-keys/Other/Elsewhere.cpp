// A function of the same name that translates nothing, and one that translates but is not seen here.
wxString Caption(const char* text) { return wxString(text).Upper(); }

void Other::Build() {
  m_title->SetLabel(Caption("Not a key"));
  ShowNote(this, "Not seen as a key");
}
