/*
 * Reads and merges caption settings that carry a flag telling whether they were ever set. The four
 * getters assert on that flag, while merging uses it to lay one style over another without losing
 * values the source leaves open.
 */
#include "CustomControl/CaptionBarStyle.h"

#include <wx/debug.h>

namespace {

// An unused source value leaves both the value and the flag of the target as they are.
template <class T>
void MergeValue(CaptionStyleValue<T>& target, const CaptionStyleValue<T>& source) {
  if (source.used) target.Set(source.value);
}

}  // namespace

// The assertion only reports an unset value; the stored one is returned all the same.
const wxColour& FBCaptionBarStyle::GetFirstColour() const {
  wxASSERT_MSG(m_firstColour.used, "m_firstColourUsed");
  return m_firstColour.value;
}

const wxColour& FBCaptionBarStyle::GetSecondColour() const {
  wxASSERT_MSG(m_secondColour.used, "m_secondColourUsed");
  return m_secondColour.value;
}

int FBCaptionBarStyle::GetCaptionStyle() const {
  wxASSERT_MSG(m_captionStyle.used, "m_captionStyleUsed");
  return m_captionStyle.value;
}

const wxFont& FBCaptionBarStyle::GetCaptionFont() const {
  wxASSERT_MSG(m_captionFont.used, "m_captionFontUsed");
  return m_captionFont.value;
}

// If the source sets nothing but a first colour, only that changes in the target. Each new style
// value needs a line here, or it would be dropped without notice when styles are applied.
void FBCaptionBarStyle::MergeCaptionStyle(FBCaptionBarStyle& target, const FBCaptionBarStyle& source) {
  if (&target == &source) return;
  MergeValue(target.m_firstColour, source.m_firstColour);
  MergeValue(target.m_secondColour, source.m_secondColour);
  MergeValue(target.m_captionColour, source.m_captionColour);
  MergeValue(target.m_separatorColour, source.m_separatorColour);
  MergeValue(target.m_captionFont, source.m_captionFont);
  MergeValue(target.m_captionStyle, source.m_captionStyle);
  MergeValue(target.m_textAlignment, source.m_textAlignment);
  MergeValue(target.m_iconPosition, source.m_iconPosition);
  MergeValue(target.m_highlightFirstColour, source.m_highlightFirstColour);
  MergeValue(target.m_highlightSecondColour, source.m_highlightSecondColour);
  MergeValue(target.m_highlightCaptionColour, source.m_highlightCaptionColour);
  MergeValue(target.m_nearTextMargin, source.m_nearTextMargin);
  MergeValue(target.m_farTextMargin, source.m_farTextMargin);
  MergeValue(target.m_topTextMargin, source.m_topTextMargin);
  MergeValue(target.m_bottomTextMargin, source.m_bottomTextMargin);
  MergeValue(target.m_iconNearMargin, source.m_iconNearMargin);
  MergeValue(target.m_iconFarMargin, source.m_iconFarMargin);
}
