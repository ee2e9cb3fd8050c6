#pragma once
// The look of one fold-panel caption. Every value has a set-flag; only set values count when
// styles are merged, and the caption fills in defaults for the unset ones.
#include <wx/colour.h>
#include <wx/font.h>

// Background kinds of a caption.
enum CaptionBackground : int {
  kCaptionGradientShort = 1,  // gradient along the caption's short axis
  kCaptionGradientLong = 2,   // gradient along the long axis
  kCaptionFlat = 3,
  kCaptionRectangle = 4,        // frame, filled with the parent's background
  kCaptionFilledRectangle = 5,  // frame, filled with the first colour
};

// Text alignment bits.
enum CaptionAlignment : int {
  kCaptionAlignLeft = 0x1,
  kCaptionAlignCentre = 0x2,
  kCaptionAlignRight = 0x4,
  kCaptionAlignTop = 0x8,
  kCaptionAlignMiddle = 0x10,
  kCaptionAlignBottom = 0x20,
};

// Icon position bits.
enum CaptionIconPosition : int {
  kCaptionIconStart = 0x1,
  kCaptionIconEnd = 0x2,
};

template <class T>
struct CaptionStyleValue {
  T value;
  bool used = false;
  void Set(const T& newValue) {
    value = newValue;
    used = true;
  }
};

class FBCaptionBarStyle {
 public:
  void SetFirstColour(const wxColour& colour) { m_firstColour.Set(colour); }
  void SetSecondColour(const wxColour& colour) { m_secondColour.Set(colour); }
  void SetCaptionColour(const wxColour& colour) { m_captionColour.Set(colour); }
  void SetHighlightFirstColour(const wxColour& colour) { m_highlightFirstColour.Set(colour); }
  void SetCaptionFont(const wxFont& font) { m_captionFont.Set(font); }
  void SetCaptionStyle(int style) { m_captionStyle.Set(style); }
  void SetNearTextMargin(int margin) { m_nearTextMargin.Set(margin); }
  void SetFarTextMargin(int margin) { m_farTextMargin.Set(margin); }

  // These four assert when their value was never set.
  const wxColour& GetFirstColour() const;
  const wxColour& GetSecondColour() const;
  int GetCaptionStyle() const;
  const wxFont& GetCaptionFont() const;

  bool FirstColourUsed() const { return m_firstColour.used; }
  bool SecondColourUsed() const { return m_secondColour.used; }
  bool CaptionColourUsed() const { return m_captionColour.used; }
  bool CaptionFontUsed() const { return m_captionFont.used; }
  bool CaptionStyleUsed() const { return m_captionStyle.used; }

  const wxColour& CaptionColour() const { return m_captionColour.value; }
  const wxColour& SeparatorColour() const { return m_separatorColour.value; }
  int TextAlignment() const { return m_textAlignment.value; }
  int IconPosition() const { return m_iconPosition.value; }
  const wxColour& HighlightFirstColour() const { return m_highlightFirstColour.value; }
  const wxColour& HighlightSecondColour() const { return m_highlightSecondColour.value; }
  const wxColour& HighlightCaptionColour() const { return m_highlightCaptionColour.value; }
  int NearTextMargin() const { return m_nearTextMargin.value; }
  int FarTextMargin() const { return m_farTextMargin.value; }
  int TopTextMargin() const { return m_topTextMargin.value; }
  int BottomTextMargin() const { return m_bottomTextMargin.value; }
  int IconNearMargin() const { return m_iconNearMargin.value; }
  int IconFarMargin() const { return m_iconFarMargin.value; }

  // Copies into target every value whose flag is set in source, and sets its flag there.
  static void MergeCaptionStyle(FBCaptionBarStyle& target, const FBCaptionBarStyle& source);

 private:
  CaptionStyleValue<wxColour> m_firstColour;
  CaptionStyleValue<wxColour> m_secondColour;
  CaptionStyleValue<wxColour> m_captionColour{*wxBLACK};
  CaptionStyleValue<wxColour> m_separatorColour{*wxWHITE};
  CaptionStyleValue<wxFont> m_captionFont;
  CaptionStyleValue<int> m_captionStyle{kCaptionGradientShort};
  CaptionStyleValue<int> m_textAlignment{kCaptionAlignLeft | kCaptionAlignMiddle};
  CaptionStyleValue<int> m_iconPosition{kCaptionIconStart};
  CaptionStyleValue<wxColour> m_highlightFirstColour;
  CaptionStyleValue<wxColour> m_highlightSecondColour;
  CaptionStyleValue<wxColour> m_highlightCaptionColour{*wxWHITE};
  CaptionStyleValue<int> m_nearTextMargin{0};
  CaptionStyleValue<int> m_farTextMargin{0};
  CaptionStyleValue<int> m_topTextMargin{0};
  CaptionStyleValue<int> m_bottomTextMargin{0};
  CaptionStyleValue<int> m_iconNearMargin{5};
  CaptionStyleValue<int> m_iconFarMargin{5};
};
