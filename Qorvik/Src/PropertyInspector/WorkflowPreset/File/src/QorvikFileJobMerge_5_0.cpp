/*
 * Builds the job-merge form: a heading, two rows of keyword box and label, and an example line. It
 * holds no logic; QorvikFileJobMergeProperties fills the boxes, translates the labels and handles
 * events by the ids given here.
 */
#include "File/QorvikFileJobMerge_5_0.h"

#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

// Returns a sizer that belongs to the sizer it is added to, so callers do not delete it.
wxBoxSizer* KeywordRow(wxWindow* keyword, wxWindow* label) {
  auto* const row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(keyword, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
  row->Add(label, 0, wxALIGN_CENTER_VERTICAL);
  return row;
}

}  // namespace

CQorvik_File_JobMerge_5_0::CQorvik_File_JobMerge_5_0(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                     const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style) {
  m_heading = new wxStaticText(this, 1000, "Jobs with same filename and including the keyword");
  // Drop-down style without read-only: the user can pick an entry or type a new keyword.
  m_masterKeyword =
      new wxComboBox(this, 1001, wxEmptyString, wxDefaultPosition, wxSize(235, -1), 0, nullptr, wxCB_DROPDOWN);
  m_masterLabel = new wxStaticText(this, 1002, "are recognized as master");
  m_contentKeyword =
      new wxComboBox(this, 1003, wxEmptyString, wxDefaultPosition, wxSize(235, -1), 0, nullptr, wxCB_DROPDOWN);
  m_contentLabel = new wxStaticText(this, 1004, "are recognized as content");
  m_exampleLabel = new wxStaticText(this, 1005, "Example:");
  // A single '&' in a label marks a shortcut key, so each is doubled: "Job&&Master.pdf" shows as
  // "Job&Master.pdf".
  m_example = new wxStaticText(this, 1006, "\"Job&&Master.pdf\" and \"Job&&Content.pdf\"");

  // The sizers stack in the order added, which need not follow the order in which the controls
  // were created.
  auto* const root = new wxBoxSizer(wxVERTICAL);
  root->Add(m_heading, 0, wxLEFT | wxRIGHT | wxTOP, 5);
  root->Add(KeywordRow(m_masterKeyword, m_masterLabel), 0, wxLEFT | wxRIGHT | wxTOP, 5);
  root->Add(KeywordRow(m_contentKeyword, m_contentLabel), 0, wxLEFT | wxRIGHT | wxTOP, 5);
  auto* const example = new wxBoxSizer(wxHORIZONTAL);
  example->Add(m_exampleLabel, 0, wxALIGN_CENTER_VERTICAL);
  example->AddSpacer(3);
  example->Add(m_example, 0, wxALIGN_CENTER_VERTICAL);
  root->Add(example, 0, wxALL, 5);
  SetSizer(root);
  Layout();
  root->Fit(this);
}
